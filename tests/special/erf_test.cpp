// erf and erfc: zero, the symmetries on both sides of the switch point |x| = 1000, the
// switch point itself, values of the asymptotic series checked against mpmath's
// leading digits, the identity with Kummer's series, the false result of the
// asymptotic series, underflow, and a result that is the argument itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "special/erf.h"
#include "special/hypergeometric.h"
#include "bigfloat/sqrt.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

// |x - y| at most a unit in the last place of a sum formed at the working precision P
// with a one-limb operand such as 1 or 2 (the addition keeps 32(P - 1) + 1 bits).
::testing::AssertionResult withinOneUlp(const BigFloat& x, const BigFloat& y) {
  const std::int32_t p = workingLimbs;
  PrecisionGuard wide(p + 4);
  const BigFloat d = bigFloatAbs(x - y);
  if (bigFloatIsZero(d)) return ::testing::AssertionSuccess();
  const std::int32_t top = std::max(bigFloatFloorLog2(x), bigFloatFloorLog2(y));
  if (bigFloatFloorLog2(d) <= top - 32 * (p - 1)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << hex(x) << " and " << hex(y) << " differ by more than the last place";
}

TEST(Erf, Zero) {
  PrecisionGuard guard(6);
  BigFloat r = num("5");
  EXPECT_TRUE(erf(r, BigFloat()));
  EXPECT_TRUE(bigFloatIsZero(r)) << hex(r);
  EXPECT_TRUE(erfc(r, BigFloat()));
  EXPECT_TRUE(r == 1.0) << hex(r);
}

// Below the switch point erf is odd to the bit; erfc(-x) = 2 - erfc(x) up to the
// last bit (two different roundings). From the switch point on erfc(-x) is 2 - erfc(x)
// by construction and erf(-x) = -erf(x) up to the last bit.
TEST(Erf, Symmetries) {
  for (std::int32_t limbs : {4, 6, 16}) {
    PrecisionGuard guard(limbs);
    for (const char* t : {"0.125", "0.5", "1.75", "3", "10.25", "27.5", "1000", "1500.5", "5677"}) {
      const BigFloat x = num(t);
      const bool series = x < 1000.0;
      BigFloat ep, en, cp, cn;
      EXPECT_TRUE(erf(ep, x));
      EXPECT_TRUE(erf(en, -x));
      EXPECT_TRUE(erfc(cp, x));
      EXPECT_TRUE(erfc(cn, -x));
      if (series) {
        EXPECT_TRUE(sameValue(en, -ep)) << t << " at " << limbs;
        EXPECT_TRUE(withinOneUlp(cn, 2.0 - cp)) << t << " at " << limbs;
      } else {
        EXPECT_TRUE(withinOneUlp(en, -ep)) << t << " at " << limbs;
        EXPECT_TRUE(sameValue(cn, 2.0 - cp)) << t << " at " << limbs;
        EXPECT_TRUE(sameValue(ep, 1.0 - cp)) << t << " at " << limbs;
        EXPECT_TRUE(sameValue(en, 1.0 - cn)) << t << " at " << limbs;
      }
    }
  }
}

// Values of the asymptotic series (mpmath: erfc(1000) = 1.86003704863232337090847e-434298,
// erfc(1500.5) = 2.75810106190076423402700e-977818, erfc(5677) =
// 3.56158748517095012139613e-13996590), with erf(1000) = 1 - erfc(1000) and
// erf(-1000) = erfc(1000) - 1; at an ordinary precision erfc(-1000) is 2.
TEST(Erf, AsymptoticSeriesFromTheSwitchPointOn) {
  PrecisionGuard guard(6);
  struct Case {
    const char* x;
    const char* erfc;
  } cases[] = {{"1000", "1.8600370486323233709085e-434298"},
               {"1500.5", "2.758101061900764234027e-977818"},
               {"5677", "3.5615874851709501213961e-13996590"}};
  for (const Case& c : cases) {
    BigFloat r;
    EXPECT_TRUE(erfc(r, num(c.x)));
    EXPECT_EQ(digits(r, 23), c.erfc) << c.x;
  }
  BigFloat c1000, r;
  ASSERT_TRUE(erfc(c1000, num("1000")));
  EXPECT_TRUE(erf(r, num("1000")));
  EXPECT_TRUE(sameValue(r, 1.0 - c1000));
  EXPECT_TRUE(erf(r, num("-1000")));
  EXPECT_TRUE(sameValue(r, c1000 - 1.0));
  EXPECT_TRUE(r == -1.0);
  EXPECT_TRUE(erfc(r, num("-1000")));
  EXPECT_TRUE(sameValue(r, 2.0));
}

// Just below the switch point the series branch runs: erf carries one limb more than
// the working precision and is 1 to within the error of e^(-x^2) (x^2 ~ 10^6 magnifies
// the error of the cached e, about 2^-120 at 5 limbs, by 2^20), and erfc = 1 - erf
// keeps nothing of the true value, about 10^-433864, that the asymptotic series would
// give. About 10^6 terms of Kummer's series each.
TEST(Erf, SeriesBranchJustBelowTheSwitchPoint) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
  GTEST_SKIP() << "10^6 terms take too long under the sanitizers";
#endif
  PrecisionGuard guard(4);
  BigFloat r;
  EXPECT_TRUE(erf(r, num("999.5")));
  EXPECT_EQ(bigIntLength(r.mantissa), 5u) << hex(r);
  BigFloat d = r - 1.0;
  EXPECT_TRUE(bigFloatIsZero(d) || bigFloatFloorLog2(d) < -96) << hex(r);
  EXPECT_TRUE(erfc(r, num("-999.5")));
  d = r - 2.0;
  EXPECT_TRUE(bigFloatIsZero(d) || bigFloatFloorLog2(d) < -95) << hex(r);
  EXPECT_TRUE(erfc(r, num("999.5")));
  EXPECT_TRUE(bigFloatIsZero(r) || bigFloatFloorLog2(r) < -95) << hex(r);
}

