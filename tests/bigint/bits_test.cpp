// Bit operations: AND, OR, XOR through the two's-complement image, single bits,
// population count, parity and the 32-bit word helpers, on fixed cases.
#include "bigint/bits.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include <cstdlib>

#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

// The first three take two big numbers, the last three a big number and an int. Failure messages
// print the position in this list.
enum class Op { And, Or, Xor, AndInt, OrInt, XorInt };

struct LogicCase {
  const char* x;
  const char* y;  // hex; for the int forms a decimal int
  Op op;
  const char* want;
};

// The type of the second argument selects the overload, which is why the int forms go through
// atoi. The same y text thus means different things: "240" is F0 hex for AndInt.
BigInt apply(const LogicCase& c) {
  const BigInt x = big(c.x);
  switch (c.op) {
    case Op::And: return bigIntAnd(x, big(c.y));
    case Op::Or: return bigIntOr(x, big(c.y));
    case Op::Xor: return bigIntXor(x, big(c.y));
    case Op::AndInt: return bigIntAnd(x, std::atoi(c.y));
    case Op::OrInt: return bigIntOr(x, std::atoi(c.y));
    case Op::XorInt: return bigIntXor(x, std::atoi(c.y));
  }
  // Each enumerator returns above. This gives the function a result on the path after the switch.
  return BigInt();
}

// A negative operand is replaced by its two's-complement image at the width of the operation, and
// the result is read as a plain magnitude, so it is never negative. 5 AND -2 is 5 & FFFFFFFE = 4,
// and -1 OR 0 is FFFFFFFF, not -1.
TEST(BigIntBits, LogicTable) {
  const LogicCase cases[] = {
      {"C", "A", Op::And, "8"},
      {"C", "A", Op::Or, "E"},
      {"C", "A", Op::Xor, "6"},
      {"1234", "0", Op::And, "0"},
      {"0", "1234", Op::And, "0"},
      {"0", "5_1234", Op::Or, "5_1234"},
      {"0", "5_1234", Op::Xor, "5_1234"},
      {"0", "0", Op::Or, "0"},
      {"-1", "-1", Op::And, "FFFFFFFF"},
      {"-1", "0", Op::Or, "FFFFFFFF"},
      {"5", "-2", Op::And, "4"},
      {"1_0", "-1", Op::And, "1_0"},  // width 2 limbs: the image of -1 is 2^64 - 1
      {"-1", "1_0", Op::Or, "FFFFFFFF_FFFFFFFF"},
      {"-1", "1_0", Op::Xor, "FFFFFFFE_FFFFFFFF"},
      {"7_0", "7_0", Op::Xor, "0"},                // normalised to zero
      {"1_FFFFFFFF", "1_0", Op::Xor, "FFFFFFFF"},  // top limb cancels
      {"-1", "7", Op::AndInt, "7"},
      {"1_FF", "240", Op::AndInt, "F0"},  // one limb: v meets the lowest limb
      {"-5", "-1", Op::AndInt, "FFFFFFFB"},
      {"0", "5", Op::OrInt, "5"},
      {"0", "0", Op::OrInt, "0"},
      {"-1", "0", Op::OrInt, "FFFFFFFF"},
      {"-2_0", "0", Op::XorInt, "FFFFFFFE_0"},
      {"3_0", "5", Op::OrInt, "3_5"},
      {"5", "5", Op::XorInt, "0"},
      {"3_5", "5", Op::XorInt, "3_0"},
      {"0", "9", Op::XorInt, "9"},
      {"1_0", "-1", Op::OrInt, "FFFFFFFF_FFFFFFFF"},
  };
  for (const LogicCase& c : cases) {
    const BigInt got = apply(c);
    EXPECT_TRUE(sameBig(got, big(c.want))) << c.x << " op" << static_cast<int>(c.op) << " " << c.y;
    EXPECT_TRUE(exactlySized(got)) << c.x << " op" << static_cast<int>(c.op) << " " << c.y;
  }
}

