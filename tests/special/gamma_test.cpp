// The Gamma function, the factorial and the incomplete gamma functions: special
// values, poles, the choice of method at each threshold, aliasing and the upper limit,
// where the power inside Spouge's formula lies above the exponent range.
//
// Errors are measured as log2 of the relative error against a reference built by the
// library at a few limbs more (square roots of pi, exponentials) or from a decimal text
// of 60 or more digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/support/bigfloat_support.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "bigint/integer_functions.h"
#include "bigint/machine_int.h"
#include "special/gamma.h"
#include "special/incomplete_gamma.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"

namespace {

using namespace tessan_test;

// log2 of |got - ref| / |ref|, computed without rounding; -infinity when equal.
double log2RelErr(const BigFloat& got, const BigFloat& ref) {
  PrecisionGuard wide(2000);
  const BigFloat d = got - ref;
  if (bigFloatIsZero(d)) return -std::numeric_limits<double>::infinity();
  return bigFloatLog2Estimate(d) - bigFloatLog2Estimate(ref);
}

// sqrt(pi) at p + 4 limbs.
BigFloat sqrtPi(std::int32_t p) {
  PrecisionGuard more(p + 4);
  return bigFloatSqrtValue(bigFloatPiValue());
}

BigFloat text(const char* t, std::int32_t p) {
  PrecisionGuard more(p + 4);
  BigFloat v;
  bigFloatSetString(v, t);
  return v;
}

const std::int32_t kPrecisions[] = {4, 6, 10, 16, 23};

// log2 of the relative error allowed for Gamma(s), 1 < s < 3, at p limbs. Up to 15
// limbs the lower incomplete gamma at X = 20p stands for Gamma(s) and leaves out
// Gamma(s, X), below X^(s-1) e^(-X) times Gamma(s); from 16 limbs Gamma(s, 300), about
// 2^-428 of the whole, is added as computed at max(p - 15, 2) limbs, whose own
// relative error (logarithm and exponential at 3/2 of that) is below 2^-(48 q - 40).
double gammaBound(std::int32_t p) {
  if (p <= 15) return -20.0 * p / std::log(2.0) + std::log2(20.0 * p) + 2;
  const std::int32_t q = p - 15 > 2 ? p - 15 : 2;
  return std::max(-32.0 * p + 8, -424.0 - (48.0 * q - 40));
}

}  // namespace

TEST(Gamma, IntegersAreExactProducts) {
  ScopedSettings s(6, 16);
  struct Case {
    double x;
    std::int32_t value;
  } cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 24}, {13, 479001600}};
  for (const Case& c : cases) {
    const BigFloat g = gammaOfDoubleValue(c.x);
    EXPECT_TRUE(tessan_test::sameValue(g, BigFloat(c.value))) << c.x;
    EXPECT_EQ(bigIntLength(g.mantissa), 1u) << c.x;
  }
}

TEST(Gamma, HalfIntegersAgainstSqrtPi) {
  struct Case {
    double x;
    double factor;  // Gamma(x) = factor sqrt(pi), factor exact in binary
    double times3;  // and divided by 3 when set
  } cases[] = {{0.5, 1, 1}, {1.5, 0.5, 1}, {2.5, 0.75, 1}, {-0.5, -2, 1}, {-1.5, 4, 3}, {-2.5, -8, 15}};
  for (std::int32_t p : kPrecisions) {
    ScopedSettings s(p, 16);
    for (const Case& c : cases) {
      BigFloat ref;
      {
        PrecisionGuard more(p + 4);
        ref = sqrtPi(p) * c.factor / c.times3;
      }
      const double err = log2RelErr(gammaOfDoubleValue(c.x), ref);
      EXPECT_LT(err, gammaBound(p)) << "x " << c.x << " P " << p;
    }
  }
}

