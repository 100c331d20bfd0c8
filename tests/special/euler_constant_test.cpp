// Euler's constant from the central difference of Gamma at 1: right to the 32(m - 2)
// bits that the working precision carries over the digits asked for, at every m; up to
// 7 limbs with the bits of the difference at m itself.
#include <gtest/gtest.h>

#include <cstdint>

#include "bigfloat/decimal_in.h"
#include "bigfloat/operators.h"
#include "special/euler_expint.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

// mpmath, 430 digits.
const char kEuler[] =
    "0.5772156649015328606065120900824024310421593359399235988057672348848677267776646709369470632917467495146314472"
    "498070824809605040144865428362241739976449235362535003337429373377376739427925952582470949160087352039481656708"
    "532331517766115286211995015079847937450857057400299213547861466940296043254215190587755352673313992540129674205"
    "137541395491116851028079842348775872050384310939973613725530608893312676001724795378367592713515772";

using EulerConstantTest = PrecisionFixture;

TEST_F(EulerConstantTest, RightToTheWorkingPrecision) {
  for (std::int32_t m : {4, 5, 6, 7, 8, 9, 12, 14, 20, 27, 40}) {
    setWorkingLimbs(m);
    BigFloat g;
    eulerGammaCompute(g);
    EXPECT_EQ(workingLimbs, m);
    PrecisionGuard wide(60);
    BigFloat ref;
    bigFloatSetString(ref, kEuler);
    const BigFloat d = bigFloatAbs(g - ref);
    EXPECT_TRUE(bigFloatIsZero(d) || bigFloatFloorLog2(d) < bigFloatFloorLog2(ref) - 32 * (m - 2)) << m;
  }
}

// Up to 7 limbs the value is the difference at m itself, P = m + floor(m/4) limbs.
TEST_F(EulerConstantTest, SmallPrecisionsKeepTheirSize) {
  for (std::int32_t m : {4, 6, 7}) {
    setWorkingLimbs(m);
    BigFloat g;
    eulerGammaCompute(g);
    EXPECT_LE(bigIntLength(g.mantissa), static_cast<std::uint32_t>(m + m / 4)) << m;
  }
}

}  // namespace
