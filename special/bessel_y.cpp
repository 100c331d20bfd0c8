#include "special/bessel_y.h"

#include <cmath>
#include <initializer_list>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "bigint/machine_int.h"
#include "special/bessel_j.h"
#include "special/euler_expint.h"
#include "special/gamma.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"
#include "bigfloat/conversions.h"

namespace {

// The integer part of v, truncated toward zero, as an exact BigFloat.
BigFloat truncatedPart(const BigFloat& v) {
  BigInt i;
  bigFloatToBigInt(i, v);
  return BigFloat(i);
}

// floor(log2 |v|) as a magnitude, for the extra limbs of the reflection formula.
std::int64_t floorLog2Magnitude(const BigFloat& v) {
  const std::int64_t e = bigFloatFloorLog2(v);
  return e < 0 ? -e : e;
}

bool logSeriesY(BigFloat& result, std::int32_t n, const BigFloat& x, std::int32_t limbs, bool seriesJ,
                std::int64_t& loss);
bool largeArgumentY(BigFloat& result, const BigFloat& nu, const BigFloat& x);

}  // namespace

bool besselLogSeriesSum(BigFloat& sum, BigFloat& previous, BigFloat& t, BigFloat& hk, BigFloat& hnk, const BigFloat& w,
                        const BigFloat& n, std::int32_t limit, std::int64_t* largest) {
  for (std::int32_t k = 1;; ++k) {
    const BigFloat term = (hk + hnk) * t;
    if (largest != nullptr && !bigFloatIsZero(term)) {
      const std::int64_t e = bigFloatFloorLog2Wide(term);
      if (e > *largest) *largest = e;
    }
    sum = sum + term;
    if (sum == previous) return true;
    if (k > limit) return false;
    previous = sum;
    const BigFloat k1(k);
    hk = hk + (BigFloat(1) / k1);
    hnk = hnk + (BigFloat(1) / (n + k1));
    t = (t * w) / (k1 * (n + k1));
  }
}

std::int32_t besselLogSeriesTermLimit(const BigFloat& x, std::int32_t limbs) {
  constexpr double kMostTerms = 1048576.0;  // 2^20
  double bound = 32.0 * limbs + 256.0;
  if (!bigFloatIsZero(x)) {
    double xd = 0;
    const bool small = bigFloatLog2Estimate(x) <= 22.0 && bigFloatToDouble(xd, x);
    bound = small ? bound + 3.0 * std::fabs(xd) : kMostTerms;
  }
  if (bound > kMostTerms) bound = kMostTerms;
  return static_cast<std::int32_t>(bound);
}

