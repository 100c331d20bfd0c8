#include "special/hypergeometric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bigfloat/decimal_in.h"
#include "bigfloat/conversions.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "special/gamma.h"
#include "bigfloat/exponent_range.h"

namespace {

// dest = (q + k) - 1, two roundings, with k and 1 exact.
void shiftedFactor(BigFloat& dest, const BigFloat& q, const BigFloat& k) {
  bigFloatAdd(dest, q, k);
  bigFloatSub(dest, dest, bigFloatConstantOne());
}

// term = term / d, or 0 when d is zero.
void divideOrZero(BigFloat& term, const BigFloat& d) {
  if (!bigFloatDiv(term, term, d)) bigFloatSetZero(term);
}

// Magnitude of a 32-bit int as unsigned (never abs of a signed minimum).
std::uint32_t magnitude(std::int32_t n) {
  return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}

// x as a double from its two leading limbs: 0 at the foot of the range, an infinity
// past its top. Only for bounds and estimates.
double estimate(const BigFloat& x) {
  const std::uint32_t n = bigIntLength(x.mantissa);
  if (n == 0) return 0.0;
  const std::int64_t shift = static_cast<std::int64_t>(x.exponent) + 32 * (static_cast<std::int64_t>(n) - 1);
  double v;
  if (shift > 2000) {
    v = HUGE_VAL;
  } else if (shift < -2000) {
    v = 0.0;
  } else {
    v = std::ldexp(static_cast<double>(x.mantissa.limbs[n - 1]), static_cast<int>(shift));
    if (n >= 2) v += std::ldexp(static_cast<double>(x.mantissa.limbs[n - 2]), static_cast<int>(shift - 32));
  }
  return x.mantissa.size < 0 ? -v : v;
}

// Bits that the factors (q + k) - 1 may lose for a parameter q next to an integer
// n <= 0: at k = 1 - n the factor is q - n, formed from q + k, whose last place lies
// near 2^-32(P - 1); relative to |q - n| that costs about 1 - log2|q - n| bits (all
// of them where the rounded factor comes out as 0). Every later term carries that
// error. 0 for an integer q (its factors are exact), for n > 0 and for a sum that
// stopped before k = 1 - n.
double nearIntegerLoss(const BigFloat& q, std::int64_t terms) {
  static BigFloat n, d;
  const double qd = estimate(q);
  if (!(qd < 0.5) || qd < -2147483647.0) return 0.0;
  const double nearest = std::nearbyint(qd);
  if (1.0 - nearest > static_cast<double>(terms)) return 0.0;
  bigFloatDestroy(n);
  bigFloatFromInt(n, static_cast<std::int32_t>(nearest));
  bigFloatSub(d, q, n);
  if (bigFloatIsZero(d)) return 0.0;
  return std::fmax(1.0 - static_cast<double>(bigFloatFloorLog2Wide(d)), 0.0);
}

// What one summation left behind: whether its stop was accepted, the number of terms,
// and the bits that cancellation and rounding may have cost (log2 of the sum of the
// absolute terms over the absolute sum, plus log2 of the rounding count per term).
struct SeriesRun {
  bool settled = false;
  std::int64_t terms = 0;
  double lostBits = 0.0;
};

// Stop test on a sum that no longer moves: the term just added, t, is below the last
// place of the sum; the stop stands once every later ratio is bounded by rho < 1, so
// that the tail, at most |t| rho / (1 - rho), is no larger than that place either.
// The bound: once the denominator factors (b + j - 1, c + j - 1) are positive, each
// |q + j - 1| / (d + j - 1) falls while q + j - 1 < 0 and then moves monotonically
// toward 1, so over the later j it stays below the larger of its next value and 1;
// |z| / j only falls.
bool tailNegligible(const BigFloat& term, const BigFloat& sum, double rho) {
  if (!(rho < 1.0)) return false;
  if (rho <= 0.5) return true;
  const double tailBits = std::log2(rho / (1.0 - rho));
  return static_cast<double>(bigFloatFloorLog2Wide(term)) + tailBits + 2.0 <=
         static_cast<double>(bigFloatFloorLog2Wide(sum)) - 32.0 * workingLimbs;
}

// |term| added to absolute, at two limbs: a measure of the cancellation.
void accumulateAbsolute(BigFloat& absolute, BigFloat& term) {
  const bool negative = term.mantissa.size < 0;
  if (negative) term.mantissa.size = -term.mantissa.size;
  {
    PrecisionGuard two(2);
    bigFloatAdd(absolute, absolute, term);
  }
  if (negative) term.mantissa.size = -term.mantissa.size;
}

void finishRun(SeriesRun& run, const BigFloat& sum, const BigFloat& absolute, double roundingsPerTerm) {
  const double rounding = std::log2(roundingsPerTerm * static_cast<double>(run.terms + 1)) + 1.0;
  if (bigFloatIsZero(sum)) {
    run.lostBits = HUGE_VAL;
    return;
  }
  run.lostBits = static_cast<double>(bigFloatFloorLog2Wide(absolute) - bigFloatFloorLog2Wide(sum)) + 1.0 + rounding;
}

// Kummer's series at the precision in force: the term recurrence and the stop test on
// an unchanged sum as the method states, the stop accepted only once the later ratios
// (a + j - 1) z / ((b + j - 1) j) are bounded below 1 (or the term is zero).
void kummerSeries(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& z, std::int64_t cap,
                  SeriesRun& run) {
  static BigFloat term, sum, previous, factor, k, absolute;
  const double ad = estimate(a), bd = estimate(b), zd = std::fabs(estimate(z));
  bigFloatAssignGrow(term, bigFloatConstantOne());
  bigFloatAssignGrow(sum, bigFloatConstantOne());
  bigFloatAssignGrow(previous, bigFloatConstantOne());
  bigFloatAssignGrow(absolute, bigFloatConstantOne());
  run = SeriesRun{};
  for (std::int64_t i = 1; i <= cap; ++i) {
    bigFloatSetSmallInteger(k, static_cast<std::int32_t>(i));
    shiftedFactor(factor, a, k);
    bigFloatMul(term, term, factor);
    shiftedFactor(factor, b, k);
    divideOrZero(term, factor);
    bigFloatMul(term, term, z);
    divideOrZero(term, k);
    bigFloatAdd(sum, sum, term);
    accumulateAbsolute(absolute, term);
    run.terms = i;
    if (bigFloatCompare(sum, previous) == 0) {
      if (bigFloatIsZero(term)) {
        run.settled = true;
        break;
      }
      const double ai = ad + static_cast<double>(i), bi = bd + static_cast<double>(i);
      if (bi > 0.0) {
        const double rho = std::fmax(std::fabs(ai) / bi, 1.0) * zd / static_cast<double>(i + 1);
        if (tailNegligible(term, sum, rho)) {
          run.settled = true;
          break;
        }
      }
    }
    bigFloatAssignGrow(previous, sum);
  }
  finishRun(run, sum, absolute, 7.0);
  run.lostBits += std::fmax(nearIntegerLoss(a, run.terms), nearIntegerLoss(b, run.terms));
  bigFloatAssign(result, sum);
}

// Gauss's series at the precision in force, with the stop test of Kummer's series
// (later ratios (a + j - 1)(b + j - 1) z / ((c + j - 1) j) bounded below 1), after at
// most the term of index hypergeometric2F1TermCap + 1.
void gaussSeries(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& c, const BigFloat& z,
                 SeriesRun& run) {
  static BigFloat term, sum, previous, factor, k, absolute;
  const double ad = estimate(a), bd = estimate(b), cd = estimate(c), zd = std::fabs(estimate(z));
  bigFloatAssignGrow(sum, bigFloatConstantOne());
  bigFloatAssignGrow(previous, bigFloatConstantOne());
  bigFloatAssignGrow(term, bigFloatConstantOne());
  bigFloatAssignGrow(absolute, bigFloatConstantOne());
  run = SeriesRun{};
  for (std::int32_t i = 1;; ++i) {
    bigFloatSetSmallInteger(k, i);
    shiftedFactor(factor, a, k);
    bigFloatMul(term, term, factor);
    shiftedFactor(factor, b, k);
    bigFloatMul(term, term, factor);
    shiftedFactor(factor, c, k);
    divideOrZero(term, factor);
    bigFloatMul(term, term, z);
    divideOrZero(term, k);
    bigFloatAdd(sum, sum, term);
    accumulateAbsolute(absolute, term);
    run.terms = i;
    if (bigFloatCompare(sum, previous) == 0) {
      if (bigFloatIsZero(term)) {
        run.settled = true;
        break;
      }
      const double n = static_cast<double>(i);
      const double ai = ad + n, bi = bd + n, ci = cd + n;
      if (ci > 0.0) {
        const double rho = zd * std::fmax(std::fabs(ai) / ci, 1.0) * std::fmax(std::fabs(bi) / (n + 1.0), 1.0);
        if (tailNegligible(term, sum, rho)) {
          run.settled = true;
          break;
        }
      }
    }
    bigFloatAssignGrow(previous, sum);
    if (i > hypergeometric2F1TermCap) break;
  }
  finishRun(run, sum, absolute, 9.0);
  run.lostBits +=
      std::fmax(nearIntegerLoss(a, run.terms), std::fmax(nearIntegerLoss(b, run.terms), nearIntegerLoss(c, run.terms)));
  bigFloatAssign(result, sum);
}

// The bits a sum at precision P + g may lose and still be right to the digits shown:
// 32(P - 1 + g) less the bits of outputDigits + 2 decimal digits, at least 8 + 32g.
double allowedLoss(std::int32_t p, std::int32_t g) {
  const double shownBits = 3.3219280948873623 * (outputDigits + 2);
  return std::fmax(32.0 * (p - 1) - shownBits, 8.0) + 32.0 * g;
}

// The bits a sum at g guard limbs may lose and still carry the full working precision,
// up to the rounding to it: the aim of every sum formed again.
double fullPrecisionLoss(std::int32_t g) { return 32.0 * g - 24.0; }

// Guard limbs that bring a measured loss within fullPrecisionLoss.
std::int32_t guardFor(double lostBits) {
  if (!(lostBits < 1e9)) return 2 * workingLimbs;  // a sum of 0: no measure at all
  return lostBits <= 8.0 ? 1 : static_cast<std::int32_t>(std::ceil((lostBits + 24.0) / 32.0));
}

// The guard for the next attempt after a sum at p + g limbs lost lostBits: enough for
// that loss, and at least twice g where the loss reaches the whole precision (the sum
// was then noise, and its loss only a lower bound).
std::int32_t nextGuard(std::int32_t g, std::int32_t p, double lostBits) {
  if (!(lostBits < 1e9)) return 2 * g + p;
  std::int32_t next = std::max(g + 1, guardFor(lostBits));
  if (lostBits >= 32.0 * (p + g) - 40.0) next = std::max(next, 2 * g);
  return next;
}

// A rough cost in nanoseconds of a sum of `terms` terms at `limbs` limbs (a handful of
// products and quotients a term, quadratic in the length), and the budget of all the
// sums formed again for one value: past it the routine gives up with false rather than
// run for seconds. The first sum counts against it too.
double sumCost(double terms, std::int32_t limbs) { return terms * (0.6 * limbs * limbs + 850.0); }
constexpr double kRedoBudget = 1.6e9;

// Guard limbs beyond which a redo gives up (false): enough for any loss that a sum
// within the term caps can show at the precisions the calculator offers.
std::int32_t guardLimit(std::int32_t p) { return 4 * p + 256; }

// The terms Kummer's series may need: up to the largest term (about |z| + sqrt(|a z|)
// for positive z, the same for the transformed series of negative z), twice that for
// the decline below the last place, and the fixed floor kummerTermCap.
double kummerTermsNeeded(const BigFloat& a, const BigFloat& b, const BigFloat& z) {
  const double ad = std::fabs(estimate(a)), bd = std::fabs(estimate(b)), zd = std::fabs(estimate(z));
  return 2.0 * (zd + std::sqrt(ad * zd) + std::sqrt((ad + bd) * zd)) + static_cast<double>(kummerTermCap);
}

// True when q is an integer <= 0 (exactly; any magnitude).
bool isNonPositiveInteger(const BigFloat& q) {
  static BigFloat f;
  if (q.mantissa.size > 0) return false;
  if (bigFloatIsZero(q)) return true;
  bigFloatFloor(f, q);
  return bigFloatCompare(f, q) == 0;
}

// From this positive z on, Kummer's series takes half a second and more (and a sum
// formed again at guard limbs a multiple of that); the asymptotic expansion takes over
// where it applies.
constexpr double kummerAsymptoticFrom = 524288.0;  // 2^19

// Parameters up to this size keep Gamma on its own precise branch and the expansion's
// terms falling from the first.
constexpr double kummerAsymptoticParameterBound = 20000.0;

// M(a, b, z) for large positive z at the precision in force, from the expansion
//   M(a, b, z) ~ Gamma(b) / Gamma(a) e^z z^(a - b) sum over k of (b - a)_k (1 - a)_k / (k! z^k),
// whose companion term, e^-z z^(b - 2a) smaller, lies far below the last place for the
// z it is used at (z >= 2^20 and far above the parameters). With withExp false the
// factor e^z is left out: that is e^(-z) M(a, b, z), Kummer's transformation of
// M(b - a, b, -z). False (out not written) when a term ratio reaches 1 before the sum
// settles, or when the prefactor lies beyond the exponent range.
bool kummerAsymptotic(BigFloat& out, const BigFloat& a, const BigFloat& b, const BigFloat& z, bool withExp) {
  static BigFloat bma, oma, term, sum, previous, factor, k, u, v;
  bigFloatSub(bma, b, a);
  bigFloatSub(oma, bigFloatConstantOne(), a);
  const double bmad = estimate(bma), omad = estimate(oma), zd = estimate(z);
  bigFloatAssignGrow(term, bigFloatConstantOne());
  bigFloatAssignGrow(sum, bigFloatConstantOne());
  bigFloatAssignGrow(previous, bigFloatConstantOne());
  bool settled = false;
  for (std::int32_t i = 1; i <= 100000; ++i) {
    const double n = static_cast<double>(i);
    const double ratio = std::fabs(bmad + n - 1.0) * std::fabs(omad + n - 1.0) / (n * zd);
    if (ratio >= 1.0) break;
    bigFloatSetSmallInteger(k, i);
    shiftedFactor(factor, bma, k);
    bigFloatMul(term, term, factor);
    shiftedFactor(factor, oma, k);
    bigFloatMul(term, term, factor);
    divideOrZero(term, k);
    divideOrZero(term, z);
    bigFloatAdd(sum, sum, term);
    if (bigFloatIsZero(term)) {
      settled = true;
      break;
    }
    if (bigFloatCompare(sum, previous) == 0) {
      const double next = std::fabs(bmad + n) * std::fabs(omad + n) / ((n + 1.0) * zd);
      if (next <= 0.5) {
        settled = true;
        break;
      }
    }
    bigFloatAssignGrow(previous, sum);
  }
  if (!settled) return false;
  // e^z z^(a - b) as one exponential, Gamma(b) / Gamma(a).
  bigFloatLn(u, z);
  bigFloatSub(v, a, b);
  bigFloatMul(u, u, v);
  if (withExp) bigFloatAdd(u, u, z);
  // Beyond about 2^31 ln 2 - 2^22 the power, times the Gamma quotient, would leave the
  // exponent range.
  if (!(std::fabs(estimate(u)) < 1.485e9)) return false;
  if (!bigFloatExp(u, u)) return false;
  bigFloatMul(sum, sum, u);
  gammaFunction(u, b);
  gammaFunction(v, a);
  if (bigFloatIsZero(u) || bigFloatIsZero(v)) return false;
  bigFloatMul(sum, sum, u);
  bigFloatDiv(sum, sum, v);
  bigFloatAssign(out, sum);
  return true;
}

// M(a, b, z) for z >= 2^19, or z <= -max(4096, 64(P + 5)), from the expansion (through
// Kummer's transformation for negative z), at three guard limbs, rounded to the working precision; false where it
// does not apply (parameters that are large or make the leading part vanish) or did
// not settle.
bool kummerLargeArgument(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& z) {
  static BigFloat lead, w, e;
  const double zd = std::fabs(estimate(z));
  const double ad = std::fabs(estimate(a)), bd = std::fabs(estimate(b));
  const std::int32_t p = workingLimbs;
  // Negative z that far out has no direct sum worth keeping (see kummerM), so the
  // expansion starts as soon as its smallest term lies below the guard limbs' last place.
  const double from = z.mantissa.size > 0 ? kummerAsymptoticFrom : std::fmax(4096.0, 2.0 * (32.0 * (p + 3) + 64.0));
  if (!(zd >= from) || ad > kummerAsymptoticParameterBound || bd > kummerAsymptoticParameterBound) return false;
  if (zd < 64.0 * (ad + bd + 1.0) + 64.0 * p) return false;
  PrecisionGuard guard(p + 3);
  bool done;
  if (z.mantissa.size > 0) {
    if (isNonPositiveInteger(a)) return false;
    done = kummerAsymptotic(w, a, b, z, true);
  } else {
    bigFloatSub(lead, b, a);
    if (isNonPositiveInteger(lead)) return false;
    bigFloatAssignGrow(e, z);
    e.mantissa.size = -e.mantissa.size;
    done = kummerAsymptotic(w, lead, b, e, false);
  }
  if (!done) return false;
  workingLimbs = p;
  bigFloatAssign(result, w);
  bigFloatRoundToPrecision(result);
  return true;
}

}  // namespace

