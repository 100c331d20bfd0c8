// The hyperbolic functions without an oracle: special values, the 0.1 series switch
// and the 1e30000 switch with the form taken on each side, which results keep their
// guard limbs, the exponent range of sinh and cosh, tiny and huge arguments,
// symmetries, aliasing, and values against references computed elsewhere to 80 digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/hyperbolic.h"
#include "bigfloat/integer_parts.h"
#include "tests/support/bigfloat_support.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"
#include "bigfloat/conversions.h"

using tessan_test::hex;
using tessan_test::num;
using tessan_test::sameRepr;
using tessan_test::sameValue;
using tessan_test::smallFloat;

namespace {

// The thresholds are made on each routine's first call at the precision then in
// force: make them at 6 limbs before any test runs, whatever the order or filter.
constexpr std::int32_t kThresholdLimbs = 6;

class FirstCalls : public ::testing::Environment {
 public:
  void SetUp() override {
    PrecisionGuard guard(kThresholdLimbs);
    BigFloat r, x = smallFloat(1, -1);
    bigFloatSinh(r, x);
    bigFloatAsinh(r, x);
    bigFloatAtanh(r, x);
    bigFloatAcosh(r, smallFloat(2));
  }
};

const ::testing::Environment* const kFirstCalls = ::testing::AddGlobalTestEnvironment(new FirstCalls);

BigFloat negated(const BigFloat& x) {
  BigFloat r = x;
  r.mantissa.size = -r.mantissa.size;
  return r;
}

// x plus or minus one unit of its last place at P limbs (x of exactly P limbs).
BigFloat nextTo(const BigFloat& x, bool up) {
  PrecisionGuard wide(workingLimbs + 2);
  BigFloat u = smallFloat(1, x.exponent), r;
  if (up)
    bigFloatAdd(r, x, u);
  else
    bigFloatSub(r, x, u);
  return r;
}

// got lies within k units of the last place of P limbs at want.
::testing::AssertionResult within(const BigFloat& got, const BigFloat& want, std::int64_t k) {
  const std::int64_t p = workingLimbs;
  PrecisionGuard wide(1000);
  BigFloat d;
  bigFloatSub(d, got, want);
  const std::int64_t top = bigFloatFloorLog2Wide(want);
  BigFloat bound = smallFloat(k, static_cast<std::int32_t>(top - 32 * p + 1));
  if (bigFloatCompareAbs(d, bound) <= 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << hex(got) << ", want " << hex(want) << " within " << k
                                       << " units; off by 2^" << bigFloatFloorLog2Wide(d) << " against 2^"
                                       << (top - 32 * p + 1);
}

// The closed forms and series exactly as the routines are to take them, for telling
// the branches apart at the switches.
BigFloat sinhByExp(const BigFloat& x) {
  const BigFloat q = bigFloatExpValue(x);
  BigFloat r;
  bigFloatDiv(r, smallFloat(1), q);
  bigFloatSub(r, q, r);
  bigFloatDiv(r, r, smallFloat(2));
  return r;
}

BigFloat sinhBySeries(const BigFloat& x) {
  BigFloat sum, next, term = smallFloat(1), s;
  bigFloatMul(s, x, x);
  for (std::int64_t k = 2;; k += 2) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    bigFloatMul(term, term, s);
    bigFloatDiv(term, term, smallFloat((k + 1) * k));
  }
  bigFloatMul(sum, x, sum);
  return sum;
}

// asinh near 0 at P + 1: x (1 - (1/2) x^2/3 + ...).
BigFloat asinhBySeries(const BigFloat& x) {
  PrecisionGuard wide(workingLimbs + 1);
  BigFloat sum, next, term = smallFloat(1), s;
  bigFloatMul(s, x, x);
  s.mantissa.size = -s.mantissa.size;
  for (std::int64_t k = 2;; k += 2) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    bigFloatMul(term, term, s);
    bigFloatMul(term, term, smallFloat((k - 1) * (k - 1)));
    bigFloatDiv(term, term, smallFloat((k + 1) * k));
  }
  bigFloatMul(sum, x, sum);
  return sum;
}