namespace {

// The logarithmic series at `limbs`, J from besselJ or, with seriesJ, from its power
// series at the same precision; loss = log2 of its largest part over the result.
// Its terms grow to about e^x before they fall, so for large x the sum cancels and the
// result keeps about 32 limbs - 1.45x bits.
bool logSeriesY(BigFloat& result, std::int32_t n, const BigFloat& x, std::int32_t limbs, bool seriesJ,
                std::int64_t& loss) {
  PrecisionGuard guard(limbs);
  const BigFloat X = x;
  const BigFloat N(n);

  BigFloat J;
  bool flag = true;
  if (seriesJ) {
    std::int64_t lossJ = 0;
    besselJSeries(J, N, X, lossJ);
  } else {
    flag = besselJ(J, N, X);
  }
  const bool tiny = bigFloatFloorLog2Wide(X) < -(std::int64_t{1} << 29);
  const BigFloat half = X / 2.0;
  const BigFloat A = (2.0 * J) * (bigFloatLnValue(half) + eulerGamma());

  // F = sum over j = 0..n-1 of ((n - j - 1)!/j!) (x/2)^(2j - n)
  BigFloat F;
  if (n > 0) {
    BigFloat t;
    if (!bigFloatPow(t, half, -N)) return false;
    t = t * factorialValue(N - 1.0);
    const BigFloat w = tiny ? BigFloat(0) : half * half;
    for (std::int32_t j = 1;; ++j) {
      F = F + t;
      if (j == n) break;
      const BigFloat J1(j);
      t = (t * w) / (J1 * (N - J1));
    }
  }

  // H_k and H_(n+k), starting at k = 0.
  BigFloat Hk;
  BigFloat Hnk;
  for (std::int32_t j = 1; j <= n; ++j) Hnk = Hnk + (BigFloat(1) / BigFloat(j));

  BigFloat t;
  if (!bigFloatPow(t, half, N)) return false;
  t = -(t / factorialValue(N));
  // Where (x/2)^2 would leave the exponent range, every term after the first lies far
  // below any precision.
  const BigFloat w = tiny ? BigFloat(0) : -(half * half);
  BigFloat d;
  BigFloat previous(1);
  const std::int32_t limit = besselLogSeriesTermLimit(X, workingLimbs);
  std::int64_t largest = -(std::int64_t{1} << 40);
  if (!besselLogSeriesSum(d, previous, t, Hk, Hnk, w, N, limit, &largest)) flag = false;
  const BigFloat value = ((A - F) + d) / bigFloatPiValue();
  for (const BigFloat* part : {static_cast<const BigFloat*>(&A), static_cast<const BigFloat*>(&F)})
    if (!bigFloatIsZero(*part) && bigFloatFloorLog2Wide(*part) > largest) largest = bigFloatFloorLog2Wide(*part);
  loss =
      bigFloatIsZero(value) ? 32 * static_cast<std::int64_t>(workingLimbs) : largest - bigFloatFloorLog2Wide(value) + 2;
  bigFloatAssign(result, value);
  return flag;
}

// Hankel's form Y_nu(x) = sqrt(2 / (pi x)) (P sin chi + Q cos chi), at the precision in
// force; the AND of the flags of P and Q.
bool largeArgumentY(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  BigFloat c, s, P, Q;
  besselHankelPhase(c, s, nu, x);
  bool flag = hankelP(P, nu, x);
  const bool flagQ = hankelQ(Q, nu, x);
  flag = flag && flagQ;
  result = bigFloatSqrtValue(2.0 / (x * bigFloatPiValue())) * ((P * s) + (Q * c));
  return flag;
}

// Y_n(x) from Y_0 and Y_1 in Hankel's form and the upward recurrence
// Y_(k+1) = (2k/x) Y_k - Y_(k-1), stable (Y is the dominant solution), at `limbs` plus
// the growth of the recurrence as for J.
bool hankelYAt(BigFloat& result, std::int32_t n, const BigFloat& x, std::int32_t limbs) {
  const std::int64_t root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  PrecisionGuard guard(static_cast<std::int32_t>(limbs + root / 32));
  return besselUpwardFromOrdersZeroAndOne(result, n, x, largeArgumentY, false);
}

// hankelYAt, run again with more limbs where the value lies so far below its envelope
// sqrt(2 / (pi x)) (next to a zero) that the digits shown would not survive.
bool hankelY(BigFloat& result, std::int32_t n, const BigFloat& x, std::int32_t limbs, std::int32_t m) {
  bool flag = hankelYAt(result, n, x, limbs);
  if (BesselAbsoluteAccuracy::active() || bigFloatIsZero(result)) return flag;
  double below = -(bigFloatLog2Estimate(result) + 0.5 * (bigFloatLog2Estimate(x) + 0.6514961294723187));
  if (below < 0) below = 0;
  const std::int32_t more = besselLossLimbs(static_cast<std::int64_t>(below) + 2, limbs, m);
  if (more == 0) return flag;
  if (more > besselGuardBudget) return false;
  return hankelYAt(result, n, x, limbs + more);
}

}  // namespace

// Method: the logarithmic series at one guard limb (the defining method's bits) where its
// cancellation, measured as the largest term over the result, leaves the digits shown
// right. Its terms grow to about e^x, so beyond that: Hankel's form with the upward
// recurrence where P and Q settle at the guard precision (2 log2(e) x past 32g + 40
// bits), or at fewer limbs that still hold the digits shown; below, the series again
// with the lost bits added as limbs and J from its power series at that precision.
bool besselYIntegerOrder(BigFloat& result, std::int32_t n, const BigFloat& x) {
  if (x.mantissa.size <= 0) return false;
  const std::int32_t m = workingLimbs;
  const std::int32_t g = besselGuardLimbs(m);
  const BigFloat X = x;
  double xd = 0;
  const double lx = bigFloatLog2Estimate(X);
  const bool moderate = lx < 40.0;
  if (moderate && lx > -1000.0) bigFloatToDouble(xd, X);  // else 0 will do
  const double settleBits = moderate ? 2.0 * 1.4426950408889634 * xd : 1e30;
  // The series loses about log2(e) x bits while n stays below x.
  // From x = 40 on the series takes J_n from P and Q, which hold about 2 log2(e) x
  // bits; where that falls short of the digits shown the series is no answer either.
  const bool jShort = xd >= besselJSeriesLimit && settleBits < static_cast<double>(besselShownBits(m) + 16);
  const bool trySeries = moderate && !jShort && (xd * 1.4426950408889634 <= besselSpareBits(g, m) + 64.0 || n > xd);
  BigFloat value;
  bool flag = true;
  if (trySeries) {
    std::int64_t loss = 0;
    flag = logSeriesY(value, n, X, g, false, loss);
    if (besselLossLimbs(loss, g, m) == 0) {
      bigFloatAssign(result, value);
      return flag;
    }
  }
  if (settleBits > 32.0 * g + 40.0) {
    flag = hankelY(value, n, X, g, m);
  } else if (settleBits > besselShownBits(m) + 72.0) {
    flag = hankelY(value, n, X, static_cast<std::int32_t>((settleBits - 40.0) / 32.0), m);
  } else {
    flag = besselSeriesSizedToLoss(
        g, m, static_cast<std::int64_t>(xd * 1.4426950408889634) + 8,
        [&](std::int32_t L, std::int64_t& loss) { return logSeriesY(value, n, X, L, true, loss); });
  }
  bigFloatAssign(result, value);
  return flag;
}

