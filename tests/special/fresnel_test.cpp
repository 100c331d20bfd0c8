// Fresnel integrals: zero, oddness on both sides of the switch point |x| = 10, the
// switch point itself, the limits 1/2 and -1/2, the false result of the auxiliary
// series at 7 limbs just above 10, the doubled limbs of a series result, a result
// that is the argument itself, and S and C against mpmath's values
// (tests/special/data) at 4, 6 and 16 limbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/operators.h"
#include "special/fresnel.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

#include "data/beta_fresnel_reference.inc"

using FresnelTest = FixedPrecisionFixture<6>;

TEST_F(FresnelTest, ZeroGivesZero) {
  BigFloat s(5), c(5);
  EXPECT_TRUE(fresnelS(s, BigFloat(0)));
  EXPECT_TRUE(fresnelC(c, BigFloat(0)));
  EXPECT_TRUE(bigFloatIsZero(s));
  EXPECT_TRUE(bigFloatIsZero(c));
}

TEST_F(FresnelTest, OddInBothBranches) {
  for (const char* xs : {"0.75", "4.5", "10", "10.25", "33.5"}) {
    const BigFloat x = num(xs);
    BigFloat sp, sm, cp, cm;
    EXPECT_TRUE(fresnelS(sp, x));
    EXPECT_TRUE(fresnelS(sm, -x));
    EXPECT_TRUE(fresnelC(cp, x));
    EXPECT_TRUE(fresnelC(cm, -x));
    EXPECT_EQ(bigFloatCompare(sp, -sm), 0) << xs;
    EXPECT_EQ(bigFloatCompare(cp, -cm), 0) << xs;
  }
}

// A series result keeps the doubled limbs; the asymptotic one has the working precision.
TEST_F(FresnelTest, SwitchPointAndLimbs) {
  BigFloat s;
  EXPECT_TRUE(fresnelS(s, num("10")));
  EXPECT_GT(bigIntLength(s.mantissa), 6u);
  EXPECT_LE(bigIntLength(s.mantissa), 12u);
  EXPECT_EQ(workingLimbs, 6);
  EXPECT_TRUE(fresnelS(s, num("-10")));
  EXPECT_GT(bigIntLength(s.mantissa), 6u);
  EXPECT_TRUE(fresnelS(s, num("10.0001")));
  EXPECT_LE(bigIntLength(s.mantissa), 6u);
  EXPECT_TRUE(fresnelC(s, num("-10.0001")));
  EXPECT_LE(bigIntLength(s.mantissa), 6u);
}

TEST_F(FresnelTest, LargeArgumentsTendToOneHalf) {
  for (const char* xs : {"1e6", "-1e6"}) {
    const BigFloat x = num(xs);
    const BigFloat half = x.mantissa.size < 0 ? BigFloat(-0.5) : BigFloat(0.5);
    BigFloat s, c;
    EXPECT_TRUE(fresnelS(s, x));
    EXPECT_TRUE(fresnelC(c, x));
    // |S - 1/2| and |C - 1/2| are at most 1/(pi x) = 3.2e-7.
    EXPECT_LT(bigFloatAbs(s - half), BigFloat(4e-7)) << xs;
    EXPECT_LT(bigFloatAbs(c - half), BigFloat(4e-7)) << xs;
  }
}

// Near |x| = 10 the series cancels about 227 bits: at 4 limbs (256 bits carried) too few
// survive for the working precision, and the flag says so; at 6 limbs enough do.
TEST_F(FresnelTest, SeriesCancellationIsReported) {
  BigFloat s, c;
  {
    PrecisionGuard four(4);
    EXPECT_FALSE(fresnelS(s, num("10")));
    EXPECT_FALSE(fresnelC(c, num("-9.5")));
    EXPECT_TRUE(fresnelS(s, num("8")));
  }
  EXPECT_FALSE(bigFloatIsZero(s));
  EXPECT_TRUE(fresnelS(s, num("10")));
}

// At 6 limbs both auxiliary series settle just above 10; at 7 limbs g's series (smallest
// term about 10^-65 of the first) grows first there, at 8 limbs f's as well (10^-68);
// the value is still written.
TEST_F(FresnelTest, AuxiliarySeriesGrowAtSevenLimbs) {
  const BigFloat x = num("10.01");
  BigFloat f, g, s, c;
  EXPECT_TRUE(fresnelAuxF(f, x));
  EXPECT_TRUE(fresnelAuxG(g, x));
  EXPECT_TRUE(fresnelS(s, x));
  setWorkingLimbs(7);
  EXPECT_FALSE(fresnelAuxG(g, x));
  s = 0.0;
  c = 0.0;
  EXPECT_FALSE(fresnelS(s, x));
  EXPECT_FALSE(fresnelC(c, -x));
  EXPECT_GT(s, BigFloat(0.4));
  EXPECT_LT(s, BigFloat(0.6));
  EXPECT_LT(c, BigFloat(-0.4));
  EXPECT_GT(c, BigFloat(-0.6));
  setWorkingLimbs(8);
  EXPECT_FALSE(fresnelAuxF(f, x));
  EXPECT_FALSE(fresnelAuxG(g, x));
}