// atanh near 0 at P + 2: a (1 + a^2/3 + a^4/5 + ...), x > 0.
BigFloat atanhBySeries(const BigFloat& a) {
  PrecisionGuard wide(workingLimbs + 2);
  BigFloat sum, next, term = smallFloat(1), power = smallFloat(1), s;
  bigFloatMul(s, a, a);
  for (std::int64_t k = 3;; k += 2) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    bigFloatMul(power, power, s);
    bigFloatDiv(term, power, smallFloat(k));
  }
  bigFloatMul(sum, a, sum);
  return sum;
}

// ---- special values, symmetries, the limbs kept --------------------------------------------

TEST(Hyperbolic, SpecialValues) {
  for (std::int32_t p : {4, 6, 16}) {
    PrecisionGuard guard(p);
    BigFloat r;
    EXPECT_TRUE(bigFloatSinh(r, BigFloat()));
    EXPECT_EQ(r.mantissa.size, 0);
    EXPECT_TRUE(bigFloatCosh(r, BigFloat()));
    EXPECT_TRUE(sameValue(r, smallFloat(1)));
    bigFloatTanh(r, BigFloat());
    EXPECT_EQ(r.mantissa.size, 0);
    bigFloatAsinh(r, BigFloat());
    EXPECT_EQ(r.mantissa.size, 0);
    r = smallFloat(7);
    bigFloatAcosh(r, smallFloat(1));
    EXPECT_EQ(r.mantissa.size, 0);
    r = smallFloat(7);
    bigFloatAtanh(r, BigFloat());
    EXPECT_EQ(r.mantissa.size, 0);
  }
}

TEST(Hyperbolic, DomainsLeaveDestUnwritten) {
  PrecisionGuard guard(6);
  const BigFloat seven = smallFloat(7);
  for (const BigFloat& x : {num("0.5"), num("0.999"), BigFloat(), smallFloat(-3)}) {
    BigFloat r = seven;
    bigFloatAcosh(r, x);
    EXPECT_TRUE(sameRepr(r, seven)) << "acosh " << hex(x);
    EXPECT_EQ(bigFloatAcoshValue(x).mantissa.size, 0);
  }
  for (const BigFloat& x : {smallFloat(1), smallFloat(-1), smallFloat(5), num("-1.5")}) {
    BigFloat r = seven;
    bigFloatAtanh(r, x);
    EXPECT_TRUE(sameRepr(r, seven)) << "atanh " << hex(x);
    EXPECT_EQ(bigFloatAtanhValue(x).mantissa.size, 0);
  }
}

TEST(Hyperbolic, Symmetries) {
  PrecisionGuard guard(6);
  for (const char* t : {"0.05", "0.1", "0.5", "1", "3", "25", "1e30001"}) {
    const BigFloat x = num(t);
    BigFloat a, b;
    // asinh and atanh work on abs(x) and give the sign back, bit for bit.
    bigFloatAsinh(a, x);
    bigFloatAsinh(b, negated(x));
    EXPECT_TRUE(sameRepr(b, negated(a))) << "asinh " << t;
    if (bigFloatCompare(x, smallFloat(1)) < 0) {
      bigFloatAtanh(a, x);
      bigFloatAtanh(b, negated(x));
      EXPECT_TRUE(sameRepr(b, negated(a))) << "atanh " << t;
    }
    if (bigFloatCompare(x, smallFloat(100)) > 0) continue;
    // sinh, cosh and tanh take e^x and e^-x apart: equal within the last bits.
    ASSERT_TRUE(bigFloatSinh(a, x));
    ASSERT_TRUE(bigFloatSinh(b, negated(x)));
    EXPECT_TRUE(within(b, negated(a), 1ll << 33)) << "sinh " << t;
    ASSERT_TRUE(bigFloatCosh(a, x));
    ASSERT_TRUE(bigFloatCosh(b, negated(x)));
    EXPECT_TRUE(within(b, a, 1ll << 33)) << "cosh " << t;
    bigFloatTanh(a, x);
    bigFloatTanh(b, negated(x));
    EXPECT_TRUE(within(b, negated(a), 1ll << 34)) << "tanh " << t;
  }
}

