// Integer parts of a BigFloat: floor, ceiling, the integer and parity tests and the
// conversion to an int.
//
// Destination first; operands are copied into scratch numbers before the
// destination is written, so the destination may be an operand. Every `...Value`
// form calls its destination form on a fresh zero number. None of these routines is
// re-entrant.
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

BigFloat bigFloatFloorValue(const BigFloat& x);
BigFloat bigFloatCeilValue(const BigFloat& x);
