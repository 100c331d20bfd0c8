// Reading decimal number text into BigFloat: the syntax check, the parser's exact
// results and refusals, the setters from ints and doubles (through "%.14e"), and
// the exact conversion to an int.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigint/allocator.h"
#include "tests/support/bigfloat_support.h"
#include "bigfloat/conversions.h"

namespace {

using namespace tessan_test;

TEST(CheckNumberSyntax, Table) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"12", true},     {"-0.5", true},   {".5", true},     {"5.", true},    {"1.5e-7", true}, {"3E+2", true},
      {"2.e5", true},   {"+", true},      {"-", true},      {".", true},     {"5e", true},     {"1e", true},
      {"1ee5", true},   {"1e+5", true},   {"-.5e-3", true}, {"007", true},   {"1E05", true},   {"", false},
      {".e5", false},   {"e5", false},    {"E5", false},    {"5e.1", false}, {"1 2", false},   {" 1", false},
      {"1-2", false},   {"5.5.5", false}, {"..5", false},   {"+-5", false},  {"1e5.", false},  {"1e5e", false},
      {"1e+-5", false}, {"1e5-", false},  {"+.e5", false},  {"-e5", false},  {"1x", false},    {"0x10", false},
      {"1,5", false},   {"inf", false},   {"nan", false},
  };
  for (const Case& c : cases) EXPECT_EQ(checkNumberSyntax(c.text), c.ok) << '"' << c.text << '"';
  EXPECT_FALSE(checkNumberSyntax(nullptr));
}

// Exact parses: the representation left by the parser at P + 1 limbs.
TEST(BigFloatParseDecimal, ExactResults) {
  PrecisionGuard p(4);
  struct Case {
    const char* text;
    Limbs limbs;
    std::int32_t exponent;
    bool negative;
  } cases[] = {
      {"5.", {5}, 0, false},
      {"+5", {5}, 0, false},
      {"2.e5", {200000}, 0, false},
      {"3E+2", {300}, 0, false},
      {"-12", {12}, 0, true},
      {"1e0000000000000000000002", {100}, 0, false},  // leading zeros in the exponent field
      {"123456789012345678901234567890", {0x1, 0x8EE90FF6, 0xC373E0EE, 0x4E3F0AD2}, 0, false},
      {"1e20", {0x5, 0x6BC75E2D, 0x63100000}, 0, false},
      {"0.5e1", {5}, 0, false},
  };
  for (const Case& c : cases) {
    BigFloat x;
    ASSERT_TRUE(bigFloatParseDecimal(x, c.text)) << c.text;
    EXPECT_TRUE(sameValue(x, makeFloat(c.limbs, c.exponent, c.negative))) << c.text;
  }
}

// Digits within P + 1 limbs and an exact power are not enough for an exact result:
// the product is rounded to P + 1 limbs as well.
TEST(BigFloatParseDecimal, ProductIsRoundedToPPlusOneLimbs) {
  PrecisionGuard p(1);
  BigFloat x;
  ASSERT_TRUE(bigFloatParseDecimal(x, "18446744073709551615e1"));  // (2^64 - 1) 10, 68 bits
  EXPECT_TRUE(hasRepr(x, {0x9FFFFFFF, 0xFFFFFFFF}, 4));
}

TEST(BigFloatParseDecimal, ZerosAndSignsAlone) {
  for (const char* t : {"+", "-", ".", "0", "-0", "0.000", "0e99", "-0e-2147483648", "+.", "-.e5", "0e2147483647"}) {
    BigFloat x = smallFloat(7);
    if (std::string(t) == "-.e5") {
      EXPECT_FALSE(bigFloatParseDecimal(x, t)) << t;  // fails the check: "." after a sign
      continue;
    }
    ASSERT_TRUE(bigFloatParseDecimal(x, t)) << t;
    EXPECT_EQ(x.mantissa.size, 0) << t;
    EXPECT_EQ(x.exponent, 0) << t;
  }
}

