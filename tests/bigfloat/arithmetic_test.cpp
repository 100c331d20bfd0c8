// Addition, subtraction, multiplication, division, integer powers and comparison:
// fixed limb patterns, the special cases, aliasing, exponent wrap-around and the
// allocation behaviour of the hot paths.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bigfloat/bigfloat.h"
#include "tests/support/bigfloat_support.h"
#include "bigint/allocator.h"

using tessan_test::hasRepr;
using tessan_test::hex;
using tessan_test::Limbs;
using tessan_test::makeFloat;
using tessan_test::makeInt;
using tessan_test::sameRepr;
using tessan_test::sameValue;
using tessan_test::smallFloat;
using tessan_test::wrap;

namespace {

// The sign of the mantissa is the sign of its size field, so flipping that negates the value
// without touching a limb or the exponent. Nothing is rounded, even when x has more limbs than the
// working precision, and zero stays zero because its size is 0.
BigFloat negated(const BigFloat& x) {
  BigFloat r = x;
  r.mantissa.size = -r.mantissa.size;
  return r;
}

// ---- zero operands, doubling, cancellation ------------------------------------------

TEST(BigFloatAddSub, ZeroOperandGivesExactCopy) {
  PrecisionGuard guard(2);
  // b has more than P limbs and a first discarded bit of 1: a rounding would show.
  const Limbs bl = {0x80000000, 0x12345678, 0x9ABCDEF0, 0xFFFFFFFF};
  // Limbs are listed most significant first and the value is that integer times 2^exponent.
  // Rounded to two limbs, b would end in 0x12345679, because the top bit of 0x9ABCDEF0 is set; the
  // four limbs expected below therefore prove a plain copy.
  const BigFloat b = makeFloat(bl, -7, true);
  const BigFloat zero;
  // A zero whose exponent is 40. It has to be recognised by its empty mantissa alone: taken at
  // face value, the exponent would place it well above b and could steer the alignment.
  const BigFloat zeroWithExponent = makeFloat({}, 40);
  for (const BigFloat* z : {&zero, &zeroWithExponent}) {
    // The destination starts with an unrelated value, so a path that returns without writing it
    // would be noticed.
    BigFloat d = smallFloat(99, 4);
    bigFloatAdd(d, *z, b);
    EXPECT_TRUE(hasRepr(d, bl, -7, true)) << "0 + b";
    bigFloatAdd(d, b, *z);
    EXPECT_TRUE(hasRepr(d, bl, -7, true)) << "b + 0";
    bigFloatSub(d, b, *z);
    EXPECT_TRUE(hasRepr(d, bl, -7, true)) << "b - 0";
    // This is the one form here that changes the sign: b is negative, so 0 - b is positive, still
    // with all four limbs and the exponent -7.
    bigFloatSub(d, *z, b);
    EXPECT_TRUE(hasRepr(d, bl, -7, false)) << "0 - b";
  }
  BigFloat d = smallFloat(99, 4);
  bigFloatAdd(d, zero, zero);
  EXPECT_EQ(d.mantissa.size, 0);
  bigFloatSub(d, zero, zero);
  EXPECT_EQ(d.mantissa.size, 0);
}

TEST(BigFloatAddSub, DoublingAndCancellation) {
  PrecisionGuard guard(2);
  // a rounds to 0x80000000 0x00000002 * 2^35 (a tie).
  const BigFloat a = makeFloat({0x80000000, 0x00000001, 0x80000000}, 3);
  // With minusA in hand, the eight cases reach doubling and cancellation through both signs and
  // both operations, so a branch that looks at the operation but forgets the operand signs fails
  // in at least one of them.
  const BigFloat minusA = negated(a);
  const Limbs twiceLimbs = {0x80000000, 0x00000002};
  const struct {
    const char* what;
    std::function<void(BigFloat&)> op;
    bool zero;
    bool negative;
  } cases[] = {
      {"a + a", [&](BigFloat& d) { bigFloatAdd(d, a, a); }, false, false},
      {"a - (-a)", [&](BigFloat& d) { bigFloatSub(d, a, minusA); }, false, false},
      {"(-a) + (-a)", [&](BigFloat& d) { bigFloatAdd(d, minusA, minusA); }, false, true},
      {"(-a) - a", [&](BigFloat& d) { bigFloatSub(d, minusA, a); }, false, true},
      {"a + (-a)", [&](BigFloat& d) { bigFloatAdd(d, a, minusA); }, true, false},
      {"(-a) + a", [&](BigFloat& d) { bigFloatAdd(d, minusA, a); }, true, false},
      {"a - a", [&](BigFloat& d) { bigFloatSub(d, a, a); }, true, false},
      {"(-a) - (-a)", [&](BigFloat& d) { bigFloatSub(d, minusA, minusA); }, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BigFloat d = smallFloat(12345, 17);
    c.op(d);
    if (c.zero) {
      EXPECT_EQ(d.mantissa.size, 0) << hex(d);
      // Cancellation must give the canonical zero: size 0, exponent 0 and no limb buffer kept,
      // although d held a limb and the exponent 17 before the call.
      EXPECT_EQ(d.mantissa.alloc, 0) << "the zero result keeps no limbs";
      EXPECT_EQ(d.exponent, 0);
    } else {
      // The exponent is built up from the 3 of a, 32 for the limb dropped in rounding and 1 for
      // the doubling, 36 in all. The limbs are those of a rounded once, from ...0001 up to
      // ...0002.
      EXPECT_TRUE(hasRepr(d, twiceLimbs, 3 + 32 + 1, c.negative));
    }
  }
  // A short a is doubled through the exponent alone: 3 * 2^1, not 6 * 2^0.
  const BigFloat three = smallFloat(3);
  BigFloat d;
  bigFloatAdd(d, three, three);
  EXPECT_TRUE(hasRepr(d, {3}, 1));
  // Equal values in different representations count as equal: 6 + (3 * 2^1).
  bigFloatAdd(d, smallFloat(6), smallFloat(3, 1));
  // The sum is 12, expected as 6 * 2^1: the first operand's mantissa with its exponent raised by
  // one. Had the operands been aligned and added, the mantissa would be 12 or another multiple.
  EXPECT_TRUE(hasRepr(d, {6}, 1));
  bigFloatSub(d, smallFloat(6), smallFloat(12, -1));
  // 12 * 2^-1 is 6 as well, so the difference is zero although neither the limbs nor the exponents
  // of the operands match.
  EXPECT_EQ(d.mantissa.size, 0);
  EXPECT_EQ(d.exponent, 0);
}

TEST(BigFloatAddSub, FarApartOperands) {
  const BigFloat one = smallFloat(1);
  {
    // P = 6: more than 32 * 6 + 32 = 224 bits apart, the larger operand is the result.
    PrecisionGuard guard(6);
    const BigFloat tiny = smallFloat(1, -1000);
    BigFloat d;
    bigFloatAdd(d, one, tiny);
    EXPECT_TRUE(hasRepr(d, {1}, 0)) << "1 + 2^-1000";
    bigFloatAdd(d, tiny, one);
    EXPECT_TRUE(hasRepr(d, {1}, 0)) << "2^-1000 + 1";
    bigFloatSub(d, one, tiny);
    EXPECT_TRUE(hasRepr(d, {1}, 0)) << "1 - 2^-1000";
    bigFloatSub(d, tiny, one);
    // When the larger operand is the subtrahend, the skipped addition still has to negate it, so a
    // bare copy of the larger operand would be wrong here.
    EXPECT_TRUE(hasRepr(d, {1}, 0, true)) << "2^-1000 - 1";

    // 225 bits apart: skipped. 224 bits apart: aligned, H widened to P limbs and
    // the small operand cut off, which shows in the representation.
    bigFloatAdd(d, one, smallFloat(1, -225));
    EXPECT_TRUE(hasRepr(d, {1}, 0)) << "1 + 2^-225";
    bigFloatAdd(d, one, smallFloat(1, -224));
    // The 1 is widened to 2^160 * 2^-160, six limbs whose last unit is 2^-160. The small operand
    // lies 64 bits below that unit and leaves no trace, so only the trailing zero limbs and the
    // exponent tell this path from the skipped one.
    EXPECT_TRUE(hasRepr(d, {1, 0, 0, 0, 0, 0}, -160)) << "1 + 2^-224";
  }
  {
    // P = 1: the small operand is shifted right by one limb and vanishes.
    PrecisionGuard guard(1);
    const BigFloat small = smallFloat(1, -40);
    BigFloat d;
    bigFloatAdd(d, one, small);
    // The gap of 40 bits is within 32 * 1 + 32 = 64, so the operands are aligned and not skipped.
    // Dropping one limb of the small operand moves its exponent from -40 to -8, and there 1 is 2^8
    // * 2^-8, mantissa 0x100.
    EXPECT_TRUE(hasRepr(d, {0x00000100}, -8)) << "1 + 2^-40";
    EXPECT_TRUE(sameValue(d, one));
    bigFloatAdd(d, small, one);
    EXPECT_TRUE(hasRepr(d, {0x00000100}, -8)) << "2^-40 + 1";
  }
  {
    // P = 2: room for the whole small operand, the sum is exact.
    PrecisionGuard guard(2);
    BigFloat d;
    bigFloatAdd(d, one, smallFloat(1, -40));
    EXPECT_TRUE(hasRepr(d, {0x00000100, 0x00000001}, -40)) << "1 + 2^-40";
    bigFloatSub(d, one, smallFloat(1, -40));
    // 1 - 2^-40 is (2^40 - 1) * 2^-40, and 2^40 - 1 is 0xFF followed by 0xFFFFFFFF. The borrow has
    // to run through the whole low limb into the high one.
    EXPECT_TRUE(hasRepr(d, {0x000000FF, 0xFFFFFFFF}, -40)) << "1 - 2^-40";
  }
}

TEST(BigFloatAddSub, ExponentsNearTheLimits) {
  PrecisionGuard guard(1);
  BigFloat d;
  // 0xFFFFFFFF + 1 near the top of the range: 2^32 rounds to 0x80000000 * 2^(e + 1).
  bigFloatAdd(d, makeFloat({0xFFFFFFFF}, INT32_MAX - 32), makeFloat({1}, INT32_MAX - 32));
  EXPECT_TRUE(hasRepr(d, {0x80000000}, INT32_MAX - 31));
  // Operands at both ends of the range: their floor log2 are 2^32 - 20 apart, which
  // 32-bit arithmetic would see as 20, so the gap must be taken in 64 bits.
  const BigFloat high = makeFloat({3}, INT32_MAX - 11), low = makeFloat({1}, INT32_MIN + 10);
  bigFloatAdd(d, high, low);
  EXPECT_TRUE(hasRepr(d, {3}, INT32_MAX - 11));
  bigFloatAdd(d, low, high);
  EXPECT_TRUE(hasRepr(d, {3}, INT32_MAX - 11));
  // The small operand is skipped again, but it stands first, so the result is the large operand
  // with its sign turned.
  bigFloatSub(d, low, high);
  EXPECT_TRUE(hasRepr(d, {3}, INT32_MAX - 11, true));
}

// ---- comparison -------------------------------------------------------------------

TEST(BigFloatCompare, SmallValues) {
  const struct {
    std::int64_t a, b;
    int compare, compareAbs;
  } cases[] = {
      {0, -3, 1, -1}, {-3, 0, -1, 1}, {5, -5, 1, 0},  {-5, -7, 1, -1}, {0, 0, 0, 0},   {-3, -3, 0, 0},
      {2, 3, -1, -1}, {3, 2, 1, 1},   {-5, 3, -1, 1}, {0, 4, -1, -1},  {-4, 4, -1, 0}, {7, -8, 1, -1},
  };
  for (const auto& c : cases) {
    const BigFloat a = smallFloat(c.a), b = smallFloat(c.b);
    // The expected values are compared for equality, so the functions must return exactly -1, 0 or
    // 1 and not just a number of the right sign.
    EXPECT_EQ(bigFloatCompare(a, b), c.compare) << c.a << " vs " << c.b;
    EXPECT_EQ(bigFloatCompareAbs(a, b), c.compareAbs) << "|" << c.a << "| vs |" << c.b << "|";
  }
}

TEST(BigFloatCompare, AtTheWorkingPrecision) {
  // Operands count as rounded to two limbs before they are compared. In the tie case 0x7FFFFFFF is
  // dropped and leaves the last limb at 1, while 0x80000000 rounds it up to 2, so two numbers that
  // differ by one unit far below the precision compare as -1.
  PrecisionGuard guard(2);
  const struct {
    const char* what;
    BigFloat a, b;
    int compare;
  } cases[] = {
      {"differ only beyond P limbs", makeFloat({0x80000000, 1, 0x12345678}, 0), makeFloat({0x80000000, 1, 1}, 0), 0},
      {"shorter operand equal to the rounded longer one", makeFloat({0x80000000, 1, 0x12345678}, 0),
       makeFloat({0x80000000, 1}, 32), 0},
      {"the tie rounds up and decides", makeFloat({0x80000000, 1, 0x7FFFFFFF}, 0),
       makeFloat({0x80000000, 1, 0x80000000}, 0), -1},
      {"negative, differ only beyond P limbs", makeFloat({0x80000000, 1, 0x12345678}, 0, true),
       makeFloat({0x80000000, 1, 5}, 0, true), 0},
      {"6 as (6, 0) and (3, 1)", smallFloat(6), smallFloat(3, 1), 0},
      {"6 as (12, -1) and (6 * 2^32, -32)", smallFloat(12, -1), makeFloat({6, 0}, -32), 0},
      {"7 against 6 as (3, 1)", smallFloat(7), smallFloat(3, 1), 1},
      {"equal top bit, differ in a low limb", makeFloat({1, 0}, 31), makeFloat({0x80000000, 1}, 0), -1},
      {"longer one larger by a low limb", makeFloat({0x80000000, 0x00000001}, 0), makeFloat({0x80000000}, 32), 1},
      {"different top bit positions", makeFloat({0xFFFFFFFF, 0xFFFFFFFF}, 0), makeFloat({1}, 64), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bigFloatCompare(c.a, c.b), c.compare) << hex(c.a) << " vs " << hex(c.b);
    // Swapping the operands must flip the result exactly, which catches a shortcut that depends on
    // which operand is longer or has the larger exponent.
    EXPECT_EQ(bigFloatCompare(c.b, c.a), -c.compare) << hex(c.b) << " vs " << hex(c.a);
    // Both operands of a row have the same sign, so the comparison of magnitudes is the signed one
    // for positive rows and its opposite for negative rows.
    const int abs = c.a.mantissa.size < 0 ? -c.compare : c.compare;
    EXPECT_EQ(bigFloatCompareAbs(c.a, c.b), abs);
  }
}

// ---- multiplication and division ----------------------------------------------------

TEST(BigFloatMul, RoundedProduct) {
  PrecisionGuard guard(1);
  BigFloat d;
  // 0xFFFFFFFF^2 = 0xFFFFFFFE 0x00000001: first discarded bit 0.
  bigFloatMul(d, makeFloat({0xFFFFFFFF}, 3), makeFloat({0xFFFFFFFF}, -1, true));
  // The exponents add to 3 - 1 = 2, and the dropped low limb adds 32, which gives 34. One negative
  // operand makes the product negative.
  EXPECT_TRUE(hasRepr(d, {0xFFFFFFFE}, 34, true));
  // 0x80000001 * 0x80000001 = 0x40000001 0x00000001 -> left-justified, the 1 falls off.
  bigFloatMul(d, makeFloat({0x80000001}, 0), makeFloat({0x80000001}, 0));
  // The square has its top bit clear, so it is shifted left by one before the cut to one limb:
  // 0x40000001 0x00000001 becomes 0x80000002 0x00000002. The exponent is 32 for the dropped limb
  // less 1 for the shift, 31.
  EXPECT_TRUE(hasRepr(d, {0x80000002}, 31));
  // A short product is kept as it is.
  bigFloatMul(d, smallFloat(6), smallFloat(7, -2));
  // 42 fits in one limb, so it is neither shifted up to set the top bit nor rounded; the exponents
  // 0 and -2 simply add.
  EXPECT_TRUE(hasRepr(d, {42}, -2));
  bigFloatMul(d, smallFloat(6), BigFloat());
  EXPECT_EQ(d.mantissa.size, 0);
  EXPECT_EQ(d.exponent, 0);
}

TEST(BigFloatDiv, OneThirdAndTwoThirds) {
  for (std::int32_t p : {1, 2, 5, 9}) {
    PrecisionGuard guard(p);
    Limbs expected(static_cast<std::size_t>(p), 0xAAAAAAAA);
    // The quotient pattern 1010... goes on below the last limb with a 1 as its first discarded
    // bit, so the last limb rounds up from A to B. At P = 1, 2^33 / 3 = 2863311530.67 rounds to
    // 0xAAAAAAAB, with the exponent -33.
    expected.back() = 0xAAAAAAAB;
    BigFloat d;
    EXPECT_TRUE(bigFloatDiv(d, smallFloat(1), smallFloat(3)));
    EXPECT_TRUE(hasRepr(d, expected, -32 * p - 1)) << "1/3 at P = " << p;
    EXPECT_TRUE(bigFloatDiv(d, smallFloat(2), smallFloat(3)));
    // 2/3 has the same digits one bit higher, so only the exponent changes, from -32P - 1 to -32P.
    EXPECT_TRUE(hasRepr(d, expected, -32 * p)) << "2/3 at P = " << p;
    EXPECT_TRUE(bigFloatDiv(d, smallFloat(-1), smallFloat(3)));
    EXPECT_TRUE(hasRepr(d, expected, -32 * p - 1, true)) << "-1/3 at P = " << p;
    // The mixed forms take the BigInt exactly and give the same limbs.
    EXPECT_TRUE(bigIntDivBigFloat(d, makeInt({1}), smallFloat(3)));
    EXPECT_TRUE(hasRepr(d, expected, -32 * p - 1)) << "BigInt 1 / 3 at P = " << p;
    EXPECT_TRUE(bigFloatDivBigInt(d, smallFloat(2), makeInt({3}, true)));
    EXPECT_TRUE(hasRepr(d, expected, -32 * p, true)) << "2 / BigInt -3 at P = " << p;
  }
}

TEST(BigFloatDiv, ZeroDivisorAndZeroDividend) {
  PrecisionGuard guard(3);
  const BigFloat zero;
  const BigInt zeroInt;
  const BigFloat a = smallFloat(7, 2);
  BigFloat d = makeFloat({0x12345678, 0x9ABCDEF0}, 5, true);
  // The buffer address and capacity are remembered along with the value, so a refused division
  // that released or regrew the destination would be caught even if it restored the same number.
  const std::uint32_t* buffer = d.mantissa.limbs;
  const std::int32_t alloc = d.mantissa.alloc;
  auto untouched = [&](const char* what) {
    EXPECT_EQ(d.mantissa.limbs, buffer) << what;
    EXPECT_EQ(d.mantissa.alloc, alloc) << what;
    EXPECT_TRUE(hasRepr(d, {0x12345678, 0x9ABCDEF0}, 5, true)) << what;
  };
  EXPECT_FALSE(bigFloatDiv(d, a, zero));
  untouched("a / 0");
  EXPECT_FALSE(bigFloatDiv(d, zero, zero));
  untouched("0 / 0");
  // A zero divisor with the exponent 9 must be refused like a plain zero, so the check has to look
  // at the mantissa.
  EXPECT_FALSE(bigFloatDiv(d, a, makeFloat({}, 9)));
  untouched("a / (0 with an exponent)");
  EXPECT_FALSE(bigFloatDivBigInt(d, a, zeroInt));
  untouched("a / BigInt 0");
  EXPECT_FALSE(bigIntDivBigFloat(d, makeInt({5}), zero));
  untouched("BigInt 5 / 0");

  // A zero dividend is a valid quotient, unlike 0 / 0: the call returns true and replaces the old
  // value of d with zero at exponent 0.
  EXPECT_TRUE(bigFloatDiv(d, zero, a));
  EXPECT_EQ(d.mantissa.size, 0);
  EXPECT_EQ(d.exponent, 0);
  BigFloat e = smallFloat(4, 4);
  EXPECT_TRUE(bigIntDivBigFloat(e, zeroInt, a));
  EXPECT_EQ(e.mantissa.size, 0);
  EXPECT_EQ(e.exponent, 0);
}

// ---- mixed forms ----------------------------------------------------------------------

TEST(BigFloatMixed, BigIntOperandTakenExactlyInOrder) {
  PrecisionGuard guard(1);
  // A three-limb BigInt is not rounded on the way in: 0 + n is n itself.
  const BigInt n = makeInt({0x00000001, 0x00000002, 0x80000003});
  BigFloat d;
  bigFloatAddBigInt(d, BigFloat(), n);
  EXPECT_TRUE(hasRepr(d, {0x00000001, 0x00000002, 0x80000003}, 0));
  bigIntSubBigFloat(d, n, BigFloat());
  EXPECT_TRUE(hasRepr(d, {0x00000001, 0x00000002, 0x80000003}, 0));
  bigFloatSubBigInt(d, BigFloat(), n);
  EXPECT_TRUE(hasRepr(d, {0x00000001, 0x00000002, 0x80000003}, 0, true));

  // This guard nests inside the first and raises the precision to four limbs for the table, where
  // results such as 25 * 2^-1 must come out exact. Guards leave scope in reverse order, so the
  // precision goes back through 1 to the value before the test.
  PrecisionGuard wide(4);
  const BigFloat x = smallFloat(5, -1);  // 2.5
  const BigInt ten = makeInt({10});
  const struct {
    const char* what;
    std::function<void(BigFloat&)> op;
    BigFloat expected;
  } cases[] = {
      {"2.5 + 10", [&](BigFloat& r) { bigFloatAddBigInt(r, x, ten); }, smallFloat(25, -1)},
      {"10 + 2.5", [&](BigFloat& r) { bigIntAddBigFloat(r, ten, x); }, smallFloat(25, -1)},
      {"2.5 - 10", [&](BigFloat& r) { bigFloatSubBigInt(r, x, ten); }, smallFloat(-15, -1)},
      {"10 - 2.5", [&](BigFloat& r) { bigIntSubBigFloat(r, ten, x); }, smallFloat(15, -1)},
      {"2.5 * 10", [&](BigFloat& r) { bigFloatMulBigInt(r, x, ten); }, smallFloat(25)},
      {"10 * 2.5", [&](BigFloat& r) { bigIntMulBigFloat(r, ten, x); }, smallFloat(25)},
      {"2.5 / 10", [&](BigFloat& r) { EXPECT_TRUE(bigFloatDivBigInt(r, x, ten)); }, smallFloat(1, -2)},
      {"10 / 2.5", [&](BigFloat& r) { EXPECT_TRUE(bigIntDivBigFloat(r, ten, x)); }, smallFloat(4)},
  };
  for (const auto& c : cases) {
    BigFloat r;
    c.op(r);
    // Values are compared here and not representations, since the quotients need not carry the
    // short mantissas written in the table. For instance 2.5 / 10 is listed as 1 * 2^-2, which a
    // left-justified quotient holds with other limbs.
    EXPECT_TRUE(sameValue(r, c.expected)) << c.what;
  }
}

// ---- integer powers --------------------------------------------------------------------

TEST(BigFloatPowInt, Table) {
  PrecisionGuard guard(4);
  const struct {
    BigFloat x;
    std::int32_t n;
    bool ok;
    BigFloat expected;
  } cases[] = {
      {smallFloat(7, -3), 0, true, smallFloat(1)},
      {smallFloat(-7, 40), 0, true, smallFloat(1)},
      {BigFloat(), 0, false, BigFloat()},
      {BigFloat(), -1, false, BigFloat()},
      {BigFloat(), INT32_MIN, false, BigFloat()},
      {BigFloat(), 3, true, BigFloat()},
      {smallFloat(2), -3, true, smallFloat(1, -3)},
      {smallFloat(-2), 3, true, smallFloat(-8)},
      {smallFloat(-2), 2, true, smallFloat(4)},
      {smallFloat(-2), -1, true, smallFloat(-1, -1)},
      {smallFloat(3), 5, true, smallFloat(243)},
      {smallFloat(1, -1), -2, true, smallFloat(4)},
      {smallFloat(3, 2), 1, true, smallFloat(12)},
      {smallFloat(1), INT32_MAX, true, smallFloat(1)},
      {smallFloat(-1), INT32_MAX, true, smallFloat(-1)},
      {smallFloat(2), 100, true, smallFloat(1, 100)},
      {smallFloat(3), 60, true, makeFloat({0x88F924EE, 0xCEEDA7FE, 0x92E1F5B1}, 0)},  // 3^60 exactly
  };
  for (const auto& c : cases) {
    // The non-zero start value shows that a refused power, 0^0 or 0 to a negative exponent, writes
    // zero to the destination. A refused division, in contrast, leaves its destination alone.
    BigFloat d = smallFloat(55, 5);
    EXPECT_EQ(bigFloatPowInt(d, c.x, c.n), c.ok) << hex(c.x) << " ^ " << c.n;
    EXPECT_TRUE(sameValue(d, c.expected)) << hex(c.x) << " ^ " << c.n;
    if (c.expected.mantissa.size == 0) {
      EXPECT_EQ(d.exponent, 0);
    }
  }
  BigFloat d;
  bigFloatPowInt(d, smallFloat(2), -3);
  // 2^31 * 2^-34 is 2^-3. The table above compares values only, so the left-justified form of the
  // reciprocal needs this separate check.
  EXPECT_TRUE(hasRepr(d, {0x80000000}, -34)) << "2^-3 is the quotient 1 / 8, rounded";
}

TEST(BigFloatPowInt, MostNegativeExponent) {
  // The magnitude of INT32_MIN is 2^31, one more than INT32_MAX, so negating the exponent in 32
  // signed bits would overflow. Since 2^31 is even, a base of -1 has to give +1.
  PrecisionGuard guard(3);
  // x^-2^31 is computed as 1 / x^(2^31), the power taken with the unsigned magnitude.
  BigFloat d = smallFloat(9);
  EXPECT_TRUE(bigFloatPowInt(d, smallFloat(1), INT32_MIN));
  EXPECT_TRUE(sameValue(d, smallFloat(1))) << "1^-2^31";
  EXPECT_TRUE(bigFloatPowInt(d, smallFloat(-1), INT32_MIN));
  EXPECT_TRUE(sameValue(d, smallFloat(1))) << "(-1)^-2^31";

  // 0.5^-2^31 = 2^(2^31): the power 0.5^(2^31) is exactly 1 * 2^-2^31, and its
  // reciprocal 0x80000000 * 2^(2^31 - 31) is in range.
  BigFloat big;
  EXPECT_TRUE(bigFloatPowInt(big, smallFloat(1, -1), INT32_MIN));
  EXPECT_TRUE(hasRepr(big, {0x80000000}, INT32_MAX - 30)) << "0.5^-2^31";

  // 2^-2^31: the power 2^(2^31) is 0x80000000 * 2^(2^31 - 31); the quotient of its
  // reciprocal is 0x80000000 with the exponent -2^31 - 31, which wraps modulo 2^32.
  // Multiplying by 2^(2^31) brings it back to exactly 1.
  BigFloat small;
  EXPECT_TRUE(bigFloatPowInt(small, smallFloat(2), INT32_MIN));
  // -2^31 - 31 wraps to 2^31 - 31, the very exponent that big holds. The product therefore has the
  // mantissa 2^62 and the exponent 2^32 - 62, which wraps to -62, and that makes 1.
  EXPECT_TRUE(hasRepr(small, {0x80000000}, wrap(static_cast<std::int64_t>(INT32_MIN) - 31))) << "2^-2^31";
  BigFloat product;
  bigFloatMul(product, small, big);
  EXPECT_TRUE(sameValue(product, smallFloat(1))) << hex(product);
  BigFloat negative;
  EXPECT_TRUE(bigFloatPowInt(negative, smallFloat(-2), INT32_MIN));
  EXPECT_TRUE(sameRepr(negative, small)) << "(-2)^-2^31";
}

// ---- exponent wrap-around ------------------------------------------------------------

TEST(BigFloatWrap, ProductAndQuotientExponentsWrapAndComeBack) {
  PrecisionGuard guard(2);
  const std::int32_t big = 1 << 30;
  BigFloat p, back;
  // (3 * 2^(2^30 + 5)) * (5 * 2^(2^30)): the exponent 2^31 + 5 wraps.
  bigFloatMul(p, smallFloat(3, big + 5), smallFloat(5, big));
  // 2^31 + 5 is stored as -2^31 + 5. Adding the -2^30 of the next factor leaves the range at the
  // lower end and wraps back to 2^30 + 5, so an intermediate result out of range does no harm as
  // long as the final one is in range.
  EXPECT_TRUE(hasRepr(p, {15}, wrap(2 * static_cast<std::int64_t>(big) + 5)));
  bigFloatMul(back, p, smallFloat(7, -big));
  EXPECT_TRUE(hasRepr(back, {105}, big + 5));

  // The same below INT32_MIN.
  bigFloatMul(p, smallFloat(-3, -big - 5), smallFloat(5, -big));
  EXPECT_TRUE(hasRepr(p, {15}, wrap(-2 * static_cast<std::int64_t>(big) - 5), true));
  bigFloatMul(back, smallFloat(1, big), p);
  EXPECT_TRUE(hasRepr(back, {15}, -big - 5, true));

  // Quotient: 2^(INT32_MAX - 10) / 2^-200 leaves the range; multiplying by 2^-100
  // twice gives the exact value 2^(INT32_MAX - 10) again.
  BigFloat q;
  EXPECT_TRUE(bigFloatDiv(q, smallFloat(1, INT32_MAX - 10), smallFloat(1, -200)));
  // The quotient is 2^(INT32_MAX + 190). With the mantissa 2^31 its exponent is INT32_MAX + 159,
  // which wraps; the two factors 2^-100 then bring it down to INT32_MAX - 41.
  EXPECT_TRUE(hasRepr(q, {0x80000000}, wrap(static_cast<std::int64_t>(INT32_MAX) - 10 + 200 - 31)));
  BigFloat r;
  bigFloatMul(r, q, smallFloat(1, -100));
  bigFloatMul(r, r, smallFloat(1, -100));
  EXPECT_TRUE(hasRepr(r, {0x80000000}, INT32_MAX - 41));
  EXPECT_TRUE(sameValue(r, smallFloat(1, INT32_MAX - 10)));
  // A rounded product whose exponent wraps.
  bigFloatMul(p, makeFloat({0xFFFFFFFF, 0xFFFFFFFF}, INT32_MAX - 10), makeFloat({0xFFFFFFFF, 0xFFFFFFFF}, 100));
  // (2^64 - 1)^2 is 2^128 - 2^65 + 1, with the limbs FFFFFFFF FFFFFFFE 00000000 00000001. The
  // lower two are dropped without rounding up and add 64 to the exponent, so the wrap has to cover
  // the rounding shift as well as the sum of the exponents.
  EXPECT_TRUE(hasRepr(p, {0xFFFFFFFF, 0xFFFFFFFE}, wrap(static_cast<std::int64_t>(INT32_MAX) - 10 + 100 + 64)));
  bigFloatMul(back, p, smallFloat(1, -200));
  EXPECT_TRUE(hasRepr(back, {0xFFFFFFFF, 0xFFFFFFFE}, INT32_MAX - 46));
}

// ---- aliasing ----------------------------------------------------------------------------

// Each binary operation with the destination equal to each operand, and to both when
// the operands are one object, gives the representation a fresh destination gets.
using BinaryOp = std::function<bool(BigFloat&, const BigFloat&, const BigFloat&)>;

// The name goes into the trace text, so that a failure inside the nested loops says which
// operation and operands it came from.
struct NamedOp {
  const char* name;
  BinaryOp op;
};

// Operations without a result flag are wrapped to return true, so that one loop can treat them
// like the divisions, whose flag is passed through.
std::vector<NamedOp> binaryOps() {
  return {
      {"add",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) {
         bigFloatAdd(d, a, b);
         return true;
       }},
      {"sub",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) {
         bigFloatSub(d, a, b);
         return true;
       }},
      {"mul",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) {
         bigFloatMul(d, a, b);
         return true;
       }},
      {"div", [](BigFloat& d, const BigFloat& a, const BigFloat& b) { return bigFloatDiv(d, a, b); }},
      // The BigInt operand is the mantissa of b, taken at exponent 0.
      {"addBigInt",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) {
         // When the destination is also b, this BigInt is the destination's own mantissa. The
         // operation must have finished reading it before it overwrites or regrows d.
         bigFloatAddBigInt(d, a, b.mantissa);
         return true;
       }},
      {"subBigInt",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) {
         bigFloatSubBigInt(d, a, b.mantissa);
         return true;
       }},
      {"mulBigInt",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) {
         bigFloatMulBigInt(d, a, b.mantissa);
         return true;
       }},
      {"divBigInt",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) { return bigFloatDivBigInt(d, a, b.mantissa); }},
      {"bigIntAdd",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) {
         bigIntAddBigFloat(d, a.mantissa, b);
         return true;
       }},
      {"bigIntSub",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) {
         bigIntSubBigFloat(d, a.mantissa, b);
         return true;
       }},
      {"bigIntMul",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) {
         bigIntMulBigFloat(d, a.mantissa, b);
         return true;
       }},
      {"bigIntDiv",
       [](BigFloat& d, const BigFloat& a, const BigFloat& b) { return bigIntDivBigFloat(d, a.mantissa, b); }},
  };
}

