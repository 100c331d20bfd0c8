// Kummer's confluent hypergeometric function M(a, b, z) = 1F1(a; b; z) and Gauss's
// hypergeometric function 2F1(a, b; c; z), each summed term by term from its power
// series at the working precision in force (neither raises it).
//
// The term of index k is the previous one times ((a + k) - 1) ... / ((c + k) - 1) and
// z / k, every operation rounded to the working precision in the order written; k and
// 1 enter as exact integers. A division by zero gives a zero term, which leaves the
// sum unchanged and so ends it. A sum stops when adding a term leaves it, rounded,
// equal to the sum before (exact comparison).
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// Kummer's series stops with false, the partial sum written, when the sum still moves
// after this many terms (no hang for huge |z|, no overflow of the term counter). The
// terms grow until k passes about |z|, so only |z| of some 10^6 and more gets near the
// cap. The error function's sums (z = x^2 < 10^6) need about z + sqrt(1.4 z b) terms
// at b bits of precision, which stays below the cap up to some 7 million bits.
constexpr std::int32_t kummerTermCap = std::int32_t{1} << 22;

// Gauss's series stops with false after the term of this index when it has not settled.
constexpr std::int32_t hypergeometric2F1TermCap = 10000;

// result = M(a, b, z). result := 1 first; z = 0 gives 1 and a = b = 0 gives 1, both
// true. b = 0 with a non-zero a gives 1 and false. A b that is exactly a negative
// 32-bit integer is accepted only with an integer a <= 0 of magnitude at most |b|
// (the series is then a polynomial); otherwise 1 and false. Otherwise true, unless
// the sum has not settled after kummerTermCap terms (false, partial sum written).
// result may be any of the operands.
bool kummerM(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& z);

// result = 2F1(a, b; c; z). True when the sum settled; false, with the partial sum
// through the term of index hypergeometric2F1TermCap + 1 written, when it had not (the
// divergent case |z| > 1 and slow convergence near |z| = 1). c is not checked: a zero
// (c + k) - 1 ends the sum with true. result may be any of the operands.
bool hypergeometric2F1(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& c, const BigFloat& z);
