// The Fresnel integrals S(x) = integral from 0 to x of sin(pi t^2/2) dt and
// C(x) = integral from 0 to x of cos(pi t^2/2) dt of a real BigFloat x.
//
// For |x| <= 10 (10 itself included) the power series, summed at twice the working
// precision to absorb the cancellation between its alternating terms (the largest
// term is about e^(pi x^2/2) times the result); the value is stored with those
// doubled limbs and the next operation rounds it. For |x| > 10 the asymptotic form
// S = 1/2 - f cos t - g sin t, C = 1/2 + f sin t - g cos t (t = pi x^2/2) with the
// auxiliary functions f and g from their divergent series, at the working precision;
// from |x| = 2^48 up the angle t is reduced exactly (x^2 mod 4) before it is rounded.
// Below |x| = 2^-(2^29 - 16m - 64), where the series' terms would leave the exponent
// range, the leading terms C = x and S = pi x^3 / 6. Both integrals are odd. The
// result may be the same object as x. The routines change the working precision while
// they run (restored before they return) and are not re-entrant.
#ifndef TESSAN_SPECIAL_FRESNEL_H
#define TESSAN_SPECIAL_FRESNEL_H

#include "bigfloat/bigfloat.h"

// result = S(x). True when the value has full precision; false when an auxiliary
// series of the asymptotic form began to grow before it settled (the value is still
// written, with less precision).
bool fresnelS(BigFloat& result, const BigFloat& x);
// result = C(x); the flag as for fresnelS.
bool fresnelC(BigFloat& result, const BigFloat& x);

// False when S(x), about pi x^3 / 6, lies below the exponent range (|x| below about
// 2^-(2^31 / 3)); fresnelS then gives 0 and false.
bool fresnelSineRepresentable(const BigFloat& x);

// result = f(x) = (1/(pi x)) sum over m >= 0 of (-1)^m (1*3*...*(4m-1)) / (pi x^2)^(2m),
// for x non-zero, at the working precision. True when the sum settled; false when a term
// grew in magnitude first (that term stays in the sum).
bool fresnelAuxF(BigFloat& result, const BigFloat& x);
// result = g(x) = (1/(pi^2 x^3)) sum over m >= 0 of (-1)^m (1*3*...*(4m+1)) / (pi x^2)^(2m);
// the flag as for fresnelAuxF.
bool fresnelAuxG(BigFloat& result, const BigFloat& x);

#endif
