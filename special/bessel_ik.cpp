#include "special/bessel_ik.h"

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
#include "special/bessel_y.h"
#include "special/euler_expint.h"
#include "special/gamma.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"
#include "bigfloat/conversions.h"

namespace {

constexpr double kTwoLog2E = 2.8853900817779268;  // 2 log2(e), bits cancelled per unit of x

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

// S e^x / sqrt((2x) pi), S the asymptotic series of I, at the precision in force.
bool largeArgumentI(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  BigFloat S;
  const bool flag = besselIAsymptoticSeries(S, nu, x);
  const BigFloat value = (S * bigFloatExpValue(x)) / bigFloatSqrtValue((2.0 * x) * bigFloatPiValue());
  bigFloatAssign(result, value);
  return flag;
}

}  // namespace

// Method: the power series up to T = 16m + 5|nu|, where its terms, which grow to about
// e^x, all have one sign and lose nothing to cancellation; beyond T the asymptotic
// series, whose smallest term near e^(-2x) lies below the rounding level there unless
// the order is large, when the power series takes over again up to x = 2^16.
bool besselI(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  std::int32_t n = 0;
  const bool integerOrder = bigFloatToIntExact(n, nu);
  if (x.mantissa.size < 0 && !integerOrder) return false;
  // I_n(-x) = (-1)^n I_n(x) for an integer n.
  const bool negate = x.mantissa.size < 0 && n % 2 != 0;
  const BigFloat X = bigFloatAbs(x);
  // I_-n = I_n: the power series cannot take a negative integer order.
  const BigFloat NU = integerOrder ? bigFloatAbs(nu) : nu;

  const std::int32_t m = workingLimbs;
  const BigFloat T = BigFloat(m * 0.5 * 32) + 5.0 * bigFloatAbs(NU);
  PrecisionGuard guard(besselGuardLimbs(m));
  BigFloat value;
  bool flag = true;
  if (X <= T) {
    // For a negative order the terms before k = |nu| alternate in sign: where their
    // cancellation would reach the digits shown, the series is run again with as many
    // more limbs (false past the budget).
    std::int64_t loss = 0;
    besselISeries(value, NU, X, loss);
    for (std::int32_t L = workingLimbs;;) {
      std::int32_t more = besselLossLimbs(loss, L, m);
      if (more == 0) break;
      if (loss >= 32 * static_cast<std::int64_t>(L) - 64 && more < L) more = L;
      if (L + more - besselGuardLimbs(m) > besselGuardBudget) {
        flag = false;
        break;
      }
      L += more;
      workingLimbs = L;
      besselISeries(value, NU, X, loss);
    }
  } else {
    flag = largeArgumentI(value, NU, X);
    // Beyond T the asymptotic series can only grow before it settles when nu^2 is large
    // against x, and its sum is then far off; the power series, whose terms share one
    // sign, is right at any x and affordable up to x = 2^16.
    if (!flag && X <= 65536.0) {
      besselISeries(value, NU, X);
      flag = true;
    }
  }
  if (negate) value = -value;
  bigFloatAssign(result, value);
  return flag;
}

bool besselIAsymptotic(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  return largeArgumentI(result, nu, x);
}

bool besselK(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  const BigFloat v = bigFloatAbs(nu);
  BigFloat p;
  bool flag = false;
  std::int32_t n = 0;
  if (bigFloatToIntExact(n, v)) {
    flag = besselKIntegerOrder(p, n, x);
  } else {
    flag = besselKNonIntegerOrder(p, v, x);
  }
  bigFloatAssign(result, p);
  return flag;
}