// asinh and acosh keep their one guard limb, atanh its two; sinh, cosh and tanh work
// at the working precision.
TEST(Hyperbolic, GuardLimbsKeptInTheInverses) {
  PrecisionGuard guard(6);
  struct Case {
    const char* what;
    void (*f)(BigFloat&, const BigFloat&);
    const char* x;
    std::uint32_t limbs;
  };
  const Case cases[] = {
      {"asinh series", bigFloatAsinh, "0.05", 7},   {"asinh ln", bigFloatAsinh, "0.7", 7},
      {"asinh ln 2a", bigFloatAsinh, "1e30005", 7}, {"acosh", bigFloatAcosh, "1.5", 7},
      {"acosh ln 2x", bigFloatAcosh, "1e30005", 7}, {"atanh series", bigFloatAtanh, "0.05", 8},
      {"atanh ln", bigFloatAtanh, "0.7", 8},        {"tanh", bigFloatTanh, "0.7", 6},
  };
  for (const Case& c : cases) {
    BigFloat r;
    c.f(r, num(c.x));
    EXPECT_EQ(bigIntLength(r.mantissa), c.limbs) << c.what;
    EXPECT_EQ(workingLimbs, 6);
  }
  BigFloat r;
  for (const char* t : {"0.05", "0.7", "30"}) {
    ASSERT_TRUE(bigFloatSinh(r, num(t)));
    EXPECT_LE(bigIntLength(r.mantissa), 6u);
    ASSERT_TRUE(bigFloatCosh(r, num(t)));
    EXPECT_LE(bigIntLength(r.mantissa), 6u);
  }
}

// ---- values against references ------------------------------------------------------------

struct Reference {
  const char* function;
  const char* x;       // the argument as decimal text, read at P limbs
  const char* value;   // f at the decimal value, 80 digits
  const char* slope;   // f' there, to move the value to the stored argument
  std::int64_t units;  // allowed error in units of the last place at P limbs
};

// The sums that start from 1 (the series of sinh, and e^f inside the exponential) are
// widened by the addition to P limbs only, so they keep about 32(P - 1) bits: sinh,
// cosh and tanh are good to some 2^36 units (2^40 where e^n is powered up). The
// inverses work at guard limbs and keep them.
const Reference kReferences[] = {
    {"sinh", "0.07", "0.070057180674134125097565658702073375607445297672278116881544268744655617322455656",
     "1.002451000580082353955538291187041229968", 1ll << 36},
    {"sinh", "0.7", "0.7585837018395335034598746475927681541549376142170255247571389019312688653929823",
     "1.255169005630943018164674740990297115863", 1ll << 38},
    {"sinh", "-20.3", "-327452256.07661901885677791435111804371329879433541740593701362846100360155899386",
     "327452256.0766190203837180734777277623189", 1ll << 40},
    {"cosh", "0.7", "1.2551690056309430181646747409902971158626047799288417868118503989485124354658856",
     "0.7585837018395335034598746475927681541549", 1ll << 38},
    {"cosh", "-20.3", "327452256.07661902038371807347772776231891345847418697557410981353994037426762013",
     "-327452256.0766190188567779143511180437133", 1ll << 40},
    {"tanh", "0.7", "0.60436777711716349630868718310382647501556664741686088861241999359953863947412192",
     "0.6347395899824585873670147578510211110212", 1ll << 39},
    {"tanh", "-0.07", "-0.069885890316428985890116298750248509206221261893023818847888522860316602326962679",
     "0.9951159623346800572984162574052185707426", 1ll << 37},
    {"asinh", "0.07", "0.069942959019401822419383762452555615615124259138078662763136113279964897775058567",
     "0.9975589671416267316684570569320924915969", 2},
    {"asinh", "-3.3", "-1.9092740140163366114900021155448711601193849751862951151250901218730803421163281",
     "0.2900073952828707720333589226798576424701", 1},
    {"acosh", "3.3", "1.8632793511534488176409146645706213297626421269602805312026364061283781705968397",
     "0.31798150037444666804703285073053389625", 1},
    {"atanh", "0.07", "0.070114670654325117989994627779197043232858393914033065034352156567120829856916229",
     "1.00492412822831876193347402271128529796", 1},
    {"atanh", "-0.7", "-0.86730052769405319442714469047530041547035622738149766778127170212239914129116116",
     "1.960784313725490196078431372549019607843", 1},
};