// The pairs are chosen for three limbs: operands longer and shorter than P, equal and opposite
// ones, a zero on either side, and a gap of 502 bits, past the skip limit of 128. The BigInt forms
// drop an exponent, so they see other values: subtracting the mantissa -1 from three limbs of ones
// carries to 2^96.
std::vector<std::pair<BigFloat, BigFloat>> aliasingPairs() {
  const BigFloat longA = makeFloat({0x80000000, 0xFFFFFFFF, 0x12345678, 0x9ABCDEF0, 0x00000001}, -37, true);
  const BigFloat shortB = makeFloat({0x00000003, 0x55555555}, 20);
  return {
      {longA, shortB},
      {shortB, longA},
      {longA, longA},
      {longA, negated(longA)},
      {longA, BigFloat()},
      {BigFloat(), shortB},
      {smallFloat(7), smallFloat(1, -500)},
      {makeFloat({0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, 0), smallFloat(-1, -96)},
      {makeFloat({0x00000001, 0x00000000, 0x00000000, 0x00000001}, 64), smallFloat(-3, 50)},
  };
}

TEST(BigFloatAliasing, DestinationEqualToEachOperand) {
  PrecisionGuard guard(3);
  for (const NamedOp& o : binaryOps()) {
    for (const auto& [a, b] : aliasingPairs()) {
      SCOPED_TRACE(std::string(o.name) + " of " + hex(a) + " and " + hex(b));
      BigFloat fresh;
      // The result in a separate destination is the reference; its correctness is the business of
      // the other tests, and here only the agreement of the aliased calls counts.
      const bool ok = o.op(fresh, a, b);

      BigFloat x = a;
      EXPECT_EQ(o.op(x, x, b), ok);
      // The aliased result must match limb for limb, not just in value. When the operation
      // refuses, as in a division by zero, the destination must still hold the original operand.
      EXPECT_TRUE(sameRepr(x, ok ? fresh : a)) << "dest = first operand";

      BigFloat y = b;
      EXPECT_EQ(o.op(y, a, y), ok);
      EXPECT_TRUE(sameRepr(y, ok ? fresh : b)) << "dest = second operand";

      BigFloat same;
      const bool okSame = o.op(same, a, a);
      BigFloat z = a;
      // All three arguments are one object, so this needs its own reference of a with itself. For
      // a zero a the divisions are 0 / 0 and must leave z as it was.
      EXPECT_EQ(o.op(z, z, z), okSame);
      EXPECT_TRUE(sameRepr(z, okSame ? same : a)) << "dest = both operands";
    }
  }
}

TEST(BigFloatAliasing, PowIntAndCompare) {
  PrecisionGuard guard(3);
  for (const auto& [a, b] : aliasingPairs()) {
    for (std::int32_t n : {-3, -1, 0, 1, 2, 7}) {
      BigFloat fresh;
      const bool ok = bigFloatPowInt(fresh, a, n);
      BigFloat x = a;
      EXPECT_EQ(bigFloatPowInt(x, x, n), ok);
      // No branch on ok is needed: a power is refused only for a zero base with n <= 0, and then
      // both the old value and the written result are zero.
      EXPECT_TRUE(sameRepr(x, fresh)) << hex(a) << " ^ " << n;
    }
    // Both operands one object; the operands are left as they were.
    const BigFloat a0 = a, b0 = b;
    EXPECT_EQ(bigFloatCompare(a, a), 0) << hex(a);
    EXPECT_EQ(bigFloatCompareAbs(a, a), 0) << hex(a);
    // The sign of the result is not fixed for these pairs; only the antisymmetry under swapping is
    // checked.
    const int c = bigFloatCompare(a, b), cAbs = bigFloatCompareAbs(a, b);
    EXPECT_EQ(bigFloatCompare(b, a), -c);
    EXPECT_EQ(bigFloatCompareAbs(b, a), -cAbs);
    EXPECT_TRUE(sameRepr(a, a0));
    EXPECT_TRUE(sameRepr(b, b0));
  }
}

// ---- allocation on the hot paths ---------------------------------------------------------

// Once the scratch numbers and the destination have grown, repeating an operation
// at a fixed precision into a destination of steady size allocates nothing.
TEST(BigFloatAllocation, SteadyStateAllocatesNothing) {
  PrecisionGuard guard(4);
  const BigFloat a = makeFloat({0x0000FFFF, 0x12345678, 0x9ABCDEF0, 0x0FEDCBA9}, -10);
  const BigFloat b = makeFloat({0x7FFFFFFF, 0x80000000, 0x00000001, 0xC0000000}, 3, true);
  const BigFloat c = makeFloat({0x00000001, 0x00000000, 0x00000000, 0x00000003}, 5);
  const BigFloat oneLimb = makeFloat({0x00000003}, 5);
  // Against b this operand starts 131 bits lower, within the limit of 32 * 4 + 32 = 160, so it is
  // aligned and partly cut off. aFarther starts 316 bits lower and is skipped, which gives the
  // far-apart case.
  const BigFloat aFar = makeFloat({0x0000FFFF, 0x12345678, 0x9ABCDEF0, 0x0FEDCBA9}, -10 - 32 * 3 - 7);
  const BigFloat aSame = makeFloat({0x7FFFFFFF, 0x80000000, 0x00000001, 0xC0000000}, -10, true);
  const BigFloat aNear = makeFloat({0x0000FFFF, 0x12345678}, -10 - 32 * 2 - 7);
  const BigFloat three = smallFloat(3, 40);
  const BigFloat aFarther = makeFloat({0x0000FFFF, 0x12345678, 0x9ABCDEF0, 0x0FEDCBA9}, -10 - 32 * 9);
  const struct {
    const char* what;
    std::function<void(BigFloat&)> op;
  } cases[] = {
      {"mul", [&](BigFloat& d) { bigFloatMul(d, a, b); }},
      {"mul, operand shorter than P", [&](BigFloat& d) { bigFloatMul(d, a, aNear); }},
      {"div, divisor's top bit higher", [&](BigFloat& d) { bigFloatDiv(d, a, b); }},
      {"div, dividend's top bit higher", [&](BigFloat& d) { bigFloatDiv(d, b, a); }},
      {"div, divisor with zero limbs", [&](BigFloat& d) { bigFloatDiv(d, b, c); }},
      {"div, one-limb divisor", [&](BigFloat& d) { bigFloatDiv(d, b, oneLimb); }},
      {"mul, destination is both operands",
       [&](BigFloat& d) {
         // d is zero on the first call and squaring would keep it zero, so it is seeded with a.
         // Later calls square the previous result; the exponent wraps long before the last one,
         // which is harmless because only allocations are counted.
         if (d.mantissa.size == 0) d = a;
         bigFloatMul(d, d, d);
       }},
      {"add, same exponent", [&](BigFloat& d) { bigFloatAdd(d, a, aSame); }},
      {"add, small operand truncated", [&](BigFloat& d) { bigFloatAdd(d, b, aFar); }},
      {"add, long operand widened to P", [&](BigFloat& d) { bigFloatAdd(d, three, aNear); }},
      {"add, far apart", [&](BigFloat& d) { bigFloatAdd(d, b, aFarther); }},
      {"sub, small operand truncated", [&](BigFloat& d) { bigFloatSub(d, b, aFar); }},
      {"compare", [&](BigFloat&) { bigFloatCompare(a, b); }},
  };
  constexpr int kCalls = 50;
  for (const auto& c2 : cases) {
    // A fresh destination for each case, so that the warm-up has to grow it anew and no case
    // profits from a buffer that an earlier one left behind.
    BigFloat d;
    for (int i = 0; i < 3; ++i) c2.op(d);  // warm-up: scratch numbers and d grow
    // Only the difference of the counter matters, so allocations made by the setup, the warm-up
    // and earlier tests do not enter the result.
    const std::uint64_t before = checkedAllocCount();
    for (int i = 0; i < kCalls; ++i) c2.op(d);
    const std::uint64_t count = checkedAllocCount() - before;
    EXPECT_EQ(count, 0u) << c2.what << ": " << static_cast<double>(count) / kCalls << " allocations per call";
  }
}

}  // namespace