namespace {

// The logarithmic series of K_n at `limbs`; loss = log2 of its largest part over the
// result. Its terms grow to about e^x before they fall while K_n(x) is near e^-x, so
// for large x the sum cancels and keeps about 32 limbs - 2.9x bits.
bool logSeriesK(BigFloat& result, std::int32_t n, const BigFloat& X, std::int32_t limbs, std::int64_t& loss) {
  PrecisionGuard guard(limbs);
  loss = 0;
  const BigFloat N(n);
  const bool even = n % 2 == 0;

  BigFloat I;
  bool flag = besselI(I, N, X);
  const BigFloat half = X / 2.0;
  const bool tiny = bigFloatFloorLog2Wide(X) < -(std::int64_t{1} << 29);
  BigFloat L = I * (bigFloatLnValue(half) + eulerGamma());
  if (even) L = -L;

  // B = (1/2) sum over j = 0..n-1 of (-1)^j ((n - j - 1)!/j!) (x/2)^(2j - n)
  BigFloat B;
  if (n > 0) {
    BigFloat f;
    if (!bigFloatPow(f, half, -N)) return false;
    f = (f * factorialValue(N - 1.0)) / 2.0;
    const BigFloat h = tiny ? BigFloat(0) : -(half * half);
    for (std::int32_t j = 1;; ++j) {
      B = B + f;
      if (j == n) break;
      const BigFloat J1(j);
      f = (f * h) / (J1 * (N - J1));
    }
  }

  BigFloat Hk;
  BigFloat Hnk;
  for (std::int32_t j = 1; j <= n; ++j) Hnk = Hnk + (BigFloat(1) / BigFloat(j));
  BigFloat c;

  BigFloat f;
  if (!bigFloatPow(f, half, N)) return false;
  f = -f / (2.0 * factorialValue(N));
  if (even) f = -f;
  BigFloat previous = 1.0 + ((Hk + Hnk) * f);
  // Where (x/2)^2 would leave the exponent range, every term after the first lies far
  // below any precision.
  const BigFloat w = tiny ? BigFloat(0) : half * half;
  const std::int32_t limit = besselLogSeriesTermLimit(X, workingLimbs);
  std::int64_t largest = -(std::int64_t{1} << 40);
  if (!besselLogSeriesSum(c, previous, f, Hk, Hnk, w, N, limit, &largest)) flag = false;
  const BigFloat value = (L + B) + c;
  for (const BigFloat* part : {static_cast<const BigFloat*>(&L), static_cast<const BigFloat*>(&B)})
    if (!bigFloatIsZero(*part) && bigFloatFloorLog2Wide(*part) > largest) largest = bigFloatFloorLog2Wide(*part);
  loss =
      bigFloatIsZero(value) ? 32 * static_cast<std::int64_t>(workingLimbs) : largest - bigFloatFloorLog2Wide(value) + 2;
  bigFloatAssign(result, value);
  return flag;
}

// K_n(x) from K_0 and K_1 in the large-argument form and the upward recurrence
// K_(k+1) = K_(k-1) + (2k/x) K_k (all terms positive), at `limbs`.
bool asymptoticK(BigFloat& result, std::int32_t n, const BigFloat& x, std::int32_t limbs) {
  PrecisionGuard guard(limbs + 1);
  return besselUpwardFromOrdersZeroAndOne(result, n, x, besselKLargeArgument, true);
}

}  // namespace

// Method: the logarithmic series at two guard limbs (the defining method's bits) where its
// cancellation, measured as the largest part over the result, leaves the digits shown
// right. Beyond: the large-argument form of K_0 and K_1 with the upward recurrence where
// its series settles at g + 1 limbs (2 log2(e) x past 32(g + 1) + 40 bits), or at fewer
// limbs that still hold the digits shown; below, the series again with the lost bits
// added as limbs (I_n then comes from its power series, whose terms share one sign).
bool besselKIntegerOrder(BigFloat& result, std::int32_t n, const BigFloat& x) {
  const BigFloat X = x;
  result = BigFloat(0);
  if (X.mantissa.size <= 0 || n < 0) return false;
  const std::int32_t m = workingLimbs;
  const std::int32_t g = besselGuardLimbs(m) + 1;
  double xd = 0;
  const double lx = bigFloatLog2Estimate(X);
  const bool moderate = lx < 40.0;
  if (moderate && lx > -1000.0) bigFloatToDouble(xd, X);  // else 0 will do
  const double settleBits = moderate ? kTwoLog2E * xd : 1e30;
  BigFloat value;
  bool flag = true;
  if (moderate && (xd * kTwoLog2E <= besselSpareBits(g, m) + 64.0 || n > xd)) {
    std::int64_t loss = 0;
    flag = logSeriesK(value, n, X, g, loss);
    if (besselLossLimbs(loss, g, m) == 0) {
      bigFloatAssign(result, value);
      return flag;
    }
  }
  if (settleBits > 32.0 * g + 40.0) {
    flag = asymptoticK(value, n, X, g);
  } else if (settleBits > besselShownBits(m) + 72.0) {
    flag = asymptoticK(value, n, X, static_cast<std::int32_t>((settleBits - 40.0) / 32.0));
  } else {
    flag =
        besselSeriesSizedToLoss(g, m, static_cast<std::int64_t>(xd * kTwoLog2E) + 8,
                                [&](std::int32_t L, std::int64_t& loss) { return logSeriesK(value, n, X, L, loss); });
  }
  bigFloatAssign(result, value);
  return flag;
}

