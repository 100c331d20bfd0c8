// The Bessel function of the first kind J_nu(x) of real order, its ascending power
// series and that of I_nu, the four asymptotic series of the Bessel family, and the
// spherical function j_n(x).
//
// Guard precision: with m the working precision at entry, g = m + 1 + floor(b/32), b
// the number of significant bits of 32m (g = m + 1 for every m below 2^26). Routines
// that raise the precision store their result before they set it back, so a result
// may carry more limbs than m until a later operation rounds it. Every step rounds to
// the precision in force.
//
// A flag of false means that an asymptotic series began to grow before its sum
// settled, or that a guard sized to a cancellation would have passed the budget below:
// the value is written but is less precise than asked. None of these routines is
// re-entrant.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// The guard precision g for the working precision m (see above).
std::int32_t besselGuardLimbs(std::int32_t m);

// ---- honest digits -----------------------------------------------------------------------
//
// A result is shown with the output digits, at most those that its working precision m
// holds. besselShownBits(m) is that many digits in bits, plus 12. besselSpareBits(L, m)
// = 32 L - besselShownBits(m) - 16 is what a computation at L limbs may lose to
// cancellation and still be right to the digits shown (negative: nothing). Where a
// method would lose more, the routines raise their precision by the difference, or,
// when that would pass besselGuardBudget limbs, keep the value and report false.
std::int64_t besselShownBits(std::int32_t m);
std::int64_t besselSpareBits(std::int32_t limbs, std::int32_t m);
constexpr std::int32_t besselGuardBudget = 600;

// While a BesselAbsoluteAccuracy lives, the routines size their guard to the envelope
// of the function rather than to its value: J and Y near a zero are computed with an
// absolute error near the rounding level of the envelope, not a relative one. The zero
// finders want that; nothing shown is computed so.
class BesselAbsoluteAccuracy {
 public:
  BesselAbsoluteAccuracy();
  ~BesselAbsoluteAccuracy();
  BesselAbsoluteAccuracy(const BesselAbsoluteAccuracy&) = delete;
  BesselAbsoluteAccuracy& operator=(const BesselAbsoluteAccuracy&) = delete;
  static bool active();

 private:
  bool saved_;
};

// The limbs to add to L so that a loss of `loss` bits leaves the digits shown right:
// 0 when the loss fits the spare bits of L, else the shortfall in limbs plus one.
std::int32_t besselLossLimbs(std::int64_t loss, std::int32_t limbs, std::int32_t m);

// Runs series(L, loss) -- a computation at L limbs that writes its measured loss in bits
// into loss and returns its flag -- from L = g + besselLossLimbs(loss, g, m) with the
// loss estimated on entry, adding besselLossLimbs(loss, L, m) limbs while the measured
// loss does not fit; false once that would pass besselGuardBudget limbs above g.
template <typename Series>
bool besselSeriesSizedToLoss(std::int32_t g, std::int32_t m, std::int64_t loss, Series series) {
  std::int32_t L = g + besselLossLimbs(loss, g, m);
  for (;;) {
    const bool flag = series(L, loss);
    const std::int32_t more = besselLossLimbs(loss, L, m);
    if (more == 0) return flag;
    if (L + more - g > besselGuardBudget) return false;
    L += more;
  }
}

// cos chi and sin chi for Hankel's phase chi = x - (nu/2 + 1/4) pi (x > 0), at the
// precision in force. When the size of chi leaves the phase, formed and reduced at the
// precision in force, right to the digits shown, that is how it is formed (the sine and
// cosine reduce it); otherwise chi is formed and reduced modulo 2 pi with log2|chi| + 40
// more bits (x and nu are exact), and the reduced phase rounded back.
void besselHankelPhase(BigFloat& cosChi, BigFloat& sinChi, const BigFloat& nu, const BigFloat& x);

// ---- three-term recurrence ------------------------------------------------------------------
//
// Two neighbouring values b (the order reached) and c (the one before it), and a step
// that forms next = (((2 * a) * b) / x) - c, or + c, rounded step by step exactly as
// written, makes next the new b and b the new c. The three values live in buffers that
// are reused, so a long recurrence allocates nothing.
// BigFloat(d) for d = 1 or 2, built once: operands with the bits that the operators
// taking a double form from d through its decimal text on every call.
const BigFloat& besselDoubleConstant(double d);

class BesselRecurrence {
 public:
  BesselRecurrence(const BigFloat& b, const BigFloat& c);
  void step(const BigFloat& a, const BigFloat& x, bool plus);
  const BigFloat& b() const { return value_[first_]; }
  const BigFloat& c() const { return value_[(first_ + 1) % 3]; }

 private:
  BigFloat value_[3];
  BigFloat scratch_;
  int first_ = 0;
};

// F_n(x) for an integer order n >= 0 from F_0 and F_1, given by `start` (its flags
// ANDed), and the upward recurrence from order 1 (`plus` as for BesselRecurrence), at
// the precision in force.
bool besselUpwardFromOrdersZeroAndOne(BigFloat& result, std::int32_t n, const BigFloat& x,
                                      bool (*start)(BigFloat&, const BigFloat&, const BigFloat&), bool plus);

// ---- exponent range ------------------------------------------------------------------------

enum class BesselKind { J, Y, I, K };

