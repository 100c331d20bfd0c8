// Bessel J of real order, its power series, the asymptotic series of the Bessel family
// and the spherical j_n: reference values from mpmath at 4, 6 and 16 limbs
// (tests/special/data/bessel_j_reference.inc, each with the absolute error bound its
// generator derives), the symmetries of integer orders bit for bit in every branch,
// the branch switch at |x| = 40, the growth flags and the edges at x = 0 and x < 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "special/bessel_j.h"
#include "bigfloat/sqrt.h"
#include "tests/special/bessel_test_support.h"

namespace {

using namespace tessan_test;
using besseltest::absoluteError;

struct Reference {
  std::int32_t limbs;
  const char* nu;
  const char* x;
  const char* value;
  double bound;  // on the absolute error
};

const Reference kReferences[] = {
#include "data/bessel_j_reference.inc"
};

class BesselJTest : public besseltest::BesselTestBase {};

TEST_F(BesselJTest, MatchesReferenceValues) {
  for (const Reference& r : kReferences) {
    workingLimbs = r.limbs;
    const BigFloat nu = num(r.nu), x = num(r.x);
    BigFloat got;
    besselJ(got, nu, x);
    EXPECT_EQ(workingLimbs, r.limbs);
    const double err = absoluteError(got, r.value, r.limbs);
    EXPECT_LE(err, r.bound) << "P=" << r.limbs << " nu=" << r.nu << " x=" << r.x << " got " << hex(got);
  }
}

TEST_F(BesselJTest, ValueAtZero) {
  workingLimbs = 6;
  const char* orders[] = {"1", "-1.5", "2.25", "-3", "0.5"};
  BigFloat r = num("7");
  EXPECT_TRUE(besselJ(r, num("0"), num("0")));
  EXPECT_TRUE(r == 1.0);
  for (const char* o : orders) {
    r = num("7");
    EXPECT_TRUE(besselJ(r, num(o), num("0"))) << o;
    EXPECT_TRUE(bigFloatIsZero(r)) << o << " " << hex(r);
  }
}

// J_-n(x) = (-1)^n J_n(x) exactly, through the series below 40, P and Q for n in
// {0, 1}, the upward recurrence and the series at m + 3 for n > x >= 40; and
// J_n(-x) = (-1)^n J_n(x).
TEST_F(BesselJTest, IntegerOrderSymmetries) {
  struct Case {
    std::int32_t n;
    const char* x;
  } cases[] = {{0, "10"}, {3, "10"}, {4, "39.875"}, {1, "40"}, {0, "55"}, {2, "50"}, {7, "50"}, {60, "50"}, {41, "40"}};
  for (std::int32_t limbs : {4, 7}) {
    workingLimbs = limbs;
    for (const Case& c : cases) {
      const BigFloat x = num(c.x);
      BigFloat pos, neg, negx;
      const bool fp = besselJ(pos, BigFloat(c.n), x);
      const bool fn = besselJ(neg, BigFloat(-c.n), x);
      const bool fx = besselJ(negx, BigFloat(c.n), -x);
      EXPECT_EQ(fp, fn);
      EXPECT_EQ(fp, fx);
      const BigFloat expected = (c.n % 2 != 0) ? -pos : pos;
      EXPECT_TRUE(sameBits(neg, expected)) << "n=" << c.n << " x=" << c.x << " " << hex(neg) << " " << hex(pos);
      EXPECT_TRUE(sameBits(negx, expected)) << "n=" << c.n << " x=" << c.x << " " << hex(negx);
      EXPECT_FALSE(bigFloatIsZero(pos));
    }
  }
}

// Below |x| = 40 the power series at g; from 40 on P and Q at m (orders 0 and 1), and
// the series at m + 3 for orders above |x|.
TEST_F(BesselJTest, BranchSwitchAtForty) {
  workingLimbs = 6;
  const std::int32_t g = besselGuardLimbs(6);
  EXPECT_EQ(g, 7);
  BigFloat got, expected;
  const char* below[] = {"39.99999999", "39.875", "0.5"};
  for (const char* xs : below) {
    const BigFloat x = num(xs);
    EXPECT_TRUE(besselJ(got, num("1.25"), x));
    {
      PrecisionGuard at(g);
      besselJSeries(expected, num("1.25"), x);
    }
    EXPECT_TRUE(sameBits(got, expected)) << xs << " " << hex(got) << " " << hex(expected);
  }
  for (const char* nu : {"0", "1", "1.75"}) {
    const bool flag = besselJ(got, num(nu), num("40"));
    EXPECT_EQ(besselJLargeArgument(expected, num(nu), num("40")), flag);
    EXPECT_TRUE(sameBits(got, expected)) << nu << " " << hex(got) << " " << hex(expected);
  }
  EXPECT_TRUE(besselJ(got, num("60"), num("50")));
  {
    PrecisionGuard at(9);
    besselJSeries(expected, num("60"), num("50"));
  }
  EXPECT_TRUE(sameBits(got, expected)) << hex(got) << " " << hex(expected);
  // order = x takes the recurrence, which for an integer order ends on P and Q values
  // of orders 0 and 1; the series at m + 3 gives other bits.
  BigFloat recur, series;
  besselJ(recur, num("40"), num("40"));
  {
    PrecisionGuard at(9);
    besselJSeries(series, num("40"), num("40"));
  }
  EXPECT_FALSE(sameBits(recur, series));
  EXPECT_LE(absoluteError(recur, "1.30780545285166722102978027874284129427183256791065e-1", 6),
            1e-34);  // P and Q cut near e^-80
}

// At 6 limbs and nu = 0 the smallest terms of P and Q, near e^(-2x), stay above the
// rounding level up to the high 60s: the value is written, the flag is false.
TEST_F(BesselJTest, GrowthFlags) {
  workingLimbs = 6;
  BigFloat r;
  struct Case {
    const char* nu;
    const char* x;
    bool flag;
  } cases[] = {{"0", "40", false},    {"0", "50", false},    {"0", "60", false},   {"0", "70", true},
               {"0", "80", true},     {"2.25", "50", false}, {"-2.5", "50", true}, {"0.5", "45", true},
               {"0", "39.875", true}, {"3", "45", false}};
  for (const Case& c : cases) {
    r = num("0");
    EXPECT_EQ(besselJ(r, num(c.nu), num(c.x)), c.flag) << c.nu << " " << c.x;
    EXPECT_FALSE(bigFloatIsZero(r));
  }
  // At 4 limbs the sums settle from a lower x on.
  workingLimbs = 4;
  EXPECT_TRUE(besselJ(r, num("0"), num("50")));
}

TEST_F(BesselJTest, HalfIntegerOrderSeriesEndAtZeroTerms) {
  workingLimbs = 6;
  const BigFloat half = num("0.5"), x = num("45");
  BigFloat p, q;
  EXPECT_TRUE(hankelP(p, half, x));
  EXPECT_TRUE(hankelQ(q, half, x));
  EXPECT_TRUE(p == 1.0);
  EXPECT_TRUE(bigFloatIsZero(q));
  // J_1/2(x) = sqrt(2/(pi x)) sin x
  for (const char* xs : {"40", "45", "97.5"}) {
    const BigFloat xv = num(xs);
    BigFloat j;
    EXPECT_TRUE(besselJ(j, half, xv));
    const BigFloat closed = bigFloatSqrtValue(2.0 / (bigFloatPiValue() * xv)) * bigFloatSinValue(xv);
    double err = 0;
    bigFloatToDouble(err, bigFloatAbs(j - closed));
    EXPECT_LE(err, 1e-47) << xs;
  }
  // The series of I and K: mu - 1 = 0 makes the second term zero.
  BigFloat s;
  EXPECT_TRUE(besselIAsymptoticSeries(s, half, x));
  EXPECT_TRUE(s == 1.0);
  EXPECT_TRUE(besselKAsymptoticSeries(s, num("-0.5"), x));
  EXPECT_TRUE(s == 1.0);
  // 1.5: the third term vanishes; the sums are 1 -+ (mu - 1)/(8x) = 1 -+ 1/x.
  EXPECT_TRUE(besselIAsymptoticSeries(s, num("1.5"), num("4")));
  EXPECT_TRUE(s == 0.75);
  EXPECT_TRUE(besselKAsymptoticSeries(s, num("1.5"), num("4")));
  EXPECT_TRUE(s == 1.25);
}

TEST_F(BesselJTest, AsymptoticSeriesReportGrowth) {
  workingLimbs = 6;
  BigFloat s;
  EXPECT_FALSE(besselIAsymptoticSeries(s, num("0"), num("5")));
  EXPECT_GT(s, 1.0);  // 1 + 1/40 + 9/3200 + ..., cut before the grown term
  EXPECT_LT(s, 1.03);
  EXPECT_FALSE(besselKAsymptoticSeries(s, num("0"), num("5")));
  EXPECT_LT(s, 1.0);
  EXPECT_GT(s, 0.97);
  EXPECT_FALSE(hankelP(s, num("0"), num("3")));
  EXPECT_FALSE(hankelQ(s, num("0"), num("3")));
  EXPECT_TRUE(besselKAsymptoticSeries(s, num("0"), num("300")));
}

TEST_F(BesselJTest, PowerSeriesOfI) {
  workingLimbs = 6;
  BigFloat r;
  besselISeries(r, num("0"), num("1"));
  EXPECT_LE(absoluteError(r, "1.266065877752008335598244625214717537607670311354962206808135331213575", 6), 1e-55);
  besselISeries(r, num("2.5"), num("3.25"));
  EXPECT_LE(absoluteError(r, "2.041068487297385032069475938045640060402105823997763675301448459190089", 6), 1e-55);
}

TEST_F(BesselJTest, ResultMayBeAnOperand) {
  workingLimbs = 5;
  const char* cases[][2] = {{"2.75", "12"}, {"-1.25", "44"}, {"5.5", "60"}, {"2", "0"}};
  for (const auto& c : cases) {
    BigFloat expected, nu = num(c[0]), x = num(c[1]);
    besselJ(expected, nu, x);
    besselJ(nu, nu, x);
    EXPECT_TRUE(sameBits(nu, expected)) << c[0] << " " << c[1];
    nu = num(c[0]);
    besselJ(x, nu, x);
    EXPECT_TRUE(sameBits(x, expected)) << c[0] << " " << c[1];
  }
  BigFloat expected, nu = num("1.5"), x = num("3");
  besselJSeries(expected, nu, x);
  besselJSeries(nu, nu, x);
  EXPECT_TRUE(sameBits(nu, expected)) << hex(nu) << " " << hex(expected);
  nu = num("1.5");
  besselISeries(expected, nu, x);
  besselISeries(x, nu, x);
  EXPECT_TRUE(sameBits(x, expected));
}

TEST_F(BesselJTest, NegativeArgument) {
  workingLimbs = 6;
  BigFloat r = num("3");
  EXPECT_FALSE(besselJ(r, num("0.5"), num("-2")));
  EXPECT_TRUE(r == 3.0);
  EXPECT_FALSE(besselJ(r, num("-2.5"), num("-50")));
  EXPECT_TRUE(r == 3.0);
}

TEST_F(BesselJTest, Spherical) {
  workingLimbs = 6;
  BigFloat r = num("5");
  EXPECT_FALSE(sphericalBesselJ(r, num("1"), num("-0.5")));
  EXPECT_TRUE(r == 5.0);
  EXPECT_TRUE(sphericalBesselJ(r, num("0"), num("0")));
  EXPECT_TRUE(r == 1.0);
  EXPECT_TRUE(sphericalBesselJ(r, num("2"), num("0")));
  EXPECT_TRUE(bigFloatIsZero(r));
  // j_0(x) = sin x / x, j_1(x) = sin x / x^2 - cos x / x
  for (const char* xs : {"3.5", "50"}) {
    const BigFloat x = num(xs);
    EXPECT_TRUE(sphericalBesselJ(r, num("0"), x));
    double err = 0;
    bigFloatToDouble(err, bigFloatAbs(r - bigFloatSinValue(x) / x));
    EXPECT_LE(err, 1e-47) << xs;
    EXPECT_TRUE(sphericalBesselJ(r, num("1"), x));
    const BigFloat j1 = bigFloatSinValue(x) / (x * x) - bigFloatCosValue(x) / x;
    bigFloatToDouble(err, bigFloatAbs(r - j1));
    EXPECT_LE(err, 1e-47) << xs;
  }
}

}  // namespace
