// Sine, cosine and tangent of an angle in radians, and the arctangent, the
// two-argument arctangent, the arcsine and the arccosine with results in radians.
//
// Destination first; dest may be an operand. pi is the cached constant at the
// working precision in force when it is asked for. No routine returns a flag.
// Every series stops at the first term that leaves the rounded sum unchanged.
//
// Tiny and huge arguments are settled on the binary exponent before anything is
// squared, so no intermediate leaves the exponent range: below 2^-(16P + 128)
// (P = workingLimbs at the call) the sine, the tangent, the arctangent and the
// arcsine give x and the cosine 1, the values their series give there; above
// 2^(32P + 128) the arctangent gives +-pi/2 (1/x is not formed). None of these
// routines is re-entrant.
#pragma once

#include "bigfloat/bigfloat.h"

// dest = sin x, by the Taylor series on x itself when x * x < 3, else on
// r = x - s pi with abs(r) <= pi/2 (s the nearest integer to x/pi, a fraction of
// exactly 1/2 rounded down), negated for odd s. No guard limbs: the reduction runs
// at the working precision, so the absolute error grows with abs(x).
void bigFloatSin(BigFloat& dest, const BigFloat& x);
// dest = cos x = +-sin r, r = x - (floor(x/pi) + 1/2) pi, at one guard limb, rounded
// back to the working precision.
void bigFloatCos(BigFloat& dest, const BigFloat& x);
// dest = sin x / cos x; dest is not written when the cosine is exactly 0.
void bigFloatTan(BigFloat& dest, const BigFloat& x);
// dest = atan x in [-pi/2, pi/2], at two guard limbs, rounded back: 1/x and the
// complement pi/2 for abs(x) > 1, angle halvings until the argument is at most 0.01,
// then the Taylor series.
void bigFloatAtan(BigFloat& dest, const BigFloat& x);
// dest = the angle of the point (x, y) in [-pi, pi], from atan(abs(y/x)); 0 for
// the origin. A ratio y/x beyond the exponent range gives the angle of +-pi/2 (for a
// huge ratio) or of 0 (for one below the range).
void bigFloatAtan2(BigFloat& dest, const BigFloat& y, const BigFloat& x);
// dest = asin x in [-pi/2, pi/2] = atan(x / sqrt(1 - x^2)), at two guard limbs,
// rounded back. Meant for abs(x) <= 1; a larger abs(x) is taken as 1.
void bigFloatAsin(BigFloat& dest, const BigFloat& x);
// dest = acos x in [0, pi] = atan(sqrt(1 - x^2) / x) (pi minus it for x < 0), at two
// guard limbs, rounded back. Meant for abs(x) <= 1; a larger abs(x) is taken as 1.
void bigFloatAcos(BigFloat& dest, const BigFloat& x);

// By-value forms: each computes into a fresh zero number, so a tangent whose cosine
// is 0 gives 0.
BigFloat bigFloatSinValue(const BigFloat& x);
BigFloat bigFloatCosValue(const BigFloat& x);
BigFloat bigFloatTanValue(const BigFloat& x);
BigFloat bigFloatAtanValue(const BigFloat& x);
BigFloat bigFloatAtan2Value(const BigFloat& y, const BigFloat& x);
BigFloat bigFloatAsinValue(const BigFloat& x);
BigFloat bigFloatAcosValue(const BigFloat& x);
