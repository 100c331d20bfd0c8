// BigInt to and from doubles through decimal text, the logarithm as a double, and
// the arithmetic core with int and double operands.
#include "bigfloat/bigint_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

TEST(BigIntDoubleConv, FromDouble) {
  struct Case {
    double d;
    const char* want;
  };
  // The double is rounded to 15 significant digits first and truncated toward zero after that. So
  // 0.9999999999999999 rounds up to 1 and gives 1, while -0.5 gives 0. 9007199254740994 has 16
  // digits, so its last one is lost and 9007199254740990 comes back.
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1e15 + 0.5, "1000000000000000"},  // the fraction lies beyond 15 digits
      {-0.5, "0"},
      {0.9999999999999999, "1"},
      {9007199254740994.0, "9007199254740990"},
      {-2.5, "-2"},
      {1e20, "100000000000000000000"},
      {-2147483648.0, "-2147483648"},
      {4294967295.0, "4294967295"},
      {123456789012345678.0, "123456789012346000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
      {-std::numeric_limits<double>::infinity(), "0"},
  };
  for (const Case& c : cases) {
    // The targets start with three limbs, so an old limb or size left in place would show in the
    // text.
    BigInt x = big("1_2_3");
    bigIntSetDouble(x, c.d);
    EXPECT_EQ(text(x), c.want) << c.d;
    BigInt y = big("1_2_3");
    EXPECT_EQ(&bigIntAssignDouble(y, c.d), &y);
    EXPECT_EQ(text(y), c.want) << c.d;
    EXPECT_TRUE(exactlySized(y)) << c.d;
    const BigInt z = bigIntConstructDouble(c.d);
    EXPECT_EQ(text(z), c.want) << c.d;
    EXPECT_TRUE(exactlySized(z)) << c.d;
    const BigInt w(c.d);
    EXPECT_TRUE(sameBig(w, z)) << c.d;
    EXPECT_TRUE(exactlySized(w)) << c.d;
    BigInt v = big("5");
    v = c.d;
    EXPECT_TRUE(sameBig(v, z)) << c.d;
  }
}

TEST(BigIntDoubleConv, IntConstructorMatchesDouble) {
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int; a wider
  // element would give the braced list mixed types and the loop would not compile. These values
  // have at most ten digits, so the 15-digit rounding leaves them exact.
  for (std::int32_t n : {0, 1, -1, 7, -7, 65536, 2147483647, -2147483647 - 1, 1000000000}) {
    const BigInt a(n), b(static_cast<double>(n));
    EXPECT_TRUE(sameBig(a, b)) << n;
    EXPECT_TRUE(exactlySized(a)) << n;
  }
}

TEST(BigIntDoubleConv, ToDouble) {
  struct Case {
    const char* x;  // decimal
    const char* want;
  };
  const Case cases[] = {
      {"0", "0"},
      {"12345", "12345"},
      {"-9007199254740993", "-9.007199254740993e15"},
      {"18446744073709551616", "1.844674407370955e19"},  // 16 digits, rounded half up
      {"18446744073709551617", "1.844674407370955e19"},
  };
  for (const Case& c : cases) {
    // No row expects -1, so the zero row passes only if the function really stores its answer.
    double out = -1;
    EXPECT_TRUE(bigIntToDouble(out, BigInt(c.x))) << c.x;
    // The double wanted is the one nearest to the 16-digit text, not to the integer: 2^64 is
    // itself a double, yet 1.844674407370955e19 is nearest to 2^64 - 2048.
    EXPECT_EQ(out, std::strtod(c.want, nullptr)) << c.x;
  }
  // Beyond the range of doubles: the signed infinity and false.
  BigInt huge;
  bigIntShiftLeft(huge, BigInt(-1), 1100);
  double out = 0;
  EXPECT_FALSE(bigIntToDouble(out, huge));
  EXPECT_EQ(out, -std::numeric_limits<double>::infinity());
}

TEST(BigIntDoubleConv, Logarithm) {
  double out = 0;
  bigIntLnToDouble(out, BigInt(1000));
  EXPECT_NEAR(out, std::log(1000.0), 1e-14);
  BigInt big2;
  // 2^5000 has no finite double, so its logarithm, about 3465.7, cannot be had by converting the
  // number first.
  bigIntShiftLeft(big2, BigInt(1), 5000);
  EXPECT_NEAR(bigIntLnToDoubleValue(big2), 5000 * std::log(2.0), 1e-10);
  EXPECT_EQ(bigIntLnToDoubleValue(BigInt(1)), 0.0);
  // The marker 42 must survive: for zero and for negative numbers the function stores nothing.
  out = 42;
  bigIntLnToDouble(out, BigInt());
  EXPECT_EQ(out, 42);
  bigIntLnToDouble(out, BigInt(-5));
  EXPECT_EQ(out, 42);
}

