// sinh, cosh and tanh of a BigFloat and their inverses asinh, acosh and atanh,
// built on the exponential, the logarithm and the square root, with power series
// near 0 where the closed forms would cancel.
//
// Destination first; dest may be x. Every series stops at the first term that
// leaves the rounded sum unchanged. The thresholds 0.1 and 1e30000 are made on a
// routine's first call at the working precision then in force and kept.
//
// Tiny and huge arguments are settled on the binary exponent before anything is
// squared: below 2^-(16P + 128) (P = workingLimbs at the call) sinh, tanh, asinh and
// atanh give x (as their series do there) and cosh gives 1; tanh of a large abs(x)
// is +-1. None of these routines is re-entrant.
#pragma once

#include "bigfloat/bigfloat.h"

// dest = sinh x: (q - 1/q)/2 with q = e^x for abs(x) > 0.1, else x times the series
// sum x^(2j)/(2j+1)!. No guard limbs. False, with dest not written, when sinh x lies
// beyond the exponent range (abs(x) above about 1.4885e9).
bool bigFloatSinh(BigFloat& dest, const BigFloat& x);
// dest = cosh x = (q + 1/q)/2 with q = e^x. No guard limbs. False, with dest not
// written, when cosh x lies beyond the exponent range.
bool bigFloatCosh(BigFloat& dest, const BigFloat& x);
// dest = sinh x / cosh x; +-1 once abs(x) is so large that the quotient rounds to it.
void bigFloatTanh(BigFloat& dest, const BigFloat& x);
// dest = asinh x at one guard limb, not rounded back: ln(2 abs(x)) above 1e30000,
// ln(abs(x) + sqrt(x^2 + 1)) above 0.1, both given the sign of x; else the series.
void bigFloatAsinh(BigFloat& dest, const BigFloat& x);
// dest = acosh x at one guard limb, not rounded back: 0 for x = 1, ln(2x) above
// 1e30000, else ln(x + sqrt(x^2 - 1)). dest is not written for x < 1.
void bigFloatAcosh(BigFloat& dest, const BigFloat& x);
// dest = atanh x at two guard limbs, not rounded back: the series
// x sum x^(2j)/(2j+1) below 0.1, else ln((1 + x)/(1 - x))/2. dest is not written
// for abs(x) >= 1.
void bigFloatAtanh(BigFloat& dest, const BigFloat& x);

// By-value forms: each computes into a fresh zero number, so an argument that its
// destination form refuses or leaves unwritten gives 0.
BigFloat bigFloatSinhValue(const BigFloat& x);
BigFloat bigFloatCoshValue(const BigFloat& x);
BigFloat bigFloatTanhValue(const BigFloat& x);
BigFloat bigFloatAsinhValue(const BigFloat& x);
BigFloat bigFloatAcoshValue(const BigFloat& x);
BigFloat bigFloatAtanhValue(const BigFloat& x);
