// The trigonometric functions without an oracle: special values, the branches of the
// reductions and of the arctangent, exact symmetries, the guard precision and the
// rounding back, tiny and huge arguments settled on the exponent, aliasing, and
// values against references computed elsewhere to 80 digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/trig.h"
#include "tests/support/bigfloat_support.h"
#include "bigfloat/exponent_range.h"

using tessan_test::hex;
using tessan_test::num;
using tessan_test::sameRepr;
using tessan_test::sameValue;
using tessan_test::smallFloat;

namespace {

BigFloat negated(const BigFloat& x) {
  BigFloat r = x;
  r.mantissa.size = -r.mantissa.size;
  return r;
}

BigFloat scaled(const BigFloat& x, std::int32_t n) {
  BigFloat r = x;
  r.exponent = expAdd(r.exponent, n);
  return r;
}

// pi at `limbs` limbs, with the working precision restored.
BigFloat piAt(std::int32_t limbs) {
  PrecisionGuard g(limbs);
  return bigFloatPiValue();
}

// r rounded to the working precision.
BigFloat rounded(const BigFloat& x) {
  BigFloat r = x;
  bigFloatRoundToPrecision(r);
  return r;
}

// got lies within k units of the last place of P limbs at want (or, with `absolute`,
// within k units of 2^(1 - 32P)).
::testing::AssertionResult within(const BigFloat& got, const BigFloat& want, std::int64_t k, bool absolute = false) {
  const std::int64_t p = workingLimbs;
  PrecisionGuard wide(1000);
  BigFloat d;
  bigFloatSub(d, got, want);
  const std::int64_t top = absolute || want.mantissa.size == 0 ? 0 : bigFloatFloorLog2Wide(want);
  BigFloat bound = smallFloat(k, static_cast<std::int32_t>(top - 32 * p + 1));
  if (bigFloatCompareAbs(d, bound) <= 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << hex(got) << ", want " << hex(want) << " within " << k
                                       << " units; off by 2^" << bigFloatFloorLog2Wide(d) << " against 2^"
                                       << (top - 32 * p + 1);
}

// ---- special values ----------------------------------------------------------------

TEST(Trig, SpecialValues) {
  for (std::int32_t p : {4, 6, 16}) {
    PrecisionGuard guard(p);
    BigFloat r;
    // Exact zeros and ones.
    bigFloatSin(r, BigFloat());
    EXPECT_EQ(r.mantissa.size, 0);
    bigFloatCos(r, BigFloat());
    EXPECT_TRUE(sameValue(r, smallFloat(1)));
    bigFloatAtan(r, BigFloat());
    EXPECT_EQ(r.mantissa.size, 0);
    bigFloatAsin(r, BigFloat());
    EXPECT_EQ(r.mantissa.size, 0);
    bigFloatAcos(r, smallFloat(1));
    EXPECT_EQ(r.mantissa.size, 0) << "acos 1 = atan 0";
    bigFloatTan(r, BigFloat());
    EXPECT_EQ(r.mantissa.size, 0);

    // Multiples of pi, each as its steps make it: pi at P + 2 where the routine works
    // at two guard limbs, rounded back; atan(1) divides by 4 at P.
    const BigFloat piWide = piAt(p + 2);
    const BigFloat pi = bigFloatPiValue();  // the cached value, as the routines see it
    BigFloat quarter;
    bigFloatDiv(quarter, piWide, smallFloat(4));
    bigFloatAtan(r, smallFloat(1));
    EXPECT_TRUE(sameValue(r, quarter)) << "atan 1 at " << p;
    bigFloatAtan(r, smallFloat(-1));
    EXPECT_TRUE(sameValue(r, negated(quarter)));
    const BigFloat halfWide = rounded(scaled(piWide, -1));
    bigFloatAsin(r, smallFloat(1));
    EXPECT_TRUE(sameValue(r, halfWide));
    bigFloatAsin(r, smallFloat(-1));
    EXPECT_TRUE(sameValue(r, negated(halfWide)));
    bigFloatAcos(r, BigFloat());
    EXPECT_TRUE(sameValue(r, scaled(pi, -1))) << "acos 0: pi at P, halved";
    bigFloatAcos(r, smallFloat(-1));
    EXPECT_TRUE(sameValue(r, rounded(piWide)));

    bigFloatCos(r, pi);
    EXPECT_TRUE(within(r, smallFloat(-1), 2));
    bigFloatSin(r, pi);
    EXPECT_TRUE(within(r, BigFloat(), 4, true)) << "sin pi is 0 within the last bits";
    bigFloatTan(r, scaled(pi, -2));
    EXPECT_TRUE(within(r, smallFloat(1), 8)) << "tan pi/4";
  }
}

TEST(Trig, Atan2Quadrants) {
  PrecisionGuard guard(6);
  const BigFloat pi = bigFloatPiValue();
  const BigFloat a1 = bigFloatAtanValue(smallFloat(1));
  struct Case {
    std::int64_t y, x;
    BigFloat want;
  };
  BigFloat threeQuarters, minusThreeQuarters;
  bigFloatSub(threeQuarters, pi, a1);
  bigFloatSub(minusThreeQuarters, a1, pi);
  const Case cases[] = {
      {1, -1, threeQuarters},
      {-1, -1, minusThreeQuarters},
      {0, -5, pi},
      {0, 5, BigFloat()},
      {-2, 0, negated(scaled(pi, -1))},
      {3, 0, scaled(pi, -1)},
      {0, 0, BigFloat()},
      {1, 1, a1},
      {-1, 1, negated(a1)},
  };
  for (const Case& c : cases) {
    BigFloat r;
    bigFloatAtan2(r, smallFloat(c.y), smallFloat(c.x));
    EXPECT_TRUE(sameValue(r, c.want)) << "atan2(" << c.y << ", " << c.x << ")";
  }
  BigFloat r;
  bigFloatAtan2(r, smallFloat(3), smallFloat(-4));
  BigFloat want;
  bigFloatSub(want, pi, bigFloatAtanValue(num("0.75")));
  EXPECT_TRUE(sameValue(r, want)) << "pi - atan(abs(y/x))";
}

// ---- values against references --------------------------------------------------------

struct Reference {
  const char* function;
  const char* x;       // the argument as decimal text, read at P limbs
  const char* value;   // f at the decimal value, 80 digits
  const char* slope;   // f' there, to move the value to the stored argument
  std::int64_t units;  // allowed error in units of the last place at P limbs
};

// Without a reduction the sine carries a few roundings per term. A reduction
// subtracts the integer s from x/pi at P limbs, and the addition widens s only up to P
// limbs, so for s of one or two limbs the lowest limb of x/pi may be cut: an error of
// up to 2^32 units of the last place of x/pi (2^42 units of sin(-100.3), which is
// 2^-7 of x/pi). The cosine reduces at one guard limb, the inverse functions at two.
const Reference kReferences[] = {
    {"sin", "1.7", "0.99166481045246861534613339864787565240681957116712372532710249102330503573374294",
     "-0.1288444942955246840876428573348735141016", 8},
    {"sin", "1.75", "0.98398594687393689873166293696798559353809435389416584064645045580779256626938276",
     "-0.1782460556494920903826769439426313589699", 1ll << 36},
    {"sin", "2.5", "0.59847214410395649405185470218616227170359717157722357330262703263874427219273708",
     "-0.80114361554693371483350279046735166442856784876782013507459799166202407717118639", 1ll << 36},
    {"sin", "3.1", "0.041580662433290579194698271596673100554613422963806750648009000765884551159723457",
     "-0.99913515027327946449237605454146626283664166994794274354471598254947926765028114", 1ll << 40},
    {"sin", "4.1", "-0.81827711106441050426503702435845438240346206659372363300548614917011665833629755",
     "-0.5748239465332689115350286796597927762561", 1ll << 36},
    {"sin", "-100.3", "0.22891692244520395815942306169517275655182394354822507325216161156959497574626117",
     "0.973445962865025434008313554954045487893", 1ll << 42},
    {"cos", "1.7", "-0.128844494295524684087642857334873514101640079645202976331782139942894356545082",
     "-0.9916648104524686153461333986478756524068", 16},
    {"cos", "-100.3", "0.97344596286502543400831355495404548789302345118554547231766053462679133421432466",
     "-0.2289169224452039581594230616951727565518", 16},
    {"tan", "0.7", "0.84228838046307944812813500221293771718722125080419899879692251366850254064390433",
     "1.709449715863117276564724302149121525906", 16},
    {"tan", "1.3", "3.602102447967978151231145515076513739703025828654874795695796489388699526647322",
     "13.97514204565690074432147234620123748567", 64},
    {"atan", "0.005", "0.0049999583339583221728360570691099515969776758921884033235422417224204806955959948",
     "0.999975000624984375390615234619134521637", 1},
    {"atan", "0.7", "0.61072596438920861654375887649023609381850306612882761584286773000023152429051753",
     "0.671140939597315436241610738255033557047", 1},
    {"atan", "1000", "1.5697963271282297525647978820048308980869637651332848973960412479662627308024349",
     "0.000000999999000000999999000000999999000001", 1},
    {"atan", "-3.3", "-1.2765617616837088424783886348403709315219841585049413249428562135087997651410541",
     "0.08410428931875525651808242220353238015139", 1},
    {"asin", "0.7", "0.7753974966107530637403533527149871135557887386411619935977199637327202118807112",
     "1.400280084028009803529294080660248093876", 1},
    {"asin", "-0.13", "-0.13036897970314551293924977036033099564282439309218250197184866352525637939216746",
     "1.008558634777550060218478341129063589957", 1},
    {"acos", "-0.7", "2.3461938234056496829716750443547385556543734383287149040851922598866284150238157",
     "-1.400280084028009803529294080660248093876", 1},
    {"acos", "0.13", "1.440427347091751106292071921279420446455760306595370408515623632628651823750937",
     "-1.008558634777550060218478341129063589957", 1},
};

void apply(BigFloat& r, const std::string& f, const BigFloat& x) {
  if (f == "sin") bigFloatSin(r, x);
  if (f == "cos") bigFloatCos(r, x);
  if (f == "tan") bigFloatTan(r, x);
  if (f == "atan") bigFloatAtan(r, x);
  if (f == "asin") bigFloatAsin(r, x);
  if (f == "acos") bigFloatAcos(r, x);
}

// f(x) for the stored x: f(d) + f'(d) (x - d), d the decimal value; the neglected
// second-order term lies some 32P bits lower.
BigFloat referenceAt(const Reference& c, const BigFloat& x) {
  PrecisionGuard wide(workingLimbs + 3);
  BigFloat d, r;
  bigFloatSub(d, x, num(c.x));
  bigFloatMul(d, d, num(c.slope));
  bigFloatAdd(r, num(c.value), d);
  return r;
}

TEST(Trig, ReferenceValues) {
  for (std::int32_t p : {4, 6}) {
    PrecisionGuard guard(p);
    for (const Reference& c : kReferences) {
      const BigFloat x = num(c.x);
      BigFloat r;
      apply(r, c.function, x);
      EXPECT_TRUE(within(r, referenceAt(c, x), c.units)) << c.function << "(" << c.x << ") at " << p << " limbs";
    }
  }
}

// ---- branches --------------------------------------------------------------------------

// 1.7^2 < 3: the series runs on x itself, within a few units. Arguments from 1.75
// (1.75^2 >= 3) on are reduced: for x/pi in (1/2, 1) (1.75, 2.5 and 3.1 here) the
// reduction takes r = x/pi - 1,
// whose subtraction at P limbs cuts the lowest limb of x/pi, so the result lies far
// off the few units of the series on x.
TEST(Trig, SineBelowTheReductionBoundUsesTheArgument) {
  PrecisionGuard guard(4);
  const Reference& below = kReferences[0];
  ASSERT_STREQ(below.x, "1.7");
  BigFloat x = num(below.x), r;
  bigFloatSin(r, x);
  EXPECT_TRUE(within(r, referenceAt(below, x), 4));
  for (const Reference& above : kReferences) {
    const std::string a = above.x;
    if (std::string(above.function) != "sin" || (a != "1.75" && a != "2.5" && a != "3.1")) continue;
    x = num(above.x);
    bigFloatSin(r, x);
    EXPECT_FALSE(within(r, referenceAt(above, x), 1 << 20)) << above.x << " is reduced";
  }
}

// x/pi exactly 3.5: the fraction 1/2 stays in the lower half period (s = 3, odd), so
// r = pi/2 is negated and the sine is -1.
TEST(Trig, SineHalfPeriodTieStaysBelow) {
  PrecisionGuard guard(6);
  const BigFloat pi = bigFloatPiValue();
  BigFloat x;
  {
    PrecisionGuard exact(8);
    bigFloatMul(x, pi, smallFloat(7, -1));
  }
  BigFloat p;
  bigFloatDiv(p, x, pi);
  ASSERT_TRUE(sameValue(p, smallFloat(7, -1))) << "x/pi is exactly 3.5";
  BigFloat r;
  bigFloatSin(r, x);
  EXPECT_TRUE(within(r, smallFloat(-1), 4));
}

TEST(Trig, Symmetries) {
  PrecisionGuard guard(6);
  for (const char* t : {"0.3", "1.7", "2.5", "10", "123.456", "0.01", "0.02", "7"}) {
    const BigFloat x = num(t);
    BigFloat a, b;
    // The odd functions take abs(x) and give the sign back, bit for bit.
    bigFloatAtan(a, x);
    bigFloatAtan(b, negated(x));
    EXPECT_TRUE(sameRepr(b, negated(a))) << "atan " << t;
    // Without reduction the sine series is odd term by term.
    if (bigFloatCompare(x, smallFloat(1)) < 0) {
      bigFloatSin(a, x);
      bigFloatSin(b, negated(x));
      EXPECT_TRUE(sameRepr(b, negated(a))) << "sin " << t;
      bigFloatAsin(a, x);
      bigFloatAsin(b, negated(x));
      EXPECT_TRUE(sameRepr(b, negated(a))) << "asin " << t;
    } else {
      bigFloatSin(a, x);
      bigFloatSin(b, negated(x));
      EXPECT_TRUE(within(b, negated(a), 1 << 12)) << "sin " << t;
    }
    bigFloatCos(a, x);
    bigFloatCos(b, negated(x));
    EXPECT_TRUE(within(b, a, 4, true)) << "cos " << t;
  }
}

// The halving stops at t <= 0.01 and the complement is taken above 1; on both sides of
// each switch the arctangent agrees with tan: atan(tan y) = y.
TEST(Trig, AtanAcrossItsSwitches) {
  PrecisionGuard guard(6);
  const BigFloat hundredth = num("0.01");
  BigFloat up, down;
  bigFloatAdd(up, hundredth, smallFloat(1, -200));
  bigFloatSub(down, hundredth, smallFloat(1, -200));
  for (const BigFloat& t : {hundredth, up, down, smallFloat(1), num("1.0000001"), num("0.9999999")}) {
    BigFloat a, back;
    bigFloatAtan(a, t);
    {
      PrecisionGuard wide(8);
      bigFloatTan(back, a);
    }
    EXPECT_TRUE(within(back, t, 8)) << "tan(atan " << hex(t) << ")";
  }
  // atan(1000) = pi/2 - atan(0.001).
  BigFloat a, b;
  bigFloatAtan(a, smallFloat(1000));
  {
    PrecisionGuard wide(8);
    bigFloatAtan(b, num("0.001"));
    bigFloatSub(b, scaled(bigFloatPiValue(), -1), b);
  }
  EXPECT_TRUE(within(a, b, 1));
}

// ---- guard precision and rounding back ----------------------------------------------------

TEST(Trig, ResultsAreRoundedBackAndThePrecisionRestored) {
  PrecisionGuard guard(6);
  // An argument with more limbs than P: the sine (no guard) and the others.
  BigFloat x;
  {
    PrecisionGuard wide(9);
    bigFloatDiv(x, smallFloat(1), smallFloat(3));
  }
  ASSERT_EQ(bigIntLength(x.mantissa), 9u);
  void (*const unary[])(BigFloat&, const BigFloat&) = {bigFloatSin,  bigFloatCos,  bigFloatTan,
                                                       bigFloatAtan, bigFloatAsin, bigFloatAcos};
  for (auto f : unary) {
    BigFloat r;
    f(r, x);
    EXPECT_LE(bigIntLength(r.mantissa), 6u);
    EXPECT_EQ(workingLimbs, 6);
  }
  BigFloat r;
  bigFloatAtan2(r, x, smallFloat(-2));
  EXPECT_LE(bigIntLength(r.mantissa), 6u);
  EXPECT_EQ(workingLimbs, 6);
}

// Results rounded back from guard limbs: an argument just below a rounding midpoint
// of P limbs, x = [P limbs] 7FFFFFFF 80000000, is kept whole at P + 2 limbs and rounds
// down to P; at P + 1 limbs it would first round up to the midpoint and then up again.
// Tiny, so that atan(x) = asin(x) = x at the raised precision.
TEST(Trig, GuardLimbsDecideTheRoundingBack) {
  for (std::int32_t p : {4, 6}) {
    PrecisionGuard guard(p);
    tessan_test::Limbs l(static_cast<std::size_t>(p), 0x9E3779B9u);
    l.push_back(0x7FFFFFFFu);
    l.push_back(0x80000000u);
    const BigFloat x = tessan_test::makeFloat(l, -(16 * p + 200) - 32 * (p + 2));
    BigFloat down = x;
    bigFloatRoundToPrecision(down);
    ASSERT_EQ(bigIntLength(down.mantissa), static_cast<std::uint32_t>(p));
    ASSERT_EQ(down.mantissa.limbs[0], 0x9E3779B9u) << "rounds down at P";
    BigFloat r;
    bigFloatAtan(r, x);
    EXPECT_TRUE(sameRepr(r, down)) << "atan at " << p;
    bigFloatAsin(r, x);
    EXPECT_TRUE(sameRepr(r, down)) << "asin at " << p;
    bigFloatTan(r, x);
    EXPECT_TRUE(sameRepr(r, down)) << "tan at " << p;
  }
}

// ---- tiny and huge arguments ----------------------------------------------------------------

// Below 2^-(16P + 128) nothing is squared; the results are those the series give just
// above that bound, and the wrapped exponents of x^2 never appear.
TEST(Trig, TinyArguments) {
  for (std::int32_t p : {4, 6}) {
    PrecisionGuard guard(p);
    const BigFloat halfPiWide = rounded(scaled(piAt(p + 4), -1));
    for (const char* t : {"1e-300000000", "-1e-300000000", "3e-646000000"}) {
      const BigFloat x = num(t);
      BigFloat r;
      bigFloatSin(r, x);
      EXPECT_TRUE(sameRepr(r, x)) << "sin " << t;
      bigFloatTan(r, x);
      EXPECT_TRUE(sameValue(r, x)) << "tan " << t;
      bigFloatAtan(r, x);
      EXPECT_TRUE(sameValue(r, x)) << "atan " << t;
      bigFloatAsin(r, x);
      EXPECT_TRUE(sameValue(r, x)) << "asin " << t;
      bigFloatCos(r, x);
      EXPECT_TRUE(sameValue(r, smallFloat(1))) << "cos " << t;
      bigFloatAcos(r, x);
      EXPECT_TRUE(within(r, halfPiWide, 1)) << "acos " << t;
    }
    // Either side of the bound: the shortcut and the series agree.
    for (std::int32_t below : {-(16 * p + 140), -(16 * p + 129), -(16 * p + 127), -(16 * p + 90)}) {
      const BigFloat x = smallFloat(0x9E3779B9, below - 31);
      BigFloat r;
      bigFloatSin(r, x);
      EXPECT_TRUE(sameRepr(r, x)) << "sin at 2^" << below;
      bigFloatAtan(r, x);
      EXPECT_TRUE(sameValue(r, x)) << "atan at 2^" << below;
      bigFloatAsin(r, x);
      EXPECT_TRUE(sameValue(r, x)) << "asin at 2^" << below;
      bigFloatCos(r, x);
      EXPECT_TRUE(sameValue(r, smallFloat(1))) << "cos at 2^" << below;
    }
  }
}

TEST(Trig, HugeArguments) {
  PrecisionGuard guard(6);
  const BigFloat halfPi = rounded(scaled(piAt(8), -1));
  for (const char* t : {"1e400000000", "1e600000000", "1e80"}) {
    const BigFloat x = num(t);
    BigFloat r;
    bigFloatAtan(r, x);
    EXPECT_TRUE(sameValue(r, halfPi)) << "atan " << t;
    bigFloatAtan(r, negated(x));
    EXPECT_TRUE(sameValue(r, negated(halfPi))) << "atan -" << t;
    // An argument far beyond P limbs carries no fraction of the period: the reduced
    // angle is 0, never the argument itself.
    bigFloatSin(r, x);
    EXPECT_EQ(r.mantissa.size, 0) << "sin " << t;
  }
  // The largest number the exponent holds: 1/x would lie below the range.
  const BigFloat top = smallFloat(0xFFFFFFFFll, INT32_MAX);
  BigFloat r;
  bigFloatAtan(r, top);
  EXPECT_TRUE(sameValue(r, halfPi)) << "atan of the largest number";
  bigFloatAtan(r, negated(top));
  EXPECT_TRUE(sameValue(r, negated(halfPi)));
  bigFloatSin(r, top);
  EXPECT_EQ(r.mantissa.size, 0);
  // Either side of the arctangent's bound 2^(32P + 128): pi/2 - 1/x equals pi/2.
  for (std::int32_t e : {32 * 6 + 120, 32 * 6 + 129, 32 * 6 + 200}) {
    bigFloatAtan(r, smallFloat(3, e));
    EXPECT_TRUE(sameValue(r, halfPi)) << "atan 3 * 2^" << e;
  }
}

// The cosine of an argument beyond P limbs is exactly 0, and the tangent then leaves
// its destination alone.
TEST(Trig, TangentWithZeroCosineLeavesDest) {
  PrecisionGuard guard(4);
  const BigFloat x = smallFloat(1, 32 * 8);
  ASSERT_EQ(bigFloatCosValue(x).mantissa.size, 0);
  BigFloat r = smallFloat(42);
  bigFloatTan(r, x);
  EXPECT_TRUE(sameRepr(r, smallFloat(42)));
  EXPECT_EQ(bigFloatTanValue(x).mantissa.size, 0);
}

TEST(Trig, Atan2WithRatiosBeyondTheRange) {
  PrecisionGuard guard(6);
  const BigFloat pi = bigFloatPiValue();
  const BigFloat huge = num("1e600000000"), tiny = num("1e-600000000");
  BigFloat r;
  bigFloatAtan2(r, huge, tiny);  // the ratio 2^(2^32 / 1.6) would wrap
  EXPECT_TRUE(within(r, scaled(pi, -1), 1));
  bigFloatAtan2(r, negated(huge), tiny);
  EXPECT_TRUE(within(r, negated(scaled(pi, -1)), 1));
  bigFloatAtan2(r, tiny, huge);  // below the range: the angle 0
  EXPECT_EQ(r.mantissa.size, 0);
  bigFloatAtan2(r, tiny, negated(huge));
  EXPECT_TRUE(sameValue(r, pi));
  // A small ratio that the range holds is kept.
  const BigFloat a = num("1e-300000000"), b = num("1e300000000");
  bigFloatAtan2(r, b, a);
  EXPECT_TRUE(within(r, scaled(pi, -1), 1));
  bigFloatAtan2(r, a, smallFloat(1));
  EXPECT_TRUE(sameValue(r, a));
}

// An argument a little above 1 in magnitude, as an unrounded entry of P + 1 limbs may
// be, is taken as 1.
TEST(Trig, InverseSineAboveOneIsClamped) {
  PrecisionGuard guard(6);
  BigFloat above;
  {
    PrecisionGuard wide(7);
    bigFloatAdd(above, smallFloat(1), smallFloat(1, -32 * 7 + 8));
  }
  for (const BigFloat& x : {above, smallFloat(2), num("1.0000001")}) {
    BigFloat r, one;
    bigFloatAsin(r, x);
    bigFloatAsin(one, smallFloat(1));
    EXPECT_TRUE(sameValue(r, one)) << "asin " << hex(x);
    bigFloatAsin(r, negated(x));
    EXPECT_TRUE(sameValue(r, negated(one)));
    bigFloatAcos(r, x);
    EXPECT_EQ(r.mantissa.size, 0) << "acos " << hex(x);
    bigFloatAcos(r, negated(x));
    bigFloatAcos(one, smallFloat(-1));
    EXPECT_TRUE(sameValue(r, one));
  }
}

// ---- aliasing ---------------------------------------------------------------------------------

TEST(Trig, DestinationMayBeAnOperand) {
  PrecisionGuard guard(6);
  void (*const unary[])(BigFloat&, const BigFloat&) = {bigFloatSin,  bigFloatCos,  bigFloatTan,
                                                       bigFloatAtan, bigFloatAsin, bigFloatAcos};
  BigFloat (*const byValue[])(const BigFloat&) = {bigFloatSinValue,  bigFloatCosValue,  bigFloatTanValue,
                                                  bigFloatAtanValue, bigFloatAsinValue, bigFloatAcosValue};
  for (int i = 0; i < 6; ++i) {
    for (const char* t : {"0.3", "-0.7", "5"}) {
      if (i >= 4 && t[0] == '5') continue;
      BigFloat x = num(t);
      const BigFloat want = byValue[i](x);
      unary[i](x, x);
      EXPECT_TRUE(sameRepr(x, want)) << i << " " << t;
    }
  }
  const BigFloat y0 = num("-0.6"), x0 = num("-0.8");
  const BigFloat want = bigFloatAtan2Value(y0, x0);
  BigFloat y = y0, x = x0;
  bigFloatAtan2(y, y, x);
  EXPECT_TRUE(sameRepr(y, want));
  y = y0;
  bigFloatAtan2(x, y, x);
  EXPECT_TRUE(sameRepr(x, want));
}

}  // namespace
