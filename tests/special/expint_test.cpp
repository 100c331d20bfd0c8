// Euler's constant (its value, its cache stamped with the precision) and the
// exponential integral E_n(x): x = 0, rejected arguments, E_0 and E_1 in closed form,
// a non-integral order, and the recurrence n E_(n+1)(x) = e^-x - x E_n(x).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "special/euler_expint.h"
#include "special/incomplete_gamma.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

bool identical(const BigFloat& a, const BigFloat& b) {
  return a.exponent == b.exponent && bigIntCompare(a.mantissa, b.mantissa) == 0;
}

using ExpIntTest = FixedPrecisionFixture<6>;

TEST_F(ExpIntTest, EulerAtStartUpPrecision) {
  EXPECT_EQ(digits(eulerGamma(), 16), "0.5772156649015329");
  BigFloat g;
  eulerGammaCached(g);
  EXPECT_EQ(digits(g, 40), "0.5772156649015328606065120900824024310422");
}

// The precisions here lie above any other test's, so the first call computes. A value
// just computed keeps P = m + floor(m/4) limbs; a copy from the cache is rounded to m.
TEST_F(ExpIntTest, EulerCacheFollowsTheHighestPrecision) {
  BigFloat first, lower, middle, higher;
  setWorkingLimbs(26);
  eulerGammaCached(first);
  EXPECT_GT(bigIntLength(first.mantissa), 26u);
  setWorkingLimbs(24);
  eulerGammaCached(lower);
  EXPECT_LE(bigIntLength(lower.mantissa), 24u);
  BigFloat rounded = first;
  bigFloatRoundToPrecision(rounded);
  EXPECT_TRUE(identical(lower, rounded));
  setWorkingLimbs(25);
  eulerGammaCached(middle);
  EXPECT_LE(bigIntLength(middle.mantissa), 25u);
  rounded = first;
  bigFloatRoundToPrecision(rounded);
  EXPECT_TRUE(identical(middle, rounded));
  setWorkingLimbs(27);
  eulerGammaCached(higher);
  EXPECT_GT(bigIntLength(higher.mantissa), 27u);
  EXPECT_TRUE(relativelyClose(higher, first, 24 * 26 - 8));
  // The precision at the call is restored by the computation.
  EXPECT_EQ(workingLimbs, 27);
}

TEST_F(ExpIntTest, ZeroArgumentAndRejectedArguments) {
  BigFloat r;
  EXPECT_TRUE(expIntegralE(r, num("3"), BigFloat(0)));
  EXPECT_TRUE(relativelyClose(r, num("0.5"), 32 * 6 - 2));
  EXPECT_TRUE(expIntegralE(r, num("2.5"), BigFloat(0)));
  EXPECT_TRUE(relativelyClose(r, BigFloat(1) / num("1.5"), 32 * 6 - 2));
  for (const char* n : {"1", "0.5", "0", "-2"}) {
    r = 5.0;
    EXPECT_FALSE(expIntegralE(r, num(n), BigFloat(0))) << n;
    EXPECT_TRUE(bigFloatIsZero(r)) << n;
  }
  r = 5.0;
  EXPECT_FALSE(expIntegralE(r, num("2"), num("-0.5")));
  EXPECT_TRUE(bigFloatIsZero(r));
}

// e^-x comes from the exponential at the working precision without guard limbs, whose
// error grows with x; the identities are checked to 2^-32(P - 1).
TEST_F(ExpIntTest, ClosedFormsAndRecurrence) {
  for (const char* xs : {"0.125", "1", "2", "7.5", "40"}) {
    const BigFloat x = num(xs);
    BigFloat e0, e1, gamma0, e2;
    EXPECT_TRUE(expIntegralE(e0, BigFloat(0), x));
    EXPECT_TRUE(relativelyClose(e0, bigFloatExpValue(-x) / x, 32 * 5)) << xs;
    EXPECT_TRUE(expIntegralE(e1, BigFloat(1), x));
    upperIncompleteGamma(gamma0, BigFloat(0), x);
    EXPECT_TRUE(relativelyClose(e1, gamma0, 32 * 6 - 8)) << xs;
    // E_2(x) = e^-x - x E_1(x); the subtraction cancels, so the bound is absolute in e^-x.
    EXPECT_TRUE(expIntegralE(e2, BigFloat(2), x));
    const BigFloat ex = bigFloatExpValue(-x);
    PrecisionGuard wide(10);
    const BigFloat diff = bigFloatAbs(e2 - (ex - x * e1));
    EXPECT_TRUE(bigFloatIsZero(diff) || bigFloatFloorLog2(diff) < bigFloatFloorLog2(ex) - 32 * 5) << xs;
  }
}

TEST_F(ExpIntTest, NonIntegralOrder) {
  BigFloat r;
  EXPECT_TRUE(expIntegralE(r, num("2.5"), num("1")));
  EXPECT_EQ(digits(r, 40), "0.1264878195932544209352943013289449844875");
}

}  // namespace
