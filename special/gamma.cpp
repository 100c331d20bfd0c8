#include "special/gamma.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "special/incomplete_gamma.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/conversions.h"

namespace {

// Beyond this the Gamma function gives 0: Gamma(86100000) is about 2^2145400000, just
// inside the 32-bit exponent range.
constexpr double kGammaLimit = 86100000.0;
// Above this Spouge's formula is cheaper than the upward recurrence.
constexpr double kSpougeFrom = 20000.0;
// The point at which the lower and upper incomplete gamma functions are split.
constexpr std::int32_t kSplit = 300;
// Below this the reflection formula replaces the downward recurrence, whose 2 - n
// divisions would take minutes near -86000000.
constexpr double kReflectBelow = -20000.0;

// The digits Spouge's parameter is sized to: the output digits, but at most the digits
// that the working precision holds (about 32P log10 2), beyond which a larger parameter
// only adds terms whose cancellation the working precision cannot carry.
double spougeDigits() {
  const double held = std::floor(32.0 * static_cast<double>(workingLimbs) * 0.30102999566398);
  const double output = static_cast<double>(outputDigits);
  return output < held ? output : held;
}

// Gamma(x) = pi / (sin(pi x) Gamma(1 - x)) for a non-integral x < -20000, at one guard
// limb: 1 - x is exact there, and Gamma(1 - x) comes from Spouge's formula. sin(pi x)
// is (-1)^n sin(pi f) with n = floor(x) and f = x - n in (0, 1) exact, and
// sin(pi f) = sin(pi (1 - f)) is taken at the nearer of f and 1 - f, so that it keeps
// its relative precision next to the poles.
void reflectedGamma(BigFloat& dest, const BigFloat& x) {
  PrecisionGuard guard(workingLimbs + 1);
  const BigFloat one(1);
  const BigFloat n = bigFloatFloorValue(x);
  BigFloat f = x - n;
  const BigFloat rest = one - f;
  if (rest < f) f = rest;
  BigFloat sine = bigFloatSinValue(bigFloatPiValue() * f);
  if (!bigFloatIsEven(n)) sine = -sine;
  BigFloat g;
  realSpougeGamma(g, one - x);
  dest = bigFloatPiValue() / (sine * g);
}

}  // namespace

void gammaFunction(BigFloat& dest, const BigFloat& x) {
  const BigFloat limit(kGammaLimit), spougeFrom(kSpougeFrom), one(1.0);
  if (x > limit) {
    dest = 0.0;
    return;
  }
  const BigFloat xc(x);  // dest may be x
  dest = 0.0;
  if (xc >= one) {
    if (xc > spougeFrom)
      realSpougeGamma(dest, xc);
    else
      gammaAtLeastOne(dest, xc);
    return;
  }
  if (bigFloatIsInteger(xc)) return;  // a pole: 0
  if (xc < -kGammaLimit) return;      // 1 - x beyond Spouge's range: 0, as above the limit
  if (xc < kReflectBelow) {
    reflectedGamma(dest, xc);
    return;
  }
  PrecisionGuard guard(workingLimbs + 1);
  // Gamma(x) = Gamma(x + k) / (x (x + 1) ... (x + k - 1)) with 1 < x + k < 3.
  const std::int64_t n = bigFloatToInt(xc);
  const std::int64_t k = 2 - n;
  BigFloat y;
  if (k <= 2147483647) {
    bigFloatAdd(y, xc, BigFloat(static_cast<std::int32_t>(k)));
  } else {  // k = 2^31 + 1 for -2^31 < x < -2^31 + 1
    bigFloatAddDouble(y, xc, static_cast<double>(k));
  }
  gammaAtLeastOne(dest, y);
  BigFloat d;
  for (std::int64_t i = 0; i < k; ++i) {
    if (i <= 2147483647)
      bigFloatAdd(d, xc, BigFloat(static_cast<std::int32_t>(i)));
    else
      bigFloatAddDouble(d, xc, static_cast<double>(i));
    dest = dest / d;
  }
}

BigFloat gammaFunctionValue(const BigFloat& x) {
  BigFloat r;
  gammaFunction(r, x);
  return r;
}

void gammaOfDouble(BigFloat& dest, double d) {
  BigFloat x;
  bigFloatSetDouble(x, d);
  gammaFunction(dest, x);
}

BigFloat gammaOfDoubleValue(double d) {
  BigFloat r;
  gammaOfDouble(r, d);
  return r;
}