bool besselKNonIntegerOrder(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  const std::int32_t m = workingLimbs;
  PrecisionGuard guard(besselGuardLimbs(m));
  bool flag = true;
  const double T = m * 0.5 * 32 + 5;
  const BigFloat NU = nu;
  const BigFloat X = x;
  const bool small = bigFloatAbs(X) <= T;

  if (NU < 2.0) {
    BigFloat p;
    if (small) {
      flag = besselKFromI(p, NU, X);
    } else {
      flag = besselKLargeArgument(p, NU, X);
    }
    bigFloatAssign(result, p);
    return flag;
  }

  BigInt whole;
  bigFloatToBigInt(whole, NU);
  std::int32_t n = 0;
  if (!bigIntToInt(n, whole)) return false;
  BigFloat p = NU - BigFloat(n - 1);
  BigFloat a, b;
  if (small) {
    flag = besselKFromI(a, p - 1.0, X);
    const bool flagB = besselKFromI(b, p, X);
    flag = flag && flagB;
  } else {
    flag = besselKLargeArgument(a, p - 1.0, X);
    const bool flagB = besselKLargeArgument(b, p, X);
    flag = flag && flagB;
  }
  BesselRecurrence r(b, a);
  for (std::int32_t i = 0; i < n - 1; ++i) {
    r.step(p, X, true);
    bigFloatAdd(p, p, besselDoubleConstant(1.0));
  }
  bigFloatAssign(result, r.b());
  return flag;
}

bool besselKFromI(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  const std::int32_t m = workingLimbs;
  const BigFloat f = nu - truncatedPart(nu);
  const BigFloat f1 = 1.0 - f;
  std::int64_t extra = floorLog2Magnitude(f);
  const std::int64_t extra1 = floorLog2Magnitude(f1);
  if (extra1 > extra) extra = extra1;
  // I_-nu and I_nu grow like e^x while their difference, near pi sin(nu pi) K_nu, falls
  // like e^-x: the subtraction cancels about 2x log2(e) bits. Where that leaves the
  // digits shown right, the difference is taken as it stands; else again with the
  // cancelled bits, measured on the first difference, added as limbs.
  const std::int32_t L0 = static_cast<std::int32_t>(m + 1 + extra / 32);
  const BigFloat NU = nu;
  const BigFloat X = x;
  BigFloat value;
  bool flag = true;
  std::int32_t L = L0;
  for (;;) {
    PrecisionGuard guard(L);
    BigFloat A, B;
    flag = besselI(A, -NU, X);
    const bool flag2 = besselI(B, NU, X);
    flag = flag && flag2;
    const BigFloat pi = bigFloatPiValue();
    const BigFloat difference = A - B;
    value = ((pi / 2.0) * difference) / bigFloatSinValue(NU * pi);
    std::int64_t top = bigFloatIsZero(A) ? 0 : bigFloatFloorLog2Wide(A);
    if (!bigFloatIsZero(B) && bigFloatFloorLog2Wide(B) > top) top = bigFloatFloorLog2Wide(B);
    std::int64_t loss = 0;  // both values exactly 0 (x = 0) cancel nothing
    if (!bigFloatIsZero(difference)) {
      loss = top - bigFloatFloorLog2Wide(difference) + 2;
    } else if (!bigFloatIsZero(A)) {
      loss = 32 * static_cast<std::int64_t>(L);
    }
    std::int32_t more = besselLossLimbs(loss, L, m);
    if (more == 0) break;
    if (loss >= 32 * static_cast<std::int64_t>(L) - 64 && more < L) more = L;
    if (L + more - L0 > besselGuardBudget) {
      flag = false;
      break;
    }
    L += more;
  }
  bigFloatAssign(result, value);
  return flag;
}

bool besselKLargeArgument(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  BigFloat S;
  const bool flag = besselKAsymptoticSeries(S, nu, x);
  const BigFloat value = (S * bigFloatExpValue(-x)) * bigFloatSqrtValue(bigFloatPiValue() / (2.0 * x));
  bigFloatAssign(result, value);
  return flag;
}
