// Integer parts of a BigFloat, powers of two, the square, the square root and the
// checked integer power.
//
// Destination first; operands are copied into scratch numbers before the
// destination is written, so the destination may be an operand. Results are rounded
// to workingLimbs by the arithmetic unless a function says otherwise. Every
// `...Value` form calls its destination form on a fresh zero number, so a refused
// input yields 0 through it. None of these routines is re-entrant.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// dest = the greatest integer not above x (exponent 0 or more, or x itself when its
// exponent already is); the correction by 1 for a negative x is a rounded subtraction.
void bigFloatFloor(BigFloat& dest, const BigFloat& x);
// dest = the least integer not below x.
void bigFloatCeil(BigFloat& dest, const BigFloat& x);

// True when x, rounded to the working precision, has no set bit of weight below 2^0,
// however its value is stored (mantissa length, exponent, zero low limbs).
bool bigFloatIsInteger(const BigFloat& x);
// For an integer x: true when its bit of weight 2^0 is clear (zero is even), however
// it is stored. Meant for integers, such as bigFloatFloor gives.
bool bigFloatIsEven(const BigFloat& x);
// x truncated toward zero, as the low 32 bits of the magnitude taken as a signed int
// and negated for a negative x. No range check: callers pass abs(x) < 2^31.
std::int32_t bigFloatToInt(const BigFloat& x);

// dest = 2^n: mantissa 1, exponent n.
void bigFloatPowerOfTwo(BigFloat& dest, std::int32_t n);
// dest = x * x, rounded.
void bigFloatSquare(BigFloat& dest, const BigFloat& x);
// dest = sqrt(x), truncated: the integer square root of the mantissa widened to
// 2P limbs, so at least 32P - 16 significant bits; at P or P + 1 limbs, not rounded
// to P. dest is not written for x < 0.
void bigFloatSqrt(BigFloat& dest, const BigFloat& x);
// dest = x^n by left-to-right binary powering with every product rounded, and a
// reciprocal for n < 0; the special cases x = 1 (1), x = 0 (0 for every n) and n = 0
// (1) are settled first, in that order. Intermediate exponents wrap modulo 2^32.
// A result above the 32-bit exponent range with floor(log2 abs(result)) below 2^32 is
// returned with its exponent wrapped (a later product by a small enough factor gives
// the exact value back); a result below the range (unless its trailing zero bits
// make up the difference, as for 2^-(2^31 - 1)), or further above it, cannot be
// represented: false, dest not written. Otherwise true.
bool bigFloatPowIntChecked(BigFloat& dest, const BigFloat& x, std::int32_t n);

BigFloat bigFloatFloorValue(const BigFloat& x);
BigFloat bigFloatCeilValue(const BigFloat& x);
BigFloat bigFloatPowerOfTwoValue(std::int32_t n);
BigFloat bigFloatSquareValue(const BigFloat& x);
BigFloat bigFloatSqrtValue(const BigFloat& x);  // 0 for x < 0
BigFloat bigFloatPowIntCheckedValue(const BigFloat& x, std::int32_t n);

// ---- exponent range, shared with the exponential and the power -------------------------

// floor(log2 abs(x)) computed in 64 bits from the stored exponent, so that it is exact
// for every stored number; 0 for x = 0.
std::int64_t bigFloatFloorLog2Wide(const BigFloat& x);

// The true (unwrapped) binary exponent of r, a number computed with exponents taken
// modulo 2^32, given an estimate of floor(log2 abs(r)) that is off by far less than
// 2^31: the stored exponent plus the multiple of 2^32 that brings floor(log2) nearest
// to the estimate. r is not zero.
std::int64_t bigFloatUnwrappedExponent(const BigFloat& r, double floorLog2Estimate);
// Readies r, whose true exponent is e, to be returned: true when e lies in the
// 32-bit range; or when r lies above the range with floor(log2 abs(r)) below 2^32, so
// that a product by a number of the range can bring it back (r keeps its exponent
// wrapped modulo 2^32); or when e lies below the range by no more than the trailing
// zero bits of r's mantissa (they are dropped, exactly, and the exponent becomes
// -2^31). Otherwise false: r cannot be represented.
bool bigFloatFitExponent(BigFloat& r, std::int64_t e);
// log2 abs(x) as a double from the top 64 bits of the mantissa and the exponent taken
// in 64 bits; x is not zero.
double bigFloatLog2Estimate(const BigFloat& x);
