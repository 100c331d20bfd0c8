// Polynomial kernels: deflation by a known root, Horner values and derivatives on
// small integer data (exact), the iteration cap, and Laguerre's iteration: the zero
// constant term, the Newton step of degree 1, convergence to complex roots and the
// failure at the cap.
#include "complex/laguerre.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "bigfloat/operators.h"
#include "complex/complex_functions.h"
#include "tests/support/complex_support.h"

namespace {

using namespace tessan_test;

using LaguerreTest = ComplexFixture;

TEST_F(LaguerreTest, DeflateByKnownRoot) {
  // (x - 1)(x - 2)(x - 3) = x^3 - 6x^2 + 11x - 6.
  Complex a[4] = {ci(-6), ci(11), ci(-6), ci(1)};
  std::int32_t n = 3;
  polyDeflate(a, n, ci(1));
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(exactlyEqual(a[0], ci(6)));
  EXPECT_TRUE(exactlyEqual(a[1], ci(-5)));
  EXPECT_TRUE(exactlyEqual(a[2], ci(1)));
  EXPECT_TRUE(bigFloatIsZero(a[3].re) && bigFloatIsZero(a[3].im));

  // By a complex root of x^2 + 1: the quotient of x^2 + 1 by (x - i) is x + i.
  Complex b[3] = {ci(1), ci(0), ci(1)};
  n = 2;
  polyDeflate(b, n, ci(0, 1));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(exactlyEqual(b[0], ci(0, 1)));
  EXPECT_TRUE(exactlyEqual(b[1], ci(1)));

  // The root may be a coefficient of the array itself.
  Complex c[3] = {ci(-2), ci(1), ci(1)};  // (x + 2)(x - 1), root c[1] = 1
  n = 2;
  polyDeflate(c, n, c[1]);
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(exactlyEqual(c[0], ci(2)));
  EXPECT_TRUE(exactlyEqual(c[1], ci(1)));

  // Degree 0 is left alone.
  Complex d[1] = {ci(7)};
  n = 0;
  polyDeflate(d, n, ci(3));
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(exactlyEqual(d[0], ci(7)));
}

TEST_F(LaguerreTest, HornerValuesAndDerivatives) {
  // P = x^3 - 6x^2 + 11x - 6 at x = 2 + i: P = -2i, P' = -4, P'' = 6i
  // (P' = 3x^2 - 12x + 11, P'' = 6x - 12).
  const Complex a[4] = {ci(-6), ci(11), ci(-6), ci(1)};
  const Complex x = ci(2, 1);
  Complex p;
  Complex d;
  Complex e;
  polyEval(p, a, 3, x);
  EXPECT_TRUE(exactlyEqual(p, ci(0, -2)));
  p = Complex();
  polyEvalWithDerivatives(p, d, e, a, 3, x);
  EXPECT_TRUE(exactlyEqual(p, ci(0, -2)));
  EXPECT_TRUE(exactlyEqual(d, ci(-4)));
  EXPECT_TRUE(exactlyEqual(e, ci(0, 6)));

  // Degree 0: the constant, derivatives zero.
  polyEvalWithDerivatives(p, d, e, a, 0, x);
  EXPECT_TRUE(exactlyEqual(p, ci(-6)));
  EXPECT_TRUE(!d && !e);
}

TEST_F(LaguerreTest, IterationCap) {
  const struct {
    std::int32_t n;
    std::int64_t cap;
  } cases[] = {{1, 405}, {2, 412}, {3, 419}, {40, 1400}, {2147483647, 2305843017803628939LL}};
  for (const auto& c : cases) EXPECT_EQ(laguerreIterationCap(c.n), c.cap) << c.n;
}

TEST_F(LaguerreTest, ZeroConstantTermGivesZeroAtOnce) {
  const Complex a[3] = {ci(0), ci(5), ci(1)};
  Complex x = ci(3, 4);
  EXPECT_TRUE(laguerreRoot(a, 2, x, BigFloat(1)));
  EXPECT_TRUE(!x);
}

TEST_F(LaguerreTest, DegreeOneIsNewton) {
  // 2x - 3 from 0: one step lands on 1.5 exactly; the next pass finds P = 0.
  const Complex a[2] = {ci(-3), ci(2)};
  Complex x;
  EXPECT_TRUE(laguerreRoot(a, 1, x, BigFloat(1)));
  EXPECT_TRUE(exactlyEqual(x, Complex(BigFloat(3) / BigFloat(2), BigFloat())));
}

TEST_F(LaguerreTest, NonPositiveDegreeRefused) {
  const Complex a[1] = {ci(1)};
  Complex x = ci(1, 1);
  EXPECT_FALSE(laguerreRoot(a, 0, x, BigFloat(1)));
  EXPECT_FALSE(laguerreRoot(a, -3, x, BigFloat(1)));
  EXPECT_TRUE(exactlyEqual(x, ci(1, 1)));
}

TEST_F(LaguerreTest, ConvergesToRootsWithEveryFactor) {
  // x^2 + 1 from the solver's start point, and (x - 1)^2 (x + 2) with a double root.
  const Complex q[3] = {ci(1), ci(0), ci(1)};
  const Complex c[4] = {ci(2), ci(-3), ci(0), ci(1)};
  const double factors[] = {1.0, 1.5, 2.0};
  for (double fac : factors) {
    Complex x(0.271828, 0.031416);
    ASSERT_TRUE(laguerreRoot(q, 2, x, BigFloat(fac))) << fac;
    Complex p;
    polyEval(p, q, 2, x);
    EXPECT_LT(complexAbs(p), BigFloat(1e-45)) << fac;
    EXPECT_LT(bigFloatAbs(bigFloatAbs(x.im) - BigFloat(1)), BigFloat(1e-45)) << fac;

    Complex y(0.271828, 0.031416);
    ASSERT_TRUE(laguerreRoot(c, 3, y, BigFloat(fac))) << fac;
    polyEval(p, c, 3, y);
    EXPECT_LT(complexAbs(p), BigFloat(1e-45)) << fac;
  }
}

TEST_F(LaguerreTest, FailsAtTheCapWithLastIterate) {
  // Factor 0 turns the step into Newton's; on x^2 + 1 from a real start Newton's
  // iterates stay on the real axis and never settle, so the cap ends the iteration.
  const Complex q[3] = {ci(1), ci(0), ci(1)};
  Complex x(0.5, 0.0);
  EXPECT_FALSE(laguerreRoot(q, 2, x, BigFloat()));
  EXPECT_TRUE(bigFloatIsZero(x.im));
  EXPECT_FALSE(bigFloatIsZero(x.re));
}

}  // namespace

TEST_F(LaguerreTest, NoStepAtAFlatPointIsNoRoot) {
  // x^3 + 1 from 0: P' = P'' = 0 there, so the step is empty; 0 is no root.
  Complex a[4];
  a[0] = Complex(1.0);
  a[3] = Complex(1.0);
  Complex x;
  EXPECT_FALSE(laguerreRoot(a, 3, x, BigFloat(1.0)));
}
