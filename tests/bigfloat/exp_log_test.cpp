// The exponential, the logarithm and the real power without an oracle: the special
// cases in their order, the refusals at the exponent range, exact identities with
// the cached constants, and round trips.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "tests/support/bigfloat_support.h"
#include "bigfloat/powers.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"

using tessan_test::hasRepr;
using tessan_test::hex;
using tessan_test::makeFloat;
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

// floor(log2 abs(a - b)) - floor(log2 abs(b)): how far below b's top bit they differ
// (-100000 when they are equal).
std::int64_t relativeGap(const BigFloat& a, const BigFloat& b) {
  PrecisionGuard wide(1000);
  BigFloat d;
  bigFloatSub(d, a, b);
  if (d.mantissa.size == 0) return -100000;
  return bigFloatFloorLog2Wide(d) - bigFloatFloorLog2Wide(b);
}

// ---- the real power and the integer power: special cases --------------------------------

TEST(BigFloatPow, SpecialCasesInOrder) {
  PrecisionGuard guard(6);
  BigFloat third;
  bigFloatDiv(third, smallFloat(1), smallFloat(3));
  const BigFloat big = smallFloat(1, 40);  // 2^40, an integer beyond 32 bits
  const BigFloat bigOdd = smallFloat(0x10000000001ll);
  struct Case {
    const char* what;
    BigFloat x, y;
    bool ok;
    BigFloat want;
  };
  const Case cases[] = {
      {"0^0 = 1", smallFloat(0), smallFloat(0), true, smallFloat(1)},
      {"5^0 = 1", smallFloat(5), smallFloat(0), true, smallFloat(1)},
      {"0^-2 = 0", smallFloat(0), smallFloat(-2), true, smallFloat(0)},
      {"0^2.5 = 0", smallFloat(0), smallFloat(5, -1), true, smallFloat(0)},
      {"0^-0.5 = 0", smallFloat(0), smallFloat(-1, -1), true, smallFloat(0)},
      {"1^2.5 = 1", smallFloat(1), smallFloat(5, -1), true, smallFloat(1)},
      {"1^-7 = 1", smallFloat(1), smallFloat(-7), true, smallFloat(1)},
      {"1^2^40 = 1", smallFloat(1), big, true, smallFloat(1)},
      {"(-2)^3 = -8 by the integer path", smallFloat(-2), smallFloat(3), true, smallFloat(-8)},
      {"(-2)^-3 = -1/8", smallFloat(-2), smallFloat(-3), true, smallFloat(-1, -3)},
      {"(-2)^4 = 16", smallFloat(-2), smallFloat(4), true, smallFloat(16)},
      {"2^-2 = 0.25", smallFloat(2), smallFloat(-2), true, smallFloat(1, -2)},
      {"(-8)^(1/3): 0 and false", smallFloat(-8), third, false, smallFloat(0)},
      {"(-2)^2.5: 0 and false", smallFloat(-2), smallFloat(5, -1), false, smallFloat(0)},
      {"(-1)^2^40 = 1, integral beyond 32 bits", smallFloat(-1), big, true, smallFloat(1)},
      {"(-1)^(2^40 + 1) = -1", smallFloat(-1), bigOdd, true, smallFloat(-1)},
      {"(-1)^-(2^40 + 1) = -1", smallFloat(-1), smallFloat(-0x10000000001ll), true, smallFloat(-1)},
  };
  for (const Case& c : cases) {
    BigFloat d = smallFloat(99, 9);
    EXPECT_EQ(bigFloatPow(d, c.x, c.y), c.ok) << c.what;
    EXPECT_TRUE(sameValue(d, c.want)) << c.what << ": " << hex(d);
    EXPECT_TRUE(sameValue(bigFloatPowValue(c.x, c.y), c.want)) << c.what;
  }
  // The integer power, from the same table's cases: x = 0 comes before n = 0.
  BigFloat d;
  EXPECT_TRUE(bigFloatPowIntChecked(d, smallFloat(0), 0));
  EXPECT_EQ(d.mantissa.size, 0);
}