TEST_F(FresnelTest, ResultMayBeTheArgument) {
  for (const char* xs : {"2.5", "12.5"}) {
    BigFloat x = num(xs), expected;
    fresnelC(expected, x);
    fresnelC(x, x);
    EXPECT_EQ(bigFloatCompare(x, expected), 0) << xs;
    x = num(xs);
    fresnelS(expected, x);
    fresnelS(x, x);
    EXPECT_EQ(bigFloatCompare(x, expected), 0) << xs;
  }
}

// Reference values. The series at 2P limbs loses to cancellation the factor
// e^(pi x^2/2) (2^227 at x = 10) of the doubled precision, so near x = 10 it keeps
// only 64P - 227 bits (29 at P = 4), although it reports full precision; the asymptotic form at P limbs, with the sine
// and cosine of the large argument t = pi x^2/2 (whose rounding at P limbs is magnified by t) and the sum 1/2 +- f sin
// t on a one-limb 1/2: checked to 2^-(32(P - 1) - 4 - log2 t).
TEST_F(FresnelTest, AgreesWithReferenceValues) {
  for (std::int32_t p : {4, 6, 16}) {
    setWorkingLimbs(p);
    for (const FresnelCase& c : kFresnelCases) {
      const BigFloat x = num(c.x);
      BigFloat s, cc, es, ec;
      const bool okS = fresnelS(s, x);
      const bool okC = fresnelC(cc, x);
      {
        PrecisionGuard wide(p + 8);
        bigFloatSetString(es, c.s);
        bigFloatSetString(ec, c.c);
      }
      const std::int32_t t = bigFloatFloorLog2(x) * 2 + 1;
      double xd = 0;
      bigFloatToDouble(xd, x);
      const std::int32_t lost = static_cast<std::int32_t>(3.14159 * xd * xd / 2 / 0.6931) + 8;
      const std::int32_t bits =
          bigFloatCompareAbs(x, BigFloat(10)) <= 0 ? std::min(32 * p - 8, 64 * p - lost) : 32 * (p - 1) - 4 - t;
      if (okS) {
        EXPECT_TRUE(relativelyClose(s, es, bits)) << "P=" << p << " S(" << c.x << ")";
      }
      if (okC) {
        EXPECT_TRUE(relativelyClose(cc, ec, bits)) << "P=" << p << " C(" << c.x << ")";
      }
      if (bigFloatCompareAbs(x, BigFloat(10)) <= 0) {
        // Full precision while 32(P - 2) bits survive the series' cancellation.
        const bool full = 64.0 * p - 3.14159265358979 * xd * xd / (2 * 0.693147180559945) >= 32.0 * (p - 2);
        EXPECT_EQ(okS, full) << "P=" << p << " " << c.x;
        EXPECT_EQ(okC, full) << "P=" << p << " " << c.x;
      } else if (p <= 6) {
        EXPECT_TRUE(okS && okC) << "P=" << p << " " << c.x;
      }
    }
  }
}

}  // namespace

// Below |x| = 2^-(2^29 - 16m - 64) the series' terms would leave the exponent range: the
// leading terms C = x and S = pi x^3 / 6 stand in. Where S itself lies below the range,
// S gives 0 and false. mpmath: pi 10^-600000000 / 6, and S(2^-100), still from the series.
TEST_F(FresnelTest, TinyArgumentsTakeTheLeadingTerms) {
  const BigFloat tiny = num("1e-200000000");
  BigFloat s, c;
  EXPECT_TRUE(fresnelS(s, tiny));
  EXPECT_TRUE(relativelyClose(s, num("5.23598775598298873077107230546583814032861566562517636829157e-600000001"), 180));
  EXPECT_TRUE(fresnelC(c, tiny));
  EXPECT_EQ(bigFloatCompare(c, tiny), 0);
  const BigFloat tinier = num("1e-400000000");
  EXPECT_FALSE(fresnelSineRepresentable(tinier));
  EXPECT_TRUE(fresnelSineRepresentable(tiny));
  EXPECT_FALSE(fresnelS(s, tinier));
  EXPECT_TRUE(bigFloatIsZero(s));
  EXPECT_TRUE(fresnelC(c, tinier));
  EXPECT_EQ(bigFloatCompare(c, tinier), 0);
  EXPECT_TRUE(fresnelS(s, num("7.8886090522101180541172856528278622967320643510902300477027893066406250e-31")));
  EXPECT_TRUE(relativelyClose(
      s, num("2.5703953277274997216037396610929839397203470721174693396513963520803248782046591e-91"), 180));
}

// From 2^48 up the angle pi x^2 / 2 is reduced exactly before it is rounded, so that
// f cos t and g sin t keep their digits where x^2 has more bits than the working
// precision (14 limbs here). mpmath: S(2^224 + 1) and C(2^130 + 7).
TEST_F(FresnelTest, LargeArgumentsReduceTheAngleExactly) {
  setWorkingLimbs(14);
  BigFloat s, c;
  EXPECT_TRUE(fresnelS(s, num("26959946667150639794667015087019630673637144422540572481103610249217")));
  EXPECT_TRUE(
      relativelyClose(s,
                      num("0.4999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                          "99999999999999999999999999999999999999999998775289629614"),
                      32 * 12));
  EXPECT_TRUE(fresnelC(c, num("1361129467683753853853498429727072845831")));
  EXPECT_TRUE(
      relativelyClose(c,
                      num("0.5000000000000000000000000000000000000002338571706374570244045205820726214929570156690"
                          "06185040979486809021665509249265414472203085388390025559593258895"),
                      32 * 12));
}
