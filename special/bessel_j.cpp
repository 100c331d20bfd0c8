#include "special/bessel_j.h"

#include <cmath>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "bigint/machine_int.h"
#include "special/gamma.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/conversions.h"

namespace {

// x = v exactly (an integer of up to 63 bits), exponent 0.
void setInt64(BigFloat& x, std::int64_t v) {
  static BigInt n;
  bigIntSetInt64(n, v);
  bigFloatFromBigInt(x, n);
}

// mu - s^2 for the odd integer s, the square formed exactly in 64 bits (s stays far
// below 2^31 for every x whose series can settle at a representable precision).
void muMinusOddSquare(BigFloat& dest, const BigFloat& mu, std::int64_t s) {
  static BigFloat square;
  setInt64(square, s * s);
  bigFloatSub(dest, mu, square);
}

// The rule that turns one term of an asymptotic series into the next; `index` is e
// (1, 3, 5, ...) for P and Q, k (1, 2, 3, ...) for the series of I and K.
enum class Series { P, Q, I, K };

// The loop shared by the four asymptotic series (x > 0), at the precision in force.
bool asymptoticSum(BigFloat& result, const BigFloat& nu, const BigFloat& x, Series kind) {
  static BigFloat mu, ratio, term, previous, sum, next, f1, f2, divisor;
  // mu = (4 nu) nu
  bigFloatMulDouble(mu, nu, 4.0);
  bigFloatMul(mu, mu, nu);
  // ratio = -1/((64 x) x) for P and Q, -1/(8 x) for I, 1/(8 x) for K
  if (kind == Series::P || kind == Series::Q) {
    bigFloatMulDouble(ratio, x, 64.0);
    bigFloatMul(ratio, ratio, x);
    doubleDivBigFloat(ratio, -1.0, ratio);
  } else {
    bigFloatMulDouble(ratio, x, 8.0);
    doubleDivBigFloat(ratio, kind == Series::I ? -1.0 : 1.0, ratio);
  }
  if (kind == Series::Q) {
    // (mu - 1) / (8 x)
    bigFloatSubDouble(term, mu, 1.0);
    bigFloatMulDouble(f1, x, 8.0);
    bigFloatDiv(term, term, f1);
  } else {
    setInt64(term, 1);
  }
  bigFloatAssignGrow(previous, term);
  setInt64(sum, 0);
  const bool stepTwo = kind == Series::P || kind == Series::Q;
  for (std::int64_t index = 1;; index += stepTwo ? 2 : 1) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) {
      bigFloatAssign(result, sum);
      return true;
    }
    bigFloatAssignGrow(sum, next);
    bigFloatMul(term, term, ratio);
    switch (kind) {
      case Series::P:  // / ((e + 1) e) * ((mu - (2e - 1)^2)(mu - (2e + 1)^2))
        setInt64(divisor, (index + 1) * index);
        muMinusOddSquare(f1, mu, 2 * index - 1);
        muMinusOddSquare(f2, mu, 2 * index + 1);
        break;
      case Series::Q:  // / ((e + 1)(e + 2)) * ((mu - (2e + 1)^2)(mu - (2e + 3)^2))
        setInt64(divisor, (index + 1) * (index + 2));
        muMinusOddSquare(f1, mu, 2 * index + 1);
        muMinusOddSquare(f2, mu, 2 * index + 3);
        break;
      case Series::I:
      case Series::K:  // / k * (mu - (2k - 1)^2)
        setInt64(divisor, index);
        muMinusOddSquare(f1, mu, 2 * index - 1);
        break;
    }
    bigFloatDiv(term, term, divisor);
    if (stepTwo) bigFloatMul(f1, f1, f2);
    bigFloatMul(term, term, f1);
    if (bigFloatCompareAbs(term, previous) > 0) {
      bigFloatAssign(result, sum);
      return false;
    }
    bigFloatAssignGrow(previous, term);
  }
}

// The integer part of |v| as an int; the caller keeps it below 2^31.
std::int32_t integerPartOfMagnitude(const BigFloat& v) {
  BigInt t;
  bigFloatToBigInt(t, bigFloatAbs(v));
  std::int32_t n = 0;
  bigIntToInt(n, t);
  return n;
}

// m + floor(floor(sqrt(k)) / 32), the square root taken in double and truncated.
std::int32_t recurrenceLimbs(std::int32_t m, std::int64_t k) {
  const std::int64_t root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(k)));
  return static_cast<std::int32_t>(m + root / 32);
}

// The power series of J (minus = true) or I.
void ascendingSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x, bool minus) {
  static BigFloat NU, X, z, sum, term, next, divisor, p, G;
  bigFloatAssignGrow(NU, nu);
  bigFloatAssignGrow(X, x);
  const std::int32_t m = workingLimbs;
  PrecisionGuard guard(besselGuardLimbs(m));
  // z = -+((x * x) / 4)
  bigFloatMul(z, X, X);
  bigFloatDivDouble(z, z, 4.0);
  if (minus) z.mantissa.size = -z.mantissa.size;
  setInt64(sum, 0);
  setInt64(term, 1);
  for (std::int32_t k = 1;; ++k) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    bigFloatAssignGrow(sum, next);
    bigFloatMul(term, term, z);
    // k * (nu + k)
    bigFloatAddDouble(divisor, NU, static_cast<double>(k));
    doubleMulBigFloat(divisor, static_cast<double>(k), divisor);
    bigFloatDiv(term, term, divisor);
  }
  if (bigFloatIsZero(NU)) {
    setInt64(p, 1);
  } else {
    bigFloatDivDouble(p, X, 2.0);
    // A power beyond the exponent range leaves p unwritten; 0 then stands for it
    // rather than x/2.
    if (!bigFloatPow(p, p, NU)) setInt64(p, 0);
  }
  bigFloatMul(result, p, sum);
  bigFloatAddDouble(G, NU, 1.0);
  gammaFunction(G, G);
  workingLimbs = m;
  bigFloatDiv(result, result, G);
}

}  // namespace

