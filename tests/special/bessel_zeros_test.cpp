// Newton's method for the zeros of J_nu and Y_nu: known zeros against mpmath's
// besseljzero and besselyzero (50 digits), the tolerance taken from the output digits
// rather than the working precision, a guess that is already a zero, the cap of 100
// corrections, a correction that leaves the positive axis, and aliasing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/operators.h"
#include "special/bessel_j.h"
#include "special/bessel_zeros.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

// |got - exact| as a double, formed at 20 limbs.
double absoluteError(const BigFloat& got, const char* exact) {
  PrecisionGuard wide(20);
  const BigFloat d = bigFloatAbs(got - num(exact));
  double out = 0;
  bigFloatToDouble(out, d);
  return out;
}

using ZeroFinder = bool (*)(BigFloat&, const BigFloat&, const BigFloat&);

struct KnownZero {
  const char* name;
  ZeroFinder finder;
  const char* nu;
  const char* guess;
  const char* zero;  // mpmath, 50 digits
};

const KnownZero kKnownZeros[] = {
    {"J", besselJZero, "0", "2.4", "2.404825557695772768621631879326454643124244909146"},
    {"J", besselJZero, "0", "5.3", "5.5200781102863106495966041128130274252218654787829"},
    {"J", besselJZero, "1", "3.8", "3.8317059702075123156144358863081607665645452742878"},
    {"J", besselJZero, "2.5", "5.9", "5.7634591968945497914064666539527350764090876841674"},
    {"Y", besselYZero, "0", "0.9", "0.89357696627916752158488710205833824122514686193001"},
    {"Y", besselYZero, "0", "4", "3.9576784193148578683756771869174012814186037655636"},
    {"Y", besselYZero, "1", "2.2", "2.1971413260310170351490335626989662730530183315003"},
};

using BesselZerosTest = PrecisionFixture;

TEST_F(BesselZerosTest, KnownZerosAtSixteenDigits) {
  for (const KnownZero& z : kKnownZeros) {
    workingLimbs = 6;
    outputDigits = 16;
    BigFloat got;
    EXPECT_TRUE(z.finder(got, num(z.nu), num(z.guess))) << z.name << z.nu << " from " << z.guess;
    EXPECT_EQ(workingLimbs, 6);
    EXPECT_LE(bigIntLength(got.mantissa), 7u) << hex(got);
    EXPECT_LE(absoluteError(got, z.zero), 1e-15) << z.name << z.nu << " from " << z.guess << " " << hex(got);
  }
}

// The tolerance is 10^-outputDigits: forty digits asked at 8 limbs give the zero to
// about forty digits.
TEST_F(BesselZerosTest, KnownZerosAtFortyDigits) {
  for (const KnownZero& z : kKnownZeros) {
    workingLimbs = 8;
    outputDigits = 40;
    BigFloat got;
    EXPECT_TRUE(z.finder(got, num(z.nu), num(z.guess))) << z.name << z.nu << " from " << z.guess;
    EXPECT_EQ(workingLimbs, 8);
    EXPECT_LE(absoluteError(got, z.zero), 1e-39) << z.name << z.nu << " from " << z.guess << " " << hex(got);
  }
}

// A guess 10^-18 away from the first zero of J_0 has |J_0| ~ 5e-19, yet it is not
// taken as it stands: the search ends after a correction below the digits shown, so the
// zero comes out right to 16 and to 30 digits alike.
TEST_F(BesselZerosTest, SmallCorrectionEndsTheSearch) {
  workingLimbs = 20;
  const BigFloat guess = num("2.404825557695772769621631879326454643124244909146");
  for (std::int32_t digits : {16, 30}) {
    outputDigits = digits;
    BigFloat got;
    EXPECT_TRUE(besselJZero(got, num("0"), guess));
    EXPECT_FALSE(sameBits(got, guess));
    EXPECT_LE(absoluteError(got, "2.404825557695772768621631879326454643124244909146"), 1e-40) << hex(got);
  }
}

// J_100(1) ~ 1e-189 lies below any absolute tolerance but is no zero: false.
TEST_F(BesselZerosTest, SmallValueFarFromAZeroIsNoZero) {
  workingLimbs = 6;
  outputDigits = 16;
  BigFloat got;
  EXPECT_FALSE(besselJZero(got, num("100"), num("1")));
}

// The result may be the guess or the order itself.
TEST_F(BesselZerosTest, ResultMayAliasAnOperand) {
  workingLimbs = 6;
  outputDigits = 16;
  BigFloat x = num("2.4");
  EXPECT_TRUE(besselJZero(x, num("0"), x));
  EXPECT_LE(absoluteError(x, "2.404825557695772768621631879326454643124244909146"), 1e-15);
  BigFloat nu = num("1");
  EXPECT_TRUE(besselJZero(nu, nu, num("3.8")));
  EXPECT_LE(absoluteError(nu, "3.8317059702075123156144358863081607665645452742878"), 1e-15);
}