namespace {

bool kummerImpl(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& z, bool expansion) {
  static BigFloat A, B, Z, W, C, E;
  bigFloatAssignGrow(A, a);
  bigFloatAssignGrow(B, b);
  bigFloatAssignGrow(Z, z);
  bigFloatAssign(result, bigFloatConstantOne());
  if (bigFloatIsZero(Z)) return true;
  if (bigFloatIsZero(A) && bigFloatIsZero(B)) return true;
  if (bigFloatIsZero(B)) return false;
  std::int32_t nb = 0;
  const bool negativeIntegerB = bigFloatToIntExact(nb, B) && nb < 0;
  if (negativeIntegerB) {
    std::int32_t na = 0;
    if (!bigFloatToIntExact(na, A)) return false;
    if (na > 0) return false;
    if (magnitude(nb) < magnitude(na)) return false;
  }
  if (expansion && !negativeIntegerB && kummerLargeArgument(result, A, B, Z)) return true;
  const double needed = kummerTermsNeeded(A, B, Z);
  if (!(needed <= static_cast<double>(kummerHardTermCap))) return false;
  const std::int64_t cap = static_cast<std::int64_t>(needed);

  const std::int32_t p = workingLimbs;
  const bool transform = Z.mantissa.size < 0 && !negativeIntegerB;
  // For z below -((4 + 2 log2 |z|)(|a| + |b|) + 160P) the direct terms rise to about
  // e^|z| |z|^(a - b) while the sum is about |z|^(-a): at least 0.44 |z| > 70P bits
  // cancel, far more than the precision holds, so that sum is not even begun.
  const double zd = std::fabs(estimate(Z));
  const bool hopeless =
      transform &&
      zd > (4.0 + 2.0 * std::log2(zd + 1.0)) * (std::fabs(estimate(A)) + std::fabs(estimate(B))) + 160.0 * p;
  SeriesRun run;
  if (!hopeless) {
    kummerSeries(C, A, B, Z, cap, run);
    if (!run.settled) {
      bigFloatAssign(result, C);
      return false;
    }
    if (run.lostBits <= allowedLoss(p, 0)) {
      bigFloatAssign(result, C);
      return true;
    }
  }

  // The transformed sum has no cancellation to speak of when b - a and b are positive;
  // its guard covers the rounding of its terms and of e^z.
  const double termsEstimate = std::fmin(static_cast<double>(cap), 2.0 * zd + 64.0 * p);
  std::int32_t g =
      transform ? guardFor(std::log2(7.0 * termsEstimate) + std::log2(zd + 1.0) + 12.0) : guardFor(run.lostBits);
  double spent = hopeless ? 0.0 : sumCost(static_cast<double>(run.terms), p);
  const double redoTerms = hopeless ? termsEstimate : static_cast<double>(run.terms);
  for (int attempt = 0; attempt < 10 && g <= guardLimit(p); ++attempt) {
    spent += sumCost(redoTerms, p + g);
    if (spent > kRedoBudget) break;
    PrecisionGuard guard(p + g);
    double extraBits = 0.0;
    if (transform) {
      bigFloatSub(W, B, A);
      bigFloatAssignGrow(E, Z);
      E.mantissa.size = -E.mantissa.size;
      kummerSeries(C, W, B, E, cap, run);
      extraBits = std::log2(std::fabs(estimate(Z)) + 1.0) + 2.0;
    } else {
      kummerSeries(C, A, B, Z, cap, run);
    }
    if (!run.settled) break;
    const double lost = run.lostBits + extraBits;
    if (lost <= fullPrecisionLoss(g)) {
      if (transform) {
        if (!bigFloatExp(E, Z)) break;
        bigFloatMul(C, C, E);
      }
      workingLimbs = p;
      bigFloatAssign(result, C);
      bigFloatRoundToPrecision(result);
      return true;
    }
    g = nextGuard(g, p, lost);
  }
  return false;
}

}  // namespace

