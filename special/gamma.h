// The real Gamma function and the factorial of BigFloat arguments.
//
// Integers n from 1 up give (n - 1)! as a product; other arguments from 1 to 20000
// take Gamma of the fractional part moved into (1, 2) from the incomplete gamma
// functions, then the upward recurrence; arguments above 20000 take Spouge's
// approximation, whose parameter follows outputDigits; arguments from -20000 to 1 are
// moved up by the downward recurrence, and arguments below -20000 take the reflection
// formula pi / (sin(pi x) Gamma(1 - x)) with Spouge's Gamma. The poles (0, -1, -2,
// ...) and arguments beyond 86100000 in magnitude give 0. No flag is returned.
//
// Near 86100000 the power inside Spouge's formula lies above the 32-bit exponent
// range; it is carried with its exponent wrapped modulo 2^32, and the product with
// the exponential brings it back exactly.
//
// dest may be the same object as x. None of these routines is re-entrant.
#ifndef TESSAN_SPECIAL_GAMMA_H
#define TESSAN_SPECIAL_GAMMA_H

#include <cstdint>

#include "bigfloat/bigfloat.h"

// dest = Gamma(x). Below 1 the work runs at one guard limb and dest keeps that limb.
void gammaFunction(BigFloat& dest, const BigFloat& x);
BigFloat gammaFunctionValue(const BigFloat& x);
// dest = Gamma(d), d entering through its "%.14e" text; a d that is not finite gives 0.
void gammaOfDouble(BigFloat& dest, double d);
BigFloat gammaOfDoubleValue(double d);

// dest = Gamma(x) for 1 <= x < 2^31 by the product (integers) or by the incomplete
// gamma functions and the upward recurrence; dest is not written for x < 1.
void gammaAtLeastOne(BigFloat& dest, const BigFloat& x);

// dest = Gamma(x) by Spouge's formula Gamma(z + 1) = S (z + a)^(z + 1/2) e^(-(z + a))
// with z = x - 1 and a = trunc((D - log10 D) 659/526 - 0.5), D = outputDigits or, when
// that is more, the digits the working precision holds (floor(32P log10 2)); meant for
// large x.
void realSpougeGamma(BigFloat& dest, const BigFloat& x);
BigFloat realSpougeGammaValue(const BigFloat& x);
// dest = c0 + sum over k = 1 .. a-1 of c_k / (z + k), c0 = sqrt(2 pi),
// c_k = (-1)^(k-1) (a-k)^(k-1/2) e^(a-k) / (k-1)!, computed at floor(7P/5) limbs, or
// more where the terms' cancellation (about 1.8a bits) needs more, and left at that
// precision.
void realSpougeSum(BigFloat& dest, const BigFloat& z, std::int32_t a);
BigFloat realSpougeSumValue(const BigFloat& z, std::int32_t a);

// dest = x! = Gamma(x + 1), x + 1 rounded to the working precision.
void factorial(BigFloat& dest, const BigFloat& x);
BigFloat factorialValue(const BigFloat& x);
// dest = d! = Gamma(d + 1), d + 1 formed in long double and passed on as a double.
void factorialOfDouble(BigFloat& dest, double d);
BigFloat factorialOfDoubleValue(double d);

#endif