TEST(BigIntDoubleConv, MixedOperands) {
  const BigInt x = big("-1_0");  // -2^32
  BigInt left, right;
  bigIntAdd(left, 7, x);
  bigIntAdd(right, x, 7);
  EXPECT_EQ(text(left), "-4294967289");
  EXPECT_TRUE(sameBig(left, right));
  // A double operand is truncated toward zero before the operation, not after it: 2.999 enters as
  // 2, giving 2 - 4294967296 = -4294967294, and -1.9 below enters as -1.
  bigIntAdd(left, 2.999, x);
  EXPECT_EQ(text(left), "-4294967294");
  bigIntSub(left, x, 5);
  EXPECT_EQ(text(left), "-4294967301");
  bigIntSub(left, 5, x);
  EXPECT_EQ(text(left), "4294967301");
  bigIntSub(left, x, -1.9);
  EXPECT_EQ(text(left), "-4294967295");
  bigIntSub(left, 1.5, x);
  EXPECT_EQ(text(left), "4294967297");
  bigIntMul(left, x, -3);
  EXPECT_EQ(text(left), "12884901888");
  bigIntMul(left, 0.9, x);
  EXPECT_EQ(text(left), "0");
  bigIntMul(left, x, 1e10);
  EXPECT_EQ(text(left), "-42949672960000000000");
  bigIntMul(left, -2147483647 - 1, x);
  EXPECT_EQ(text(left), "9223372036854775808");
  EXPECT_TRUE(bigIntDiv(left, x, 3));
  EXPECT_EQ(text(left), "-1431655765");
  EXPECT_TRUE(bigIntDiv(left, 1e12, x));
  EXPECT_EQ(text(left), "-232");
  EXPECT_TRUE(bigIntDiv(left, 7, BigInt(2)));
  EXPECT_EQ(text(left), "3");

  // Division by zero: false, destinations untouched.
  BigInt d = BigInt(99), q = BigInt(98), r = BigInt(97);
  // 0.5 truncates to 0 and so counts as a zero divisor, as 0.25 does below.
  EXPECT_FALSE(bigIntDiv(d, x, 0.5));
  EXPECT_FALSE(bigIntDiv(d, x, 0));
  EXPECT_FALSE(bigIntDiv(d, 5, BigInt()));
  EXPECT_FALSE(bigIntDiv(d, 5.5, BigInt()));
  EXPECT_EQ(text(d), "99");
  EXPECT_FALSE(bigIntDivMod(q, r, x, 0));
  EXPECT_FALSE(bigIntDivMod(q, r, x, 0.25));
  EXPECT_FALSE(bigIntDivMod(q, r, 3, BigInt()));
  EXPECT_EQ(text(q) + " " + text(r), "98 97");

  // The quotient truncates toward zero and the remainder takes the sign of the dividend, so
  // quotient * divisor + remainder restores it: -858993459 * 5 - 1 = -4294967296.
  EXPECT_TRUE(bigIntDivMod(q, r, x, 5));
  EXPECT_EQ(text(q) + " " + text(r), "-858993459 -1");
  EXPECT_TRUE(bigIntDivMod(q, r, -17, BigInt(5)));
  EXPECT_EQ(text(q) + " " + text(r), "-3 -2");
  EXPECT_TRUE(bigIntDivMod(q, r, x, 7.9));
  EXPECT_EQ(text(q) + " " + text(r), "-613566756 -4");
  EXPECT_TRUE(bigIntDivMod(q, r, 17.5, BigInt(5)));
  EXPECT_EQ(text(q) + " " + text(r), "3 2");

  // The destination equal to the BigInt operand.
  BigInt a = BigInt(10);
  // 10 + 5 = 15, times 2 is 30, minus 1 is 29, and 29 / 3 truncates to 9. Overwriting the
  // destination before the operand is fully read would break this chain.
  bigIntAdd(a, a, 5);
  bigIntMul(a, 2.0, a);
  bigIntSub(a, a, 1);
  EXPECT_TRUE(bigIntDiv(a, a, 3));
  EXPECT_EQ(text(a), "9");
}

}  // namespace
