// Bit operations: AND, OR, XOR through the two's-complement image, single bits,
// population count, parity and the 32-bit word helpers, on fixed cases.
#include "bigint/bits.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

enum class Op { And, Or, Xor, AndInt, OrInt, XorInt };

struct LogicCase {
  const char* x;
  const char* y;  // hex; for the int forms a decimal int
  Op op;
  const char* want;
};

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
  return BigInt();
}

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

TEST(BigIntBits, Complement) {
  EXPECT_TRUE(sameBig(bigIntComplement(big("-1"), 2), big("FFFFFFFF_FFFFFFFF")));
  EXPECT_TRUE(sameBig(bigIntComplement(big("5"), 0), big("FFFFFFFB")));
  EXPECT_TRUE(sameBig(bigIntComplement(big("0"), 3), big("0")));
  EXPECT_TRUE(sameBig(bigIntComplement(big("-3_0")), big("FFFFFFFD_0")));
  EXPECT_TRUE(sameBig(bigIntComplement(big("-1_0"), 1), big("FFFFFFFF_0")));  // n below len(x)
}

TEST(BigIntBits, SingleBits) {
  const BigInt m5 = big("-5"), five = big("5"), zero;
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

TEST(BigIntBits, CountsAndParity) {
  EXPECT_EQ(bigIntPopCount(big("-7")), 3);
  EXPECT_EQ(bigIntPopCount(big("FFFFFFFF_FFFFFFFF")), 64);
  EXPECT_EQ(bigIntPopCount(BigInt()), 0);
  EXPECT_TRUE(bigIntIsEven(BigInt()));
  EXPECT_FALSE(bigIntIsEven(big("-3")));
  EXPECT_TRUE(bigIntIsEven(big("100_0")));
  EXPECT_FALSE(bigIntIsEven(big("100_1")));
  // Positions 0..35 of 5 and -5 (magnitudes equal), and of 5 and 7 (bit 1 differs).
  EXPECT_EQ(bigIntEqualBitCount(big("5"), big("-5"), 0, 35), 36);
  EXPECT_EQ(bigIntEqualBitCount(big("5"), big("7"), 0, 35), 35);
  EXPECT_EQ(bigIntEqualBitCount(big("5"), big("7"), 2, 2), 1);
  EXPECT_EQ(bigIntEqualBitCount(big("5"), big("7"), -1, 10), 0);
  EXPECT_EQ(bigIntEqualBitCount(big("1_0"), big("0"), 30, 33), 3);
}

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