TEST(BigFloatParseDecimal, RefusalsLeaveTheDestinationAlone) {
  const char* texts[] = {
      "",
      ".e5",
      "e5",
      "5e.1",
      "1 2",
      "1-2",
      "5.5.5",
      "..5",
      "1e",
      "1ee5",
      "5e",
      "1e+",
      "1e-",
      "1E",
      // decimal exponents outside the signed 32-bit range once the fraction digits count
      "1e2147483648",
      "1e-2147483649",
      "0.1e-2147483648",
      "1e99999999999999999999999",
      "1e-99999999999999999999",
      // values whose binary exponent leaves the range
      "1e2147483647",
      "1e646456993",
      "9e646456992",
      "1e-2147483648",
      "1e-646457000",
  };
  for (const char* t : texts) {
    PrecisionGuard p(4);
    BigFloat x = smallFloat(12345, 3);
    EXPECT_FALSE(bigFloatParseDecimal(x, t)) << '"' << t << '"';
    BigFloat y = smallFloat(1);
    EXPECT_FALSE(bigFloatSetString(y, t)) << '"' << t << '"';
    EXPECT_EQ(y.mantissa.size, 0) << t;
    if (std::string(t).find("646") == std::string::npos && std::string(t) != "1e2147483647" &&
        std::string(t) != "1e-2147483648") {
      EXPECT_TRUE(hasRepr(x, {12345}, 3)) << t;  // refused before anything was computed
    }
  }
}

TEST(BigFloatParseDecimal, BinaryExponentRangeEdges) {
  // 8e646456992 has floorLog2 2^31 - 2 and is the largest of its kind that fits;
  // 9e646456992 has floorLog2 2^31 - 1 and is refused.
  PrecisionGuard p(4);
  BigFloat x;
  ASSERT_TRUE(bigFloatParseDecimal(x, "8e646456992"));
  EXPECT_EQ(bigFloatFloorLog2(x), INT32_MAX - 1);
  EXPECT_FALSE(bigFloatParseDecimal(x, "9e646456992"));
  ASSERT_TRUE(bigFloatParseDecimal(x, "1e646456992"));
  EXPECT_EQ(bigFloatFloorLog2(x), 2147483643);
  // At the small end the mantissa's P + 1 limbs sit below the top bit.
  ASSERT_TRUE(bigFloatParseDecimal(x, "1e-646456945"));
  EXPECT_EQ(bigFloatFloorLog2(x), -2147483488);
  EXPECT_EQ(x.exponent, -2147483647);
  EXPECT_FALSE(bigFloatParseDecimal(x, "1e-646456946"));  // its exponent field would be -2^31 - 3
}

TEST(BigFloatFromString, RoundsTheParseToWorkingPrecision) {
  PrecisionGuard p(4);
  BigFloat parsed, set;
  ASSERT_TRUE(bigFloatParseDecimal(parsed, "0.1"));
  EXPECT_EQ(bigIntLength(parsed.mantissa), 5u);
  ASSERT_TRUE(bigFloatSetString(set, "0.1"));
  EXPECT_EQ(bigIntLength(set.mantissa), 4u);
  BigFloat rounded = parsed;
  bigFloatRoundToPrecision(rounded);
  EXPECT_TRUE(sameRepr(set, rounded));
  // 0.1 = 1 times 10^-1 (1 / 10 at P + 1 limbs): 0x1999...9A rounded at the last limb.
  EXPECT_TRUE(hasRepr(parsed, {0xCCCCCCCC, 0xCCCCCCCC, 0xCCCCCCCC, 0xCCCCCCCC, 0xCCCCCCCD}, -163));
  EXPECT_TRUE(hasRepr(set, {0xCCCCCCCC, 0xCCCCCCCC, 0xCCCCCCCC, 0xCCCCCCCD}, -131));
}

TEST(BigFloatFromInt, OneLimbExponentZero) {
  for (std::int32_t n : {1, -1, 7, 1000000, INT32_MAX, INT32_MIN}) {
    BigFloat x;
    EXPECT_TRUE(bigFloatFromInt(x, n));
    const std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    EXPECT_TRUE(hasRepr(x, {m}, 0, n < 0)) << n;
  }
  BigFloat z;
  EXPECT_TRUE(bigFloatFromInt(z, 0));
  EXPECT_EQ(z.mantissa.size, 0);
  EXPECT_EQ(z.mantissa.limbs, nullptr);
}