TEST(BigFloatPow, IntegerPathEqualsTheCheckedIntegerPower) {
  PrecisionGuard guard(6);
  const BigFloat x = num("1.0000123456789");
  for (std::int32_t n : {2, -3, 1000, -123456, INT32_MAX}) {
    BigFloat want, got;
    ASSERT_TRUE(bigFloatPowIntChecked(want, x, n));
    EXPECT_TRUE(bigFloatPow(got, x, smallFloat(n)));
    EXPECT_TRUE(sameRepr(got, want)) << n;
  }
  // An integral y of 2^31 or more is not an exact int: it goes through ln and exp.
  BigFloat viaExp, viaInt, half;
  bigFloatSetString(half, "0.9999999999");
  EXPECT_TRUE(bigFloatPow(viaExp, half, smallFloat(1, 31)));
  EXPECT_TRUE(bigFloatPowIntChecked(viaInt, half, INT32_MAX));
  bigFloatMul(viaInt, viaInt, half);
  EXPECT_LT(relativeGap(viaExp, viaInt), -150);
}

TEST(BigFloatPow, NonIntegralExponentAtOneGuardLimb) {
  PrecisionGuard guard(6);
  // pow(2, 0.5) = sqrt 2; the square root truncates at about 32P - 16 bits.
  BigFloat p, s;
  EXPECT_TRUE(bigFloatPow(p, smallFloat(2), smallFloat(1, -1)));
  bigFloatSqrt(s, smallFloat(2));
  EXPECT_LT(relativeGap(p, s), -(32 * 6 - 18));
  EXPECT_EQ(bigIntLength(p.mantissa), 6u);  // rounded back to P
  EXPECT_EQ(workingLimbs, 6);
  // The double forms read their double through its decimal text.
  BigFloat q;
  EXPECT_TRUE(bigFloatPowDouble(q, smallFloat(2), 0.5));
  EXPECT_TRUE(sameRepr(q, p));
  EXPECT_TRUE(doublePowBigFloat(q, 2.0, smallFloat(1, -1)));
  EXPECT_TRUE(sameRepr(q, p));
  EXPECT_TRUE(sameRepr(bigFloatPowDoubleValue(smallFloat(2), 0.5), p));
  EXPECT_TRUE(sameRepr(doublePowBigFloatValue(2.0, smallFloat(1, -1)), p));
  EXPECT_FALSE(doublePowBigFloat(q, -8.0, num("0.3")));
  // dest aliasing the base and the exponent.
  BigFloat x = smallFloat(2), y = smallFloat(1, -1);
  bigFloatPow(x, x, y);
  EXPECT_TRUE(sameRepr(x, p));
  x = smallFloat(2);
  bigFloatPow(y, x, y);
  EXPECT_TRUE(sameRepr(y, p));
}

TEST(BigFloatPow, UnrepresentableResultsAreRefused) {
  PrecisionGuard guard(4);
  struct Case {
    const char* what;
    BigFloat x, y;
  };
  const Case cases[] = {
      {"2^(2^40)", smallFloat(2), smallFloat(1, 40)},
      {"0.5^(3e9)", smallFloat(1, -1), smallFloat(3000000000ll)},
      {"2^(1e10 + 0.5)", smallFloat(2), smallFloat(20000000001ll, -1)},
      {"(-2)^(2^40)", smallFloat(-2), smallFloat(1, 40)},
      {"4^-(2^30 + 1) by the integer path", smallFloat(4), smallFloat(-(1 << 30) - 1)},
  };
  for (const Case& c : cases) {
    BigFloat d = smallFloat(99, 9);
    EXPECT_FALSE(bigFloatPow(d, c.x, c.y)) << c.what;
    EXPECT_TRUE(hasRepr(d, {99}, 9)) << c.what;
    EXPECT_EQ(workingLimbs, 4);
  }
}

