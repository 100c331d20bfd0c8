// The modified Bessel functions I_nu(x) and K_nu(x) of real order.
//
// I comes from its power series up to the threshold T = 16m + 5|nu| and from its
// asymptotic series beyond it. K of integer order comes from the logarithmic series
// with Euler's constant where its cancellation leaves the digits shown right, and from
// the large-argument form with the upward recurrence beyond; K of non-integer order from (pi/2)(I_-nu - I_nu)/sin(nu
// pi) up to T = 16m + 5 and from its asymptotic series beyond, with the upward recurrence K_(p+1) = K_(p-1) + (2p/x)
// K_p for orders of 2 and more.
//
// Guard precision: with m the working precision at entry, g = besselGuardLimbs(m);
// results are stored before the precision is set back, so they may carry more limbs
// than m until a later operation rounds them. Every step rounds to the precision in
// force. A flag of false means that an asymptotic series began to grow before its sum
// settled (the value is written but less precise than asked), or that the input was
// refused as documented below. None of these routines is re-entrant.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// result = I_nu(x), at g limbs: the power series for |x| <= T = 16m + 5|nu| (true; for
// a negative order with the limbs its alternating terms cancel, false past the
// budget), else S e^x / sqrt(2 pi x) with S from besselIAsymptoticSeries (its flag),
// but the power series when that series grows at once (a large order) and x <= 2^16. A negative
// integer order n is computed as I_|n| (I_-n = I_n). For x < 0 an integer order n
// gives (-1)^n I_n(|x|); a non-integer order is refused: false, result not written.
// result may be nu or x.
bool besselI(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// result = I_nu(x) = S e^x / sqrt(2 pi x), S from besselIAsymptoticSeries, at the
// precision in force (x > 0); its flag. result may be nu or x.
bool besselIAsymptotic(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// result = K_nu(x) = K_|nu|(x): besselKIntegerOrder for an integer |nu|, else
// besselKNonIntegerOrder; the flag of the routine called. result may be nu or x.
bool besselK(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// result = K_n(x), n >= 0, by the logarithmic series
//   K_n(x) = (-1)^(n+1) (ln(x/2) + gamma) I_n(x)
//            + (1/2) sum_{j<n} (-1)^j ((n-j-1)!/j!) (x/2)^(2j-n)
//            + (-1)^n (1/2) sum_{k>=0} (H_k + H_(n+k)) (x/2)^(n+2k) / (k! (n+k)!)
// at g + 1 limbs, stopped when adding a term leaves the sum unchanged, or with false
// at besselLogSeriesTermLimit terms: kept where its loss (its largest part over the
// result) fits besselSpareBits. Otherwise K_0 and K_1 from besselKLargeArgument (at
// g + 2 limbs where its series settles there, else at the fewer limbs where it settles
// if they hold the digits shown) and K_(k+1) = K_(k-1) + (2k/x) K_k upward; or the
// series again with the lost bits added as limbs. x is copied first and result then
// set to 0, so result may be x. False (result 0) for x <= 0 and when (x/2)^-n or (x/2)^n leaves
// the exponent range; else the flag of besselI(n, x).
bool besselKIntegerOrder(BigFloat& result, std::int32_t n, const BigFloat& x);

// result = K_nu(x) for a non-integer nu > 0, at g limbs. For nu < 2: besselKFromI up
// to |x| = 16m + 5 (its flag), besselKLargeArgument beyond (its flag). For nu >= 2: K at
// p - 1 and p, p = nu - (floor(nu) - 1) in (1, 2), the same way, then the upward
// recurrence in floor(nu) - 1 steps; the flag is the AND of the two flags. False with result not written when floor(nu)
// does not fit an int. result may be nu or x.
bool besselKNonIntegerOrder(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// result = K_nu(x) = (pi/2)(I_-nu(x) - I_nu(x)) / sin(nu pi) for a non-integer nu, at
// m + 1 + floor(e / 32) limbs, e the larger magnitude of floor(log2 f) and
// floor(log2 (1 - f)), f = nu - trunc(nu). The difference of the two I values cancels
// about 2 log2(e) |x| bits: where that passes besselSpareBits it is formed again with
// the cancelled bits added as limbs. The AND of the flags of both I values, false also
// when the limbs would pass the budget.
// result may be nu or x.
bool besselKFromI(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// result = K_nu(x) = S e^-x sqrt(pi / (2x)), S from besselKAsymptoticSeries, at the
// precision in force (x > 0); its flag. result may be nu or x.
bool besselKLargeArgument(BigFloat& result, const BigFloat& nu, const BigFloat& x);
