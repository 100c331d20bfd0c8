// The constants e, pi, ln 2 and ln 10, the exponential, the natural logarithm and
// the real power of a BigFloat.
//
// Constants: each is kept in a cache stamped with the working precision P at which
// it was computed. A call at a P above the stamp computes the constant at P by its
// series and stores it; any other call copies the cached value and rounds the copy
// to P. The cached value therefore has the highest precision asked for so far.
//
// Every series stops when adding the next term leaves the sum, rounded to the
// precision in force, unchanged (exact comparison); no series has a term cap.
// The exponential and the logarithm run at the working precision in force, without
// guard limbs; the real power adds one limb. Destination first; dest may be an
// operand. None of these routines is re-entrant.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// ---- constants (cached) -------------------------------------------------------------

void bigFloatE(BigFloat& dest);
void bigFloatPi(BigFloat& dest);
BigFloat bigFloatPiValue();
void bigFloatLn2(BigFloat& dest);
void bigFloatLn10(BigFloat& dest);

// The series behind the caches, at the working precision, without touching the
// caches (for tests and benchmarks): e = sum 1/k!, pi by Bailey-Borwein-Plouffe,
// ln 2 = sum 2^-k / k.
void bigFloatESeries(BigFloat& dest);
void bigFloatPiSeries(BigFloat& dest);
void bigFloatLn2Series(BigFloat& dest);

// ---- exponential and logarithm ------------------------------------------------------

// dest = e^x = e^n * e^f with n = floor(x), f = x - n: e^n by binary powering of the
// cached e, e^f by its Taylor series. Returns true with dest written, or false with
// dest not written when the result cannot be represented: abs(x) of 2^31 or more
// (floor log2 x above 1481763716.43 included), or e^x below the exponent range
// (x below about -1.4885e9). From about x = 1.4885e9 up to 2^31 the binary exponent
// of e^x lies above the 32-bit range; the result is returned with its exponent
// wrapped modulo 2^32, and a later product by a small enough factor gives the exact
// value back. For abs(x) below 2^-1481763716, dest = 1.
bool bigFloatExp(BigFloat& dest, const BigFloat& x);
BigFloat bigFloatExpValue(const BigFloat& x);  // 0 when bigFloatExp refuses

// dest = ln x = i ln 2 - (-ln(1 - u)) with x = 2^i y, 0.75 <= y <= 1.5, u = 1 - y,
// the series for -ln(1 - u) gaining at least one bit per term. dest is not written
// for x <= 0.
void bigFloatLn(BigFloat& dest, const BigFloat& x);
BigFloat bigFloatLnValue(const BigFloat& x);  // 0 for x <= 0

// ---- real power ----------------------------------------------------------------------

// dest = x^y, settled in this order: y = 0 gives 1 (also 0^0); x = 0 gives 0 (also
// for y < 0); x = 1 gives 1; an exact int y takes bigFloatPowIntChecked; a negative
// x with a non-integral y gives 0 and false. Otherwise dest = e^(y ln abs(x)) at one
// guard limb, rounded back to the working precision, negated for a negative x and
// an odd (integral, beyond 32 bits) y. A result that cannot be represented (see
// bigFloatPowIntChecked, bigFloatExp) gives false with dest not written.
bool bigFloatPow(BigFloat& dest, const BigFloat& x, const BigFloat& y);
// The double operand enters through its "%.14e" text (bigFloatSetDouble).
bool bigFloatPowDouble(BigFloat& dest, const BigFloat& x, double d);
bool doublePowBigFloat(BigFloat& dest, double d, const BigFloat& y);
BigFloat bigFloatPowValue(const BigFloat& x, const BigFloat& y);
BigFloat bigFloatPowDoubleValue(const BigFloat& x, double d);
BigFloat doublePowBigFloatValue(double d, const BigFloat& y);