// ---- exponential ----------------------------------------------------------------------------

TEST(BigFloatExp, SpecialValuesAndConstants) {
  PrecisionGuard guard(6);
  BigFloat d, e;
  EXPECT_TRUE(bigFloatExp(d, smallFloat(0)));
  EXPECT_TRUE(sameValue(d, smallFloat(1)));
  bigFloatE(e);
  EXPECT_TRUE(bigFloatExp(d, smallFloat(1)));
  EXPECT_TRUE(sameRepr(d, e));
  BigFloat inverse;
  bigFloatDiv(inverse, smallFloat(1), e);
  EXPECT_TRUE(bigFloatExp(d, smallFloat(-1)));
  EXPECT_TRUE(sameRepr(d, inverse));
  // exp(a) exp(b) = exp(a + b) within the error of the cached e and the series.
  const BigFloat a = num("3.25"), b = num("-1.125");
  BigFloat ea, eb, eab, sum;
  bigFloatExp(ea, a);
  bigFloatExp(eb, b);
  bigFloatAdd(sum, a, b);
  bigFloatExp(eab, sum);
  bigFloatMul(d, ea, eb);
  EXPECT_LT(relativeGap(d, eab), -(32 * 6 - 40));
  // dest aliasing x.
  BigFloat x = a;
  bigFloatExp(x, x);
  EXPECT_TRUE(sameRepr(x, ea));
}

// Tiny arguments give 1; arguments whose result cannot be represented are refused
// with dest untouched; from about 1.4885e9 to 2^31 the result keeps a wrapped
// exponent that a product by a small factor brings back.
TEST(BigFloatExp, ExponentRange) {
  PrecisionGuard guard(4);
  for (const BigFloat& tiny : {smallFloat(1, -1481763717), smallFloat(-1, -1481763717), smallFloat(1, INT32_MIN)}) {
    BigFloat d = smallFloat(99, 9);
    EXPECT_TRUE(bigFloatExp(d, tiny)) << hex(tiny);
    EXPECT_TRUE(sameValue(d, smallFloat(1))) << hex(tiny);
    EXPECT_TRUE(sameValue(bigFloatExpValue(tiny), smallFloat(1)));
  }
  struct Case {
    const char* what;
    BigFloat x;
  };
  const Case refused[] = {
      {"2^40", smallFloat(1, 40)},
      {"2^31", smallFloat(1, 31)},
      {"-2^31", smallFloat(-1, 31)},
      {"2^1481763717", smallFloat(1, 1481763717)},
      {"-1.5e9, below the range", smallFloat(-1500000000)},
      {"-1488522235 (2^31 ln 2 cut): floor log2 -2^31 + 1, the stored exponent below", smallFloat(-1488522235)},
  };
  for (const Case& c : refused) {
    BigFloat d = smallFloat(99, 9);
    EXPECT_FALSE(bigFloatExp(d, c.x)) << c.what;
    EXPECT_TRUE(hasRepr(d, {99}, 9)) << c.what;
    EXPECT_EQ(bigFloatExpValue(c.x).mantissa.size, 0) << c.what;
  }
  BigFloat d;
  EXPECT_TRUE(bigFloatExp(d, smallFloat(1481763717)));
  EXPECT_TRUE(bigFloatExp(d, smallFloat(1488522235)));
  EXPECT_TRUE(bigFloatExp(d, smallFloat(-1488000000)));
  EXPECT_TRUE(bigFloatExp(d, smallFloat(INT32_MAX)));
  // e^(1.6e9) wraps; times e^(-2e8) it is e^(1.4e9).
  BigFloat wrapped, factor, want;
  ASSERT_TRUE(bigFloatExp(wrapped, smallFloat(1600000000)));
  ASSERT_TRUE(bigFloatExp(factor, smallFloat(-200000000)));
  ASSERT_TRUE(bigFloatExp(want, smallFloat(1400000000)));
  bigFloatMul(d, wrapped, factor);
  EXPECT_LT(relativeGap(d, want), -(32 * 4 - 100)) << hex(d) << " vs " << hex(want);
}

