// The Bessel function of the second kind Y_nu(x) of real order for x > 0, and the
// spherical function y_n(x).
//
// Integer orders come from the logarithmic series with Euler's constant and harmonic
// numbers where its cancellation leaves the digits shown right, and beyond from
// Hankel's form with the upward recurrence (or the series with guard limbs sized to its
// loss); non-integer orders from two values of J, half-integer orders from a single J. Guard precision: with m the
// working precision at entry, g = besselGuardLimbs(m); results are stored before the precision is set back, so they may
// carry more limbs than m until a later operation rounds them. Every step rounds to the precision in force.
//
// A flag of false means that an asymptotic series of J began to grow before its sum
// settled (the value is written but less precise than asked), or that the input was
// refused as documented below. None of these routines is re-entrant.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// The most terms that the logarithmic series of Y_n and K_n sum at an argument x with
// `limbs` limbs of precision: 3x + 32 limbs + 256, at most 2^20. Beyond k = x every
// term is at most a quarter of the one before it, so 2x + 32 limbs + 256 further terms
// take the terms, which peak below 2^(1.45 x), under the rounding level of any sum
// above 2^-(2.5x + 32 limbs); a series that reaches the bound stops with false.
std::int32_t besselLogSeriesTermLimit(const BigFloat& x, std::int32_t limbs);

// The series part shared by Y_n and K_n: from k = 0, sum += (H_k + H_(n+k)) t, stopped
// when that leaves sum equal to `previous` (which is then set to each sum before the
// next term), with H_k += 1/k, H_(n+k) += 1/(n+k) and t = t w / (k (n+k)) between
// terms, all at the working precision. False when more than `limit` terms were needed.
// With `largest`, *largest is raised to floor(log2) of every term added.
bool besselLogSeriesSum(BigFloat& sum, BigFloat& previous, BigFloat& t, BigFloat& hk, BigFloat& hnk, const BigFloat& w,
                        const BigFloat& n, std::int32_t limit, std::int64_t* largest = nullptr);

// result = Y_nu(x). An integer order n is computed as Y_|n| with the sign (-1)^n
// (Y_-n = (-1)^n Y_n); any other order by besselYNonIntegerOrder. When the routine
// called refuses, result is 0 and the flag false. result may be nu or x.
bool besselY(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// result = Y_n(x), n >= 0, by the logarithmic series
//   pi Y_n(x) = 2 J_n(x) (ln(x/2) + gamma) - sum_{j<n} ((n-j-1)!/j!) (x/2)^(2j-n)
//               - sum_{k>=0} (-1)^k (H_k + H_(n+k)) (x/2)^(n+2k) / (k! (n+k)!)
// at g limbs, stopped when adding a term leaves the sum unchanged, or with false at
// besselLogSeriesTermLimit terms, J_n from besselJ: kept where its loss (its largest
// part over the result) fits besselSpareBits. Otherwise Y_0 and Y_1 from Hankel's P and
// Q, at g limbs where they settle there, else at the fewer limbs where they settle if
// those hold the digits shown, then Y_(k+1) = (2k/x) Y_k - Y_(k-1) upward; or, where P
// and Q cannot reach the digits shown, the series again with the lost bits added as
// limbs and J_n from its power series. False with result not written for x <= 0 (Y is
// not real there) and when (x/2)^-n or (x/2)^n leaves the exponent range; else the
// flag of the method used. result may be x.
bool besselYIntegerOrder(BigFloat& result, std::int32_t n, const BigFloat& x);

// result = Y_nu(x) = (J_nu(x) cos(nu pi) - J_-nu(x)) / sin(nu pi), at
// m + 1 + floor(e / 32) limbs, e the larger magnitude of floor(log2 f) and
// floor(log2 (1 - f)), f = nu - trunc(nu). A half-integer nu = +-(k + 1/2) takes one
// J: Y_(k+1/2) = (-1)^(k+1) J_-(k+1/2), Y_-(k+1/2) = (-1)^k J_(k+1/2). Where the
// difference cancels more than the digits shown allow (next to a zero of Y), it is
// formed again with the cancelled bits added as limbs (false past the budget). False with
// result not written when nu is an exact int or x < 0; else the AND of the flags of
// the J values. result may be nu or x.
bool besselYNonIntegerOrder(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// result = y_n(x) = sqrt(pi / (2x)) Y_(n+1/2)(x), at the precision in force. False with
// result not written for x <= 0; else the flag of besselY. result may be n or x.
bool sphericalBesselY(BigFloat& result, const BigFloat& n, const BigFloat& x);
