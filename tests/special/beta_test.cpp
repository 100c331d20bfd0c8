// Beta and incomplete Beta: special values, symmetry, the switch point of the
// continued fraction, rejected arguments, and B_x(a, b) against mpmath's values
// (tests/special/data) at 4, 6 and 16 limbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "special/beta.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

#include "data/beta_fresnel_reference.inc"

using BetaTest = FixedPrecisionFixture<6>;

TEST_F(BetaTest, SpecialValuesAndSymmetry) {
  BigFloat r;
  EXPECT_TRUE(betaFunction(r, num("1"), num("1")));
  EXPECT_TRUE(relativelyClose(r, BigFloat(1), 32 * 6 - 8));
  EXPECT_TRUE(betaFunction(r, num("0.5"), num("0.5")));
  EXPECT_TRUE(relativelyClose(r, bigFloatPiValue(), 32 * 6 - 8));
  BigFloat s;
  betaFunction(r, num("2.5"), num("7.25"));
  betaFunction(s, num("7.25"), num("2.5"));
  EXPECT_EQ(bigFloatCompare(r, s), 0);
  // B(3, 4) = 2! 3! / 6! = 1/60.
  betaFunction(r, num("3"), num("4"));
  EXPECT_TRUE(relativelyClose(r, BigFloat(1) / BigFloat(60), 32 * 6 - 8));
}

TEST_F(BetaTest, ResultMayBeAnOperand) {
  BigFloat a = num("2.5"), b = num("3.75"), expected;
  betaFunction(expected, a, b);
  betaFunction(a, a, b);
  EXPECT_EQ(bigFloatCompare(a, expected), 0);
  a = num("2.5");
  betaFunction(b, a, b);
  EXPECT_EQ(bigFloatCompare(b, expected), 0);
}

TEST_F(BetaTest, EndPointsAndRejectedArguments) {
  const BigFloat a = num("2.5"), b = num("3.75");
  BigFloat r(7), beta;
  betaFunction(beta, a, b);
  EXPECT_TRUE(incompleteBeta(r, a, b, BigFloat(0)));
  EXPECT_TRUE(bigFloatIsZero(r));
  EXPECT_TRUE(incompleteBeta(r, a, b, BigFloat(1)));
  EXPECT_EQ(bigFloatCompare(r, beta), 0);
  r = 7.0;
  EXPECT_FALSE(incompleteBeta(r, a, b, num("-0.1")));
  EXPECT_TRUE(bigFloatIsZero(r));
  r = 7.0;
  EXPECT_FALSE(incompleteBeta(r, a, b, num("1.1")));
  EXPECT_TRUE(bigFloatIsZero(r));
}

// B_x(1, 1) = x; the switch point (a + 1)/(a + b + 1) is 2/3, so 0.6 takes the direct
// fraction and 0.7 the exchanged one, 1 - I_0.3(1, 1): both within the last places of
// a sum with the one-limb 1, 2^-32(P - 1).
TEST_F(BetaTest, UniformCaseOnBothSidesOfTheSwitchPoint) {
  for (const char* x : {"0.0625", "0.25", "0.6", "0.6640625", "0.7", "0.9375"}) {
    BigFloat r;
    EXPECT_TRUE(incompleteBeta(r, BigFloat(1), BigFloat(1), num(x))) << x;
    EXPECT_TRUE(relativelyClose(r, num(x), 32 * 5 - 4)) << x;
  }
}

TEST_F(BetaTest, ReflectionIdentity) {
  struct Case {
    const char* a;
    const char* b;
    const char* x;
  };
  const Case cases[] = {{"2.5", "3.75", "0.3"}, {"0.5", "4", "0.9"}, {"12", "1.5", "0.4"}, {"30", "30", "0.5"}};
  for (const Case& c : cases) {
    const BigFloat a = num(c.a), b = num(c.b), x = num(c.x);
    BigFloat left, right, beta;
    EXPECT_TRUE(incompleteBeta(left, a, b, x));
    EXPECT_TRUE(incompleteBeta(right, b, a, BigFloat(1) - x));
    betaFunction(beta, a, b);
    EXPECT_TRUE(relativelyClose(left + right, beta, 32 * 5 - 16)) << c.a << " " << c.b << " " << c.x;
  }
}

// Reference values. The first convergents start from the one-limb numbers 1, and a sum
// with a one-limb operand keeps only 32(P - 1) bits below the top of that operand (the
// same holds for 1 - I on the exchanged side); with the rounding of every step over
// up to about 100 steps the result stays within 2^-(32(P - 1) - 16) relative here.
TEST_F(BetaTest, AgreesWithReferenceValues) {
  for (std::int32_t p : {4, 6, 16}) {
    setWorkingLimbs(p);
    for (const IncompleteBetaCase& c : kIncompleteBetaCases) {
      BigFloat r, expected;
      EXPECT_TRUE(incompleteBeta(r, num(c.a), num(c.b), num(c.x))) << c.a << " " << c.b << " " << c.x;
      {
        PrecisionGuard wide(p + 8);
        bigFloatSetString(expected, c.value);
      }
      EXPECT_TRUE(relativelyClose(r, expected, 32 * (p - 1) - 16))
          << "P=" << p << " " << c.a << " " << c.b << " " << c.x;
    }
  }
}

}  // namespace
