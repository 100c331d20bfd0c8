// The Beta function and the (unregularised) incomplete Beta function of real BigFloat
// arguments at the working precision.
//
// B(a, b) = Gamma(a) Gamma(b) / Gamma(a + b). B_x(a, b) = integral from 0 to x of
// t^(a-1) (1-t)^(b-1) dt = B(a, b) I_x(a, b), with I_x from its continued fraction
// on the side of the switch point (a + 1)/(a + b + 1) where it converges fast and the
// symmetry I_x(a, b) = 1 - I_(1-x)(b, a) on the other. Beta rounds every step to the
// working precision; the incomplete function works one limb wider and rounds its
// result back. None of these routines is
// re-entrant (Gamma keeps statics).
#ifndef TESSAN_SPECIAL_BETA_H
#define TESSAN_SPECIAL_BETA_H

#include "bigfloat/bigfloat.h"

// result = (Gamma(a) Gamma(b)) / Gamma(a + b); 0 where Gamma(a + b) is 0 (a pole, or
// an argument beyond Gamma's range). The result is written last, so it may be a or b.
// Always true.
bool betaFunction(BigFloat& result, const BigFloat& a, const BigFloat& b);

// result = B_x(a, b) for a > 0, b > 0. result is set to 0 first, so it must be a
// separate object from a, b and x. x = 0 gives 0 and x = 1 gives B(a, b), both true;
// x < 0 or x > 1 gives 0 and false. Otherwise the continued fraction
// 1/(1 + d_1/(1 + d_2/(1 + ...))) is evaluated by its fundamental recurrences (not
// rescaled) one limb wider than the working precision, until two successive
// convergents are equal once rounded to the working precision (or differ by less than
// its last place); the result is rounded back to the working precision. A fraction
// that has not settled after 20000 steps gives way to the other side of the symmetry.
// Should that not settle within kIncompleteBetaMaxSteps steps, the last convergent is
// used and the result is false; false too where the exchanged side's 1 - I cancels
// beyond the guard limb or the direct side's prefactor x^a (1 - x)^b lies below the
// exponent range (result 0).
bool incompleteBeta(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& x);

// Safety cap on the steps of the continued fraction: far above what any argument the
// calculator accepts needs, it only ends a fraction whose rounded convergents keep
// alternating between neighbours.
constexpr std::int32_t kIncompleteBetaMaxSteps = 1000000;

#endif