std::int32_t besselGuardLimbs(std::int32_t m) {
  const std::int64_t bits = 32 * static_cast<std::int64_t>(m);
  std::int32_t b = 0;
  for (std::int64_t v = bits; v > 0; v >>= 1) ++b;
  return static_cast<std::int32_t>(m + 1 + b / 32);
}

bool hankelP(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  return asymptoticSum(result, nu, x, Series::P);
}

bool hankelQ(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  return asymptoticSum(result, nu, x, Series::Q);
}

bool besselIAsymptoticSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  return asymptoticSum(result, nu, x, Series::I);
}

bool besselKAsymptoticSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  return asymptoticSum(result, nu, x, Series::K);
}

// Method: Hankel's expansion J = sqrt(2/(pi x)) (P cos chi - Q sin chi); the error of
// the truncated sums is below their smallest term, about e^(-2x) of the first.
bool besselJLargeArgument(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  const BigFloat pi = bigFloatPiValue();
  const BigFloat chi = x - ((nu / 2.0 + 0.25) * pi);
  BigFloat P, Q;
  bool flag = hankelP(P, nu, x);
  const bool flagQ = hankelQ(Q, nu, x);
  flag = flag && flagQ;
  const BigFloat value =
      bigFloatSqrtValue(2.0 / (x * pi)) * ((P * bigFloatCosValue(chi)) - (Q * bigFloatSinValue(chi)));
  bigFloatAssign(result, value);
  return flag;
}

void besselJSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x) { ascendingSeries(result, nu, x, true); }

void besselISeries(BigFloat& result, const BigFloat& nu, const BigFloat& x) { ascendingSeries(result, nu, x, false); }

bool besselJ(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  BigFloat v = nu;
  const std::int32_t m = workingLimbs;
  PrecisionGuard guard(besselGuardLimbs(m));
  bool flag = true;

  std::int32_t n = 0;
  const bool integerOrder = bigFloatToIntExact(n, v);
  if (x.mantissa.size < 0 && !integerOrder) return false;
  // J_n(-x) = (-1)^n J_n(x) for an integer n.
  const bool negateForX = x.mantissa.size < 0 && (n % 2 != 0);
  const BigFloat X = bigFloatAbs(x);

  if (bigFloatIsZero(X)) {
    setInt64(result, bigFloatIsZero(v) ? 1 : 0);
    return true;
  }
  bool signFix = false;
  if (integerOrder && n <= 0) {
    v = -v;
    signFix = true;
  }

  BigFloat e;
  if (X < static_cast<double>(besselJSeriesLimit)) {
    besselJSeries(e, v, X);
  } else if (v < 0.0) {
    n = integerPartOfMagnitude(v);
    BigFloat a = 1.0 - (bigFloatAbs(v) - BigFloat(n));
    const std::int64_t steps = static_cast<std::int64_t>(n) + 1;
    workingLimbs = recurrenceLimbs(m, steps);
    BigFloat c, b;
    flag = besselJLargeArgument(c, a, X);
    const bool flagB = besselJLargeArgument(b, a + 1.0, X);
    flag = flag && flagB;
    for (std::int64_t i = 0; i < steps; ++i) {
      BigFloat d = (((2.0 * a) * c) / X) - b;
      b = c;
      c = d;
      a = a - 1.0;
    }
    e = c;
  } else {
    n = integerPartOfMagnitude(v);
    BigFloat a = v - BigFloat(n);
    workingLimbs = recurrenceLimbs(m, n);
    if (n == 0 || n == 1) {
      flag = besselJLargeArgument(e, v, X);
    } else if (v <= X) {
      BigFloat c, b;
      flag = besselJLargeArgument(c, a, X);
      const bool flagB = besselJLargeArgument(b, a + 1.0, X);
      flag = flag && flagB;
      for (std::int32_t i = 0; i < n - 1; ++i) {
        a = a + 1.0;
        BigFloat d = (((2.0 * a) * b) / X) - c;
        c = b;
        b = d;
      }
      e = b;
    } else {
      workingLimbs = m + 3;
      besselJSeries(e, v, X);
    }
  }
  if (signFix && n % 2 != 0) e.mantissa.size = -e.mantissa.size;
  if (negateForX) e.mantissa.size = -e.mantissa.size;
  bigFloatAssign(result, e);
  return flag;
}

bool sphericalBesselJ(BigFloat& result, const BigFloat& n, const BigFloat& x) {
  if (x.mantissa.size < 0) return false;
  if (bigFloatIsZero(x)) {
    setInt64(result, bigFloatIsZero(n) ? 1 : 0);
    return true;
  }
  BigFloat t;
  const bool flag = besselJ(t, n + 0.5, x);
  const BigFloat value = t * bigFloatSqrtValue(bigFloatPiValue() / (2.0 * x));
  bigFloatAssign(result, value);
  return flag;
}