// A double stands for its "%.14e" text, trailing mantissa zeros dropped.
TEST(BigFloatFromDouble, ThroughFifteenDigitText) {
  struct Case {
    double d;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {-0.1, "-0.1"},
      {1e5, "1.e+05"},
      {1.0 / 3.0, "3.33333333333333e-01"},
      {2.0 / 3.0, "6.66666666666667e-01"},  // correctly rounded: ...6667
      {0.125, "1.25e-01"},
      {123456789012345678.0, "1.23456789012346e+17"},
      {1e300, "1e300"},
      {-2.5e-300, "-2.5e-300"},
      {5e-324, "4.94065645841247e-324"},
      {1.7976931348623157e308, "1.79769313486232e+308"},
      {4503599627370497.0, "4.5035996273705e+15"},  // 2^52 + 1: the text rounds it
      {0.5, "5e-1"},
      {3.0, "3"},
  };
  for (int p : {4, 9}) {
    PrecisionGuard g(p);
    for (const Case& c : cases) {
      BigFloat fromDouble, fromText;
      ASSERT_TRUE(bigFloatFromDouble(fromDouble, c.d)) << c.text;
      ASSERT_TRUE(bigFloatFromString(fromText, c.text)) << c.text;
      EXPECT_TRUE(sameRepr(fromDouble, fromText)) << c.text << " at P = " << p;
    }
  }
}

TEST(BigFloatFromDouble, ZeroAndNonFinite) {
  BigFloat x;
  EXPECT_TRUE(bigFloatFromDouble(x, 0.0));
  EXPECT_EQ(x.mantissa.size, 0);
  EXPECT_EQ(x.mantissa.limbs, nullptr);
  EXPECT_TRUE(bigFloatSetDouble(x, -0.0));
  EXPECT_EQ(x.mantissa.size, 0);
  for (double d : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    BigFloat y = smallFloat(5);
    EXPECT_FALSE(bigFloatSetDouble(y, d));
    EXPECT_EQ(y.mantissa.size, 0);
  }
  BigFloat z = smallFloat(9, 4);
  EXPECT_TRUE(bigFloatSetDouble(z, 0.75));
  EXPECT_TRUE(sameValue(z, smallFloat(3, -2)));
}

TEST(BigFloatToIntExact, Table) {
  PrecisionGuard p(4);
  struct Case {
    BigFloat x;
    bool ok;
    std::int32_t value;
  } cases[] = {
      {smallFloat(7), true, 7},
      {smallFloat(-7), true, -7},
      {smallFloat(15, -1), false, 0},  // 7.5
      {smallFloat(1, 31), false, 0},   // 2^31
      {smallFloat(-1, 31), false, 0},  // -2^31
      {smallFloat(0x7FFFFFFF), true, INT32_MAX},
      {smallFloat(-0x7FFFFFFF), true, -INT32_MAX},
      {smallFloat(0), true, 0},
      {smallFloat(3, 2), true, 12},                    // (3, 2): 12
      {smallFloat(24, -1), true, 12},                  // (24, -1): 12
      {smallFloat(1, -1), false, 0},                   // 0.5
      {makeFloat({7, 0, 0, 0, 0, 1}, -160), true, 7},  // 7 + 2^-160: equal at P = 4
      {makeFloat({7, 0, 0, 1}, -96), false, 0},        // 7 + 2^-96: not equal at P = 4
      {makeFloat({0x7FFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, -128), false, 0},
  };
  for (const Case& c : cases) {
    std::int32_t out = -99;
    EXPECT_EQ(bigFloatToIntExact(out, c.x), c.ok) << hex(c.x);
    if (c.ok) {
      EXPECT_EQ(out, c.value) << hex(c.x);
    }
  }
}

TEST(BigFloatToIntExact, HugeValuesAreRefusedWithoutBuildingTheInteger) {
  PrecisionGuard p(4);
  BigFloat x;
  ASSERT_TRUE(bigFloatSetString(x, "1e600000000"));
  const BigFloat y = makeFloat({1}, INT32_MAX);
  const std::uint64_t before = checkedAllocCount();
  std::int32_t out = 5;
  EXPECT_FALSE(bigFloatToIntExact(out, x));
  EXPECT_FALSE(bigFloatToIntExact(out, y));
  EXPECT_EQ(checkedAllocCount(), before);
}

}  // namespace
