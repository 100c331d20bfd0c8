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
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

using LnFactorialTest = FixedPrecisionFixture<6>;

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

// Next to the zeros at x = 0 and x = 1 the result keeps its relative precision: guard
// bits for the distance to the zero, and the first-order forms -gamma x and
// (1 - gamma)(x - 1) once that distance lies below the working precision. x = 0.25
// loses two bits only and keeps the plain logarithm of Gamma. References: mpmath.
TEST_F(LnFactorialTest, RelativePrecisionNextToTheZeros) {
  struct Case {
    const char* x;
    const char* value;
  } cases[] = {
      {"1e-60",
       "-5.772156649015328606065120900824024310421593359399235988057664124178343026644464347293637402791521400396808"
       "438505882147022465046451378726642538365703650969871558437623636224630730910429633893965540907661851565e-61"},
      {"1e-400",
       "-5.772156649015328606065120900824024310421593359399235988057672348848677267776646709369470632917467495146314"
       "472498070824809605040144865428362241739976449235362535003337429373377376739427925952582470949160087352e-401"},
      {"1e-100000000",
       "-5.772156649015328606065120900824024310421593359399235988057672348848677267776646709369470632917467495146314"
       "472498070824809605040144865428362241739976449235362535003337429373377376739427925952582470949160087352e-"
       "100000001"},
      {"1.000000000000000000000000000000000000000000000700649232162408535461864791644958065640130970938257885878534"
       "141944895541342930300743319094181060791015625",
       "2.962235197570354302728445775805927366697045515928638083024103562671628840651716031234726023953021779791210"
       "635311504607432618832230191305581123045047734332659431189948061529253350991898642754333580463101773e-46"},
      {"0.9999999999999999999999999999992111390947789881945882714347172137703267935648909769952297210693359375",
       "-3.335180332990403808946174866486237872524120000526261344961763592032421308569321303158755342288815266647241"
       "963046005323834137454333009494056634877960293208987608506083326509352149043557786395749749401981195e-31"},
      {"0.25",
       "-0.0982718364218131614638538026966358402256227036076499577413729964528259812636905949956528375752235088972142"
       "016330662092412598841558220773981743852093217594520425724041638876787938905240369123166834448190016544"},
  };
  for (std::int32_t limbs : {6, 20}) {
    setWorkingLimbs(limbs);
    for (const Case& c : cases) {
      BigFloat r;
      EXPECT_TRUE(lnFactorial(r, num(c.x)));
      PrecisionGuard wide(limbs + 20);
      const BigFloat ref = num(c.value);
      const BigFloat d = bigFloatAbs(r - ref);
      EXPECT_TRUE(bigFloatIsZero(d) || bigFloatFloorLog2(d) < bigFloatFloorLog2(ref) - 32 * (limbs - 2))
          << c.x << " at " << limbs << " limbs: " << digits(r, 40);
    }
  }
  setWorkingLimbs(6);
}

// The private table is filled again when a call runs above its precision: Stirling's
// series at 20 limbs is then right to 32 * 18 bits (mpmath: ln Gamma(20000001.5)).
TEST_F(LnFactorialTest, PrivateTableFollowsARisingPrecision) {
  BigFloat low, high;
  EXPECT_TRUE(lnFactorial(low, num("20000000.5")));
  setWorkingLimbs(20);
  EXPECT_TRUE(lnFactorial(high, num("20000000.5")));
  PrecisionGuard wide(40);
  const BigFloat ref = num(
      "316224874.36054668959046763957514873989935466043599865415329922012343318958200645668340799250886801849547260546"
      "68478275317050119564668349621229759829818820519776122931687632251714498250598049772069600631564080337150627792");
  const BigFloat d = bigFloatAbs(high - ref);
  EXPECT_LT(bigFloatFloorLog2(d), bigFloatFloorLog2(ref) - 32 * 18);
}
