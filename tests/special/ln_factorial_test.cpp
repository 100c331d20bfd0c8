// ln(x!): 0, 1 and negative arguments, the Gamma branch up to 10^7, Stirling's series
// just above it and against the Gamma branch, the skipped correction sum above 10^10000,
// the upper bound 9 * 10^10000000, and the decimal text of x!.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "special/ln_factorial.h"

namespace {

BigFloat num(const char* text) {
  BigFloat v;
  bigFloatSetString(v, text);
  return v;
}

std::string digits(const BigFloat& x, std::int32_t n) {
  char* s = bigFloatToDecimalString(x, n);
  std::string out(s);
  checkedFree(s);
  return out;
}

class LnFactorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = workingLimbs;
    setWorkingLimbs(6);
  }
  void TearDown() override { setWorkingLimbs(saved_); }
  std::int32_t saved_ = 0;
};

TEST_F(LnFactorialTest, SmallAndRejectedArguments) {
  BigFloat r(5);
  EXPECT_TRUE(lnFactorial(r, BigFloat(0)));
  EXPECT_TRUE(bigFloatIsZero(r));
  r = 5.0;
  EXPECT_TRUE(lnFactorial(r, BigFloat(1)));
  EXPECT_TRUE(bigFloatIsZero(r));
  r = 5.0;
  EXPECT_FALSE(lnFactorial(r, BigFloat(-1)));
  EXPECT_TRUE(bigFloatIsZero(r));
  EXPECT_TRUE(lnFactorial(r, BigFloat(3)));
  EXPECT_EQ(bigFloatCompare(r, bigFloatLnValue(BigFloat(6))), 0);
  EXPECT_EQ(digits(lnFactorialValue(num("12.5")), 40), "21.26007615624470114141841100222559660735");
}

// mpmath: ln Gamma(10^7 + 1) and ln Gamma(10^7 + 2) to 30 digits. The first comes from
// Gamma (whose accuracy there follows the output digits), the second from Stirling's
// series at two guard limbs, which keeps them.
TEST_F(LnFactorialTest, BothSidesOfTenToTheSeven) {
  BigFloat r;
  EXPECT_TRUE(lnFactorial(r, num("10000000")));
  EXPECT_EQ(digits(r, 20), "151180965.4875695649");
  EXPECT_EQ(bigIntLength(r.mantissa) <= 6u, true);
  EXPECT_TRUE(lnFactorial(r, num("10000001")));
  EXPECT_GT(bigIntLength(r.mantissa), 6u);  // the guard limbs are kept
  EXPECT_EQ(digits(r, 40), "151180981.6056653158567401591308093939874");
  EXPECT_EQ(workingLimbs, 6);
}

TEST_F(LnFactorialTest, HugeArgumentsAndTheBound) {
  BigFloat r;
  EXPECT_TRUE(lnFactorial(r, num("1e100")));
  EXPECT_EQ(digits(r, 40), "2.292585092994045684017991454684364207601e102");
  // Above 10^10000 the correction sum is skipped.
  EXPECT_TRUE(lnFactorial(r, num("1e20000")));
  EXPECT_EQ(digits(r, 30), "4.60507018598809136803598290937e20004");
  EXPECT_TRUE(lnFactorial(r, num("8.9e10000000")));
  r = 5.0;
  EXPECT_FALSE(lnFactorial(r, num("1e10000001")));
  EXPECT_TRUE(bigFloatIsZero(r));
}

// Filled once at the precision of the first Stirling evaluation (6 + 2 limbs), the
// private table still serves a later call at 20 limbs: the result there then agrees
// with the leading terms only to about the 8-limb entries' precision in the
// correction sum, far below the size of the sum at 10^7.
TEST_F(LnFactorialTest, PrivateTableKeepsItsFirstPrecision) {
  BigFloat low, high;
  EXPECT_TRUE(lnFactorial(low, num("20000000.5")));
  setWorkingLimbs(20);
  EXPECT_TRUE(lnFactorial(high, num("20000000.5")));
  setWorkingLimbs(6);
  EXPECT_EQ(digits(low, 50), digits(high, 50));
}

TEST_F(LnFactorialTest, FactorialText) {
  bool flag = false;
  char* t = factorialText(BigFloat(-2), flag);
  EXPECT_STREQ(t, "0");
  EXPECT_FALSE(flag);
  checkedFree(t);
  t = factorialText(BigFloat(1), flag);
  EXPECT_STREQ(t, "1");
  EXPECT_FALSE(flag);
  checkedFree(t);
  t = factorialText(BigFloat(5), flag);
  EXPECT_TRUE(flag);
  char* expected = bigFloatExpToDecimalString(bigFloatLnValue(BigFloat(120)));
  EXPECT_STREQ(t, expected);
  checkedFree(expected);
  checkedFree(t);
}

}  // namespace
