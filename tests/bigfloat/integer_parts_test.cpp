// Floor, ceiling, the integer and parity tests, the conversion to an int, powers of
// two, the square root and the checked integer power: fixed values in several
// representations, the refusals at the exponent range and aliasing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/integer_parts.h"
#include "tests/support/bigfloat_support.h"
#include "bigfloat/powers.h"
#include "bigfloat/sqrt.h"

using tessan_test::hasRepr;
using tessan_test::hex;
using tessan_test::Limbs;
using tessan_test::makeFloat;
using tessan_test::sameRepr;
using tessan_test::sameValue;
using tessan_test::smallFloat;

namespace {

// The value v (an integer) stored with `limbs` limbs and a negative exponent: the
// mantissa v * 2^(32 limbs - bitlength(v)) left-justified.
BigFloat spread(std::int64_t v, int limbs) {
  BigFloat x = smallFloat(v);
  const std::uint32_t n = bigIntLength(x.mantissa);
  const int shift = 32 * limbs - (32 * static_cast<int>(n) - static_cast<int>(__builtin_clz(x.mantissa.limbs[n - 1])));
  bigIntShiftLeft(x.mantissa, x.mantissa, shift);
  x.exponent = -shift;
  return x;
}

// ---- floor and ceiling ------------------------------------------------------------------

TEST(BigFloatFloorCeil, Table) {
  PrecisionGuard guard(4);
  struct Case {
    BigFloat x;
    std::int64_t floor, ceil;
  };
  const Case cases[] = {
      {smallFloat(5, -1), 2, 3},      // 2.5
      {smallFloat(-5, -1), -3, -2},   // -2.5
      {smallFloat(-1, -1), -1, 0},    // -0.5
      {smallFloat(1, -1), 0, 1},      // 0.5
      {smallFloat(-12, -2), -3, -3},  // -3 with a negative exponent
      {smallFloat(12, -2), 3, 3},     // 3 likewise
      {spread(-3, 4), -3, -3},        // -3 over four limbs
      {smallFloat(-1, -200), -1, 0},  // every bit below 2^0
      {smallFloat(1, -200), 0, 1},
      {smallFloat(0), 0, 0},
      {smallFloat(7, 3), 56, 56},  // positive exponent: taken as it is
      {makeFloat({0x80000000, 0x00000001}, -32), 0x80000000ll, 0x80000001ll},
      {makeFloat({0x80000000, 0x00000001}, -32, true), -0x80000001ll, -0x80000000ll},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(hex(c.x));
    BigFloat f, g;
    bigFloatFloor(f, c.x);
    bigFloatCeil(g, c.x);
    EXPECT_TRUE(sameValue(f, smallFloat(c.floor)));
    EXPECT_TRUE(sameValue(g, smallFloat(c.ceil)));
    EXPECT_GE(f.exponent, 0);
    EXPECT_GE(g.exponent, 0);
    EXPECT_TRUE(sameValue(bigFloatFloorValue(c.x), f));
    EXPECT_TRUE(sameValue(bigFloatCeilValue(c.x), g));
    BigFloat alias = c.x;
    bigFloatFloor(alias, alias);
    EXPECT_TRUE(sameRepr(alias, f));
    alias = c.x;
    bigFloatCeil(alias, alias);
    EXPECT_TRUE(sameRepr(alias, g));
  }
  // An exponent of 0 or more returns the exact copy, not rounded.
  const BigFloat wide = makeFloat({1, 2, 3, 4, 5, 6}, 1);
  BigFloat f;
  bigFloatFloor(f, wide);
  EXPECT_TRUE(sameRepr(f, wide));
}

// ---- integer and parity tests ------------------------------------------------------------

// By value: sqrt(4) keeps P limbs and an exponent near -32P, sqrt(9) - 4 is -1 in a
// P-limb form, and neither is any less an integer for it.
TEST(BigFloatIsInteger, ByValueWhateverTheRepresentation) {
  PrecisionGuard guard(4);
  BigFloat root4, root9, d;
  bigFloatSqrt(root4, smallFloat(4));
  bigFloatSqrt(root9, smallFloat(9));
  bigFloatSub(d, root9, smallFloat(4));
  ASSERT_LT(root4.exponent, -31) << hex(root4);
  struct Case {
    const char* what;
    BigFloat x;
    bool integer;
  };
  const Case cases[] = {
      {"6 * 2^-1", smallFloat(6, -1), true},
      {"5 * 2^-1", smallFloat(5, -1), false},
      {"0", smallFloat(0), true},
      {"0 with exponent -100", makeFloat({}, -100), true},
      {"2^-40", smallFloat(1, -40), false},
      {"sqrt(4)", root4, true},
      {"sqrt(9) - 4", d, true},
      {"3 over four limbs", spread(3, 4), true},
      {"-3 over four limbs", spread(-3, 4), true},
      {"2^32 + 1 over four limbs", spread(0x100000001ll, 4), true},
      {"3 + 2^-94", makeFloat({0xC0000000, 0, 0, 1}, -126), false},
      {"the lowest fraction bit in the second limb", makeFloat({0x80000000, 0, 1, 0}, -64), false},
      {"6 plus a part beyond P limbs that rounds away", makeFloat({6, 0, 0, 0, 0, 1}, 0), true},
      {"a fraction below 1 beyond P limbs", makeFloat({1, 0, 0, 0, 0, 0}, -200), false},
      {"1.5 * 2^40", smallFloat(3, 39), true},
  };
  for (const Case& c : cases) EXPECT_EQ(bigFloatIsInteger(c.x), c.integer) << c.what << ": " << hex(c.x);
}

TEST(BigFloatIsEven, Table) {
  struct Case {
    BigFloat x;
    bool even;
  };
  const Case cases[] = {
      {smallFloat(6), true},       {smallFloat(7), false}, {smallFloat(1, 3), true},           {smallFloat(0), true},
      {smallFloat(-7), false},     {smallFloat(-8), true}, {smallFloat(12, -1), true},  // 6 with a negative exponent
      {smallFloat(14, -1), false},                                                      // 7 likewise
      {spread(7, 3), false},       {spread(10, 3), true},  {smallFloat(0x100000001ll), false},
  };
  for (const Case& c : cases) EXPECT_EQ(bigFloatIsEven(c.x), c.even) << hex(c.x);
}

// ---- conversion to an int ----------------------------------------------------------------

TEST(BigFloatToInt, Table) {
  struct Case {
    BigFloat x;
    std::int32_t value;
  };
  const Case cases[] = {
      {makeFloat({0xFCCCCCCC, 0xCCCCCCCD}, -61, true), -7},  // -7.9
      {smallFloat(0x100000005ll), 5},                        // low 32 bits of 2^32 + 5
      {smallFloat(3, 1), 6},
      {smallFloat(3, -2), 0},
      {smallFloat(0), 0},
      {smallFloat(1, 31), INT32_MIN},  // no range check
      {smallFloat(-1, 31), INT32_MIN},
      {smallFloat(-0x7FFFFFFF), -0x7FFFFFFF},
      {smallFloat(1, 40), 0},
      {smallFloat(1, 1 << 30), 0},  // no giant shift is made
      {spread(-123456, 5), -123456},
      {makeFloat({0x12345678, 0x9ABCDEF0}, -4), static_cast<std::int32_t>(0x89ABCDEF)},
  };
  for (const Case& c : cases) EXPECT_EQ(bigFloatToInt(c.x), c.value) << hex(c.x);
}

TEST(BigFloatPowerOfTwo, MantissaOneAndTheExponent) {
  for (std::int32_t n : {0, 5, -5, INT32_MAX, INT32_MIN}) {
    BigFloat d = smallFloat(99, 3);
    bigFloatPowerOfTwo(d, n);
    EXPECT_TRUE(hasRepr(d, {1}, n));
    EXPECT_TRUE(hasRepr(bigFloatPowerOfTwoValue(n), {1}, n));
  }
}

// ---- square and square root ------------------------------------------------------------------

TEST(BigFloatSquare, IsTheRoundedProduct) {
  PrecisionGuard guard(2);
  const BigFloat x = makeFloat({0x89ABCDEF, 0x01234567}, -40, true);
  BigFloat want, got = x;
  bigFloatMul(want, x, x);
  bigFloatSquare(got, got);
  EXPECT_TRUE(sameRepr(got, want));
  EXPECT_TRUE(sameRepr(bigFloatSquareValue(x), want));
}

TEST(BigFloatSqrt, SpecialValuesAndTruncation) {
  PrecisionGuard guard(4);
  BigFloat d;
  bigFloatSqrt(d, smallFloat(4));
  EXPECT_TRUE(sameValue(d, smallFloat(2)));
  EXPECT_EQ(bigIntLength(d.mantissa), 4u);

  // sqrt(2): P limbs, the truncated root of 2 * 2^(32 (2P - 1)) = 2^(64P - 31): with
  // r the integer root, r^2 <= 2^(64P - 31) < (r + 1)^2.
  bigFloatSqrt(d, smallFloat(2));
  EXPECT_EQ(bigIntLength(d.mantissa), 4u);
  EXPECT_EQ(d.exponent, -(128 - 16));
  {
    BigInt sq, next, target, one;
    bigIntMul(sq, d.mantissa, d.mantissa);
    bigIntFromInt(one, 1);
    bigIntShiftLeft(target, one, 256 - 31);
    EXPECT_LE(bigIntCompare(sq, target), 0);
    bigIntAdd(next, d.mantissa, one);
    bigIntMul(next, next, next);
    EXPECT_GT(bigIntCompare(next, target), 0);
  }

  bigFloatSqrt(d, smallFloat(0));
  EXPECT_EQ(d.mantissa.size, 0);
  EXPECT_EQ(d.exponent, 0);

  // A negative x leaves dest as it was; the by-value form gives 0.
  BigFloat kept = smallFloat(77, 5);
  bigFloatSqrt(kept, smallFloat(-1));
  EXPECT_TRUE(hasRepr(kept, {77}, 5));
  EXPECT_EQ(bigFloatSqrtValue(smallFloat(-1)).mantissa.size, 0);
  EXPECT_EQ(workingLimbs, 4);

  // An odd exponent: sqrt(8) = 2 sqrt(2), computed from 16 * 2^-1.
  BigFloat r8, r2;
  bigFloatSqrt(r8, smallFloat(1, 3));
  bigFloatSqrt(r2, smallFloat(2));
  r2.exponent += 1;
  EXPECT_TRUE(sameRepr(r8, r2));

  // The parity shift carries a full 2P-limb mantissa into a further limb: P + 1 limbs.
  const BigFloat full =
      makeFloat({0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, -255);
  bigFloatSqrt(d, full);
  EXPECT_EQ(bigIntLength(d.mantissa), 5u) << hex(d);
  EXPECT_EQ(workingLimbs, 4);

  // dest aliasing x.
  BigFloat alias = smallFloat(2);
  bigFloatSqrt(alias, alias);
  bigFloatSqrt(d, smallFloat(2));
  EXPECT_TRUE(sameRepr(alias, d));
}

// ---- checked integer power ----------------------------------------------------------------

TEST(BigFloatPowIntChecked, SpecialCasesAndValues) {
  PrecisionGuard guard(4);
  BigFloat thousandth;
  bigFloatDiv(thousandth, smallFloat(1), smallFloat(1000));
  struct Case {
    const char* what;
    BigFloat x;
    std::int32_t n;
    BigFloat want;
  };
  const Case cases[] = {
      {"1^-5", smallFloat(1), -5, smallFloat(1)},
      {"1^INT32_MIN", smallFloat(1), INT32_MIN, smallFloat(1)},
      {"0^0 (x = 0 before n = 0)", smallFloat(0), 0, smallFloat(0)},
      {"0^-2", smallFloat(0), -2, smallFloat(0)},
      {"0^3", smallFloat(0), 3, smallFloat(0)},
      {"5^0", smallFloat(5), 0, smallFloat(1)},
      {"(-2)^3", smallFloat(-2), 3, smallFloat(-8)},
      {"(-2)^-3", smallFloat(-2), -3, smallFloat(-1, -3)},
      {"2^-2", smallFloat(2), -2, smallFloat(1, -2)},
      {"10^-3", smallFloat(10), -3, thousandth},
      {"(-1)^INT32_MAX", smallFloat(-1), INT32_MAX, smallFloat(-1)},
      {"2^-(2^31 - 1)", smallFloat(2), -INT32_MAX, smallFloat(1, -INT32_MAX)},
      {"4^-(2^30): 2^-2^31, the least exponent", smallFloat(4), -(1 << 30), smallFloat(1, INT32_MIN)},
      {"0.5^(2^31 - 1)", smallFloat(1, -1), INT32_MAX, smallFloat(1, -INT32_MAX)},
  };
  for (const Case& c : cases) {
    BigFloat d = smallFloat(99, 9);
    EXPECT_TRUE(bigFloatPowIntChecked(d, c.x, c.n)) << c.what;
    EXPECT_TRUE(sameValue(d, c.want)) << c.what << ": " << hex(d);
    EXPECT_TRUE(sameValue(bigFloatPowIntCheckedValue(c.x, c.n), c.want)) << c.what;
  }
  // The binary powering with rounded products, then the reciprocal.
  const BigFloat x = makeFloat({0xB504F333, 0xF9DE6484, 0x597D89B3, 0x754ABE9F}, -127);
  for (std::int32_t n : {7, -7, 1000, -1000}) {
    BigFloat want, got = x;
    bigFloatPowInt(want, x, n);
    EXPECT_TRUE(bigFloatPowIntChecked(got, got, n));
    EXPECT_TRUE(sameRepr(got, want)) << n;
  }
}

// A result below the exponent range, or more than one wrap above it, is refused with
// dest untouched; a result above the range by less than 2^31 keeps its wrapped
// exponent, and a later product brings it back exactly.
TEST(BigFloatPowIntChecked, ExponentRange) {
  PrecisionGuard guard(4);
  struct Case {
    const char* what;
    BigFloat x;
    std::int32_t n;
  };
  const Case refused[] = {
      {"4^-(2^30 + 1) = 2^-(2^31 + 2)", smallFloat(4), -(1 << 30) - 1},
      {"0.25^(2^30 + 1)", smallFloat(1, -2), (1 << 30) + 1},
      {"3^-1354911300: floor log2 is -2^31 + 45, the stored exponent below", smallFloat(3), -1354911300},
      {"(2^(2^30))^4 = 2^(2^32)", smallFloat(1, 1 << 30), 4},
      {"(2^(2^30))^-4", smallFloat(1, 1 << 30), -4},
  };
  for (const Case& c : refused) {
    BigFloat d = smallFloat(99, 9);
    EXPECT_FALSE(bigFloatPowIntChecked(d, c.x, c.n)) << c.what;
    EXPECT_TRUE(hasRepr(d, {99}, 9)) << c.what;
    EXPECT_EQ(bigFloatPowIntCheckedValue(c.x, c.n).mantissa.size, 0) << c.what;
  }
  // 8^(2^30) = 2^(3 2^30) = 0x80000000 2^(3 2^30 - 31), the exponent stored wrapped;
  // times 2^-2^31 it is 2^(2^30), exactly.
  BigFloat d;
  ASSERT_TRUE(bigFloatPowIntChecked(d, smallFloat(8), 1 << 30));
  EXPECT_TRUE(hasRepr(d, {0x80000000}, tessan_test::wrap(3ll * (1 << 30) - 31))) << hex(d);
  bigFloatMul(d, d, smallFloat(1, INT32_MIN));
  EXPECT_TRUE(hasRepr(d, {0x80000000}, (1 << 30) - 31)) << hex(d);
  // Values up to below 2^(2^32) can still be brought back; 2^(2^32) is refused in any
  // form.
  EXPECT_TRUE(bigFloatPowIntChecked(d, smallFloat(1, INT32_MAX), 2));  // 2^(2^32 - 2)
  EXPECT_FALSE(bigFloatPowIntChecked(d, smallFloat(2, INT32_MAX), 2));
  EXPECT_FALSE(bigFloatPowIntChecked(d, smallFloat(16), 1 << 30));
  // 3^1400000000 lies above the range (wrapped); times 3^-1300000000 it is 3^10^8.
  BigFloat big, small, want, err;
  ASSERT_TRUE(bigFloatPowIntChecked(big, smallFloat(3), 1400000000));
  ASSERT_TRUE(bigFloatPowIntChecked(small, smallFloat(3), -1300000000));
  ASSERT_TRUE(bigFloatPowIntChecked(want, smallFloat(3), 100000000));
  bigFloatMul(d, big, small);
  bigFloatDiv(err, d, want);
  bigFloatSub(err, err, smallFloat(1));
  EXPECT_LT(bigFloatFloorLog2(err), -80) << hex(d) << " vs " << hex(want);  // 31 rounded steps each
}

}  // namespace