void gammaAtLeastOne(BigFloat& dest, const BigFloat& x) {
  if (x < 1.0) return;
  const std::int32_t n = bigFloatToInt(x);
  if (x == BigFloat(n)) {
    // (n - 1)! by products with the doubles 1, 2, ..., n - 1.
    dest = 1.0;
    for (std::int32_t c = 1; c < n; ++c) doubleMulBigFloat(dest, static_cast<double>(c), dest);
    return;
  }
  // s in (1, 2); Gamma(s) = gamma(s, X) + Gamma(s, X). For X = 20P the upper part is
  // below e^(-20P) of the whole and is left out; beyond 300 it is added, computed 15
  // limbs shorter since it is about 2^-433 of the lower part.
  const BigFloat s = (x - BigFloat(n)) + 1.0;
  const std::int32_t p = workingLimbs;
  const std::int64_t bigX = 20 * static_cast<std::int64_t>(p);  // no overflow at any precision
  if (bigX <= kSplit) {
    lowerIncompleteGamma(dest, s, BigFloat(static_cast<std::int32_t>(bigX)));
  } else {
    const BigFloat split(kSplit);
    BigFloat g, upper;
    lowerIncompleteGamma(g, s, split);
    {
      PrecisionGuard shorter(p - 15 > 2 ? p - 15 : 2);
      upperIncompleteGamma(upper, s, split);
    }
    dest = g + upper;
  }
  // Gamma(x) = s (s + 1) ... (x - 1) Gamma(s).
  for (std::int32_t c = 0; c + 2 <= n; ++c) dest = (s + BigFloat(c)) * dest;
}

void realSpougeGamma(BigFloat& dest, const BigFloat& x) {
  const BigFloat z = x - 1.0;
  const double digits = spougeDigits();
  const std::int32_t a = static_cast<std::int32_t>((digits - std::log(digits) / std::log(10.0)) * 659.0 / 526.0 - 0.5);
  const BigFloat s = realSpougeSumValue(z, a);
  const BigFloat za = z + BigFloat(a);
  // (z + a)^(z + 1/2) may lie above the exponent range, carried wrapped; the product
  // with e^(-(z + a)) brings it back.
  dest = (s * bigFloatPowValue(za, z + 0.5)) * bigFloatExpValue(-za);
}

BigFloat realSpougeGammaValue(const BigFloat& x) {
  BigFloat r;
  realSpougeGamma(r, x);
  return r;
}

void realSpougeSum(BigFloat& dest, const BigFloat& z, std::int32_t a) {
  const std::int32_t p = workingLimbs;
  // The terms reach about 2^(1.8 a) times the sum, which they cancel down to: the sum
  // needs those bits over the bits of the result, min(32P, log2(10) D + 16) for the
  // digits D of spougeDigits. 7P/5 limbs cover them whenever the working precision
  // holds the output digits with room to spare (internal digits at or above the
  // output digits); otherwise the sum runs at the limbs they need.
  const std::int64_t resultBits =
      std::min<std::int64_t>(32 * static_cast<std::int64_t>(p), static_cast<std::int64_t>(3.33 * spougeDigits()) + 16);
  const std::int64_t neededLimbs = (resultBits + (18 * static_cast<std::int64_t>(a)) / 10 + 32 + 31) / 32;
  const std::int64_t partLimbs = 7 * static_cast<std::int64_t>(p) / 5;
  PrecisionGuard guard(static_cast<std::int32_t>(std::max(partLimbs, neededLimbs)));
  const BigFloat e = bigFloatExpValue(BigFloat(1));
  BigFloat w = BigFloat(a) - BigFloat(1);
  BigFloat f = bigFloatExpValue(-w);  // e^(1 - a)
  BigFloat sum = bigFloatSqrtValue(2.0 * bigFloatPiValue());
  sum = sum + bigFloatSqrtValue(w) / ((z + BigFloat(1)) * f);
  for (std::int32_t k = 2; k <= a - 1; ++k) {
    f = (f * BigFloat(k - 1)) * e;  // (k - 1)! e^(k - a)
    w = BigFloat(a) - BigFloat(k);
    BigFloat t = bigFloatPowDoubleValue(w, static_cast<double>(k) - 0.5) / f;
    if (k % 2 == 0) t = -t;
    sum = sum + t / (z + BigFloat(k));
  }
  bigFloatAssign(dest, sum);
}

BigFloat realSpougeSumValue(const BigFloat& z, std::int32_t a) {
  BigFloat r;
  realSpougeSum(r, z, a);
  return r;
}

void factorial(BigFloat& dest, const BigFloat& x) { gammaFunction(dest, x + 1.0); }

BigFloat factorialValue(const BigFloat& x) {
  BigFloat r;
  factorial(r, x);
  return r;
}

void factorialOfDouble(BigFloat& dest, double d) {
  const long double d1 = static_cast<long double>(d) + 1.0L;
  gammaOfDouble(dest, static_cast<double>(d1));
}

BigFloat factorialOfDoubleValue(double d) {
  BigFloat r;
  factorialOfDouble(r, d);
  return r;
}