TEST(Gamma, PolesAndLimitsGiveZero) {
  ScopedSettings s(6, 16);
  const double zeros[] = {0.0, -1.0, -7.0, -2147483648.0, -3e9, 86100001.0, 86100000.5, 1e300};
  for (double x : zeros) {
    BigFloat g(3.0);
    gammaOfDouble(g, x);
    EXPECT_TRUE(bigFloatIsZero(g)) << x << " gave " << hex(g);
  }
  // A non-integral argument below -2^31: its shift count does not fit, so 0.
  BigFloat x;
  bigFloatSetString(x, "-2147483648.5");
  EXPECT_TRUE(bigFloatIsZero(gammaFunctionValue(x)));
  // Non-finite doubles read as 0, a pole.
  EXPECT_TRUE(bigFloatIsZero(gammaOfDoubleValue(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(bigFloatIsZero(gammaOfDoubleValue(std::nan(""))));
}

TEST(Gamma, NegativeArgumentsCloseToPoles) {
  // Gamma(-n + h) ~ (-1)^n / (n! h): sign and size near the pole.
  ScopedSettings s(6, 16);
  const BigFloat g = gammaFunctionValue(BigFloat("-3.0000000001"));
  EXPECT_GT(g, 0.0);  // Gamma(-3 - h) ~ 1 / (3! h) > 0
  const BigFloat approx = 1.0 / (6.0 * BigFloat("1e-10"));
  EXPECT_LT(log2RelErr(g, approx), -20.0);
}

TEST(Gamma, UpperLimitThroughWrappedExponents) {
  ScopedSettings s(6, 16);
  // log2 Gamma(86100000) = 2145337747.67, just inside the range; the power
  // (z + 18)^(z + 1/2) inside Spouge's formula is above it and carried wrapped.
  const BigFloat g = gammaOfDoubleValue(86100000.0);
  ASSERT_FALSE(bigFloatIsZero(g));
  EXPECT_GT(g.mantissa.size, 0);
  EXPECT_EQ(bigFloatFloorLog2Wide(g), 2145337747);
  char* t = bigFloatToDecimalString(g, 16);
  EXPECT_STREQ(t, "7.583645988904581e645811012");
  checkedFree(t);
  // Its neighbour by the recurrence, both far up: Gamma(x + 1) = x Gamma(x).
  const BigFloat below = gammaOfDoubleValue(86099999.0);
  EXPECT_LT(log2RelErr(g, below * 86099999.0), -50.0);
  // The power alone does lie beyond the range.
  const BigFloat z(86099999.0);
  const BigFloat power = bigFloatPowValue(z + BigFloat(18), z + 0.5);
  EXPECT_GT(bigFloatLog2Estimate(z + BigFloat(18)) * 86099999.5, 2147483647.0);
  EXPECT_FALSE(bigFloatIsZero(power));
}

TEST(Gamma, MethodsMeetAtTheirThresholds) {
  // Gamma(20000) by the product, Gamma(19999.5) by the incomplete gamma functions and
  // the recurrence, Gamma(20000.5) by Spouge's formula, whose accuracy follows the
  // output digits D. Gamma(20000.5) / Gamma(19999.5) = 19999.5 and Gamma(20000.5) /
  // Gamma(20000) = Gamma(20000.5) / 19999!.
  struct Case {
    std::int32_t p, digits;
    double bound;
  } cases[] = {{6, 16, -50}, {10, 40, -128}};
  for (const Case& c : cases) {
    ScopedSettings s(c.p, c.digits);
    const BigFloat lo = gammaOfDoubleValue(19999.5);
    const BigFloat hi = gammaOfDoubleValue(20000.5);
    EXPECT_LT(log2RelErr(hi, lo * 19999.5), c.bound) << c.p;
    // 19999! exactly, rounded once, against the product path.
    BigInt n;
    bigIntSetInt(n, 19999);
    BigFloat exact(bigIntFactorialValue(n));
    EXPECT_LT(log2RelErr(gammaOfDoubleValue(20000.0), exact), -32.0 * c.p + 17) << c.p;
  }
}

TEST(Gamma, SpougeParameterFollowsOutputDigits) {
  // With 16 output digits a = 18, whatever the working precision.
  ScopedSettings s(10, 16);
  const BigFloat x(25000.25);
  // The constants' caches are filled first, so that both sides round the same values.
  (void)realSpougeGammaValue(x);
  const BigFloat z = x - 1.0;
  const BigFloat za = z + BigFloat(18);
  const BigFloat manual = (realSpougeSumValue(z, 18) * bigFloatPowValue(za, z + 0.5)) * bigFloatExpValue(-za);
  EXPECT_TRUE(tessan_test::sameRepr(realSpougeGammaValue(x), manual));
  // More working limbs do not make it more precise: its error stays near 2^-50.
  outputDigits = 60;
  const BigFloat good = gammaFunctionValue(x);
  outputDigits = 16;
  const double err = log2RelErr(gammaFunctionValue(x), good);
  EXPECT_GT(err, -90.0);
  EXPECT_LT(err, -45.0);
}

TEST(Gamma, LowerAloneUpToFifteenLimbs) {
  // At 15 limbs X = 300 and Gamma(1.5) lacks Gamma(1.5, 300), about 2^-424 of it; at
  // 16 limbs the upper part is added.
  {
    ScopedSettings s(15, 16);
    const BigFloat g = gammaOfDoubleValue(1.5);
    BigFloat upper;
    upperIncompleteGamma(upper, BigFloat(1.5), BigFloat(300));
    const double err = log2RelErr(g, sqrtPi(15) * 0.5);
    EXPECT_GT(err, -430.0);
    EXPECT_LT(err, -420.0);
    EXPECT_LT(log2RelErr(g + upper, sqrtPi(15) * 0.5), -32.0 * 15 + 4);
  }
  {
    ScopedSettings s(16, 16);
    const double err = log2RelErr(gammaOfDoubleValue(1.5), sqrtPi(16) * 0.5);
    EXPECT_LT(err, gammaBound(16));
    EXPECT_LT(err, -480.0);
  }
}

TEST(Gamma, AtLeastOneLeavesDestBelowOne) {
  ScopedSettings s(6, 16);
  BigFloat dest(7.0);
  gammaAtLeastOne(dest, BigFloat(0.75));
  EXPECT_TRUE(tessan_test::sameValue(dest, BigFloat(7.0)));
}

TEST(Gamma, DestinationMayBeTheArgument) {
  ScopedSettings s(6, 16);
  const double xs[] = {0.5, 2.5, -0.5, 7.0, 20000.5, 86100001.0};
  for (double v : xs) {
    BigFloat x(v);
    const BigFloat expected = gammaFunctionValue(x);
    gammaFunction(x, x);
    EXPECT_TRUE(tessan_test::sameRepr(x, expected)) << v;
    BigFloat y(v);
    const BigFloat f = factorialValue(y);
    factorial(y, y);
    EXPECT_TRUE(tessan_test::sameRepr(y, f)) << v;
  }
}

TEST(Factorial, Values) {
  ScopedSettings s(6, 16);
  EXPECT_TRUE(tessan_test::sameValue(factorialValue(BigFloat(3)), BigFloat(6)));
  EXPECT_TRUE(tessan_test::sameValue(factorialValue(BigFloat(0)), BigFloat(1)));
  EXPECT_TRUE(bigFloatIsZero(factorialValue(BigFloat(-1))));
  EXPECT_LT(log2RelErr(factorialValue(BigFloat(0.5)), sqrtPi(6) * 0.5), gammaBound(6));
  EXPECT_TRUE(tessan_test::sameValue(factorialOfDoubleValue(4.0), BigFloat(24)));
  EXPECT_LT(log2RelErr(factorialOfDoubleValue(-0.5), sqrtPi(6)), gammaBound(7));
  EXPECT_TRUE(bigFloatIsZero(factorialOfDoubleValue(-1.0)));
  BigFloat d(5.0);
  factorialOfDouble(d, 5.0);
  EXPECT_TRUE(tessan_test::sameValue(d, BigFloat(120)));
}

TEST(IncompleteGamma, OutsideTheDomainGivesZero) {
  ScopedSettings s(6, 16);
  struct Case {
    double a, x;
  } lower[] = {{1, 0}, {2.5, -1}, {0, 1}, {-1, 1}}, upper[] = {{1, 0}, {-2, 0}, {0.5, -3}};
  for (const Case& c : lower) {
    BigFloat d(9.0);
    lowerIncompleteGamma(d, BigFloat(c.a), BigFloat(c.x));
    EXPECT_TRUE(bigFloatIsZero(d)) << c.a << " " << c.x;
  }
  for (const Case& c : upper) {
    BigFloat d(9.0);
    upperIncompleteGamma(d, BigFloat(c.a), BigFloat(c.x));
    EXPECT_TRUE(bigFloatIsZero(d)) << c.a << " " << c.x;
  }
}

// The continued fraction settles quickly for x of order 1 and ever more slowly as x
// falls; stopped before it settles, it says so (E_n of a tiny x then reports it too).
TEST(IncompleteGamma, FractionStoppedBeforeItSettlesReportsIt) {
  ScopedSettings s(6, 16);
  BigFloat d;
  EXPECT_TRUE(upperIncompleteGamma(d, BigFloat(0), BigFloat(1)));
  EXPECT_FALSE(upperIncompleteGamma(d, BigFloat(0), BigFloat(1e-4), 1000));
  EXPECT_FALSE(bigFloatIsZero(d));
}

TEST(IncompleteGamma, ExponentialCases) {
  // gamma(1, x) = 1 - e^(-x), Gamma(1, x) = e^(-x).
  const double xs[] = {0.125, 1, 7.5, 40, 300};
  for (std::int32_t p : kPrecisions) {
    ScopedSettings s(p, 16);
    for (double xv : xs) {
      const BigFloat x(xv);
      BigFloat e;
      {
        PrecisionGuard more(p + 4);
        e = bigFloatExpValue(-x);
      }
      BigFloat lo, up;
      lowerIncompleteGamma(lo, BigFloat(1), x);
      upperIncompleteGamma(up, BigFloat(1), x);
      BigFloat oneMinus;
      {
        PrecisionGuard more(p + 4);
        oneMinus = 1.0 - e;
      }
      EXPECT_LT(log2RelErr(lo, oneMinus), -32.0 * p + 8) << "lower x " << xv << " P " << p;
      EXPECT_LT(log2RelErr(up, e), -32.0 * p + 8) << "upper x " << xv << " P " << p;
      EXPECT_LE(bigIntLength(lo.mantissa), static_cast<std::uint32_t>(p + 1));
      EXPECT_LE(bigIntLength(up.mantissa), static_cast<std::uint32_t>(3 * p / 2));
    }
  }
}

TEST(IncompleteGamma, AgainstKnownValues) {
  struct Case {
    double a, x;
    const char* value;  // Gamma(a, x) to 70 digits
  } cases[] = {
      {0.5, 1, "0.2788055852806619764992326110774391720885500824971744701584987919357006"},   // sqrt(pi) erfc(1)
      {0.5, 2, "0.08064711796031769078862607302130517570135929216816690059672139112255857"},  // sqrt(pi) erfc(sqrt 2)
      {-2, 1, "0.1096919671977601368385818877300608245155236467034541037889893065367843"},    // E_3(1)
  };
  for (std::int32_t p : {4, 6}) {
    ScopedSettings s(p, 16);
    for (const Case& c : cases) {
      BigFloat up;
      upperIncompleteGamma(up, BigFloat(c.a), BigFloat(c.x));
      EXPECT_GT(up, 0.0);
      EXPECT_LT(log2RelErr(up, text(c.value, p)), -32.0 * p + 8) << c.a << " " << c.x << " P " << p;
    }
  }
}

TEST(IncompleteGamma, LowerPlusUpperIsGamma) {
  const double ss[] = {1.0625, 1.5, 1.9375};
  for (std::int32_t p : {6, 16, 23}) {
    ScopedSettings s(p, 16);
    for (double sv : ss) {
      const BigFloat a(sv);
      BigFloat lo, up;
      lowerIncompleteGamma(lo, a, BigFloat(300));
      upperIncompleteGamma(up, a, BigFloat(300));
      // Gamma(s) at 16 limbs more, where the split's own error is far below 2^-32p.
      BigFloat ref;
      {
        PrecisionGuard more(p + 16);
        ref = gammaFunctionValue(a);
      }
      EXPECT_LT(log2RelErr(lo + up, ref), -32.0 * p + 6) << sv << " P " << p;
    }
  }
}

TEST(IncompleteGamma, DestinationMayBeAnOperand) {
  ScopedSettings s(6, 16);
  const BigFloat a(2.5), x(3.25);
  BigFloat lo, up;
  // The constants' caches are filled first, so that every call rounds the same values.
  lowerIncompleteGamma(lo, a, x);
  upperIncompleteGamma(up, a, x);
  lowerIncompleteGamma(lo, a, x);
  upperIncompleteGamma(up, a, x);
  BigFloat d1(a), d2(x), d3(a), d4(x);
  lowerIncompleteGamma(d1, d1, x);
  lowerIncompleteGamma(d2, a, d2);
  upperIncompleteGamma(d3, d3, x);
  upperIncompleteGamma(d4, a, d4);
  EXPECT_TRUE(tessan_test::sameRepr(d1, lo));
  EXPECT_TRUE(tessan_test::sameRepr(d2, lo));
  EXPECT_TRUE(tessan_test::sameRepr(d3, up));
  EXPECT_TRUE(tessan_test::sameRepr(d4, up));
}

// Below -20000 the reflection formula pi / (sin(pi x) Gamma(1 - x)) with Spouge's Gamma:
// milliseconds where the downward recurrence took minutes, right to Spouge's accuracy
// (about 22 digits at 16 output digits, 58 at 50). References: mpmath to 60 digits.
TEST(Gamma, ReflectionBelowMinusTwentyThousand) {
  struct Case {
    const char* x;
    const char* gamma;
  } cases[] = {
      {"-20000.5", "-1.22108184950403391877278070089459801612783419415316572852229e-77339"},
      {"-20001.25", "1.02675040858124012664240880237921806677272864791924537909778e-77342"},
      {"-1234567.75", "1.92985292655577885061133427386531994711089867940740066177167e-6984225"},
      {"-85999999.5", "5.42991175747502765191171918538521610564191742255159867519463e-645017542"},
  };
  for (const Case& c : cases) {
    {
      ScopedSettings s(6, 16);
      EXPECT_LT(log2RelErr(gammaFunctionValue(text(c.x, 6)), text(c.gamma, 6)), -70.0) << c.x;
    }
    {
      ScopedSettings s(14, 50);
      EXPECT_LT(log2RelErr(gammaFunctionValue(text(c.x, 14)), text(c.gamma, 14)), -185.0) << c.x;
    }
  }
  // Beyond -86100000, as beyond +86100000, 0.
  ScopedSettings s(6, 16);
  EXPECT_TRUE(bigFloatIsZero(gammaFunctionValue(BigFloat("-86100000.5"))));
}

// Just above -20000 the downward recurrence stays, with the bits it always had.
TEST(Gamma, DownwardRecurrenceAboveMinusTwentyThousand) {
  ScopedSettings s(6, 16);
  const BigFloat g = gammaFunctionValue(BigFloat("-19999.5"));
  EXPECT_LT(log2RelErr(g, text("2.442224753100543039241500040824240762156474780016039115331e-77335", 6)), -150.0);
  char* t = bigFloatToDecimalString(g, 50);
  EXPECT_STREQ(t, "2.442224753100543039241500040824240762156474780016e-77335");
  checkedFree(t);
}

// Output digits beyond those the working precision holds: Spouge's parameter stops at
// the held digits (about 57 at 6 limbs) and the sum gets the limbs its cancellation
// needs, so the value keeps the working precision instead of losing every digit to
// the cancellation of 3700 terms. mpmath: Gamma(20002.5).
TEST(Gamma, SpougeBeyondTheWorkingPrecision) {
  ScopedSettings s(6, 3000);
  const BigFloat ref = text("5.14597489810355788206754273479151283420299004644948058037192e77343", 6);
  EXPECT_LT(log2RelErr(gammaFunctionValue(BigFloat("20002.5")), ref), -150.0);
}