// ---- logarithm ----------------------------------------------------------------------------

TEST(BigFloatLn, SpecialValuesAndConstants) {
  PrecisionGuard guard(6);
  BigFloat d, ln2;
  bigFloatLn(d, smallFloat(1));
  EXPECT_EQ(d.mantissa.size, 0);
  bigFloatLn2(ln2);
  bigFloatLn(d, smallFloat(2));
  EXPECT_TRUE(sameRepr(d, ln2));
  bigFloatLn(d, smallFloat(1, -1));
  EXPECT_TRUE(sameRepr(d, negated(ln2)));
  bigFloatLn(d, smallFloat(1, 1000));
  BigFloat thousandLn2;
  bigFloatMul(thousandLn2, ln2, smallFloat(1000));
  EXPECT_TRUE(sameRepr(d, thousandLn2));
  // x <= 0 leaves dest as it was; the by-value form gives 0.
  for (const BigFloat& bad : {smallFloat(0), smallFloat(-1), smallFloat(-3, -100)}) {
    BigFloat kept = smallFloat(77, 5);
    bigFloatLn(kept, bad);
    EXPECT_TRUE(hasRepr(kept, {77}, 5));
    EXPECT_EQ(bigFloatLnValue(bad).mantissa.size, 0);
  }
  // dest aliasing x.
  BigFloat x = smallFloat(10), ln10;
  bigFloatLn(x, x);
  bigFloatLn10(ln10);
  EXPECT_TRUE(sameRepr(x, ln10));
}

// The three ways into the series: 0.75 unscaled with u = 0.25, 1.5 scaled and back
// with u = -0.5, 0.7 scaled by 2 with u = -0.4. Each agrees with a differently
// computed identity: ln(0.75) = ln 3 - 2 ln 2, ln 1.5 = ln 3 - ln 2.
TEST(BigFloatLn, ScalingPaths) {
  PrecisionGuard guard(6);
  BigFloat l075, l15, l3, ln2, want;
  bigFloatLn(l075, smallFloat(3, -2));
  bigFloatLn(l15, smallFloat(3, -1));
  bigFloatLn(l3, smallFloat(3));
  bigFloatLn2(ln2);
  bigFloatMul(want, ln2, smallFloat(2));
  bigFloatSub(want, l3, want);
  EXPECT_LT(relativeGap(l075, want), -(32 * 6 - 40));
  bigFloatSub(want, l3, ln2);
  EXPECT_LT(relativeGap(l15, want), -(32 * 6 - 40));
  // Just below 1: 1 - y is formed exactly, so ln(1 - u) with u = 2^-100 + 2^-180 is
  // -u (1 + u/2 + ...) to the working precision. Cutting y's lowest limb in 1 - y
  // would add about 2^-160 to u.
  const BigFloat x = makeFloat({0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xEFFFFFFF, 0xFFFFFFFF, 0xFFFFF000}, -192);
  const BigFloat u = makeFloat({0x10000, 0, 1}, -180);
  BigFloat got;
  bigFloatLn(got, x);
  EXPECT_LT(relativeGap(got, negated(u)), -95) << hex(got);
}

TEST(BigFloatLn, RoundTripWithExp) {
  PrecisionGuard guard(6);
  for (std::int64_t v : {10, -10}) {
    BigFloat e, back;
    ASSERT_TRUE(bigFloatExp(e, smallFloat(v)));
    bigFloatLn(back, e);
    // A few units of the last limb (no guard limbs in either direction).
    EXPECT_LT(relativeGap(back, smallFloat(v)), -(32 * 6 - 40)) << v << ": " << hex(back);
  }
}

}  // namespace