void apply(BigFloat& r, const std::string& f, const BigFloat& x) {
  if (f == "sinh") {
    EXPECT_TRUE(bigFloatSinh(r, x));
  }
  if (f == "cosh") {
    EXPECT_TRUE(bigFloatCosh(r, x));
  }
  if (f == "tanh") bigFloatTanh(r, x);
  if (f == "asinh") bigFloatAsinh(r, x);
  if (f == "acosh") bigFloatAcosh(r, x);
  if (f == "atanh") bigFloatAtanh(r, x);
}

// f(x) for the stored x: f(d) + f'(d) (x - d), d the decimal value.
BigFloat referenceAt(const char* value, const char* slope, const char* at, const BigFloat& x) {
  PrecisionGuard wide(workingLimbs + 3);
  BigFloat d, r;
  bigFloatSub(d, x, num(at));
  bigFloatMul(d, d, num(slope));
  bigFloatAdd(r, num(value), d);
  return r;
}

TEST(Hyperbolic, ReferenceValues) {
  for (std::int32_t p : {4, 6}) {
    PrecisionGuard guard(p);
    for (const Reference& c : kReferences) {
      const BigFloat x = num(c.x);
      BigFloat r;
      apply(r, c.function, x);
      EXPECT_TRUE(within(r, referenceAt(c.value, c.slope, c.x, x), c.units))
          << c.function << "(" << c.x << ") at " << p << " limbs";
    }
  }
}

// ---- the switches -----------------------------------------------------------------------------

// abs(x) = 0.1 (the threshold itself) takes the series in sinh and asinh and the
// logarithm in atanh; the next numbers on either side take the other form where there
// is one. Both forms agree with the exact values.
TEST(Hyperbolic, TheTenthSwitch) {
  PrecisionGuard guard(kThresholdLimbs);
  BigFloat tenth;
  ASSERT_TRUE(bigFloatFromDouble(tenth, 0.1));
  const BigFloat above = nextTo(tenth, true), below = nextTo(tenth, false);
  BigFloat r;

  for (const BigFloat& x : {tenth, negated(tenth), below}) {
    ASSERT_TRUE(bigFloatSinh(r, x));
    EXPECT_TRUE(sameRepr(r, sinhBySeries(x))) << "sinh series at " << hex(x);
  }
  ASSERT_TRUE(bigFloatSinh(r, above));
  EXPECT_TRUE(sameRepr(r, sinhByExp(above))) << "sinh by exp above 0.1";
  ASSERT_FALSE(sameValue(sinhByExp(tenth), sinhBySeries(tenth))) << "the forms differ at 0.1, as the test needs";

  for (const BigFloat& x : {tenth, negated(tenth), below}) {
    bigFloatAsinh(r, x);
    EXPECT_TRUE(sameRepr(r, asinhBySeries(x))) << "asinh series at " << hex(x);
  }
  BigFloat sqrtForm, lnForm;
  {
    // asinh by its logarithm form at P + 1, above 0.1.
    PrecisionGuard wide(kThresholdLimbs + 1);
    BigFloat w;
    bigFloatMul(w, above, above);
    bigFloatAdd(w, w, smallFloat(1));
    bigFloatSqrt(w, w);
    bigFloatAdd(w, above, w);
    bigFloatLn(sqrtForm, w);
  }
  bigFloatAsinh(r, above);
  EXPECT_TRUE(sameRepr(r, sqrtForm)) << "asinh ln form above 0.1";
  for (const BigFloat& x : {tenth, above}) {
    {
      // atanh by its logarithm form at P + 2, at 0.1 and above.
      PrecisionGuard wide(kThresholdLimbs + 2);
      BigFloat w, v;
      bigFloatAdd(w, smallFloat(1), x);
      bigFloatSub(v, smallFloat(1), x);
      bigFloatDiv(w, w, v);
      bigFloatLn(w, w);
      bigFloatDiv(lnForm, w, smallFloat(2));
    }
    bigFloatAtanh(r, x);
    EXPECT_TRUE(sameRepr(r, lnForm)) << "atanh ln form at " << hex(x);
  }
  bigFloatAtanh(r, below);
  EXPECT_TRUE(sameRepr(r, atanhBySeries(below))) << "atanh series below 0.1";
  ASSERT_FALSE(sameValue(atanhBySeries(tenth), lnForm)) << "the atanh forms differ, as the test needs";

  // Against the exact values on both sides.
  struct Exact {
    const char* function;
    const char* atTenth;  // the function at the decimal 0.1, 80 digits
    const char* slope;    // its derivative there
    std::int64_t units;
  };
  const Exact exact[] = {
      {"sinh", "0.10016675001984402582372938352190502351492091687855888336830298619259400070170297",
       "1.0050041680558035989879784429683416447096262778589598354245603032483739660459513", 1ll << 36},
      {"tanh", "0.099667994624955817118305083678352183538962095776734436930476438543991782735048838",
       "0.99006629084743977834780556990954460381739165316500008559069917870275161502628387", 1ll << 37},
      {"asinh", "0.099834078899207563327303124704769443267712911708825010742382695651591768393613465",
       "0.99503719020998913566527375373857189969752707624023537530424042547806843876752182", 2},
      {"atanh", "0.10033534773107558063572655206003894526336286914595913587458952092779251873800939",
       "1.010101010101010101010101010101010101010101010101010101010101010101010101010101", 2},
  };
  for (const Exact& e : exact) {
    for (const BigFloat& x : {tenth, above, below}) {
      apply(r, e.function, x);
      EXPECT_TRUE(within(r, referenceAt(e.atTenth, e.slope, "0.1", x), e.units)) << e.function << " " << hex(x);
    }
  }
}