// Whether F_nu(x) (x != 0), and the leading power (x/2)^+-nu that its series forms, lie
// inside the exponent range with 2^24 to spare, judged in doubles from the leading
// forms: (x/2)^nu / Gamma(nu + 1) for J and I and -Gamma(nu) (2/x)^nu / pi for Y and K
// where x is small, e^+-x / sqrt(2 pi x) for I and K where it is large. `spherical`
// adds the factor sqrt(pi / (2x)) of the spherical functions. False: the value cannot
// be shown, and the calculator refuses the argument.
bool besselResultRepresentable(BesselKind kind, const BigFloat& nu, const BigFloat& x, bool spherical);

// ---- asymptotic series (x > 0), at the precision in force ------------------------------
//
// mu = (4 nu) nu, a_k(nu) = (mu - 1)(mu - 9)...(mu - (2k - 1)^2) / (k! 8^k). The sum
// stops with true when adding a term leaves it unchanged (exact comparison; a zero
// term, as for a half-integer nu, ends it so), and with false, the grown term left
// out, when a term is strictly larger in magnitude than the one before it. There is no
// term cap: the terms of an asymptotic series grow or vanish eventually. result is
// written last, so it may be nu or x.

// Hankel's P(nu, x) = sum of (-1)^j a_2j(nu) / x^2j.
bool hankelP(BigFloat& result, const BigFloat& nu, const BigFloat& x);
// Hankel's Q(nu, x) = sum of (-1)^j a_2j+1(nu) / x^(2j+1).
bool hankelQ(BigFloat& result, const BigFloat& nu, const BigFloat& x);
// sum of (-1)^k a_k(nu) / x^k, the series of I_nu(x) sqrt(2 pi x) e^-x.
bool besselIAsymptoticSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x);
// sum of a_k(nu) / x^k, the series of K_nu(x) sqrt(2x / pi) e^x.
bool besselKAsymptoticSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// result = J_nu(x) = sqrt(2 / (x pi)) (P cos chi - Q sin chi), chi = x - (nu/2 + 1/4) pi,
// at the precision in force (x > 0). Both P and Q are always summed; the flag is the
// AND of theirs. result may be nu or x.
bool besselJLargeArgument(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// ---- ascending power series --------------------------------------------------------------
//
// result = (x/2)^nu sum over k of (-+x^2/4)^k / (k! Gamma(nu + k + 1)), minus for J, plus
// for I, for nu not a negative integer. The sum runs at g until adding a term leaves it
// unchanged; Gamma(nu + 1) is formed at g; the final division rounds to m limbs. The
// operands are copied first, so result may be nu or x. Where x*x would pass the exponent
// range (|x| < 2^-2^29) every term after the first lies far below any precision and
// the sum is 1. The variants with `loss` also give log2 of the largest term over the
// sum, the bits that the alternating series of J (or that of I of a negative order,
// whose Gamma values alternate in sign) lost to cancellation.
void besselJSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x, std::int64_t& loss);
void besselISeries(BigFloat& result, const BigFloat& nu, const BigFloat& x, std::int64_t& loss);
void besselJSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x);
void besselISeries(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// ---- the driver -------------------------------------------------------------------------

// Below this |x| J comes from its power series; from it on, from P and Q (with the
// three-term recurrence for orders of 2 and more, or the power series for orders
// above |x|).
constexpr std::int32_t besselJSeriesLimit = 40;

// result = J_nu(x) for x >= 0. Integer orders n <= 0 are computed as J_|n| with the
// sign (-1)^n. x = 0 gives 1 for nu = 0 and 0 otherwise. Below |x| = 40 the power
// series at g; from 40 on:
//  - a negative non-integer nu: J at a = 1 - frac|nu| and a + 1 from P and Q, then the
//    recurrence J_(a-1) = (2a/x) J_a - J_(a+1) downward in floor|nu| + 1 steps;
//  - 0 <= nu < 2: P and Q;
//  - 2 <= nu <= |x|: J at the fractional order f and f + 1 from P and Q, then
//    J_(a+1) = (2a/x) J_a - J_(a-1) upward in floor(nu) - 1 steps;
//  - nu > |x|: the power series at m + 3.
// Where the cancellation of the power series, or the distance of the Hankel form from
// its envelope sqrt(2 / (pi x)) near a zero of J, would leave fewer bits than the digits
// shown need, the branch is run again with as many more limbs (besselLossLimbs); false
// when that passes the budget.
// The large-argument branches run at m + floor(floor(sqrt(n + 1)) / 32) (downward) or
// m + floor(floor(sqrt(n)) / 32) (upward), n = floor|nu|. The result is stored
// unrounded. The flag is the AND of the flags of every large-argument evaluation, true
// when only the power series was used.
// For x < 0 an integer order n gives (-1)^n J_n(|x|); a non-integer order is refused:
// false, result not written.
// The caller keeps |nu| and |x| small enough that their integer parts fit an int.
bool besselJ(BigFloat& result, const BigFloat& nu, const BigFloat& x);

// result = j_n(x) = sqrt(pi / (2x)) J_(n+1/2)(x), at the precision in force; x = 0
// gives 1 for n = 0 and 0 otherwise (true). x < 0: false, result not written. Else
// the flag of besselJ.
bool sphericalBesselJ(BigFloat& result, const BigFloat& n, const BigFloat& x);