// The result is 2^(32w) - abs(x), where w is the larger of n and the length of x; the sign of x
// plays no part and zero stays zero. For 5 with n = 0, w is 1 and the result is 2^32 - 5 =
// FFFFFFFB.
TEST(BigIntBits, Complement) {
  EXPECT_TRUE(sameBig(bigIntComplement(big("-1"), 2), big("FFFFFFFF_FFFFFFFF")));
  EXPECT_TRUE(sameBig(bigIntComplement(big("5"), 0), big("FFFFFFFB")));
  EXPECT_TRUE(sameBig(bigIntComplement(big("0"), 3), big("0")));
  EXPECT_TRUE(sameBig(bigIntComplement(big("-3_0")), big("FFFFFFFD_0")));
  EXPECT_TRUE(sameBig(bigIntComplement(big("-1_0"), 1), big("FFFFFFFF_0")));  // n below len(x)
}

TEST(BigIntBits, SingleBits) {
  const BigInt m5 = big("-5"), five = big("5"), zero;
  // Testing a bit looks at the magnitude, so -5 answers like 5, binary 101. Positions below 0 or
  // above the top limb read as false.
  EXPECT_TRUE(bigIntTestBit(m5, 0));
  EXPECT_FALSE(bigIntTestBit(m5, 1));
  EXPECT_TRUE(bigIntTestBit(m5, 2));
  EXPECT_FALSE(bigIntTestBit(five, 3));
  EXPECT_FALSE(bigIntTestBit(zero, 0));
  EXPECT_FALSE(bigIntTestBit(five, -1));
  EXPECT_TRUE(bigIntTestBit(big("8000_0"), 47));
  EXPECT_FALSE(bigIntTestBit(big("8000_0"), 48));

  struct Case {
    BigInt (*f)(const BigInt&, std::int32_t);
    const char* x;
    std::int32_t n;
    const char* want;
  };
  // Changing a bit of a negative number works on its image instead: -5 is FFFFFFFB, and clearing
  // bit 0 gives FFFFFFFA. Clearing bit 2, already 0 there, returns -5 itself, while setting bit 1,
  // already 1, returns the image. A negative position leaves x unchanged.
  const Case cases[] = {
      {bigIntSetBit, "0", 5, "20"},        {bigIntToggleBit, "0", 0, "1"},
      {bigIntClearBit, "0", 3, "0"},       {bigIntSetBit, "5", 1, "7"},
      {bigIntClearBit, "7", 1, "5"},       {bigIntClearBit, "5", 1, "5"},
      {bigIntToggleBit, "5", 0, "4"},      {bigIntSetBit, "5", -1, "5"},
      {bigIntClearBit, "5", -1, "5"},      {bigIntToggleBit, "5", -1, "5"},
      {bigIntSetBit, "-5", -1, "-5"},      {bigIntSetBit, "0", 64, "1_0_0"},
      {bigIntSetBit, "1", 40, "100_1"},    {bigIntToggleBit, "100_1", 40, "1"},
      {bigIntClearBit, "100_1", 40, "1"},  {bigIntClearBit, "7", 3, "7"},
      {bigIntSetBit, "-5", 1, "FFFFFFFB"}, {bigIntClearBit, "-5", 0, "FFFFFFFA"},
      {bigIntClearBit, "-5", 2, "-5"},     {bigIntToggleBit, "-1", 32, "FFFFFFFE_FFFFFFFF"},
  };
  for (const Case& c : cases) {
    const BigInt got = c.f(big(c.x), c.n);
    EXPECT_TRUE(sameBig(got, big(c.want))) << c.x << " bit " << c.n;
    EXPECT_TRUE(exactlySized(got)) << c.x << " bit " << c.n;
  }
}

// Both functions go by the magnitude: -7 counts 3 bits, where its 32-bit image would count 30.
TEST(BigIntBits, CountsAndParity) {
  EXPECT_EQ(bigIntPopCount(big("-7")), 3);
  EXPECT_EQ(bigIntPopCount(big("FFFFFFFF_FFFFFFFF")), 64);
  EXPECT_EQ(bigIntPopCount(BigInt()), 0);
  EXPECT_TRUE(bigIntIsEven(BigInt()));
  EXPECT_FALSE(bigIntIsEven(big("-3")));
  EXPECT_TRUE(bigIntIsEven(big("100_0")));
  EXPECT_FALSE(bigIntIsEven(big("100_1")));
}