// abs(x) above 1e30000 takes ln(2 abs(x)) in asinh and acosh; at 1e30000 itself and
// below, the square-root form.
TEST(Hyperbolic, TheHugeSwitch) {
  PrecisionGuard guard(kThresholdLimbs);
  const BigFloat bound = num("1e30000");
  const BigFloat above = nextTo(bound, true);
  auto twiceForm = [](const BigFloat& a) {
    PrecisionGuard wide(kThresholdLimbs + 1);
    BigFloat w;
    bigFloatMul(w, a, smallFloat(2));
    return bigFloatLnValue(w);
  };
  auto sqrtForm = [](const BigFloat& a, bool plus) {
    PrecisionGuard wide(kThresholdLimbs + 1);
    BigFloat w;
    bigFloatMul(w, a, a);
    if (plus)
      bigFloatAdd(w, w, smallFloat(1));
    else
      bigFloatSub(w, w, smallFloat(1));
    bigFloatSqrt(w, w);
    bigFloatAdd(w, a, w);
    return bigFloatLnValue(w);
  };
  BigFloat r;
  for (const BigFloat& x : {above, num("1e40000"), num("1e600000000")}) {
    bigFloatAsinh(r, x);
    EXPECT_TRUE(sameRepr(r, twiceForm(x))) << "asinh " << hex(x);
    bigFloatAsinh(r, negated(x));
    EXPECT_TRUE(sameRepr(r, negated(twiceForm(x))));
    bigFloatAcosh(r, x);
    EXPECT_TRUE(sameRepr(r, twiceForm(x))) << "acosh " << hex(x);
  }
  for (const BigFloat& x : {bound, num("1e29999")}) {
    bigFloatAsinh(r, x);
    EXPECT_TRUE(sameRepr(r, sqrtForm(x, true))) << "asinh " << hex(x);
    bigFloatAcosh(r, x);
    EXPECT_TRUE(sameRepr(r, sqrtForm(x, false))) << "acosh " << hex(x);
  }
  // asinh(10^40000) = ln(2 10^40000) = ln 2 + 40000 ln 10.
  bigFloatAsinh(r, num("1e40000"));
  BigFloat want;
  {
    PrecisionGuard wide(kThresholdLimbs + 3);
    want = num("92104.096866942387306029075419496026480612135045285279296587236718712397780716069");
  }
  EXPECT_TRUE(within(r, want, 1ll << 20));
  // The largest argument the exponent holds: 2x is never formed as a number, and
  // ln(2x) = ln x + ln 2.
  const BigFloat top = smallFloat(0xFFFFFFFFll, INT32_MAX);
  bigFloatAcosh(r, top);
  {
    PrecisionGuard wide(kThresholdLimbs + 3);
    BigFloat l2;
    bigFloatLn2(l2);
    bigFloatAdd(want, bigFloatLnValue(top), l2);
  }
  EXPECT_TRUE(within(r, want, 1ll << 34));
  EXPECT_TRUE(within(r, num("1488522258.090495813433225647922237299278"), 1ll << 62));
  bigFloatAsinh(r, negated(top));
  EXPECT_TRUE(within(r, negated(want), 1ll << 34));
}

