// The error function erf(x) = (2/sqrt(pi)) * integral from 0 to x of e^(-t^2) dt and the
// complementary error function erfc(x) = 1 - erf(x) of a real BigFloat x.
//
// Below |x| = 1000 the error function comes from Kummer's series,
// erf(x) = (2x/sqrt(pi)) e^(-x^2) M(1, 3/2, x^2), summed at one guard limb; from
// |x| = 1000 on (both signs, 1000 itself included) erfc comes from its asymptotic
// series. Each function takes the other by a subtraction from 1 (or 2 for erfc of
// x <= -1000). Where that subtraction would cancel (erfc of x from 3 to 1000) erfc
// takes the asymptotic series at a guard limb where it settles, and otherwise the
// subtraction at guard limbs sized to the loss. Below |x| = 2^-2^28, where x^2 would
// leave the exponent range, erf(x) = 2x / sqrt(pi). The result may be the same object
// as x. None of these routines is re-entrant.
#pragma once

#include "bigfloat/bigfloat.h"

// result = erf(x). For |x| < 1000: the series at workingLimbs + 1 limbs, stored with
// that extra limb (the next operation rounds it); true. Otherwise 1 - erfc(x) at the
// working precision, with the flag of the asymptotic series.
bool erf(BigFloat& result, const BigFloat& x);

// result = erfc(x). For x < 3: 1 - erf(x) rounded to the working precision; true. For
// 3 <= x < 1000: the asymptotic series at one guard limb where it settles, otherwise
// 1 - erf(x) at 1 + ceil(log2(1/erfc(x)) / 32) guard limbs; rounded to the working
// precision, with the flag of the routine used. For x >= 1000 the
// asymptotic series; for x <= -1000, 2 minus the series at -x; the flag is the series'.
bool erfc(BigFloat& result, const BigFloat& x);

// result = erfc(x) for x >= 1000 from
// erfc(x) ~ e^(-x^2) / (x sqrt(pi)) * sum over n >= 0 of (-1)^n (1*3*...*(2n-1)) / (2x^2)^n
// at the working precision in force. True when the sum settled; false when a term
// failed to shrink first (that term stays in the sum; the value is still written).
bool erfcAsymptotic(BigFloat& result, const BigFloat& x);
