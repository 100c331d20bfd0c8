// The BigInt operator layer: comparisons, arithmetic with BigInt, int and double
// operands, remainder, bitwise, shift, compound, increment and decrement operators.
#include "bigint/operators.h"

#include <gtest/gtest.h>

#include <string>

#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

// bigIntToString hands over an allocated string, so it is copied first and then released with
// checkedFree.
std::string text(const BigInt& x) {
  char* t = bigIntToString(x);
  std::string s = t;
  checkedFree(t);
  return s;
}

TEST(BigIntOperators, Comparisons) {
  // big1 is 2^32. Its low limb is zero, so a comparison that looked at that limb alone would call
  // it equal to 0 and less than 2147483647.
  const BigInt x(-3), y(2), big1 = big("1_0");
  EXPECT_TRUE(x < y);
  EXPECT_TRUE(x <= y);
  EXPECT_TRUE(x != y);
  EXPECT_FALSE(x > y);
  EXPECT_FALSE(x >= y);
  EXPECT_FALSE(x == y);
  EXPECT_TRUE(x > -4);
  EXPECT_TRUE(x == -3);
  EXPECT_FALSE(x != -3);
  EXPECT_TRUE(x >= -3);
  EXPECT_FALSE(x >= -2);
  EXPECT_TRUE(x < 0);
  EXPECT_TRUE(x <= -3);
  EXPECT_TRUE(big1 > 2147483647);
  EXPECT_TRUE(big1 != 0);
  EXPECT_TRUE(bigIntGreaterInt(y, 1));
  EXPECT_TRUE(bigIntEqualInt(BigInt(), 0));
  EXPECT_TRUE(bigIntNotEqualInt(big1, 0));
  EXPECT_TRUE(bigIntEqual(big1, big("1_0")));
  EXPECT_TRUE(y >= BigInt(2) && y <= BigInt(2) && y == BigInt(2));
  EXPECT_TRUE(!BigInt());
  EXPECT_FALSE(!x);
  // Negating zero must give the plain zero, with no sign left on it.
  const BigInt negZero = -BigInt();
  EXPECT_TRUE(sameBig(negZero, BigInt()));
  EXPECT_TRUE(sameBig(-x, BigInt(3)));
}

TEST(BigIntOperators, Arithmetic) {
  struct Case {
    BigInt got;
    const char* want;
  };
  const BigInt seven(7), m7(-7), two(2), three(3), zero, one(1), x = big("FFFFFFFF_FFFFFFFF");
  // Division truncates toward zero, but % gives a result from 0 to abs(m) - 1: -7 % 3 is 2, where
  // truncated division would leave -1. A zero divisor gives 0, and 0.5 counts as one after
  // truncation. In & and ^ a negative operand enters as its 32-bit two's complement pattern and
  // the result is read as unsigned, so -1 & -1 is 4294967295.
  const Case cases[] = {
      {seven / two, "3"},
      {m7 / two, "-3"},
      {seven / zero, "0"},
      {seven % three, "1"},
      {m7 % three, "2"},
      {seven % zero, "0"},
      {m7 % -3, "2"},  // modulo abs(m), as for a BigInt divisor
      {seven % -3, "1"},
      {seven % 0, "0"},
      {m7 % 3, "2"},
      {m7 % 3.9, "2"},
      {seven % 0.5, "0"},
      {x + one, "18446744073709551616"},
      {x - x, "0"},
      {x * x, "340282366920938463426481119284349108225"},
      {one - x, "-18446744073709551614"},
      {x + 2.7, "18446744073709551617"},
      {x * 0.5, "0"},
      {x / 0.5, "0"},
      {x / 4294967296.0, "4294967295"},
      {x - 1e19, "8446744073709551615"},
      {1.5 - one, "0"},
      {7 + m7, "0"},
      {m7 + 7, "0"},
      {-2.5 * seven, "-14"},
      {100 / m7, "-14"},
      {seven * -1, "-7"},
      {BigInt(12) & 10, "8"},
      {BigInt(12) | BigInt(10), "14"},
      {BigInt(12) ^ BigInt(10), "6"},
      {BigInt(-1) & BigInt(-1), "4294967295"},
      {BigInt(-1) ^ 0, "4294967295"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(c.got), c.want);
    EXPECT_TRUE(exactlySized(c.got)) << c.want;
  }
}

TEST(BigIntOperators, Compound) {
  BigInt x(100);
  // Unlike the binary /, which gives 0 for a zero divisor, the compound form keeps the left side
  // as it was.
  x /= BigInt();
  EXPECT_EQ(text(x), "100");
  x /= 0.5;
  EXPECT_EQ(text(x), "100");
  x *= 0.9;
  EXPECT_EQ(text(x), "0");
  x += 2.999;
  EXPECT_EQ(text(x), "2");
  EXPECT_EQ(&bigIntAddAssignDouble(x, 40), &x);
  EXPECT_EQ(text(x), "42");
  x -= 2.5;
  x *= 3;
  x /= 4.0;
  EXPECT_EQ(text(x), "30");
  // The object is its own operand in two steps: 30 + 30 = 60, 60 * 60 = 3600, then 3500 / -7 =
  // -500.
  x += x;
  x *= x;
  x -= BigInt(100);
  x /= BigInt(-7);
  EXPECT_EQ(text(x), "-500");

  BigInt a(5);
  // Postfix ++ and -- return the object itself, already changed, not a copy of the old value.
  BigInt& y = a++;
  EXPECT_EQ(&y, &a);
  EXPECT_EQ(text(a), "6");
  EXPECT_EQ(text(++a), "7");
  EXPECT_EQ(text(--a), "6");
  EXPECT_EQ(&(a--), &a);
  EXPECT_EQ(text(a), "5");

  BigInt s(5);
  // A negative count still shifts left, by its magnitude: 5 * 2^3 = 40.
  s <<= -3;
  EXPECT_EQ(text(s), "40");
  s <<= 30;
  EXPECT_TRUE(sameBig(s, big("A_0")));
  BigInt n(-9);
  // The right shift truncates toward zero: -9 / 8 gives -1, where an arithmetic shift would give
  // -2. The count -1 then shifts right by one, and -1 becomes 0.
  n >>= 3;
  EXPECT_EQ(text(n), "-1");
  n >>= -1;
  EXPECT_EQ(text(n), "0");

  BigInt b(12);
  b &= 6;
  EXPECT_EQ(text(b), "4");
  EXPECT_TRUE(exactlySized(b));
  b |= BigInt(3);
  EXPECT_EQ(text(b), "7");
  b ^= b;
  EXPECT_EQ(text(b), "0");
  EXPECT_TRUE(exactlySized(b));
  BigInt c(-1);
  c &= BigInt(7);
  EXPECT_EQ(text(c), "7");
  c |= 8;
  c ^= 1;
  EXPECT_EQ(text(c), "14");
  c &= BigInt(-2);
  EXPECT_EQ(text(c), "14");
}

// BigInt and BigFloat operators side by side: the mixed expressions still choose the
// BigInt forms for a BigInt on the left.
TEST(BigIntOperators, BesideBigFloat) {
  const BigInt x(-3);
  EXPECT_TRUE(x < 0);
  EXPECT_TRUE(x == -3);
  EXPECT_EQ(text(x + 1), "-2");
  EXPECT_EQ(text(2 * x), "-6");
  const BigFloat f = BigFloat(x) + x;
  EXPECT_TRUE(f == BigInt(-6));
}

}  // namespace