bool besselYNonIntegerOrder(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  std::int32_t n = 0;
  if (bigFloatToIntExact(n, nu)) return false;
  if (x.mantissa.size < 0) return false;
  const std::int32_t m = workingLimbs;
  const BigFloat f = nu - truncatedPart(nu);
  const BigFloat f1 = 1.0 - f;
  std::int64_t extra = floorLog2Magnitude(f);
  const std::int64_t extra1 = floorLog2Magnitude(f1);
  if (extra1 > extra) extra = extra1;
  PrecisionGuard guard(static_cast<std::int32_t>(m + 1 + extra / 32));
  const BigFloat NU = nu;
  const BigFloat X = x;

  bool flag = true;
  BigFloat a;
  std::int32_t twice = 0;
  if (bigFloatToIntExact(twice, NU * 2.0) && twice % 2 != 0) {
    // nu = +-(k + 1/2)
    const std::int32_t k = ((twice < 0 ? -twice : twice) - 1) / 2;
    BigFloat c;
    flag = besselJ(c, -NU, X);
    a = -c;
    if (k % 2 != 0) a = -a;
    if (NU < 0.0) a = -a;
  } else {
    // Near a zero of Y the difference cancels: it is measured, and taken again with the
    // cancelled bits added as limbs where the digits shown would not survive it.
    const std::int32_t L0 = workingLimbs;
    for (std::int32_t L = L0;;) {
      workingLimbs = L;
      BigFloat b, c;
      flag = besselJ(b, NU, X);
      const bool flag2 = besselJ(c, -NU, X);
      flag = flag && flag2;
      const BigFloat s = NU * bigFloatPiValue();
      const BigFloat first = b * bigFloatCosValue(s);
      const BigFloat difference = first - c;
      a = difference / bigFloatSinValue(s);
      std::int64_t top = bigFloatIsZero(first) ? 0 : bigFloatFloorLog2Wide(first);
      if (!bigFloatIsZero(c) && bigFloatFloorLog2Wide(c) > top) top = bigFloatFloorLog2Wide(c);
      std::int64_t loss = 0;  // both values exactly 0 (x = 0) cancel nothing
      if (!bigFloatIsZero(difference)) {
        loss = top - bigFloatFloorLog2Wide(difference) + 2;
      } else if (!bigFloatIsZero(c)) {
        loss = 32 * static_cast<std::int64_t>(L);
      }
      std::int32_t more = BesselAbsoluteAccuracy::active() ? 0 : besselLossLimbs(loss, L, m);
      if (more == 0) break;
      if (loss >= 32 * static_cast<std::int64_t>(L) - 64 && more < L) more = L;
      if (L + more - L0 > besselGuardBudget) {
        flag = false;
        break;
      }
      L += more;
    }
  }
  bigFloatAssign(result, a);
  return flag;
}

bool besselY(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  BigFloat q;
  bool flag = false;
  std::int32_t n = 0;
  if (bigFloatToIntExact(n, nu)) {
    bool signFix = false;
    if (n <= 0) {
      n = -n;  // -2^31 is refused by bigFloatToIntExact
      signFix = true;
    }
    flag = besselYIntegerOrder(q, n, x);
    if (signFix && n % 2 != 0) q = -q;
  } else {
    flag = besselYNonIntegerOrder(q, nu, x);
  }
  bigFloatAssign(result, q);
  return flag;
}

bool sphericalBesselY(BigFloat& result, const BigFloat& n, const BigFloat& x) {
  if (x.mantissa.size <= 0) return false;
  BigFloat t;
  const bool flag = besselY(t, n + 0.5, x);
  const BigFloat value = t * bigFloatSqrtValue(bigFloatPiValue() / (2.0 * x));
  bigFloatAssign(result, value);
  return flag;
}
