#include "special/bessel_y.h"

#include <cmath>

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

}  // namespace

bool besselLogSeriesSum(BigFloat& sum, BigFloat& previous, BigFloat& t, BigFloat& hk, BigFloat& hnk, const BigFloat& w,
                        const BigFloat& n, std::int32_t limit) {
  for (std::int32_t k = 1;; ++k) {
    sum = sum + ((hk + hnk) * t);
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

// Method: the logarithmic series at one guard limb. Its terms grow to about e^x before
// they fall, so for large x the sum cancels and the result keeps about 32g - 1.45x
// bits; no further guard is added (the series is the only method for integer orders).
bool besselYIntegerOrder(BigFloat& result, std::int32_t n, const BigFloat& x) {
  if (x.mantissa.size <= 0) return false;
  const std::int32_t m = workingLimbs;
  PrecisionGuard guard(besselGuardLimbs(m));
  const BigFloat X = x;
  const BigFloat N(n);

  BigFloat J;
  bool flag = besselJ(J, N, X);
  const BigFloat half = X / 2.0;
  const BigFloat A = (2.0 * J) * (bigFloatLnValue(half) + eulerGamma());

  // F = sum over j = 0..n-1 of ((n - j - 1)!/j!) (x/2)^(2j - n)
  BigFloat F;
  if (n > 0) {
    BigFloat t;
    if (!bigFloatPow(t, half, -N)) return false;
    t = t * factorialValue(N - 1.0);
    const BigFloat w = half * half;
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
  const BigFloat w = -(half * half);
  BigFloat d;
  BigFloat previous(1);
  const std::int32_t limit = besselLogSeriesTermLimit(X, workingLimbs);
  if (!besselLogSeriesSum(d, previous, t, Hk, Hnk, w, N, limit)) flag = false;
  const BigFloat value = ((A - F) + d) / bigFloatPiValue();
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
    BigFloat b, c;
    flag = besselJ(b, NU, X);
    const bool flag2 = besselJ(c, -NU, X);
    flag = flag && flag2;
    const BigFloat s = NU * bigFloatPiValue();
    a = ((b * bigFloatCosValue(s)) - c) / bigFloatSinValue(s);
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