// A smaller x takes the series branch at a modest cost; the result keeps its guard limb.
TEST(Erf, SeriesResultKeepsItsGuardLimb) {
  PrecisionGuard guard(6);
  BigFloat r;
  EXPECT_TRUE(erf(r, num("2.5")));
  EXPECT_EQ(bigIntLength(r.mantissa), 7u) << hex(r);
  EXPECT_EQ(workingLimbs, 6);
  EXPECT_TRUE(erf(r, num("1e-30")));
  EXPECT_EQ(workingLimbs, 6);
}

// M(1, 3/2, x^2) = sqrt(pi) e^(x^2) erf(x) / (2x).
TEST(Erf, IdentityWithKummersSeries) {
  PrecisionGuard guard(6);
  for (const char* t : {"0.75", "2.5", "-4.125"}) {
    const BigFloat x = num(t);
    BigFloat e, m;
    ASSERT_TRUE(erf(e, x));
    ASSERT_TRUE(kummerM(m, BigFloat(1), num("1.5"), x * x));
    BigFloat pi;
    bigFloatPi(pi);
    const BigFloat rhs = bigFloatSqrtValue(pi) * bigFloatExpValue(x * x) * e / (2.0 * x);
    PrecisionGuard wide(10);
    const BigFloat rel = bigFloatAbs(rhs - m) / m;
    EXPECT_TRUE(bigFloatIsZero(rel) || bigFloatFloorLog2(rel) < -32 * 5 + 12)
        << t << ": " << hex(m) << " vs " << hex(rhs);
  }
}

// Below its range the asymptotic series starts to grow before it settles: false, with
// the value still written (erfc(3) = 2.20904969985854413727761e-5; the smallest term
// of the series there is about e^-9 of the first).
TEST(Erf, AsymptoticSeriesReportsGrowth) {
  PrecisionGuard guard(6);
  BigFloat r;
  EXPECT_FALSE(erfcAsymptotic(r, num("3")));
  PrecisionGuard wide(8);
  const BigFloat rel = bigFloatAbs(r - num("2.20904969985854413727761e-5")) / r;
  EXPECT_TRUE(rel < 1e-3) << hex(r);
  EXPECT_TRUE(erfcAsymptotic(r, num("1000")));
}

// Where e^(-x^2) lies below the exponent range, erfc is 0 and erf is 1.
TEST(Erf, Underflow) {
  PrecisionGuard guard(6);
  BigFloat r = num("3");
  EXPECT_TRUE(erfc(r, num("40000")));
  EXPECT_TRUE(bigFloatIsZero(r)) << hex(r);
  EXPECT_TRUE(erf(r, num("-40000")));
  EXPECT_TRUE(r == -1.0) << hex(r);
}

TEST(Erf, ResultMayBeTheArgument) {
  PrecisionGuard guard(6);
  for (const char* t : {"0.75", "-2.5", "1000", "-1200"}) {
    BigFloat expected, x = num(t);
    erf(expected, x);
    erf(x, x);
    EXPECT_TRUE(sameValue(x, expected)) << t;
    x = num(t);
    erfc(expected, x);
    erfc(x, x);
    EXPECT_TRUE(sameValue(x, expected)) << t;
  }
}

}  // namespace