// Near 46.3 at 6 limbs J_0 comes from Hankel's P and Q, whose sums do not settle there
// (flag false); the converged zero is confirmed by a correction at fewer limbs, where
// they settle and still hold the 16 digits shown.
TEST_F(BesselZerosTest, ZeroConfirmedWhereTheAsymptoticSeriesSettles) {
  workingLimbs = 6;
  outputDigits = 16;
  BigFloat got = num("7");
  EXPECT_TRUE(besselJZero(got, num("0"), num("46.3")));
  EXPECT_EQ(workingLimbs, 6);
  EXPECT_LE(absoluteError(got, "46.341188371661814018685788879112"), 1e-25) << hex(got);
}

// From 10^-12, Y_7 (about -x^-7) is corrected toward its first zero near 8.9 by about
// a seventh a step: the search stops after its 101st correction with false, that value
// (some 10^-6) written.
TEST_F(BesselZerosTest, StopsAfterTheHundredAndFirstCorrection) {
  workingLimbs = 4;
  outputDigits = 16;
  BigFloat got = num("7");
  EXPECT_FALSE(besselYZero(got, num("7"), num("1e-12")));
  EXPECT_EQ(workingLimbs, 4);
  EXPECT_GT(got, 1e-8);
  EXPECT_LT(got, 1e-4);
}

// From 45, Y_30000 moves right by about 1/30000 of x a correction: 101 of them cannot
// reach x = 15000, below which it has no zero, so the search ends after the first.
TEST_F(BesselZerosTest, HopelessClimbTowardTheFirstZeroStops) {
  workingLimbs = 4;
  outputDigits = 16;
  BigFloat got = num("7");
  EXPECT_FALSE(besselYZero(got, num("30000"), num("45")));
  EXPECT_GT(got, 45.0);
  EXPECT_LT(got, 45.01);
}

// Below x = nu, J_nu rises without a zero: from 1, J_100 is corrected to the left, and
// the search stops at once with false, the corrected value (about 0.99) written.
TEST_F(BesselZerosTest, LeftwardCorrectionBelowTheOrderStops) {
  workingLimbs = 4;
  outputDigits = 16;
  BigFloat got = num("7");
  EXPECT_FALSE(besselJZero(got, num("100"), num("1")));
  EXPECT_GT(got, 0.98);
  EXPECT_LT(got, 1.0);
}

// At 400 digits with 200 shown a zero of J_1 is right to every digit shown (an
// absolute test on |J_1| < 10^-200 stopped near the 95th).
TEST_F(BesselZerosTest, HighPrecisionZeroIsRightToTheDigitsShown) {
  workingLimbs = 52;
  outputDigits = 200;
  BigFloat got;
  EXPECT_TRUE(besselJZero(got, num("1"), num("3.8")));
  PrecisionGuard wide(60);
  const BigFloat exact = num(
      "3.831705970207512315614435886308160766564545274287801928762298989918839309519011470214112874757423126724474733"
      "0972398596077082935393429507463756833072973507947354388612251605091329310067675478669096098270055313335913");
  double rel = 0;
  bigFloatToDouble(rel, bigFloatAbs((got - exact) / exact));
  EXPECT_LE(rel, 1e-201);
}

// From 3.6 the first correction of J_0 lands at -0.5037735107811543 (mpmath): false,
// with that value written.
TEST_F(BesselZerosTest, CorrectionBelowZeroStops) {
  workingLimbs = 6;
  outputDigits = 16;
  BigFloat got = num("7");
  EXPECT_FALSE(besselJZero(got, num("0"), num("3.6")));
  EXPECT_EQ(workingLimbs, 6);
  EXPECT_LE(absoluteError(got, "-0.50377351078115431762754382296796547367484083656603"), 1e-25) << hex(got);
}

// A guess that is not positive is refused before any evaluation; nothing is written.
TEST_F(BesselZerosTest, NonPositiveGuessIsRefused) {
  workingLimbs = 6;
  outputDigits = 16;
  for (const char* g : {"0", "-2.4"}) {
    BigFloat got = num("7");
    EXPECT_FALSE(besselJZero(got, num("0"), num(g))) << g;
    EXPECT_TRUE(got == 7.0) << g;
    EXPECT_FALSE(besselYZero(got, num("0"), num(g))) << g;
    EXPECT_TRUE(got == 7.0) << g;
  }
}

}  // namespace
