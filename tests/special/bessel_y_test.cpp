// Bessel Y of real order and the spherical y_n: reference values from mpmath at 4 and 6
// limbs (tests/special/data/bessel_yik_reference.inc, each with the absolute error bound
// its generator derives), the sign of negative integer orders bit for bit, the
// half-integer orders from a single J, the guard limbs of the reflection formula, the
// flags of J passed on, the refused inputs and results that alias an argument.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "tests/special/bessel_test_support.h"
#include "special/bessel_j.h"
#include "special/bessel_y.h"
#include "bigfloat/sqrt.h"

namespace {

using namespace tessan_test;

using besseltest::absoluteError;
using besseltest::Reference;

const Reference kReferences[] = {
#include "data/bessel_yik_reference.inc"
};

class BesselYTest : public besseltest::BesselTestBase {};

TEST_F(BesselYTest, MatchesReferenceValues) {
  std::int32_t checked = 0;
  for (const Reference& r : kReferences) {
    if (r.kind != 'Y') continue;
    workingLimbs = r.limbs;
    const BigFloat nu = num(r.nu), x = num(r.x);
    BigFloat got;
    besselY(got, nu, x);
    EXPECT_EQ(workingLimbs, r.limbs);
    const double err = absoluteError(got, num(r.value), r.limbs);
    EXPECT_LE(err, r.bound) << "P=" << r.limbs << " nu=" << r.nu << " x=" << r.x << " got " << hex(got);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// The logarithmic series for integer orders, n = 0 included (F empty, the first term
// of the series zero), against values from mpmath.
TEST_F(BesselYTest, IntegerOrderValues) {
  struct Case {
    std::int32_t n;
    const char* x;
    const char* value;
  } cases[] = {
      {0, "1", "0.08825696421567695798292676602351516282781752309067554671104384761199979"},
      {3, "2.5", "-0.7560554967536709968379029772292979698267975972178282069229651272633268"},
      {-3, "2.5", "0.7560554967536709968379029772292979698267975972178282069229651272633268"},
  };
  for (std::int32_t limbs : {4, 7}) {
    for (const Case& c : cases) {
      workingLimbs = limbs;
      BigFloat got;
      EXPECT_TRUE(besselY(got, BigFloat(c.n), num(c.x)));
      EXPECT_EQ(workingLimbs, limbs);
      const double ulp = std::ldexp(1.0, -(32 * limbs - 36));
      EXPECT_LE(absoluteError(got, num(c.value), limbs), ulp) << c.n << " " << c.x << " " << hex(got);
    }
  }
}

// Y_-n(x) = (-1)^n Y_n(x) bit for bit, with equal flags.
TEST_F(BesselYTest, NegativeIntegerOrders) {
  const std::int32_t orders[] = {1, 2, 5, 12};
  const char* args[] = {"0.75", "9.5", "40", "45"};
  workingLimbs = 5;
  for (std::int32_t n : orders) {
    for (const char* a : args) {
      const BigFloat x = num(a);
      BigFloat pos, neg;
      const bool fp = besselY(pos, BigFloat(n), x);
      const bool fn = besselY(neg, BigFloat(-n), x);
      EXPECT_EQ(fp, fn);
      const BigFloat expected = (n % 2 != 0) ? -pos : pos;
      EXPECT_TRUE(sameBits(neg, expected)) << n << " " << a << " " << hex(neg) << " " << hex(pos);
      EXPECT_FALSE(bigFloatIsZero(pos));
    }
  }
}

// A half-integer order takes a single J at m + 1 limbs (f = 1/2, extra = 1):
// Y_(k+1/2) = (-1)^(k+1) J_-(k+1/2), Y_-(k+1/2) = (-1)^k J_(k+1/2).
TEST_F(BesselYTest, HalfIntegerOrdersFromOneJ) {
  struct Case {
    const char* nu;
    const char* jOrder;
    bool negate;
  } cases[] = {{"0.5", "-0.5", true}, {"-0.5", "0.5", false}, {"1.5", "-1.5", false},
               {"-1.5", "1.5", true}, {"2.5", "-2.5", true},  {"-4.5", "4.5", false}};
  const char* args[] = {"0.25", "7", "50"};
  const std::int32_t m = 5;
  for (const Case& c : cases) {
    for (const char* a : args) {
      workingLimbs = m;
      const BigFloat x = num(a);
      BigFloat y;
      const bool fy = besselY(y, num(c.nu), x);
      EXPECT_EQ(workingLimbs, m);
      workingLimbs = m + 1;
      BigFloat j;
      const bool fj = besselJ(j, num(c.jOrder), x);
      workingLimbs = m;
      EXPECT_EQ(fy, fj);
      EXPECT_TRUE(sameBits(y, c.negate ? -j : j)) << c.nu << " " << a << " " << hex(y) << " " << hex(j);
    }
  }
  // Y_1/2(x) = -sqrt(2/(pi x)) cos x
  workingLimbs = 6;
  const BigFloat x = num("3.75");
  BigFloat y;
  EXPECT_TRUE(besselY(y, num("0.5"), x));
  const BigFloat exact = -(bigFloatSqrtValue(2.0 / (bigFloatPiValue() * x)) * bigFloatCosValue(x));
  EXPECT_LE(absoluteError(y, exact, 6), std::ldexp(1.0, -(32 * 6 - 36)));
}

// The reflection formula runs at m + 1 + floor(extra / 32): nu = 2 + 2^-40 at m + 2,
// nu = -2.3 (f = -0.3, f' = 1.3) at m + 1; the same steps at that precision give the
// same bits.
TEST_F(BesselYTest, ReflectionGuardLimbs) {
  struct Case {
    const char* nu;
    std::int32_t extraLimbs;
  } cases[] = {{"2.0000000000009094947017729282379150390625", 2}, {"-2.3", 1}, {"0.25", 1}};
  const char* args[] = {"1.5", "30", "60"};
  const std::int32_t m = 4;
  for (const Case& c : cases) {
    for (const char* a : args) {
      workingLimbs = m;
      const BigFloat nu = num(c.nu), x = num(a);
      BigFloat y;
      const bool fy = besselYNonIntegerOrder(y, nu, x);
      EXPECT_EQ(workingLimbs, m);
      workingLimbs = m + c.extraLimbs;
      BigFloat b, cj;
      const bool f1 = besselJ(b, nu, x);
      const bool f2 = besselJ(cj, -nu, x);
      const BigFloat s = nu * bigFloatPiValue();
      const BigFloat expected = ((b * bigFloatCosValue(s)) - cj) / bigFloatSinValue(s);
      workingLimbs = m;
      EXPECT_EQ(fy, f1 && f2);
      EXPECT_TRUE(sameBits(y, expected)) << c.nu << " " << a << " " << hex(y) << " " << hex(expected);
    }
  }
}

// Between 40 and the high 60s at 6 limbs the asymptotic series of J stop with false;
// Y passes the flag on for integer, non-integer and half-integer orders.
TEST_F(BesselYTest, FlagsOfJPassedOn) {
  workingLimbs = 6;
  const char* orders[] = {"0", "1", "0.25", "-2.3", "3.75"};
  for (const char* o : orders) {
    BigFloat y;
    EXPECT_FALSE(besselY(y, num(o), num("45"))) << o;
    EXPECT_FALSE(bigFloatIsZero(y));
    EXPECT_TRUE(besselY(y, num(o), num("20"))) << o;
    EXPECT_TRUE(besselY(y, num(o), num("90"))) << o;
  }
  // Half-integer orders: the series of J_+-1/2 end at a zero term, so true.
  BigFloat y;
  EXPECT_TRUE(besselY(y, num("0.5"), num("45")));
}

// x = 0 with an integer order: false, 0 written by besselY, nothing by
// besselYIntegerOrder; x < 0 is refused likewise (Y is not real there); an exact int
// is refused by besselYNonIntegerOrder; x = 0 with a non-integer order gives 0, true.
TEST_F(BesselYTest, RefusedInputs) {
  workingLimbs = 5;
  BigFloat r = num("7");
  EXPECT_FALSE(besselY(r, BigFloat(2), BigFloat(0)));
  EXPECT_TRUE(bigFloatIsZero(r));
  r = num("7");
  EXPECT_FALSE(besselY(r, BigFloat(-1), num("-3")));
  EXPECT_TRUE(bigFloatIsZero(r));
  r = num("7");
  EXPECT_FALSE(besselYIntegerOrder(r, 0, BigFloat(0)));
  EXPECT_FALSE(besselYIntegerOrder(r, 3, num("-2.5")));
  EXPECT_TRUE(r == 7.0);
  EXPECT_FALSE(besselYNonIntegerOrder(r, BigFloat(4), num("2")));
  EXPECT_FALSE(besselYNonIntegerOrder(r, num("0.5"), num("-2")));
  EXPECT_TRUE(r == 7.0);
  EXPECT_TRUE(besselY(r, num("1.25"), BigFloat(0)));
  EXPECT_TRUE(bigFloatIsZero(r));
  r = num("7");
  EXPECT_FALSE(sphericalBesselY(r, BigFloat(1), BigFloat(0)));
  EXPECT_FALSE(sphericalBesselY(r, BigFloat(0), num("-1")));
  EXPECT_TRUE(r == 7.0);
  EXPECT_EQ(workingLimbs, 5);
}

// The logarithmic series ends at besselLogSeriesTermLimit terms with false instead
// of running for ever; at huge arguments Y_n no longer takes it and is true.
TEST_F(BesselYTest, LogarithmicSeriesTermLimit) {
  workingLimbs = 4;
  EXPECT_EQ(besselLogSeriesTermLimit(num("100"), 5), 3 * 100 + 32 * 5 + 256);
  EXPECT_EQ(besselLogSeriesTermLimit(BigFloat(0), 5), 32 * 5 + 256);
  EXPECT_EQ(besselLogSeriesTermLimit(num("1e300"), 5), 1048576);
  EXPECT_LT(besselLogSeriesTermLimit(num("4.5"), 5), 32 * 5 + 256 + 14);
  BigFloat y;
  EXPECT_TRUE(besselY(y, BigFloat(0), num("1e9")));
  EXPECT_FALSE(bigFloatIsZero(y));
  EXPECT_EQ(workingLimbs, 4);
}

TEST_F(BesselYTest, ResultMayBeAnOperand) {
  workingLimbs = 5;
  const char* orders[] = {"3", "-2", "0.75", "2.5"};
  for (const char* o : orders) {
    BigFloat expected;
    besselY(expected, num(o), num("6.5"));
    BigFloat nu = num(o), x = num("6.5");
    besselY(nu, nu, x);
    EXPECT_TRUE(sameBits(nu, expected)) << o;
    nu = num(o);
    besselY(x, nu, x);
    EXPECT_TRUE(sameBits(x, expected)) << o;
  }
  BigFloat expected;
  besselYIntegerOrder(expected, 2, num("6.5"));
  BigFloat x = num("6.5");
  besselYIntegerOrder(x, 2, x);
  EXPECT_TRUE(sameBits(x, expected));
  sphericalBesselY(expected, BigFloat(2), num("3.5"));
  BigFloat n = BigFloat(2);
  x = num("3.5");
  sphericalBesselY(n, n, x);
  EXPECT_TRUE(sameBits(n, expected));
  n = BigFloat(2);
  sphericalBesselY(x, n, x);
  EXPECT_TRUE(sameBits(x, expected));
}

// y_0(x) = -cos x / x, y_1(x) = -cos x / x^2 - sin x / x.
TEST_F(BesselYTest, Spherical) {
  workingLimbs = 6;
  for (const char* a : {"0.5", "4.25", "47.5"}) {
    const BigFloat x = num(a);
    BigFloat y0, y1;
    sphericalBesselY(y0, BigFloat(0), x);
    sphericalBesselY(y1, BigFloat(1), x);
    const BigFloat c = bigFloatCosValue(x), s = bigFloatSinValue(x);
    const BigFloat e0 = -(c / x);
    const BigFloat e1 = -(c / (x * x)) - (s / x);
    const double tol = std::ldexp(1.0, -(32 * 6 - 48));
    EXPECT_LE(absoluteError(y0, e0, 6), tol) << a;
    EXPECT_LE(absoluteError(y1, e1, 6), tol) << a;
  }
}

}  // namespace
