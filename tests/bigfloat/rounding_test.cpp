// Working precision, rounding to the working precision, bit lengths, floor log2,
// the conversion to BigInt and the storage primitives.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "tests/support/bigfloat_support.h"

using tessan_test::hasRepr;
using tessan_test::hex;
using tessan_test::Limbs;
using tessan_test::makeFloat;
using tessan_test::makeInt;

namespace {

// One row gives an operand, the precision in limbs and the representation that rounding must
// leave. A value is the integer formed by its 32-bit limbs times 2^exponent, so the same number
// has several representations and a row pins down one of them, not just the value.
struct RoundCase {
  const char* what;
  std::int32_t p;
  Limbs in;  // most significant first, stored exactly as written
  std::int32_t inExponent;
  // Used for the operand and for the expected result alike, because rounding acts on the magnitude
  // and keeps the sign.
  bool negative;
  Limbs out;
  std::int32_t outExponent;
};

// First row traced: 0x1_80000000 shifted left by 31 gives C0000000 00000000 with exponent -31;
// dropping the zero low limb adds 32, hence exponent 1. In the carry rows, FFFFFFFF + 1 becomes a
// single limb 1 and the carry adds a further 32: 0 + 32 + 32 = 64. A mantissa that already fits in
// p limbs, once its zero top limbs are gone, is not shifted at all.
const RoundCase kRoundCases[] = {
    {"1.5 * 2^32: left-justified, zero low limb dropped, exact",
     1,
     {0x00000001, 0x80000000},
     0,
     false,
     {0xC0000000},
     1},
    {"first discarded bit 0: truncated", 1, {0x80000001, 0x7FFFFFFF}, 0, false, {0x80000001}, 32},
    {"tie rounds up", 1, {0x80000001, 0x80000000}, 0, false, {0x80000002}, 32},
    {"negative tie rounds away from zero", 1, {0x80000001, 0x80000000}, 0, true, {0x80000002}, 32},
    {"all ones carry out: 2^64", 1, {0xFFFFFFFF, 0x80000000}, 0, false, {0x00000001}, 64},
    {"negative all ones carry out", 1, {0xFFFFFFFF, 0x80000000}, 0, true, {0x00000001}, 64},
    {"zero top limb dropped, exponent kept", 1, {0x00000000, 0x00000005}, 7, false, {0x00000005}, 7},
    {"short mantissa untouched (not reduced to 3 * 2^1)", 4, {0x00000006}, 0, false, {0x00000006}, 0},
    {"short negative mantissa untouched", 1, {0x00000006}, -9, true, {0x00000006}, -9},
    {"all ones over two kept limbs", 2, {0xFFFFFFFF, 0xFFFFFFFF, 0x80000000}, -5, false, {0x00000001}, 91},
    {"all ones only after left-justification",
     2,
     {0x00000003, 0xFFFFFFFF, 0xFFFFFFFF, 0x7FFFFFFF},
     0,
     false,
     {0x00000001},
     98},
    {"carry leaves a zero low kept limb, which stays",
     2,
     {0x80000000, 0xFFFFFFFF, 0x80000000},
     0,
     false,
     {0x80000001, 0x00000000},
     32},
    {"left-justify then exact zero-limb removal fits P",
     3,
     {0x12345678, 0x9ABCDEF0, 0x0FEDCBA9, 0, 0},
     0,
     false,
     {0x91A2B3C4, 0xD5E6F780, 0x7F6E5D48},
     61},
    {"no sticky bit: first discarded 0, rest ones",
     3,
     {0x80000000, 0x00000000, 0x00000001, 0x7FFFFFFF, 0xFFFFFFFF},
     0,
     false,
     {0x80000000, 0x00000000, 0x00000001},
     64},
    {"negative carry through two limbs",
     3,
     {0x80000000, 0xFFFFFFFF, 0xFFFFFFFF, 0x80000000},
     0,
     true,
     {0x80000001, 0x00000000, 0x00000000},
     32},
    {"zero top limbs dropped before the length test",
     1,
     {0x00000000, 0x00000000, 0x00000001, 0x80000000},
     0,
     false,
     {0xC0000000},
     1},
};

TEST(BigFloatRounding, LimbPatterns) {
  for (const RoundCase& c : kRoundCases) {
    SCOPED_TRACE(c.what);
    // Must be in place before the rounding call, which takes its limb count from the global
    // working precision; the guard's scope is one row, so rows cannot affect each other.
    PrecisionGuard guard(c.p);
    BigFloat x = makeFloat(c.in, c.inExponent, c.negative);
    bigFloatRoundToPrecision(x);
    EXPECT_TRUE(hasRepr(x, c.out, c.outExponent, c.negative));
  }
}

// The operands have a nonzero size but only zero limbs, so rounding has to inspect the limbs to
// find that the value is zero.
TEST(BigFloatRounding, ZeroMantissas) {
  PrecisionGuard guard(1);
  // All three limbs zero: the value is zero, the limbs are released, the exponent 0.
  BigFloat x = makeFloat({0, 0, 0}, 12);
  bigFloatRoundToPrecision(x);
  EXPECT_EQ(x.mantissa.size, 0);
  EXPECT_EQ(x.mantissa.alloc, 0);
  EXPECT_EQ(x.mantissa.limbs, nullptr);
  EXPECT_EQ(x.exponent, 0);

  // The sign lives in the sign of size, so a negative zero has to end with size 0 like a positive
  // one.
  BigFloat negative = makeFloat({0, 0}, -3, true);
  bigFloatRoundToPrecision(negative);
  EXPECT_EQ(negative.mantissa.size, 0);
  EXPECT_EQ(negative.mantissa.alloc, 0);
  EXPECT_EQ(negative.exponent, 0);

  // A zero of size 0 gets exponent 0.
  BigFloat z = makeFloat({}, 9);
  // Zero is the exception to the rule that short mantissas keep their exponent: 9 becomes 0 here,
  // while the table's {5} keeps its 7.
  bigFloatRoundToPrecision(z);
  EXPECT_EQ(z.mantissa.size, 0);
  EXPECT_EQ(z.exponent, 0);
}

TEST(BigFloatRounding, ExponentWrapsInRounding) {
  // The carry out of an all-ones mantissa takes the exponent past INT32_MAX: it wraps.
  PrecisionGuard guard(1);
  BigFloat x = makeFloat({0xFFFFFFFF, 0x80000000}, INT32_MAX - 40);
  bigFloatRoundToPrecision(x);
  // The sum is formed in 64 bits so that the test itself does not overflow. INT32_MAX - 40 + 64 is
  // INT32_MAX + 24, which wraps to INT32_MIN + 23.
  EXPECT_TRUE(hasRepr(x, {1}, tessan_test::wrap(static_cast<std::int64_t>(INT32_MAX) - 40 + 64)));
}

// Zero selects 16 digits and a negative count is taken by its magnitude, so -20 gives 20.
TEST(BigFloatSettings, OutputDigits) {
  const struct { std::int32_t in, out; } cases[] = {{0, 16}, {-20, 20}, {20, 20}, {1, 1}, {-1, 1}, {30000, 30000}};
  for (const auto& c : cases) {
    setOutputDigits(c.in);
    EXPECT_EQ(getOutputDigits(), c.out) << "setOutputDigits(" << c.in << ")";
    EXPECT_EQ(outputDigits, c.out);
  }
  // The setting is a global that outlives the test, so it is put back to 16.
  setOutputDigits(16);
}

TEST(BigFloatSettings, WorkingLimbsAndGuard) {
  EXPECT_EQ(setWorkingLimbs(7), 7);
  EXPECT_EQ(getWorkingLimbs(), 7);
  {
    // Guards nest like a stack: each one remembers the value it replaced, so 7, 12, 3 unwinds
    // through 12 back to 7.
    PrecisionGuard outer(12);
    EXPECT_EQ(getWorkingLimbs(), 12);
    EXPECT_EQ(outer.saved(), 7);
    {
      PrecisionGuard inner(3);
      EXPECT_EQ(workingLimbs, 3);
      EXPECT_EQ(inner.saved(), 12);
    }
    EXPECT_EQ(getWorkingLimbs(), 12);
  }
  EXPECT_EQ(getWorkingLimbs(), 7);
  // Restored on an early return too.
  auto raiseAndLeave = [](bool early) {
    // Raises 7 to 14 for the length of the call; both exits of the lambda must bring 7 back.
    PrecisionGuard g(getWorkingLimbs() * 2);
    if (early) return 1;
    return 0;
  };
  raiseAndLeave(true);
  raiseAndLeave(false);
  EXPECT_EQ(getWorkingLimbs(), 7);
  // Stored without a check.
  EXPECT_EQ(setWorkingLimbs(-4), -4);
  EXPECT_EQ(getWorkingLimbs(), -4);
  // Keeps the negative count from staying in the global after this test.
  setWorkingLimbs(5);
}

// Counts the bits of the magnitude, so -5 gives 3. INT32_MIN, whose magnitude does not fit in 32
// signed bits, is expected to give 0, so a result of 0 does not prove that n is zero.
TEST(BigFloatBits, IntBitLength) {
  const struct {
    std::int32_t n;
    int bits;
  } cases[] = {{0, 0},  {1, 1},        {-1, 1},         {2, 2},           {3, 2},
               {-5, 3}, {1 << 30, 31}, {INT32_MAX, 31}, {-INT32_MAX, 31}, {INT32_MIN, 0}};
  for (const auto& c : cases) EXPECT_EQ(intBitLength(c.n), c.bits) << "intBitLength(" << c.n << ")";
}

// The argument is unsigned, so 0x80000000 is an ordinary 32-bit value here.
TEST(BigFloatBits, LimbBitLength) {
  const struct {
    std::uint32_t w;
    int bits;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {0x7FFFFFFF, 31}, {0x80000000, 32}, {0xFFFFFFFF, 32}};
  for (const auto& c : cases) EXPECT_EQ(limbBitLength(c.w), c.bits) << "limbBitLength(" << c.w << ")";
}

// The result is exponent + bit length - 1, whatever the sign: 3 * 2^-2 has two bits, giving -2 + 2
// - 1 = -1. Zero gives 0 whatever its exponent, the same answer as for 1, so callers must test for
// zero separately. The last two rows reach both ends of the int32 range.
TEST(BigFloatBits, FloorLog2) {
  const struct {
    Limbs m;
    std::int32_t e;
    bool negative;
    std::int32_t log2;
  } cases[] = {
      {{1}, 0, false, 0},
      {{3}, -2, false, -1},  // 0.75
      {{1}, 100, false, 100},
      {{}, 0, false, 0},
      {{}, 77, false, 0},
      {{3}, 0, true, 1},
      {{6}, 0, false, 2},
      {{3}, 1, false, 2},
      {{12}, -1, false, 2},
      {{0x80000000}, -31, false, 0},
      {{0x00000001, 0x00000000}, -32, false, 0},
      {{0xFFFFFFFF, 0xFFFFFFFF}, -64, false, -1},
      {{1}, INT32_MIN, false, INT32_MIN},
      {{0x80000000}, INT32_MAX - 31, false, INT32_MAX},
  };
  for (const auto& c : cases) {
    BigFloat x = makeFloat(c.m, c.e, c.negative);
    EXPECT_EQ(bigFloatFloorLog2(x), c.log2) << hex(x);
  }
}

// Bits below the binary point are cut from the magnitude, so -7 * 2^-1 = -3.5 gives -3, where
// rounding down would give -4.
TEST(BigFloatConvert, ToBigIntTruncatesTowardZero) {
  const struct {
    Limbs m;
    std::int32_t e;
    bool negative;
    Limbs out;
  } cases[] = {
      {{7}, -1, false, {3}},
      {{7}, -1, true, {3}},
      {{1}, -1, true, {}},
      {{1}, -1, false, {}},
      {{5}, 3, false, {40}},
      {{5}, 3, true, {40}},
      {{3}, 0, true, {3}},
      {{0x00000001, 0x80000000}, -33, false, {}},  // 0.75
      {{0x00000001, 0x80000000}, -32, true, {1}},  // -1.5
      {{0x00000001, 0x00000000, 0x00000001}, -32, true, {0x00000001, 0x00000000}},
      {{0xFFFFFFFF}, 4, false, {0x0000000F, 0xFFFFFFF0}},
      {{0x80000000, 0x00000000}, -40, false, {0x00800000}},
      {{1}, -100, false, {}},
      {{1}, 64, true, {1, 0, 0}},
      {{}, 5, false, {}},
  };
  for (const auto& c : cases) {
    BigFloat x = makeFloat(c.m, c.e, c.negative);
    BigInt n = makeInt({0xDEADBEEF, 0x12345678});  // overwritten
    bigFloatToBigInt(n, x);
    // A negative fraction such as -0.5 truncates to zero, and zero carries no sign.
    const bool negative = c.negative && !c.out.empty();
    EXPECT_EQ(tessan_test::limbsOf(n), c.out) << hex(x) << " gave " << hex(n);
    EXPECT_EQ(n.size < 0, negative) << hex(x) << " gave " << hex(n);
  }
}

TEST(BigFloatConvert, FromBigIntIsExact) {
  // One limb of precision against a three-limb integer: if the conversion rounded, two limbs would
  // be lost.
  PrecisionGuard guard(1);
  const BigInt n = makeInt({0x00000001, 0x00000002, 0x80000003}, true);
  // Starts with a value and exponent of its own, to show that both are replaced.
  BigFloat x = makeFloat({9}, 40);
  bigFloatFromBigInt(x, n);
  EXPECT_TRUE(hasRepr(x, {0x00000001, 0x00000002, 0x80000003}, 0, true));
  EXPECT_EQ(x.mantissa.alloc, 3);
}

TEST(BigFloatStorage, AssignmentsCopyTheRepresentation) {
  // With a precision below the three limbs of src, a copy that rounded would not match.
  PrecisionGuard guard(1);
  const BigFloat src = makeFloat({0x00000007, 0x00000000, 0xFFFFFFFF}, -70, true);

  // Exact assignment: a buffer of exactly abs(size) limbs, nothing rounded.
  BigFloat d = makeFloat({1, 2, 3, 4, 5, 6}, 3);
  bigFloatAssign(d, src);
  EXPECT_TRUE(hasRepr(d, {0x00000007, 0x00000000, 0xFFFFFFFF}, -70, true));
  EXPECT_EQ(d.mantissa.alloc, 3);
  EXPECT_NE(d.mantissa.limbs, src.mantissa.limbs);
  // Self-assignment must keep the value, so the old buffer cannot be given up before its limbs
  // have been read.
  bigFloatAssign(d, d);
  EXPECT_TRUE(hasRepr(d, {0x00000007, 0x00000000, 0xFFFFFFFF}, -70, true));

  // Grow-only assignment reuses a buffer that is large enough.
  BigFloat g = makeFloat({1, 2, 3, 4, 5, 6}, 3);
  // Taken before the assignment, so that the later comparison shows whether the buffer was
  // replaced. Six limbs are allocated and three needed, so it should stay, with alloc still 6.
  const std::uint32_t* buffer = g.mantissa.limbs;
  bigFloatAssignGrow(g, src);
  EXPECT_TRUE(hasRepr(g, {0x00000007, 0x00000000, 0xFFFFFFFF}, -70, true));
  EXPECT_EQ(g.mantissa.limbs, buffer);
  EXPECT_EQ(g.mantissa.alloc, 6);

  // Abs: a non-negative copy, not rounded; the operand is untouched.
  BigFloat a = bigFloatAbs(src);
  EXPECT_TRUE(hasRepr(a, {0x00000007, 0x00000000, 0xFFFFFFFF}, -70, false));
  EXPECT_TRUE(hasRepr(src, {0x00000007, 0x00000000, 0xFFFFFFFF}, -70, true));

  // Copies are deep.
  BigFloat copy = src;
  EXPECT_NE(copy.mantissa.limbs, src.mantissa.limbs);
  EXPECT_TRUE(hasRepr(copy, {0x00000007, 0x00000000, 0xFFFFFFFF}, -70, true));
}

TEST(BigFloatStorage, ConstructAndClear) {
  BigFloat x = makeFloat({5}, 3);
  // The release comes first because clearing sets the limb pointer to null, after which the buffer
  // could no longer be reached through x.
  bigFloatDestroy(x);
  bigFloatClear(x);  // after the release, as its contract asks
  EXPECT_EQ(x.mantissa.alloc, 0);
  EXPECT_EQ(x.mantissa.size, 0);
  EXPECT_EQ(x.mantissa.limbs, nullptr);
  EXPECT_EQ(x.exponent, 0);

  BigFloat y;
  // A nonzero exponent makes it visible that construction resets this field too.
  y.exponent = 4;
  bigFloatConstruct(y);
  EXPECT_EQ(y.mantissa.alloc, 0);
  EXPECT_EQ(y.mantissa.size, 0);
  EXPECT_EQ(y.mantissa.limbs, nullptr);
  EXPECT_EQ(y.exponent, 0);
}

}  // namespace
