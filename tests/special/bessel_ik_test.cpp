// Bessel I and K of real order: reference values from mpmath at 4 and 6 limbs
// (tests/special/data/bessel_yik_reference.inc, each with the absolute error bound its
// generator derives), the switch points of I (|x| = 16m + 5|nu|) and K (16m + 5) bit for
// bit, the half orders in closed form, the symmetries in the order, the upward
// recurrence of K, the flags, the refused inputs and results that alias an argument.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "tests/special/bessel_test_support.h"
#include "special/bessel_ik.h"
#include "special/bessel_j.h"
#include "bigfloat/sqrt.h"

namespace {

using namespace tessan_test;

using besseltest::absoluteError;
using besseltest::Reference;

const Reference kReferences[] = {
#include "data/bessel_yik_reference.inc"
};

class BesselIKTest : public besseltest::BesselTestBase {};

TEST_F(BesselIKTest, MatchesReferenceValues) {
  std::int32_t checked = 0;
  for (const Reference& r : kReferences) {
    if (r.kind != 'I' && r.kind != 'K') continue;
    workingLimbs = r.limbs;
    const BigFloat nu = num(r.nu), x = num(r.x);
    BigFloat got;
    if (r.kind == 'I') {
      besselI(got, nu, x);
    } else {
      besselK(got, nu, x);
    }
    EXPECT_EQ(workingLimbs, r.limbs);
    const double err = absoluteError(got, num(r.value), r.limbs);
    EXPECT_LE(err, r.bound) << r.kind << " P=" << r.limbs << " nu=" << r.nu << " x=" << r.x << " got " << hex(got);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(BesselIKTest, IAtZero) {
  workingLimbs = 5;
  BigFloat r = num("7");
  EXPECT_TRUE(besselI(r, BigFloat(0), BigFloat(0)));
  EXPECT_TRUE(r == 1.0);
  for (const char* o : {"1", "2.5", "0.25", "3"}) {
    r = num("7");
    EXPECT_TRUE(besselI(r, num(o), BigFloat(0))) << o;
    EXPECT_TRUE(bigFloatIsZero(r)) << o;
  }
}

// |x| = T = 16m + 5|nu| takes the power series at g, just above it the asymptotic form
// at g; at 6 limbs T is 96 + 5|nu|.
TEST_F(BesselIKTest, ISwitchPoint) {
  const std::int32_t m = 6, g = besselGuardLimbs(m);
  struct Case {
    const char* nu;
    const char* atT;
    const char* aboveT;
  } cases[] = {{"0", "96", "96.0000001"}, {"2.5", "108.5", "108.625"}, {"-0.75", "99.75", "100"}};
  for (const Case& c : cases) {
    workingLimbs = m;
    const BigFloat nu = num(c.nu), xs = num(c.atT), xa = num(c.aboveT);
    BigFloat series, asym;
    EXPECT_TRUE(besselI(series, nu, xs));
    const bool fa = besselI(asym, nu, xa);
    EXPECT_EQ(workingLimbs, m);
    workingLimbs = g;
    BigFloat es, ea;
    besselISeries(es, nu, xs);
    const bool fe = besselIAsymptotic(ea, nu, xa);
    workingLimbs = m;
    EXPECT_EQ(fa, fe);
    EXPECT_TRUE(sameBits(series, es)) << c.nu << " " << hex(series) << " " << hex(es);
    EXPECT_TRUE(sameBits(asym, ea)) << c.nu << " " << hex(asym) << " " << hex(ea);
  }
}

// I_1/2(x) beyond T is e^x / sqrt(2 pi x) exactly as formed (the asymptotic series stops
// at its zero second term, true); K_1/2(x) = sqrt(pi/(2x)) e^-x below and above
// 16m + 5 (69 at 4 limbs).
TEST_F(BesselIKTest, HalfOrdersInClosedForm) {
  const std::int32_t m = 4, g = besselGuardLimbs(m);
  workingLimbs = m;
  const BigFloat x = num("90.5");
  BigFloat i;
  EXPECT_TRUE(besselI(i, num("0.5"), x));
  workingLimbs = g;
  const BigFloat e = bigFloatExpValue(x) / bigFloatSqrtValue((2.0 * x) * bigFloatPiValue());
  workingLimbs = m;
  EXPECT_TRUE(sameBits(i, e)) << hex(i) << " " << hex(e);
  for (const char* a : {"0.75", "12", "68.5", "69", "69.5", "120"}) {
    workingLimbs = m;
    const BigFloat xa = num(a);
    BigFloat k, kneg;
    EXPECT_TRUE(besselK(k, num("0.5"), xa)) << a;
    EXPECT_TRUE(besselK(kneg, num("-0.5"), xa)) << a;
    EXPECT_TRUE(sameBits(k, kneg)) << a;
    const BigFloat exact = bigFloatSqrtValue(bigFloatPiValue() / (2.0 * xa)) * bigFloatExpValue(-xa);
    EXPECT_LE(absoluteError(k, exact, m),
              std::ldexp(bigFloatToInt(bigFloatFloorValue(xa)) + 1.0, -(32 * m - 40)) * std::exp(-std::stod(a)))
        << a << " " << hex(k);
  }
}

// I_-n = I_n and K_-nu = K_nu bit for bit; I_n(-x) = (-1)^n I_n(x).
TEST_F(BesselIKTest, SymmetriesInTheOrder) {
  workingLimbs = 5;
  for (const char* a : {"0.5", "20", "120"}) {
    const BigFloat x = num(a);
    for (std::int32_t n : {1, 2, 5}) {
      BigFloat pos, neg, negx;
      const bool fp = besselI(pos, BigFloat(n), x);
      EXPECT_EQ(besselI(neg, BigFloat(-n), x), fp);
      EXPECT_EQ(besselI(negx, BigFloat(n), -x), fp);
      EXPECT_TRUE(sameBits(neg, pos)) << n << " " << a;
      EXPECT_TRUE(sameBits(negx, (n % 2 != 0) ? -pos : pos)) << n << " " << a;
      EXPECT_FALSE(bigFloatIsZero(pos));
    }
    for (const char* o : {"2", "1.25", "3.75", "0.5"}) {
      BigFloat pos, neg;
      const bool fp = besselK(pos, num(o), x);
      EXPECT_EQ(besselK(neg, -num(o), x), fp);
      EXPECT_TRUE(sameBits(pos, neg)) << o << " " << a;
    }
  }
}

// K_2.5 below 16m + 5: p = 1.5, one upward step from K_0.5 and K_1.5 (both from I) at g;
// above it the same step from the asymptotic forms.
TEST_F(BesselIKTest, KUpwardRecurrence) {
  const std::int32_t m = 4, g = besselGuardLimbs(m);
  for (const char* a : {"3.5", "69", "80"}) {
    workingLimbs = m;
    const BigFloat x = num(a);
    BigFloat k;
    const bool fk = besselK(k, num("2.5"), x);
    EXPECT_EQ(workingLimbs, m);
    workingLimbs = g;
    BigFloat ka, kb;
    bool fe = true;
    if (x <= 69.0) {
      besselKFromI(ka, num("0.5"), x);
      besselKFromI(kb, num("1.5"), x);
    } else {
      fe = besselKLargeArgument(ka, num("0.5"), x);
      fe = besselKLargeArgument(kb, num("1.5"), x) && fe;
    }
    const BigFloat expected = (((2.0 * num("1.5")) * kb) / x) + ka;
    workingLimbs = m;
    EXPECT_EQ(fk, fe);
    EXPECT_TRUE(sameBits(k, expected)) << a << " " << hex(k) << " " << hex(expected);
  }
}

// The asymptotic series report growth at small arguments; I from the power series and
// K through I are true there.
TEST_F(BesselIKTest, Flags) {
  workingLimbs = 6;
  BigFloat r;
  EXPECT_FALSE(besselIAsymptotic(r, num("0.25"), num("5")));
  EXPECT_FALSE(bigFloatIsZero(r));
  EXPECT_FALSE(besselKLargeArgument(r, num("1.25"), num("5")));
  EXPECT_FALSE(bigFloatIsZero(r));
  EXPECT_TRUE(besselI(r, num("0.25"), num("5")));
  EXPECT_TRUE(besselK(r, num("1.25"), num("5")));
  EXPECT_TRUE(besselK(r, num("3"), num("5")));
  EXPECT_TRUE(besselKFromI(r, num("0.75"), num("5")));
  EXPECT_EQ(workingLimbs, 6);
}

// K of integer order at x <= 0: false with 0 written; I of a non-integer order at
// x < 0: false, result untouched; non-integer K at x = 0 gives 0 with true.
TEST_F(BesselIKTest, RefusedInputs) {
  workingLimbs = 5;
  BigFloat r = num("7");
  EXPECT_FALSE(besselK(r, BigFloat(2), BigFloat(0)));
  EXPECT_TRUE(bigFloatIsZero(r));
  r = num("7");
  EXPECT_FALSE(besselKIntegerOrder(r, 0, BigFloat(0)));
  EXPECT_TRUE(bigFloatIsZero(r));
  r = num("7");
  EXPECT_FALSE(besselKIntegerOrder(r, 1, num("-2")));
  EXPECT_TRUE(bigFloatIsZero(r));
  r = num("7");
  EXPECT_FALSE(besselI(r, num("0.5"), num("-2")));
  EXPECT_TRUE(r == 7.0);
  EXPECT_TRUE(besselK(r, num("1.25"), BigFloat(0)));
  EXPECT_TRUE(bigFloatIsZero(r));
  EXPECT_EQ(workingLimbs, 5);
}

// At huge arguments K_n comes from its large-argument form, not the logarithmic series:
// K_0(1e9) = sqrt(pi / 2e9) e^-1e9 (1 - 1/8e9 + ...), true.
TEST_F(BesselIKTest, LargeArgumentsLeaveTheLogarithmicSeries) {
  workingLimbs = 4;
  BigFloat k;
  EXPECT_TRUE(besselK(k, BigFloat(0), num("1e9")));
  EXPECT_EQ(workingLimbs, 4);
  const BigFloat x = num("1e9");
  const BigFloat lead = bigFloatSqrtValue(bigFloatPiValue() / (2.0 * x)) * bigFloatExpValue(-x);
  double ratio = 0;
  bigFloatToDouble(ratio, k / lead);
  EXPECT_NEAR(ratio, 1.0 - 1.0 / 8e9, 1e-15);
}

TEST_F(BesselIKTest, ResultMayBeAnOperand) {
  workingLimbs = 5;
  using Fn = bool (*)(BigFloat&, const BigFloat&, const BigFloat&);
  const Fn fns[] = {besselI, besselK, besselKFromI, besselKLargeArgument, besselIAsymptotic, besselKNonIntegerOrder};
  for (Fn fn : fns) {
    for (const char* o : {"1.25", "2.75", "3"}) {
      if (fn != besselI && fn != besselK && std::string(o) == "3") continue;
      for (const char* a : {"6.5", "75"}) {
        BigFloat expected;
        const bool fe = fn(expected, num(o), num(a));
        BigFloat nu = num(o), x = num(a);
        EXPECT_EQ(fn(nu, nu, x), fe);
        EXPECT_TRUE(sameBits(nu, expected)) << o << " " << a;
        nu = num(o);
        EXPECT_EQ(fn(x, nu, x), fe);
        EXPECT_TRUE(sameBits(x, expected)) << o << " " << a;
      }
    }
  }
  BigFloat expected;
  besselKIntegerOrder(expected, 2, num("6.5"));
  BigFloat x = num("6.5");
  besselKIntegerOrder(x, 2, x);
  EXPECT_TRUE(sameBits(x, expected));
}

}  // namespace

namespace {

// Where the cancellation of I_-nu - I_nu leaves the 16 digits shown right (x up to about
// 59 at 6 limbs), K from I keeps the bits of the difference formed at
// m + 1 + floor(e / 32) limbs with no further guard; beyond, it is right to the digits.
TEST_F(BesselIKTest, KFromIAddsLimbsOnlyWhereTheLossNeedsThem) {
  workingLimbs = 7;  // the guard precision of 6 limbs, at which besselK calls it
  outputDigits = 16;
  for (const char* a : {"11.5", "30", "45.25", "55"}) {
    const BigFloat nu = num("0.3"), x = num(a);
    BigFloat got;
    EXPECT_TRUE(besselKFromI(got, nu, x)) << a;
    BigFloat expected;
    {
      PrecisionGuard part(8);  // m + 1, f = 0.3 and 0.7 give e = 1 and 2
      BigFloat A, B;
      besselI(A, -nu, x);
      besselI(B, nu, x);
      const BigFloat pi = bigFloatPiValue();
      expected = ((pi / 2.0) * (A - B)) / bigFloatSinValue(nu * pi);
    }
    EXPECT_TRUE(sameBits(got, expected)) << a << " " << hex(got) << " vs " << hex(expected);
  }
  BigFloat k;
  EXPECT_TRUE(besselKFromI(k, num("0.3"), num("90")));
  double ratio = 0;
  {
    PrecisionGuard wide(12);
    bigFloatToDouble(ratio, k / num("1.081561933678612997873775760079082575642e-40"));
  }
  EXPECT_NEAR(ratio, 1.0, 1e-16);
}

}  // namespace
