// BigInt arithmetic core: tables of exact results (carries, borrows, signs, shifts,
// division edges), the trial quotient digit, aliasing of destination and operands,
// and the exact sizing of every destination.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bigint/bigint.h"
#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

// Magnitude comparison on the limbs, independent of the code under test.
int magnitudeOrder(const BigInt& a, const BigInt& b) {
  // Limb counts settle the order only when top limbs are nonzero. Two zeros give na == nb == 0, so
  // the loop below never runs and the result is 0.
  std::uint32_t na = bigIntLength(a), nb = bigIntLength(b);
  if (na != nb) return na > nb ? 1 : -1;
  // Limb 0 is the least significant, so the scan runs down from na - 1 and the first difference
  // decides. Testing before the decrement lets the unsigned index stop at 0 without wrapping.
  for (std::uint32_t i = na; i-- > 0;)
    if (a.limbs[i] != b.limbs[i]) return a.limbs[i] > b.limbs[i] ? 1 : -1;
  return 0;
}

// Each row gives the order of the magnitudes and the order of the signed values, which may be
// opposed: for -3 and 2 the magnitudes give 1 and the values give -1.
TEST(BigIntArithmetic, Compare) {
  struct Case {
    const char* a;
    const char* b;
    int abs;
    int signedOrder;
  };
  const Case cases[] = {
      {"-3", "2", 1, -1},
      {"2", "-3", -1, 1},
      {"-2", "2", 0, -1},
      {"2", "-2", 0, 1},
      {"0", "-1", -1, 1},
      {"-1", "0", 1, -1},
      {"-5", "-5", 0, 0},
      {"0", "0", 0, 0},
      {"1_00000000", "FFFFFFFF", 1, 1},  // the longer one is larger
      {"-1_00000000", "FFFFFFFF", 1, -1},
      {"1_00000000_00000001", "1_00000001_00000000", -1, -1},  // first difference from the top decides
      {"-7_00000000_00000001", "-7_00000000_00000002", -1, 1},
      {"-FFFFFFFF_FFFFFFFF", "-FFFFFFFF_FFFFFFFF", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
    // Both results must be exactly -1, 0 or 1, so a comparison returning some other positive or
    // negative number fails here.
    EXPECT_EQ(bigIntCompareAbs(big(c.a), big(c.b)), c.abs);
    EXPECT_EQ(bigIntCompare(big(c.a), big(c.b)), c.signedOrder);
  }
}

// Mixed signs turn a signed add into a subtraction of magnitudes, and a signed subtraction into an
// add. For -2^64 and 1 the sum is -(2^64 - 1), two limbs instead of three, while the difference is
// -(2^64 + 1). The two abs columns ignore both signs and are never negative: -3 and -5 give absSum
// 8.
TEST(BigIntArithmetic, AddAndSubtractCarryAndBorrowAcrossLimbs) {
  struct Case {
    const char* a;
    const char* b;
    const char* sum;
    const char* difference;
    const char* absSum;
    const char* absDifference;  // nullptr when abs(a) < abs(b)
  };
  const Case cases[] = {
      {"FFFFFFFF", "1", "1_00000000", "FFFFFFFE", "1_00000000", "FFFFFFFE"},
      {"FFFFFFFF_FFFFFFFF_FFFFFFFF", "1", "1_00000000_00000000_00000000", "FFFFFFFF_FFFFFFFF_FFFFFFFE",
       "1_00000000_00000000_00000000", "FFFFFFFF_FFFFFFFF_FFFFFFFE"},
      {"1_00000000_00000000", "-1", "FFFFFFFF_FFFFFFFF", "1_00000000_00000001", "1_00000000_00000001",
       "FFFFFFFF_FFFFFFFF"},
      {"-1_00000000_00000000", "1", "-FFFFFFFF_FFFFFFFF", "-1_00000000_00000001", "1_00000000_00000001",
       "FFFFFFFF_FFFFFFFF"},
      {"5", "-5", "0", "A", "A", "0"},
      {"-5", "5", "0", "-A", "A", "0"},
      {"0", "-7", "-7", "7", "7", nullptr},
      {"-7", "0", "-7", "-7", "7", "7"},
      {"0", "0", "0", "0", "0", "0"},
      {"3", "-1_00000000", "-FFFFFFFD", "1_00000003", "1_00000003", nullptr},
      {"-1_00000000_00000005", "1_00000000_00000003", "-2", "-2_00000000_00000008", "2_00000000_00000008", "2"},
      {"1_00000000_00000000_00000000", "-FFFFFFFF", "FFFFFFFF_FFFFFFFF_00000001", "1_00000000_00000000_FFFFFFFF",
       "1_00000000_00000000_FFFFFFFF", "FFFFFFFF_FFFFFFFF_00000001"},
      {"FFFFFFFF_FFFFFFFF", "FFFFFFFF_FFFFFFFF", "1_FFFFFFFF_FFFFFFFE", "0", "1_FFFFFFFF_FFFFFFFE", "0"},
      {"-FFFFFFFF_FFFFFFFF", "-1", "-1_00000000_00000000", "-FFFFFFFF_FFFFFFFE", "1_00000000_00000000",
       "FFFFFFFF_FFFFFFFE"},
      {"1", "FFFFFFFF_FFFFFFFF", "1_00000000_00000000", "-FFFFFFFF_FFFFFFFE", "1_00000000_00000000", nullptr},
      {"-3", "-5", "-8", "2", "8", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << ", " << c.b);
    const BigInt a = big(c.a), b = big(c.b);
    // One destination serves the whole row, so each later call writes over the previous result and
    // has to fit a buffer left by a number that may be longer, shorter or of the other sign.
    BigInt r;
    bigIntAdd(r, a, b);
    EXPECT_TRUE(sameBig(r, big(c.sum))) << "add";
    EXPECT_TRUE(exactlySized(r));
    // Addition must not depend on operand order. The swap makes the shorter number come first in
    // rows such as 2^96 - 1 plus 1.
    bigIntAdd(r, b, a);
    EXPECT_TRUE(sameBig(r, big(c.sum))) << "add, swapped";
    bigIntSub(r, a, b);
    EXPECT_TRUE(sameBig(r, big(c.difference))) << "sub";
    EXPECT_TRUE(exactlySized(r));
    bigIntAddAbs(r, a, b);
    EXPECT_TRUE(sameBig(r, big(c.absSum))) << "addAbs";
    EXPECT_TRUE(exactlySized(r));
    // bigIntSubAbs needs abs(a) >= abs(b). Rows that break this carry nullptr and skip the call.
    if (c.absDifference != nullptr) {
      bigIntSubAbs(r, a, b);
      EXPECT_TRUE(sameBig(r, big(c.absDifference))) << "subAbs";
      EXPECT_TRUE(exactlySized(r));
    }
  }
  // x - x through one object.
  BigInt x = big("-1_00000000_00000005");
  bigIntSub(x, x, x);
  EXPECT_TRUE(exactlySized(x));
  // The negative sign must vanish with the magnitude: zero has size 0 and no sign.
  EXPECT_EQ(x.size, 0);
}

// The product's sign comes from the operand signs, and a zero operand gives plain zero even beside
// -5. The carry rows can be checked by hand: (2^64 - 1)^2 = 2^128 - 2^65 + 1, which is
// FFFFFFFF_FFFFFFFE_00000000_00000001.
TEST(BigIntArithmetic, MultiplySigns) {
  struct Case {
    const char* a;
    const char* b;
    const char* product;
  };
  const Case cases[] = {
      {"0", "-5", "0"},
      {"-5", "0", "0"},
      {"-3", "4", "-C"},
      {"-3", "-4", "C"},
      {"FFFFFFFF", "FFFFFFFF", "FFFFFFFE_00000001"},
      {"FFFFFFFF_FFFFFFFF", "FFFFFFFF_FFFFFFFF", "FFFFFFFF_FFFFFFFE_00000000_00000001"},
      {"1_00000000_00000000", "-FFFFFFFF", "-FFFFFFFF_00000000_00000000"},
      {"-FFFFFFFF_FFFFFFFF_FFFFFFFF", "2_00000001", "-2_00000000_FFFFFFFF_FFFFFFFD_FFFFFFFF"},
      {"1234567_89ABCDEF", "-FEDCBA9_87654321", "-121FA0_0AD77D74_22236D88_FE5618CF"},
      {"-FFFFFFFF_FFFFFFFF_FFFFFFFF", "-FFFFFFFF_FFFFFFFF_FFFFFFFF",
       "FFFFFFFF_FFFFFFFF_FFFFFFFE_00000000_00000000_00000001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " * " << c.b);
    const BigInt a = big(c.a), b = big(c.b);
    BigInt r;
    bigIntMul(r, a, b);
    EXPECT_TRUE(sameBig(r, big(c.product)));
    EXPECT_TRUE(exactlySized(r));
    bigIntMul(r, b, a);
    EXPECT_TRUE(sameBig(r, big(c.product))) << "swapped";
    // size carries the sign, so equal magnitudes with equal sizes mean equal values, and the row's
    // product is also a square. Without the size test, a row holding x and -x would compare a
    // square with a negative product.
    if (magnitudeOrder(a, b) == 0 && a.size == b.size) {
      BigInt x = big(c.a);
      // The destination is also the operand, so squaring may not overwrite limbs that it still has
      // to read.
      bigIntSquare(x, x);
      EXPECT_TRUE(sameBig(x, big(c.product))) << "square in place";
      EXPECT_TRUE(sameBig(bigIntSquareValue(a), big(c.product))) << "square value";
    }
  }
}

// The word is unsigned and the sign comes from a alone. (2^64 - 1)(2^32 - 1) = 2^96 - 2^64 - 2^32
// + 1 fills three limbs, and -3 times 0 loses its sign.
TEST(BigIntArithmetic, MultiplyByWord) {
  struct Case {
    const char* a;
    std::uint32_t w;
    const char* product;
  };
  const Case cases[] = {
      {"0", 0x5u, "0"},
      {"-3", 0x0u, "0"},
      {"-3", 0x4u, "-C"},
      {"FFFFFFFF_FFFFFFFF", 0xFFFFFFFFu, "FFFFFFFE_FFFFFFFF_00000001"},
      {"1_00000000", 0x1u, "1_00000000"},
      {"-FFFFFFFF_FFFFFFFF_FFFFFFFF", 0x2u, "-1_FFFFFFFF_FFFFFFFF_FFFFFFFE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " * " << c.w);
    BigInt r;
    bigIntMulWord(r, big(c.a), c.w);
    EXPECT_TRUE(sameBig(r, big(c.product)));
    EXPECT_TRUE(exactlySized(r));
  }
}

// The sign of n is ignored: both functions shift by abs(n) in their own direction. With n = -5,
// the left shift of 1 gives 20 hex and the right shift gives 0. With n = -33, the right shift of
// 1234_89ABCDEF drops one limb and one more bit, and 1234 becomes 91A.
TEST(BigIntArithmetic, Shifts) {
  struct Case {
    const char* a;
    std::int32_t n;
    const char* left;
    // Shifting -5 right by 1 gives -2, where an arithmetic shift would give -3. A magnitude
    // shifted out completely gives plain zero.
    const char* right;  // magnitude shifted, so negatives truncate toward zero
  };
  const Case cases[] = {
      {"1", -5, "20", "0"},
      {"-5", 1, "-A", "-2"},
      {"-1", 1, "-2", "0"},
      {"-1", -1, "-2", "0"},
      {"1234_89ABCDEF", 32, "1234_89ABCDEF_00000000", "1234"},
      {"1234_89ABCDEF", 64, "1234_89ABCDEF_00000000_00000000", "0"},
      {"1234_89ABCDEF", -33, "2469_13579BDE_00000000", "91A"},
      {"0", 7, "0", "0"},
      {"FFFFFFFF", 0, "FFFFFFFF", "FFFFFFFF"},
      {"-FFFFFFFF_FFFFFFFF", 33, "-1_FFFFFFFF_FFFFFFFE_00000000", "-7FFFFFFF"},
      {"8000_00000000", 31, "4000_00000000_00000000", "10000"},
      {"1_00000000_00000000", 64, "1_00000000_00000000_00000000_00000000", "1"},
      {"1_00000000_00000000", 65, "2_00000000_00000000_00000000_00000000", "0"},
      {"FFFF", 16, "FFFF0000", "0"},
      {"-FFFFFFFF_FFFFFFFF_FFFFFFFF", 95, "-7FFFFFFF_FFFFFFFF_FFFFFFFF_80000000_00000000_00000000", "-1"},
      {"3", 62, "C0000000_00000000", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " shifted by " << c.n);
    BigInt r;
    bigIntShiftLeft(r, big(c.a), c.n);
    EXPECT_TRUE(sameBig(r, big(c.left))) << "left";
    EXPECT_TRUE(exactlySized(r));
    // r still holds the left result, which is usually longer, so the right shift must also shrink
    // its destination to fit.
    bigIntShiftRight(r, big(c.a), c.n);
    EXPECT_TRUE(sameBig(r, big(c.right))) << "right";
    EXPECT_TRUE(exactlySized(r));
  }
}

// The shift works in place and returns its count, the number of leading zero bits in the top limb.
// For -3_FFFFFFFF the top limb 3 has 30 of them, so the number becomes -FFFFFFFF_C0000000. The
// limb count and the sign stay as they were, and zero returns 0 unchanged.
TEST(BigIntArithmetic, NormalizeShiftSetsTheTopBit) {
  struct Case {
    const char* x;
    int count;
    const char* after;
  };
  const Case cases[] = {
      {"1", 31, "80000000"},
      {"0", 0, "0"},
      {"80000000", 0, "80000000"},
      {"-3_FFFFFFFF", 30, "-FFFFFFFF_C0000000"},
      {"1_00000000", 31, "80000000_00000000"},
      {"7FFFFFFF_FFFFFFFF_00000001", 1, "FFFFFFFF_FFFFFFFE_00000002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    BigInt x = big(c.x);
    EXPECT_EQ(bigIntNormalizeShift(x), c.count);
    EXPECT_TRUE(sameBig(x, big(c.after)));
    EXPECT_TRUE(exactlySized(x));
  }
}

// The quotient is signed and truncated, while the returned remainder is unsigned: -7 by 2 gives -3
// and 1, not -1. The row 2^64 by 2^32 - 1 follows from (2^32 - 1)(2^32 + 1) = 2^64 - 1, hence
// quotient 1_00000001 and remainder 1.
TEST(BigIntArithmetic, DivideByOneLimb) {
  struct Case {
    const char* a;
    const char* d;
    const char* quotient;
    std::uint32_t remainder;  // of the magnitudes
  };
  const Case cases[] = {
      {"-7", "2", "-3", 1u},
      {"7", "-2", "-3", 1u},
      {"-7", "-2", "3", 1u},
      {"0", "3", "0", 0u},
      {"5", "7", "0", 5u},
      {"1_00000000_00000000", "FFFFFFFF", "1_00000001", 1u},
      {"-FFFFFFFF_FFFFFFFF_FFFFFFFF", "10", "-FFFFFFF_FFFFFFFF_FFFFFFFF", 15u},
      {"1_00000000_00000005", "1", "1_00000000_00000005", 0u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " / " << c.d);
    BigInt q;
    EXPECT_EQ(bigIntDivLimb(q, big(c.a), big(c.d)), c.remainder);
    EXPECT_TRUE(sameBig(q, big(c.quotient)));
    EXPECT_TRUE(exactlySized(q));
  }
  // A zero or multi-limb divisor: 0 returned, nothing written.
  for (const char* d : {"0", "1_00000000", "-2_00000001"}) {
    SCOPED_TRACE(d);
    // The destination starts with a known value in a buffer of four limbs, larger than it needs,
    // so a write, a resize or a new allocation would show in the checks below.
    BigInt q = big("-9_8", 4);
    const std::uint32_t* buffer = q.limbs;
    // An exact division also returns 0, so the return value alone does not tell a caller that the
    // divisor was refused.
    EXPECT_EQ(bigIntDivLimb(q, big("1234_56789ABC"), big(d)), 0u);
    EXPECT_TRUE(sameBig(q, big("-9_8")));
    EXPECT_EQ(q.limbs, buffer);
    EXPECT_EQ(q.alloc, 4);
  }
}

// The divisor's bits are read as an unsigned word: -1 means 0xFFFFFFFF, so 2^32 divided by it
// gives 1, remainder 1. The remainder belongs to the magnitudes here too, so -(10^18 + 7) by 10^9
// gives -10^9 and +7.
TEST(BigIntArithmetic, DivideBySmallWord) {
  struct Case {
    const char* a;
    std::int32_t v;  // taken as unsigned
    const char* quotient;
    int remainder;
  };
  const Case cases[] = {
      {"3B9ACA00", 1000000000, "1", 0},
      {"-DE0B6B3_A7640007", 1000000000, "-3B9ACA00", 7},
      {"1_00000000", -1, "1", 1},
      {"3039", 10, "4D2", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " / " << c.v);
    BigInt q;
    EXPECT_EQ(bigIntDivSmall(q, big(c.a), c.v), c.remainder);
    EXPECT_TRUE(sameBig(q, big(c.quotient)));
    EXPECT_TRUE(exactlySized(q));
  }
}

// Every row satisfies a = q * b + r with abs(r) < abs(b), and a nonzero r has the sign of a. So 7
// = (-3)(-2) + 1, while -7 = (-3)(2) - 1.
TEST(BigIntArithmetic, DivideTruncatesTowardZero) {
  struct Case {
    const char* a;
    const char* b;
    const char* q;
    const char* r;
  };
  const Case cases[] = {
      {"7", "-2", "-3", "1"},
      {"-7", "2", "-3", "-1"},
      {"-7", "-2", "3", "-1"},
      {"7", "2", "3", "1"},
      {"0", "5", "0", "0"},
      {"5", "7", "0", "5"},  // smaller magnitude
      {"-5", "7", "0", "-5"},
      {"1_00000000_00000000", "1_00000000_00000001", "0", "1_00000000_00000000"},
      {"5", "-5", "-1", "0"},  // equal magnitudes, opposite signs
      {"-1_00000005", "1_00000005", "-1", "0"},
      {"1_00000000_00000007", "-1_00000000_00000007", "-1", "0"},
      // 2^95 + 5 by 2^33 + 1: the divisor needs the larger normalising shift and is shifted back.
      {"80000000_00000000_00000005", "2_00000001", "3FFFFFFF_E0000000", "20000005"},
      {"-80000000_00000000_00000005", "2_00000001", "-3FFFFFFF_E0000000", "-20000005"},
      // (2^64 - 1)(2^32 + 3) by 2^32 + 3: quotient digits 0xFFFFFFFF.
      {"1_00000002_FFFFFFFE_FFFFFFFD", "1_00000003", "FFFFFFFF_FFFFFFFF", "0"},
      {"1_00000002_FFFFFFFF_FFFFFFFF", "-1_00000003", "-FFFFFFFF_FFFFFFFF", "1_00000002"},
      {"-FFFFFFFF_FFFFFFFF_FFFFFFFF", "A", "-19999999_99999999_99999999", "-5"},
      {"FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF", "FFFFFFFF_FFFFFFFF", "1_00000000_00000001", "0"},
      {"80000000_00000001_00000000_00000000", "FFFFFFFF_FFFFFFFF", "80000000_00000001", "80000000_00000001"},
      // The dividend needs the larger normalising shift: the quotient is shifted back.
      {"1_FFFFFFFF_FFFFFFFF_FFFFFFFF", "80000000_00000000_00000001", "3", "7FFFFFFF_FFFFFFFF_FFFFFFFC"},
      // (2^96 - 1) b + b - 1, normalised and unnormalised divisor heads.
      {"80000000_00000001_12345677_FFFFFFFF_FFFFFFFF_FFFFFFFF", "80000000_00000001_12345678",
       "FFFFFFFF_FFFFFFFF_FFFFFFFF", "80000000_00000001_12345677"},
      {"2_00000000_00000003_FFFFFFFF_FFFFFFFF_FFFFFFFF", "-2_00000000_00000004", "-FFFFFFFF_FFFFFFFF_FFFFFFFF",
       "2_00000000_00000003"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " / " << c.b);
    const BigInt a = big(c.a), b = big(c.b);
    // The quotient-only function and the combined one get separate destinations, so each must
    // reach the table's quotient without the other's help.
    BigInt q, r, d;
    EXPECT_TRUE(bigIntDiv(d, a, b));
    EXPECT_TRUE(sameBig(d, big(c.q))) << "div";
    EXPECT_TRUE(exactlySized(d));
    // Exact sizing is not asked of q and r here, because this operation may set a zero by size
    // alone and leave a longer buffer in place. The next test pins those cases.
    EXPECT_TRUE(bigIntDivMod(q, r, a, b));
    EXPECT_TRUE(sameBig(q, big(c.q))) << "divmod quotient";
    EXPECT_TRUE(sameBig(r, big(c.r))) << "divmod remainder";
  }
}

// The quotient/remainder operation keeps buffers where it sets a zero by size alone:
// both destinations for a zero dividend, the fresh one-limb remainder buffer for an
// exact division by one limb.
TEST(BigIntArithmetic, DivModZeroDestinationsKeepBuffers) {
  // Both destinations start with a nonzero value, three and two limbs of buffer, so that a kept
  // buffer can be told from a new one.
  BigInt q = big("5", 3), r = big("-1_2");
  EXPECT_TRUE(bigIntDivMod(q, r, BigInt(), big("7")));
  EXPECT_EQ(q.size, 0);
  EXPECT_EQ(q.alloc, 3);
  EXPECT_EQ(r.size, 0);
  EXPECT_EQ(r.alloc, 2);

  BigInt q1, r1 = big("1_2_3");
  // 2^64 + 4 = 5 * 33333333_33333334 hex exactly. The remainder is therefore zero, and r1 ends
  // with a one-limb buffer in place of the three limbs it came with.
  EXPECT_TRUE(bigIntDivMod(q1, r1, big("-1_00000000_00000004"), big("5")));
  EXPECT_TRUE(sameBig(q1, big("-33333333_33333334")));
  EXPECT_TRUE(exactlySized(q1));
  EXPECT_EQ(r1.size, 0);
  EXPECT_EQ(r1.alloc, 1);

  BigInt r2;
  // By 7 the division leaves a rest: 2^64 mod 7 is 2, plus 4 is 6, and the negative dividend makes
  // it -6. A nonzero remainder must be exactly sized.
  EXPECT_TRUE(bigIntDivMod(q1, r2, big("-1_00000000_00000004"), big("7")));
  EXPECT_TRUE(sameBig(r2, big("-6")));
  EXPECT_TRUE(exactlySized(r2));
}

// A zero divisor is reported by a false return, for 0 / 0 as well, and must be detected before any
// destination is resized or written.
TEST(BigIntArithmetic, DivisionByZeroLeavesDestinationsUntouched) {
  for (const char* a : {"0", "7", "-1_00000000_00000001"}) {
    // Zero comes once as a default object and once with a two-limb buffer, so the divisor has to
    // be recognised by its size and not by whether it owns limbs.
    for (const BigInt& zero : {BigInt(), zeroWithBuffer(2)}) {
      SCOPED_TRACE(a);
      // The destinations differ on purpose: a negative value with spare room, an ordinary one-limb
      // value, and a zero that owns a buffer.
      BigInt d = big("-3_4", 5), q = big("8"), r = zeroWithBuffer(3);
      const std::uint32_t *dBuf = d.limbs, *qBuf = q.limbs, *rBuf = r.limbs;
      EXPECT_FALSE(bigIntDiv(d, big(a), zero));
      EXPECT_FALSE(bigIntDivMod(q, r, big(a), zero));
      EXPECT_TRUE(sameBig(d, big("-3_4")));
      EXPECT_TRUE(sameBig(q, big("8")));
      EXPECT_EQ(r.size, 0);
      EXPECT_EQ(d.limbs, dBuf);
      EXPECT_EQ(q.limbs, qBuf);
      EXPECT_EQ(r.limbs, rBuf);
      EXPECT_EQ(d.alloc, 5);
      EXPECT_EQ(r.alloc, 3);
    }
  }
}

// True when t is at least floor(W / D) (or 0xFFFFFFFF): (t + 1) D > W in 96 bits.
bool notBelowTrueDigit(const std::uint32_t w[3], const std::uint32_t h[2], std::uint32_t t) {
  // No larger 32-bit digit exists, so a digit at the limit counts as high enough even when the
  // true quotient does not fit in a limb.
  if (t == 0xFFFFFFFFu) return true;
  // The 64-bit type of m widens the products below. With m at most 2^32 - 1 here, h[0] * m plus
  // the carry from lo stays below 2^64, so nothing is lost.
  std::uint64_t m = static_cast<std::uint64_t>(t) + 1;
  std::uint64_t lo = h[1] * m;
  std::uint64_t hi = h[0] * m + (lo >> 32);
  // The product is split in the order of the window, most significant word first, so the first
  // differing word decides the comparison.
  const std::uint32_t p[3] = {static_cast<std::uint32_t>(hi >> 32), static_cast<std::uint32_t>(hi),
                              static_cast<std::uint32_t>(lo)};
  for (int i = 0; i < 3; ++i)
    if (p[i] != w[i]) return p[i] > w[i];
  return false;  // (t + 1) D == W: t is one short
}

// The expected digit never exceeds 0xFFFFFFFF. With W = 2^96 - 1 and D = 2^63 the quotient is
// close to 2^33, so the limit is returned. A digit guessed too low would leave a rest no smaller
// than the divisor, which is why the lower bound is checked on its own.
TEST(BigIntArithmetic, TrialDigitNeverBelowTheTrueDigit) {
  struct Case {
    // The most significant word comes first, the reverse of the limb order inside a BigInt.
    std::uint32_t window[3];  // W2, W1, W0
    std::uint32_t head[2];    // D1, D0
    std::uint32_t digit;
  };
  const Case cases[] = {
      {{0xFFFFFFFEu, 0xFFFFFFFFu, 0x00000001u}, {0xFFFFFFFFu, 0xFFFFFFFFu}, 0xFFFFFFFFu},  // (2^32-1) D exactly
      {{0x7FFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, {0x80000000u, 0x00000000u}, 0xFFFFFFFFu},  // rounds up to 2^32
      {{0x7FFFFFFFu, 0x00000000u, 0xFFFFFFFEu}, {0x80000000u, 0x00000001u}, 0xFFFFFFFEu},
      {{0x00000001u, 0xFFFFFFFDu, 0x00000001u}, {0x00000001u, 0xFFFFFFFFu}, 0xFFFFFFFFu},  // unnormalised head
      {{0x00000001u, 0xFFFFFFFEu, 0xFFFFFFFFu}, {0x00000001u, 0xFFFFFFFFu}, 0xFFFFFFFFu},
      {{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, {0x80000000u, 0x00000000u}, 0xFFFFFFFFu},  // quotient near 2^33
      {{0x80000000u, 0x00000000u, 0x00000000u}, {0x80000001u, 0x00000000u}, 0xFFFFFFFEu},
      {{0x00000001u, 0x00000000u, 0x00000005u}, {0xFFFFFFFFu, 0xFFFFFFFFu}, 0x00000001u},
      {{0x00000000u, 0x00000000u, 0x00000000u}, {0x80000000u, 0x00000000u}, 0x00000000u},
      {{0x00000000u, 0x00000000u, 0x00003039u}, {0x80000000u, 0x00000000u}, 0x00000000u},
      // W = q D exactly, where x / y alone falls just below q.
      {{0xA1DA8977u, 0x7E94D2EDu, 0xDF90A39Au}, {0xA1DA8978u, 0x206F5C66u}, 0xFFFFFFFFu},
      {{0x32EA6929u, 0xC33902C8u, 0x09DC940Eu}, {0x32EA6929u, 0xF6236BF2u}, 0xFFFFFFFFu},
      {{0xDE0730B2u, 0x1008AAC9u, 0x67D1E79Eu}, {0xDE0730B3u, 0xCC170C31u}, 0xFFFFFFFEu},
      {{0x1F4CA9D0u, 0xFC9FBE0Cu, 0x1CE8E4A0u}, {0x86D04B90u, 0x87A565A4u}, 0x3B6F62E8u},
      {{0x16679796u, 0x37353538u, 0xC71C16A7u}, {0x868AA9F1u, 0xF131CD29u}, 0x2AA16F4Fu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.window[0] << "_" << c.window[1] << "_" << c.window[2] << " / "
                                      << c.head[0] << "_" << c.head[1]);
    std::uint32_t t = bigIntTrialDigit(c.window, c.head);
    EXPECT_EQ(t, c.digit);
    // This bound is worked out in integers from the window and head alone, so it also catches a
    // wrong value typed into the digit column.
    EXPECT_TRUE(notBelowTrueDigit(c.window, c.head, t));
  }
}

// ---- aliasing and sizing -------------------------------------------------------

// A core function seen as dest = f(a, b); what it returns (a comparison, a remainder,
// a success flag) widened to int64.
using Binary = std::int64_t (*)(BigInt&, const BigInt&, const BigInt&);

// One row describes a core function to the aliasing test: how to call it, whether it has a
// destination, whether b may share that destination, and which operand pairs it accepts.
struct BinaryOp {
  const char* name;
  Binary fn;
  // False for the two comparisons. They ignore the destination argument, and the test then expects
  // the operand placed there to be unchanged.
  bool writesDest;
  bool bIsOperand;  // false: a word or count taken from b's value
  // Guards the function's precondition. Pairs for which it returns false are skipped, not expected
  // to fail.
  bool (*accepts)(const BigInt& a, const BigInt& b);
};

bool any(const BigInt&, const BigInt&) { return true; }
bool nonZeroB(const BigInt&, const BigInt& b) { return b.size != 0; }
bool oneLimbB(const BigInt&, const BigInt& b) { return b.size == 1 || b.size == -1; }
// The precondition of subAbs. Equal magnitudes pass and give zero.
bool aNotSmaller(const BigInt& a, const BigInt& b) { return magnitudeOrder(a, b) >= 0; }

// A zero has no limb that may be read, so its low word is given as 0.
std::uint32_t lowLimb(const BigInt& x) { return x.size == 0 ? 0 : x.limbs[0]; }
// Turns an operand into a count from -96 to 96, up to three whole limbs, with the operand's sign.
// For example, -7 gives -7, and FFFFFFFF gives 34, since 2^32 - 1 leaves 34 when divided by 97.
std::int32_t shiftCount(const BigInt& x) {
  std::int32_t n = static_cast<std::int32_t>(lowLimb(x) % 97);
  return x.size < 0 ? -n : n;
}

// The lambdas capture nothing, so they convert to the plain function pointer type Binary. Where no
// return value is to be compared, the comma expression yields 0.
const BinaryOp kOps[] = {
    {"compareAbs", [](BigInt&, const BigInt& a, const BigInt& b) -> std::int64_t { return bigIntCompareAbs(a, b); },
     false, true, any},
    {"compare", [](BigInt&, const BigInt& a, const BigInt& b) -> std::int64_t { return bigIntCompare(a, b); }, false,
     true, any},
    {"addAbs", [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t { return bigIntAddAbs(d, a, b), 0; },
     true, true, any},
    {"subAbs", [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t { return bigIntSubAbs(d, a, b), 0; },
     true, true, aNotSmaller},
    {"add", [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t { return bigIntAdd(d, a, b), 0; }, true,
     true, any},
    {"sub", [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t { return bigIntSub(d, a, b), 0; }, true,
     true, any},
    {"mul", [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t { return bigIntMul(d, a, b), 0; }, true,
     true, any},
    {"square", [](BigInt& d, const BigInt& a, const BigInt&) -> std::int64_t { return bigIntSquare(d, a), 0; }, true,
     false, any},
    {"mulWord",
     [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t {
       // The word is copied out before the call because d and b are the same object when the test
       // runs fn(z, z, z).
       std::uint32_t w = lowLimb(b);
       return bigIntMulWord(d, a, w), 0;
     },
     true, false, any},
    {"shiftLeft",
     [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t {
       std::int32_t n = shiftCount(b);
       return bigIntShiftLeft(d, a, n), 0;
     },
     true, false, any},
    {"shiftRight",
     [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t {
       std::int32_t n = shiftCount(b);
       return bigIntShiftRight(d, a, n), 0;
     },
     true, false, any},
    {"divLimb", [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t { return bigIntDivLimb(d, a, b); },
     true, true, oneLimbB},
    {"divSmall",
     [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t {
       // FFFFFFFF turns into -1 here, and bigIntDivSmall reads it back as an unsigned word. The
       // oneLimbB filter keeps zero divisors out.
       std::int32_t v = static_cast<std::int32_t>(lowLimb(b));
       return bigIntDivSmall(d, a, v);
     },
     true, false, oneLimbB},
    {"div", [](BigInt& d, const BigInt& a, const BigInt& b) -> std::int64_t { return bigIntDiv(d, a, b); }, true, true,
     nonZeroB},
};

// Ten operands give 100 ordered pairs before filtering. They cover zero, both signs, equal and
// opposite values, and lengths from none to five limbs, so either side can be the longer one.
const char* const kOperands[] = {
    "0",
    "7",
    "-7",
    "-3",
    "FFFFFFFF",
    "-1_00000000",
    "FFFFFFFF_FFFFFFFF_FFFFFFFF",
    "80000000_00000000_00000001",
    "-1234_56789ABC_DEF01234_56789ABC",
    "3_00000000_00000000_00000000_00000005",
};

// Every binary core function gives the same result, and an exactly sized destination,
// whether the destination is a fresh number, one holding a larger buffer, either
// operand, or both operands at once.
TEST(BigIntAliasing, DestinationMayBeAnyOperand) {
  for (const BinaryOp& op : kOps) {
    for (const char* as : kOperands) {
      for (const char* bs : kOperands) {
        const BigInt a = big(as), b = big(bs);
        if (!op.accepts(a, b)) continue;
        SCOPED_TRACE(::testing::Message() << op.name << "(" << as << ", " << bs << ")");
        BigInt fresh;
        // The call with three distinct objects is the reference for this pair. The runs below are
        // checked only for agreement with it; exact values are the business of the tables above.
        const std::int64_t want = op.fn(fresh, a, b);
        if (op.writesDest) {
          EXPECT_TRUE(exactlySized(fresh)) << "fresh destination";
        }

        // Each run works on its own copy, so a and b stay intact as inputs and as expected values
        // for the later runs.
        BigInt x(a);
        EXPECT_EQ(op.fn(x, x, b), want) << "dest is a";
        EXPECT_TRUE(sameBig(x, op.writesDest ? fresh : a)) << "dest is a";
        EXPECT_TRUE(exactlySized(x)) << "dest is a";

        if (op.bIsOperand) {
          BigInt y(b);
          EXPECT_EQ(op.fn(y, a, y), want) << "dest is b";
          EXPECT_TRUE(sameBig(y, op.writesDest ? fresh : b)) << "dest is b";
          EXPECT_TRUE(exactlySized(y)) << "dest is b";
        }
        // One object can stand for both operands only when their values are equal, so this run is
        // limited to such pairs.
        if (sameBig(a, b)) {
          BigInt z(a);
          EXPECT_EQ(op.fn(z, z, z), want) << "dest is a and b";
          EXPECT_TRUE(sameBig(z, op.writesDest ? fresh : a)) << "dest is a and b";
          EXPECT_TRUE(exactlySized(z)) << "dest is a and b";
        }
        if (op.writesDest) {
          // Twelve limbs exceed the longest result here, the nine-limb square of the five-limb
          // operand. A destination that simply kept this buffer would fail the sizing check.
          BigInt w = big("1_2_3_4_5_6_7_8", 12);
          EXPECT_EQ(op.fn(w, a, b), want) << "dest with a larger buffer";
          EXPECT_TRUE(sameBig(w, fresh)) << "dest with a larger buffer";
          EXPECT_TRUE(exactlySized(w)) << "dest with a larger buffer";
        }
      }
    }
  }
}

// Quotient and remainder, each placed on a fresh number or on either operand.
TEST(BigIntAliasing, DivModDestinationsMayBeOperands) {
  // The values also index the places array in the loop below, so their order must match it.
  enum Slot { kFresh, kA, kB };
  // The quotient and the remainder never share a slot, since two results need two objects. Both on
  // fresh objects is the reference run and is not repeated here.
  const Slot slots[][2] = {{kA, kFresh}, {kB, kFresh}, {kFresh, kA}, {kFresh, kB}, {kA, kB}, {kB, kA}};
  for (const char* as : kOperands) {
    for (const char* bs : kOperands) {
      const BigInt a = big(as), b = big(bs);
      if (b.size == 0) continue;
      SCOPED_TRACE(::testing::Message() << "divMod(" << as << ", " << bs << ")");
      BigInt q0, r0;
      ASSERT_TRUE(bigIntDivMod(q0, r0, a, b));
      // Leaves out the cases where a zero may keep its buffer: a zero dividend, and an exact
      // division by one limb. For -7 by 7 the divisor has one limb and r0 is zero, so no sizing is
      // checked.
      const bool exact = a.size != 0 && !(bigIntLength(b) == 1 && r0.size == 0);
      if (exact) {
        EXPECT_TRUE(exactlySized(q0));
        EXPECT_TRUE(exactlySized(r0));
      }
      for (const auto& s : slots) {
        // New copies are needed for each placement, because the call overwrites whichever operands
        // serve as destinations.
        BigInt A(a), B(b), Q, R;
        BigInt* places[] = {nullptr, &A, &B};
        // The test for kFresh comes first, so the null entry of places is never dereferenced. q
        // becomes a reference to the chosen object, not a copy of it.
        BigInt& q = s[0] == kFresh ? Q : *places[s[0]];
        BigInt& r = s[1] == kFresh ? R : *places[s[1]];
        SCOPED_TRACE(::testing::Message() << "q in slot " << s[0] << ", r in slot " << s[1]);
        EXPECT_TRUE(bigIntDivMod(q, r, A, B));
        EXPECT_TRUE(sameBig(q, q0));
        EXPECT_TRUE(sameBig(r, r0));
        if (exact) {
          EXPECT_TRUE(exactlySized(q));
          EXPECT_TRUE(exactlySized(r));
        }
      }
      if (sameBig(a, b)) {
        // With a == b the quotient is 1 and the remainder 0. Here one object is dividend, divisor
        // and quotient together; below, Y takes the same part for the remainder.
        BigInt Z(a), R;
        EXPECT_TRUE(bigIntDivMod(Z, R, Z, Z));
        EXPECT_TRUE(sameBig(Z, q0)) << "q is a and b";
        EXPECT_TRUE(sameBig(R, r0)) << "q is a and b";
        BigInt Y(a), Q;
        EXPECT_TRUE(bigIntDivMod(Q, Y, Y, Y));
        EXPECT_TRUE(sameBig(Q, q0)) << "r is a and b";
        EXPECT_TRUE(sameBig(Y, r0)) << "r is a and b";
      }
    }
  }
}

}  // namespace