// ---- the exponent range of sinh and cosh, large tanh ---------------------------------------

TEST(Hyperbolic, SinhAndCoshAtTheExponentRange) {
  PrecisionGuard guard(6);
  const BigFloat edge = num("1488522235");  // the largest argument the calculator passes
  BigFloat r, q;
  ASSERT_TRUE(bigFloatExp(q, edge));
  BigFloat half;
  bigFloatDiv(half, q, smallFloat(2));
  for (const BigFloat& x : {edge, negated(edge)}) {
    ASSERT_TRUE(bigFloatSinh(r, x)) << hex(x);
    EXPECT_EQ(bigFloatFloorLog2Wide(r), 2147483645);
    EXPECT_EQ(r.mantissa.size < 0, x.mantissa.size < 0);
    ASSERT_TRUE(bigFloatCosh(r, x));
    EXPECT_GT(r.mantissa.size, 0);
    EXPECT_EQ(bigFloatFloorLog2Wide(r), 2147483645);
  }
  ASSERT_TRUE(bigFloatSinh(r, edge));
  EXPECT_TRUE(sameRepr(r, half)) << "e^x/2: 1/e^x vanishes beside e^x";
  ASSERT_TRUE(bigFloatCosh(r, negated(edge)));
  EXPECT_TRUE(within(r, half, 1ll << 40)) << "e^-x below the range: e^abs(x)/2";
  // floor log2 e^x above 2^31, its exponent field still in the range: 1/e^x would lie
  // below the range, and is not formed.
  const BigFloat top = num("1488522300");
  ASSERT_TRUE(bigFloatExp(q, top));
  ASSERT_GT(bigFloatFloorLog2Wide(q), INT32_MAX);
  bigFloatDiv(half, q, smallFloat(2));
  ASSERT_TRUE(bigFloatSinh(r, top));
  EXPECT_TRUE(sameRepr(r, half));
  ASSERT_TRUE(bigFloatCosh(r, top));
  EXPECT_TRUE(sameRepr(r, half));
  ASSERT_TRUE(bigFloatSinh(r, negated(top)));
  EXPECT_TRUE(within(r, negated(half), 1ll << 40));
  bigFloatTanh(r, negated(top));
  EXPECT_TRUE(sameValue(r, smallFloat(-1)));

  // Beyond the range: refused, dest untouched, 0 by value.
  const BigFloat seven = smallFloat(7);
  for (const char* t : {"1490000000", "-1490000000", "2147483648", "-3e9", "1e400000000"}) {
    const BigFloat x = num(t);
    r = seven;
    EXPECT_FALSE(bigFloatSinh(r, x)) << t;
    EXPECT_TRUE(sameRepr(r, seven));
    EXPECT_FALSE(bigFloatCosh(r, x)) << t;
    EXPECT_TRUE(sameRepr(r, seven));
    EXPECT_EQ(bigFloatSinhValue(x).mantissa.size, 0);
    EXPECT_EQ(bigFloatCoshValue(x).mantissa.size, 0);
  }
}

TEST(Hyperbolic, TanhOfLargeArgumentsIsOne) {
  for (std::int32_t p : {4, 6, 16}) {
    PrecisionGuard guard(p);
    // From 2^bits(12P + 16) up the quotient is settled without e^x; just below, the
    // quotient of sinh and cosh gives exactly 1 as well.
    const std::int64_t bound = 12 * p + 16;
    for (const BigFloat& x : {smallFloat(bound), smallFloat(bound + 1), smallFloat(2 * bound), num("1488522235"),
                              num("1490000000"), num("1e400000000")}) {
      BigFloat r;
      bigFloatTanh(r, x);
      EXPECT_TRUE(sameValue(r, smallFloat(1))) << "tanh " << hex(x) << " at " << p;
      bigFloatTanh(r, negated(x));
      EXPECT_TRUE(sameValue(r, smallFloat(-1))) << "tanh -" << hex(x) << " at " << p;
    }
  }
}

// ---- tiny arguments ------------------------------------------------------------------------

