// The incomplete gamma functions of BigFloat arguments: the lower one by its power
// series, the upper one by Legendre's continued fraction.
//
// Both keep their intermediate numbers in function-local statics, so neither is
// re-entrant; dest may be the same object as a or x. Neither returns a flag nor caps
// its number of steps. Both results carry guard limbs beyond the working precision
// (one for the lower function, up to P/2 for the upper) and are left unrounded.
#ifndef TESSAN_SPECIAL_INCOMPLETE_GAMMA_H
#define TESSAN_SPECIAL_INCOMPLETE_GAMMA_H

#include "bigfloat/bigfloat.h"

// dest = gamma(a, x), the integral from 0 to x of t^(a-1) e^(-t) dt, for a > 0 and
// x > 0; otherwise dest = 0. Sums x^n / (a (a+1) ... (a+n)) at one guard limb until a
// term leaves the sum unchanged, then multiplies by x^a e^(-x) = e^(a ln x - x).
void lowerIncompleteGamma(BigFloat& dest, const BigFloat& a, const BigFloat& x);

// dest = Gamma(a, x), the integral from x to infinity of t^(a-1) e^(-t) dt, for any
// real a and x > 0; otherwise dest = 0. Legendre's continued fraction by its two
// three-term recurrences (not rescaled) at 2P limbs, stopped when two successive
// convergents agree at 3P/2 limbs; the product with e^(a ln x - x) is taken at 3P/2
// limbs and kept so. The fraction converges ever more slowly as x falls (x = 1e-3 takes
// about a million convergents at 6 limbs, x = 1e-4 over ten million), so it is stopped
// after maxSteps convergents: the result is then the last convergent's and the
// function returns false. True otherwise.
inline constexpr double upperIncompleteGammaMaxSteps = 4194304;  // 2^22
bool upperIncompleteGamma(BigFloat& dest, const BigFloat& a, const BigFloat& x,
                          double maxSteps = upperIncompleteGammaMaxSteps);

// dest = f in Gamma(a, x) = e^(-x) x^a f: Legendre's fraction alone, computed exactly
// as upperIncompleteGamma computes it, without the factor e^(a ln x - x) (which can lie
// beyond the exponent range where the product does not). dest keeps the 2P-limb value
// of the last convergent. x <= 0 gives 0 and true; false when maxSteps ran out.
bool upperIncompleteGammaFraction(BigFloat& dest, const BigFloat& a, const BigFloat& x,
                                  double maxSteps = upperIncompleteGammaMaxSteps);

#endif
