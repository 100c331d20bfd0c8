// The error function erf(x) = (2/sqrt(pi)) * integral from 0 to x of e^(-t^2) dt and the
// complementary error function erfc(x) = 1 - erf(x) of a real BigFloat x.
//
// Below |x| = 1000 the error function comes from Kummer's series,
// erf(x) = (2x/sqrt(pi)) e^(-x^2) M(1, 3/2, x^2), summed at one guard limb; from
// |x| = 1000 on (both signs, 1000 itself included) erfc comes from its asymptotic
// series. Each function takes the other by a subtraction from 1 (or 2 for erfc of
// x <= -1000). The result may be the same object as x. None of these routines is
// re-entrant.
#pragma once

#include "bigfloat/bigfloat.h"

// result = erf(x). For |x| < 1000: the series at workingLimbs + 1 limbs, stored with
// that extra limb (the next operation rounds it); true. Otherwise 1 - erfc(x) at the
// working precision, with the flag of the asymptotic series.
bool erf(BigFloat& result, const BigFloat& x);

// result = erfc(x). For |x| < 1000: 1 - erf(x) rounded to the working precision, which
// keeps fewer significant digits the closer erf(x) comes to 1; true. For x >= 1000 the
// asymptotic series; for x <= -1000, 2 minus the series at -x; the flag is the series'.
bool erfc(BigFloat& result, const BigFloat& x);

// result = erfc(x) for x >= 1000 from
// erfc(x) ~ e^(-x^2) / (x sqrt(pi)) * sum over n >= 0 of (-1)^n (1*3*...*(2n-1)) / (2x^2)^n
// at the working precision in force. True when the sum settled; false when a term
// failed to shrink first (that term stays in the sum; the value is still written).
bool erfcAsymptotic(BigFloat& result, const BigFloat& x);