TEST(Hyperbolic, TinyArguments) {
  for (std::int32_t p : {4, 6}) {
    PrecisionGuard guard(p);
    std::vector<BigFloat> xs = {num("1e-300000000"), num("-3e-646000000")};
    // Either side of the bound 2^-(16P + 128): the shortcut and the series agree.
    for (std::int32_t e : {-(16 * p + 140), -(16 * p + 129), -(16 * p + 127), -(16 * p + 90)})
      xs.push_back(smallFloat(0x9E3779B9, e - 31));
    for (const BigFloat& x : xs) {
      BigFloat r;
      ASSERT_TRUE(bigFloatSinh(r, x));
      EXPECT_TRUE(sameValue(r, x)) << "sinh " << hex(x);
      ASSERT_TRUE(bigFloatCosh(r, x));
      EXPECT_TRUE(sameValue(r, smallFloat(1))) << "cosh " << hex(x);
      bigFloatTanh(r, x);
      EXPECT_TRUE(sameValue(r, x)) << "tanh " << hex(x);
      bigFloatAsinh(r, x);
      EXPECT_TRUE(sameValue(r, x)) << "asinh " << hex(x);
      bigFloatAtanh(r, x);
      EXPECT_TRUE(sameValue(r, x)) << "atanh " << hex(x);
    }
  }
}

// The inverses keep their guard limbs: an argument of P + 2 limbs just below a
// rounding midpoint of P + 1 limbs, x = [P limbs] 7FFFFFFF 80000000 (tiny, so that each
// gives x at its precision), is kept whole by atanh at P + 2 limbs and rounded down by
// asinh at P + 1; sinh and tanh round it at P.
TEST(Hyperbolic, GuardLimbsOfTheTinyResults) {
  for (std::int32_t p : {4, 6}) {
    PrecisionGuard guard(p);
    tessan_test::Limbs l(static_cast<std::size_t>(p), 0x9E3779B9u);
    l.push_back(0x7FFFFFFFu);
    l.push_back(0x80000000u);
    const BigFloat x = tessan_test::makeFloat(l, -(16 * p + 200) - 32 * (p + 2));
    BigFloat atP = x, atP1 = x;
    bigFloatRoundToPrecision(atP);
    {
      PrecisionGuard wide(p + 1);
      bigFloatRoundToPrecision(atP1);
    }
    BigFloat r;
    bigFloatAtanh(r, x);
    EXPECT_TRUE(sameRepr(r, x)) << "atanh at " << p;
    bigFloatAsinh(r, x);
    EXPECT_TRUE(sameRepr(r, atP1)) << "asinh at " << p;
    ASSERT_TRUE(bigFloatSinh(r, x));
    EXPECT_TRUE(sameRepr(r, atP)) << "sinh at " << p;
    bigFloatTanh(r, x);
    EXPECT_TRUE(sameRepr(r, atP)) << "tanh at " << p;
  }
}

// ---- aliasing ---------------------------------------------------------------------------------

TEST(Hyperbolic, DestinationMayBeTheArgument) {
  PrecisionGuard guard(6);
  void (*const unary[])(BigFloat&, const BigFloat&) = {bigFloatTanh, bigFloatAsinh, bigFloatAcosh, bigFloatAtanh};
  BigFloat (*const byValue[])(const BigFloat&) = {bigFloatTanhValue, bigFloatAsinhValue, bigFloatAcoshValue,
                                                  bigFloatAtanhValue};
  for (int i = 0; i < 4; ++i) {
    for (const char* t : {"0.05", "0.5", "1.5", "-0.3"}) {
      BigFloat x = num(t);
      const BigFloat want = byValue[i](x);
      unary[i](x, x);
      if (want.mantissa.size != 0) {
        EXPECT_TRUE(sameRepr(x, want)) << i << " " << t;
      }
    }
  }
  for (const char* t : {"0.05", "0.5", "-3"}) {
    BigFloat x = num(t);
    BigFloat want = bigFloatSinhValue(x);
    ASSERT_TRUE(bigFloatSinh(x, x));
    EXPECT_TRUE(sameRepr(x, want));
    x = num(t);
    want = bigFloatCoshValue(x);
    ASSERT_TRUE(bigFloatCosh(x, x));
    EXPECT_TRUE(sameRepr(x, want));
  }
}

}  // namespace
