// Complex Gamma: values against mpmath.gamma (generated table) at three output-digit
// settings, covering the right half-plane, the imaginary axis and the reflection
// path; the real axis through the real Gamma function (exact factorials, poles);
// the Spouge parameter's dependence on the output digits alone; the sum's precision;
// and the destination equal to the argument.
#include "complex/complex_gamma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "complex/complex_functions.h"
#include "bigfloat/sqrt.h"
#include "tests/support/complex_support.h"

namespace {

using namespace tessan_test;

struct GammaCase {
  std::int32_t digits;
  const char* re;
  const char* im;
  const char* gammaRe;
  const char* gammaIm;
};

const GammaCase kReference[] = {
#include "data/complex_gamma_reference.inc"
};

using ComplexGammaTest = ComplexFixture;

TEST_F(ComplexGammaTest, MatchesReference) {
  for (const GammaCase& c : kReference) {
    setOutputDigits(c.digits);
    setWorkingLimbs(c.digits / 8 + 4);
    const Complex z(c.re, c.im);
    const Complex expect(c.gammaRe, c.gammaIm);
    const Complex g = complexGammaValue(z);
    const BigFloat error = complexAbs(g - expect);
    const BigFloat bound = complexAbs(expect) * std::pow(10.0, -(c.digits - 2));
    EXPECT_LE(error, bound) << "D=" << c.digits << " z=(" << c.re << ", " << c.im << ") got " << g << " error "
                            << error;
    EXPECT_EQ(getWorkingLimbs(), c.digits / 8 + 4);
  }
}

TEST_F(ComplexGammaTest, RealAxisTakesRealGamma) {
  const Complex five(BigFloat(5), BigFloat());
  Complex g;
  complexGamma(g, five);
  EXPECT_TRUE(exactlyEqual(g, Complex(BigFloat(24), BigFloat())));
  EXPECT_TRUE(bigFloatIsZero(g.im));

  const std::int32_t poles[] = {0, -1, -3, -20};
  for (std::int32_t p : poles) {
    g = Complex(BigFloat(7), BigFloat(7));
    complexGamma(g, Complex(BigFloat(p), BigFloat()));
    EXPECT_TRUE(!g) << p;
  }

  // Gamma(0.5) = sqrt(pi), from the real function.
  setOutputDigits(30);
  complexGamma(g, Complex(BigFloat("0.5"), BigFloat()));
  const BigFloat sqrtPi = bigFloatSqrtValue(bigFloatPiValue());
  EXPECT_LT(bigFloatAbs(g.re - sqrtPi), BigFloat(1e-50));
  EXPECT_TRUE(bigFloatIsZero(g.im));
}

TEST_F(ComplexGammaTest, OneDigitLeavesTheConstantAlone) {
  // D = 1 gives a = 1: the only term, sqrt(a - 1) / ..., is 0.
  setOutputDigits(1);
  setWorkingLimbs(7);
  const Complex w(BigFloat("2.5"), BigFloat("1.5"));
  const Complex s = spougeSumValue(w, 1);
  {
    PrecisionGuard guard(9);
    const BigFloat c0 = bigFloatSqrtValue(2.0 * bigFloatPiValue());
    EXPECT_EQ(bigFloatCompare(s.re, c0), 0);
  }
  EXPECT_TRUE(bigFloatIsZero(s.im));
  EXPECT_EQ(getWorkingLimbs(), 7);
}

TEST_F(ComplexGammaTest, SumRunsAtSevenFifthsOfThePrecision) {
  setWorkingLimbs(7);
  const Complex w(BigFloat("0.75"), BigFloat("3"));
  const Complex s = spougeSumValue(w, 19);
  EXPECT_GT(bigIntLength(s.re.mantissa), 7u);
  EXPECT_LE(bigIntLength(s.re.mantissa), 9u);
  EXPECT_EQ(getWorkingLimbs(), 7);

  // Gamma keeps the one limb it added.
  setWorkingLimbs(6);
  Complex g;
  spougeGamma(g, Complex(BigFloat("1.5"), BigFloat("2")));
  EXPECT_LE(bigIntLength(g.re.mantissa), 7u);
  EXPECT_EQ(getWorkingLimbs(), 6);
}

TEST_F(ComplexGammaTest, ParameterFollowsOutputDigitsOnly) {
  const Complex z(BigFloat("1.5"), BigFloat("2"));
  setWorkingLimbs(10);
  setOutputDigits(16);
  const Complex g16 = complexGammaValue(z);
  setOutputDigits(20);
  const Complex g20 = complexGammaValue(z);
  EXPECT_FALSE(exactlyEqual(g16, g20));
  EXPECT_LT(complexAbs(g16 - g20), complexAbs(g20) * 1e-14);

  // Same digits, more limbs: a stays 19, so both evaluate the same approximation
  // (good to some 17 digits) and differ only by rounding, far below its error.
  setOutputDigits(16);
  setWorkingLimbs(6);
  const Complex g6 = complexGammaValue(z);
  setWorkingLimbs(12);
  const Complex g12 = complexGammaValue(z);
  EXPECT_LT(complexAbs(g6 - g12), complexAbs(g12) * 1e-40);
}

TEST_F(ComplexGammaTest, DestinationMayBeTheArgument) {
  const Complex paths[] = {Complex(BigFloat("2.5"), BigFloat("-1")), Complex(BigFloat("-1.5"), BigFloat("0.5")),
                           Complex(BigFloat(4), BigFloat())};
  for (const Complex& z : paths) {
    const Complex expect = complexGammaValue(z);
    Complex x(z);
    complexGamma(x, x);
    EXPECT_TRUE(exactlyEqual(x, expect)) << z;
  }
}

}  // namespace