// Method: first the power series at the precision in force, as the method states, with
// its stop accepted only once the later term ratios are bounded below 1. When the sum
// of the absolute terms shows that cancellation and rounding may have cost a shown
// digit, the sum is formed again at guard limbs sized to that loss, for negative z
// from Kummer's transformation M(a, b, z) = e^z M(b - a, b, -z) (not for a negative
// integer b), whose terms cancel far less there; the loss of the new sum is measured
// in turn, and the guard widened until it covers it. The result is then rounded to
// the working precision. The number of terms grows with the argument, so the cap does
// too; a sum whose cap would pass kummerHardTermCap is not begun (false, result 1).
// From z = 2^19 on (and for negative z from 4096 or so on), parameters far smaller
// than |z| take the asymptotic expansion for large z instead (kummerLargeArgument),
// with Gamma(b) / Gamma(a) (or Gamma(b) / Gamma(b - a) for negative z) at three guard
// limbs. Sums formed again stop at a time budget (false).
bool kummerM(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& z) {
  return kummerImpl(result, a, b, z, true);
}

bool kummerMBySeries(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& z) {
  return kummerImpl(result, a, b, z, false);
}

// Method: first the power series at the precision in force, as the method states,
// with its stop accepted only once the later term ratios are bounded below 1. When
// that sum did not settle, or may have lost a shown digit to cancellation, a negative
// z takes Pfaff's transformation 2F1(a, b; c; z) = (1 - z)^(-a) 2F1(a, c - b; c;
// z / (z - 1)) (or the same with a and b exchanged, whichever cancels less), whose
// argument lies in [0, 1/2) for -1 < z < 0; the sum is formed at guard limbs sized to
// the measured loss, widened until they cover it, and rounded to the working
// precision. Not for a non-positive integer c.
bool hypergeometric2F1(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& c, const BigFloat& z) {
  static BigFloat A, B, C, Z, S, W, Q, F;
  bigFloatAssignGrow(A, a);
  bigFloatAssignGrow(B, b);
  bigFloatAssignGrow(C, c);
  bigFloatAssignGrow(Z, z);
  const std::int32_t p = workingLimbs;
  SeriesRun run;
  gaussSeries(S, A, B, C, Z, run);
  if (run.settled && run.lostBits <= allowedLoss(p, 0)) {
    bigFloatAssign(result, S);
    return true;
  }
  std::int32_t nc = 0;
  const bool badC = bigFloatToIntExact(nc, C) && nc <= 0;
  const bool transform = Z.mantissa.size < 0 && !badC;
  if (!run.settled && !transform) {
    bigFloatAssign(result, S);
    return false;
  }

  // Pfaff's form: which parameter stays (0: a, 1: b), chosen by the smaller loss at one
  // guard limb.
  int which = 0;
  double lost = run.lostBits;
  std::int32_t g = 1;
  if (transform) {
    double best = HUGE_VAL;
    for (int w = 0; w < 2; ++w) {
      PrecisionGuard guard(p + 1);
      bigFloatSub(W, bigFloatConstantOne(), Z);
      bigFloatDiv(Q, Z, W);
      Q.mantissa.size = -Q.mantissa.size;  // z / (z - 1)
      bigFloatSub(W, C, w == 0 ? B : A);
      gaussSeries(F, w == 0 ? A : B, W, C, Q, run);
      if (run.settled && run.lostBits < best) {
        best = run.lostBits;
        which = w;
      }
    }
    if (best == HUGE_VAL) {
      bigFloatAssign(result, S);
      return false;
    }
    lost = best;
    g = 1;
    g = guardFor(lost);
  } else {
    g = guardFor(lost);
  }
  double spent = 0.0;
  for (int attempt = 0; attempt < 10 && g <= guardLimit(p); ++attempt) {
    spent += sumCost(static_cast<double>(run.terms), p + g);
    if (spent > kRedoBudget) break;
    PrecisionGuard guard(p + g);
    double extraBits = 0.0;
    if (transform) {
      const BigFloat& keep = which == 0 ? A : B;
      bigFloatSub(W, bigFloatConstantOne(), Z);
      bigFloatDiv(Q, Z, W);
      Q.mantissa.size = -Q.mantissa.size;
      bigFloatSub(F, C, which == 0 ? B : A);
      gaussSeries(S, keep, F, C, Q, run);
      extraBits = std::log2(std::fabs(estimate(keep)) * std::fabs(std::log(estimate(W))) + 1.0) + 2.0;
    } else {
      gaussSeries(S, A, B, C, Z, run);
    }
    if (!run.settled) break;
    const double total = run.lostBits + extraBits;
    if (total <= fullPrecisionLoss(g)) {
      if (transform) {
        const BigFloat& keep = which == 0 ? A : B;
        F = keep;
        F.mantissa.size = -F.mantissa.size;
        if (!bigFloatPow(Q, W, F)) break;  // (1 - z)^(-a)
        bigFloatMul(S, S, Q);
      }
      workingLimbs = p;
      bigFloatAssign(result, S);
      bigFloatRoundToPrecision(result);
      return true;
    }
    g = nextGuard(g, p, total);
  }
  workingLimbs = p;
  bigFloatAssign(result, S);
  bigFloatRoundToPrecision(result);
  return false;
}
