// Euler's constant and the generalised exponential integral E_n(x) of real BigFloat
// arguments.
//
// Euler's constant is -Gamma'(1), the derivative taken by the five-point central
// difference (8(Gamma(1+h) - Gamma(1-h)) - (Gamma(1+2h) - Gamma(1-2h))) / (12h), with
// a step h = 10^-k chosen so that the truncation error h^4 and the cancellation error
// 2^-32P / h balance at the guard precision P = m + floor(m/4) (m the working
// precision). The value is cached with the precision at which it was computed and
// recomputed only when a higher precision is asked for.
//
// E_n(x) = x^(n-1) Gamma(1 - n, x) for real n and x >= 0, from the upper incomplete
// Gamma function for x >= 1 and from the power series below. None of these routines is re-entrant.
#ifndef TESSAN_SPECIAL_EULER_EXPINT_H
#define TESSAN_SPECIAL_EULER_EXPINT_H

#include "bigfloat/bigfloat.h"

// result = Euler's constant by a five-point central difference of Gamma at 1, right to
// at least 32(m - 2) bits: for m <= 7 computed at P = m + floor(m/4) limbs, above at
// the P of m' = m + floor(m/3) + 1 limbs, and stored with those P limbs (not rounded
// back to m). The working precision is restored.
void eulerGammaCompute(BigFloat& result);

// result = Euler's constant. When the working precision m lies above every precision
// seen before, it is computed afresh (eulerGammaCompute, P limbs) and cached with the
// stamp m; otherwise the cached value is copied and rounded to m limbs.
void eulerGammaCached(BigFloat& result);

// Euler's constant by value, through eulerGammaCached.
BigFloat eulerGamma();

// result = E_n(x). result is set to 0 first, so it must be a separate object from n
// and x. False with 0 for x < 0 and for x = 0 with n <= 1 (where E_n(0) is infinite);
// 1/(n - 1) for x = 0 and n > 1. For 0 < x < 1 the power series at guard limbs sized
// to its cancellation, rounded to the working precision (false only when no guard
// within the limit covers the loss). For x >= 1 Gamma(1 - n, x) * x^(n - 1) at the
// working precision (the incomplete Gamma function takes its own guard limbs) where
// the powers stay in range and cost no shown digit, else e^(-x) times Legendre's
// fraction alone. True, or false when the fraction had to be stopped before it settled.
bool expIntegralE(BigFloat& result, const BigFloat& n, const BigFloat& x);

#endif
