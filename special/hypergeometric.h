// Kummer's confluent hypergeometric function M(a, b, z) = 1F1(a; b; z) and Gauss's
// hypergeometric function 2F1(a, b; c; z), each summed term by term from its power
// series at the working precision in force (neither raises it).
//
// The term of index k is the previous one times ((a + k) - 1) ... / ((c + k) - 1) and
// z / k, every operation rounded to the working precision in the order written; k and
// 1 enter as exact integers. A division by zero gives a zero term, which leaves the
// sum unchanged and so ends it. A sum stops when adding a term leaves it, rounded,
// equal to the sum before (exact comparison), once the later term ratios are bounded
// below 1 (so a tiny early term does not end a sum whose terms still grow). Where the
// sum of the absolute terms shows that cancellation cost digits, the sum is formed
// again with guard limbs sized to the loss (after Kummer's or Pfaff's transformation
// for negative z) and rounded to the working precision; false when no guard within
// the limit covers the loss.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// The floor of the cap on the terms of Kummer's series: the cap is this plus twice
// the terms up to the largest one (about |z| + sqrt(|a z|)), so a sum that the series
// still gives correctly is not cut short. The error function's sums (z = x^2 < 10^6)
// stay below the floor.
constexpr std::int32_t kummerTermCap = std::int32_t{1} << 22;

// A sum whose cap would pass this is not begun: false with the result 1 (no hang for
// huge |z|; large z with small parameters take the expansion for large argument
// instead). The sums it lets through take up to about two seconds.
constexpr std::int32_t kummerHardTermCap = std::int32_t{1} << 23;

// Gauss's series stops with false after the term of this index when it has not settled.
constexpr std::int32_t hypergeometric2F1TermCap = 10000;

// result = M(a, b, z). result := 1 first; z = 0 gives 1 and a = b = 0 gives 1, both
// true. b = 0 with a non-zero a gives 1 and false. A b that is exactly a negative
// 32-bit integer is accepted only with an integer a <= 0 of magnitude at most |b|
// (the series is then a polynomial); otherwise 1 and false. A sum that would need more
// than kummerHardTermCap terms gives 1 and false. Otherwise true, unless the sum has
// not settled within its cap (false, partial sum written) or its loss could not be
// covered (false).
// result may be any of the operands.
bool kummerM(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& z);

// kummerM without the expansion for large argument: the series (with its checks, guards
// and transformation) at every z. The error function's sums take it, so that its values
// stay those of the series.
bool kummerMBySeries(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& z);

// result = 2F1(a, b; c; z). True when the sum settled; false, with the partial sum
// through the term of index hypergeometric2F1TermCap + 1 written, when it had not (the
// divergent case z > 1 and slow convergence near z = 1; a negative z goes through
// Pfaff's transformation instead), or when its loss could not be covered. c is not checked: a zero
// (c + k) - 1 ends the sum with true. result may be any of the operands.
bool hypergeometric2F1(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& c, const BigFloat& z);