TEST(BigIntBits, EqualBitCount) {
  struct Case {
    const char* x;
    const char* y;
    // Both ends are included, so 2 to 2 is one position. A negative from gives 0, as does from >
    // to.
    std::int32_t from, to;
    // The range 0 to INT32_MAX holds 2^31 positions, one more than a 32-bit int can count.
    std::int64_t agree;
  };
  const Case cases[] = {
      {"5", "-5", 0, 35, 36},  // magnitudes equal
      {"5", "7", 0, 35, 35},   // bit 1 differs
      {"5", "7", 2, 2, 1},
      {"5", "7", -1, 10, 0},
      {"5", "7", 3, 2, 0},  // an empty range
      {"1_0", "0", 30, 33, 3},
      {"0", "0", 0, INT32_MAX, std::int64_t{1} << 31},  // the whole int range
      {"5", "7", 0, INT32_MAX, (std::int64_t{1} << 31) - 1},
      {"FFFFFFFF_FFFFFFFF", "0", 0, INT32_MAX, (std::int64_t{1} << 31) - 64},
      {"FFFFFFFF_FFFFFFFF", "0", 60, 70, 7},
      {"FFFFFFFF_0", "FFFF0000_0", INT32_MAX, INT32_MAX, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bigIntEqualBitCount(big(c.x), big(c.y), c.from, c.to), c.agree) << c.x << " " << c.y << " " << c.from;
  // Limb at a time against the position by position definition.
  std::mt19937 rng(7);
  const BigInt a = big("F0F0F0F0_12345678_9ABCDEF0"), b = big("-0F0F_12345679_FFFFFFFF");
  for (int k = 0; k < 200; ++k) {
    // Positions reach 109, past the 96 bits of both numbers, so the zeros above the top limb are
    // counted too. When from > to the loop below adds nothing and the expected count is 0.
    const std::int32_t from = static_cast<std::int32_t>(rng() % 110), to = static_cast<std::int32_t>(rng() % 110);
    std::int64_t slow = 0;
    for (std::int32_t i = from; i <= to; ++i) slow += bigIntTestBit(a, i) == bigIntTestBit(b, i);
    EXPECT_EQ(bigIntEqualBitCount(a, b, from, to), slow) << from << ".." << to;
  }
}

// Positions outside 0 to 31 read as false and leave the word unchanged when set or cleared.
// equalBitCount32 counts from bit 0 up to its last argument and limits that argument to the same
// range: 40 counts all 32 bits, and -3 still counts bit 0.
TEST(BigIntBits, Words) {
  EXPECT_EQ(popCount32(0), 0);
  EXPECT_EQ(popCount32(0xFFFFFFFFu), 32);
  EXPECT_EQ(popCount32(0x80000001u), 2);
  EXPECT_FALSE(testBit32(0xFFFFFFFFu, 32));
  EXPECT_FALSE(testBit32(0xFFFFFFFFu, -1));
  EXPECT_TRUE(testBit32(0x80000000u, 31));
  EXPECT_EQ(setBit32(0, 31), 0x80000000u);
  EXPECT_EQ(setBit32(0x1234u, 40), 0x1234u);
  EXPECT_EQ(setBit32(0x1234u, -1), 0x1234u);
  EXPECT_EQ(clearBit32(0xFFu, 0), 0xFEu);
  EXPECT_EQ(clearBit32(0xFFu, 32), 0xFFu);
  EXPECT_EQ(equalBitCount32(0, 0, 40), 32);
  EXPECT_EQ(equalBitCount32(0, 1, 0), 0);
  EXPECT_EQ(equalBitCount32(5, 5, -3), 1);
  EXPECT_EQ(equalBitCount32(0, 0x80000000u, 31), 31);
  EXPECT_EQ(equalBitCount32(0xF0u, 0x0Fu, 7), 0);
}

}  // namespace
