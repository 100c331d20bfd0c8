// The decimal formatter and its layouts, the digit-string generator, the text of
// e^x, the conversion to a double and the stream insertion, as exact texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "tests/support/bigfloat_support.h"
#include "bigint/allocator.h"
#include "bigfloat/conversions.h"

using tessan_test::hex;

namespace {

// Takes ownership of a returned text.
std::string take(char* text) {
  std::string s(text);
  checkedFree(text);
  return s;
}

// A number from a decimal text, or from "a/b" as the quotient a / b at the working
// precision.
BigFloat valueOf(const char* text) {
  BigFloat x;
  const char* slash = std::strchr(text, '/');
  if (slash == nullptr) {
    EXPECT_TRUE(bigFloatSetString(x, text)) << text;
    return x;
  }
  BigFloat a, b;
  bigFloatFromInt(a, std::atoi(text));
  bigFloatFromInt(b, std::atoi(slash + 1));
  EXPECT_TRUE(bigFloatDiv(x, a, b));
  return x;
}

// Formats x with n digits and checks that the working precision is as it was.
std::string format(const BigFloat& x, std::int32_t n) {
  const std::int32_t before = workingLimbs;
  std::string s = take(bigFloatToDecimalString(x, n));
  EXPECT_EQ(workingLimbs, before) << "working precision not restored";
  return s;
}

struct TextCase {
  const char* value;
  const char* at16;
  const char* at3;
  const char* at1;
};

// Every value below written with 16, 3 and 1 significant digits.
const TextCase kTexts[] = {
    {"0", "0", "0", "0"},
    // exponent form above q = 3, plain up to it
    {"12345000", "12345000", "1.23e7", "1.e7"},
    {"123450000", "1.2345e8", "1.23e8", "1.e8"},
    {"1234000", "1234000", "1.23e6", "1.e6"},
    {"1000", "1000", "1000", "1000"},
    {"10000", "1.e4", "1.e4", "1.e4"},
    {"1e16", "1.e16", "1.e16", "1.e16"},
    {"1e20", "1.e20", "1.e20", "1.e20"},
    {"123456789012345678", "123456789012345700", "1.23e17", "1.e17"},
    // leading zeros down to q = -L - 3, exponent form below
    {"0.001", "0.001", "0.001", "0.001"},
    {"0.0001", "0.0001", "0.0001", "0.0001"},
    {"0.00001", "1.e-5", "1.e-5", "1.e-5"},
    {"0.00012345", "0.00012345", "0.000123", "0.0001"},
    {"0.000012345", "1.2345e-5", "1.23e-5", "1.e-5"},
    {"-1e-20", "-1.e-20", "-1.e-20", "-1.e-20"},
    {"5e-17", "5.e-17", "5.e-17", "5.e-17"},
    // point inside the digits
    {"1", "1", "1", "1"},
    {"-2.5", "-2.5", "-2.5", "-3"},
    {"1234.5", "1234.5", "1230", "1000"},
    {"0.5", "0.5", "0.5", "0.5"},
    {"1/3", "0.3333333333333333", "0.333", "0.3"},
    {"2/3", "0.6666666666666667", "0.667", "0.7"},
    {"-2/3", "-0.6666666666666667", "-0.667", "-0.7"},
    // rounding that carries into a new digit
    {"0.99999999999999999", "1", "1", "1"},
    {"999.96", "999.96", "1000", "1000"},
    {"999999", "999999", "1.e6", "1.e6"},
    {"12345", "12345", "12300", "1.e4"},
    {"25", "25", "25", "30"},
    {"96", "96", "96", "100"},
    {"12.5", "12.5", "12.5", "10"},
};

struct DigitsCase {
  const char* value;
  std::int32_t n;
  const char* text;
};

// Values written with other digit counts: ties and carries at the last digit.
const DigitsCase kOtherDigits[] = {
    {"999.96", 4, "1000"},
    {"12.5", 2, "13"},
    {"-12.5", 2, "-13"},
    {"0.125", 2, "0.13"},
    {"-0.125", 2, "-0.13"},
    {"99.5", 2, "100"},
    {"0.09375", 3, "0.0938"},
    {"0.00000095367431640625", 1, "1.e-6"},
    {"0.00000095367431640625", 13, "9.536743164063e-7"},
    {"1/7", 6, "0.142857"},
    {"1/7", 30, "0.142857142857142857142857142857"},
    {"-22/7", 20, "-3.1428571428571428571"},
};

class DecimalOutTest : public ::testing::TestWithParam<std::int32_t> {
 protected:
  PrecisionGuard precision_{GetParam()};
};

TEST_P(DecimalOutTest, LayoutTable) {
  for (const TextCase& c : kTexts) {
    BigFloat x = valueOf(c.value);
    EXPECT_EQ(format(x, 16), c.at16) << c.value << " at 16 digits, " << hex(x);
    EXPECT_EQ(format(x, 3), c.at3) << c.value << " at 3 digits, " << hex(x);
    EXPECT_EQ(format(x, 1), c.at1) << c.value << " at 1 digit, " << hex(x);
  }
}

TEST_P(DecimalOutTest, OtherDigitCounts) {
  for (const DigitsCase& c : kOtherDigits) {
    BigFloat x = valueOf(c.value);
    EXPECT_EQ(format(x, c.n), c.text) << c.value << " at " << c.n << " digits, " << hex(x);
  }
}

// Values stored with a longer mantissa than the working precision, or in another
// representation, are written from their value.
TEST_P(DecimalOutTest, RepresentationDoesNotMatter) {
  const BigFloat six = tessan_test::makeFloat({0x00000003}, 1);
  EXPECT_EQ(format(six, 16), "6");
  const BigFloat sixWide = tessan_test::makeFloat({0x00000006, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -288);
  EXPECT_EQ(format(sixWide, 16), "6");
  const BigFloat threeQuarters = tessan_test::makeFloat({0x00000003}, -2, true);
  EXPECT_EQ(format(threeQuarters, 16), "-0.75");
}

INSTANTIATE_TEST_SUITE_P(Precisions, DecimalOutTest, ::testing::Values(4, 6, 16));

TEST(DecimalOut, NonPositiveDigitCountGivesZero) {
  PrecisionGuard precision(6);
  const BigFloat x = valueOf("123.5");
  EXPECT_EQ(format(x, 0), "0");
  EXPECT_EQ(format(x, -5), "0");
  EXPECT_EQ(format(x, INT32_MIN), "0");
}

TEST(DecimalOut, OutFormStoresTheText) {
  PrecisionGuard precision(6);
  char* text = nullptr;
  bigFloatToDecimalStringOut(text, valueOf("-2.5"), 16);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "-2.5");
  checkedFree(text);
}

// The written texts read back through the syntax check (the calculator rounds by
// writing and reading).
TEST(DecimalOut, TextsPassTheSyntaxCheck) {
  PrecisionGuard precision(6);
  for (const TextCase& c : kTexts)
    for (const char* t : {c.at16, c.at3, c.at1}) EXPECT_TRUE(checkNumberSyntax(t)) << t;
}

// The display goes up to 30000 digits.
TEST(DecimalOut, ThirtyThousandDigits) {
  PrecisionGuard precision(3800);  // about 36600 digits
  const std::string third = format(valueOf("1/3"), 30000);
  EXPECT_EQ(third, "0." + std::string(30000, '3'));
  const std::string twoThirds = format(valueOf("-2/3"), 30000);
  EXPECT_EQ(twoThirds, "-0." + std::string(29999, '6') + "7");
  // 10^29999 - 1: 29999 nines, written in full; one digit less carries to 1.e29999.
  BigFloat ten, big;
  bigFloatFromInt(ten, 10);
  bigFloatPowInt(big, ten, 29999);
  BigFloat one;
  bigFloatFromInt(one, 1);
  bigFloatSub(big, big, one);
  EXPECT_EQ(format(big, 30000), std::string(29999, '9'));
  EXPECT_EQ(format(big, 29998), "1.e29999");
}

// The largest and the smallest power of two that a BigFloat holds: the scaling
// power of ten lies beyond the 32-bit exponent range there.
TEST(DecimalOut, ExtremeExponents) {
  PrecisionGuard precision(6);
  const BigFloat largest = tessan_test::makeFloat({0x00000001}, INT32_MAX);
  EXPECT_EQ(format(largest, 16), "8.808065258419817e646456992");
  EXPECT_EQ(format(largest, 30), "8.80806525841981676603746574896e646456992");
  const BigFloat smallest = tessan_test::makeFloat({0x00000001}, INT32_MIN, true);
  EXPECT_EQ(format(smallest, 16), "-5.676615526003731e-646456994");
  EXPECT_EQ(format(smallest, 30), "-5.67661552600373134381641816295e-646456994");
}

struct FormatCase {
  const char* digits;
  std::int32_t k;
  bool negative;
  std::int32_t n;
  const char* text;
};

const FormatCase kFormatCases[] = {
    {"12345", 0, false, 3, "12300"},  // first n digits kept, no rounding here
    {"12399", 0, false, 3, "12300"},
    {"12345", -2, true, 16, "-123.45"},
    {"1234500", -9, false, 16, "0.0012345"},  // trailing zeros raise q
    {"100", 18, false, 16, "1.e20"},
    {"1000", -3, false, 16, "1"},
    {"123", -6, false, 16, "0.000123"},  // q = -L - 3
    {"123", -7, false, 16, "1.23e-5"},   // q = -L - 4
    {"5", 3, false, 16, "5000"},         // q = 3
    {"5", 4, false, 16, "5.e4"},         // q = 4
    {"7", -2147483647, false, 1, "7.e-2147483647"},
    {"7", 2147483647, true, 1, "-7.e2147483647"},
    {"123", 0, false, 0, "0"},
    {"123", 0, false, -4, "0"},
    // texts outside the formatter's own use: fewer than n digits, leading zeros,
    // no non-zero digit
    {"5", 0, false, 3, "5"},
    {"25", -1, false, 16, "2.5"},
    {"0012", 0, false, 16, "12"},
    {"000", 5, false, 3, "0"},
    {"", 0, false, 3, "0"},
};

TEST(FormatDecimalText, Table) {
  for (const FormatCase& c : kFormatCases)
    EXPECT_EQ(take(formatDecimalText(c.digits, c.k, c.negative, c.n)), c.text)
        << "\"" << c.digits << "\" k " << c.k << " n " << c.n;
}

TEST(BigFloatToDouble, ReadsTheSixteenDigitText) {
  PrecisionGuard precision(6);
  double out = -1.0;
  EXPECT_TRUE(bigFloatToDouble(out, valueOf("1/3")));
  EXPECT_EQ(out, std::strtod("0.3333333333333333", nullptr));
  EXPECT_TRUE(bigFloatToDouble(out, valueOf("-2.5")));
  EXPECT_EQ(out, -2.5);
  EXPECT_TRUE(bigFloatToDouble(out, valueOf("1e300")));
  EXPECT_EQ(out, 1e300);
  EXPECT_TRUE(bigFloatToDouble(out, valueOf("0.1")));
  EXPECT_EQ(out, 0.1);
  out = -1.0;
  EXPECT_TRUE(bigFloatToDouble(out, BigFloat()));
  EXPECT_EQ(out, 0.0);
  EXPECT_EQ(workingLimbs, 6);
}

// No double holds a value beyond the double range: the conversion says so.
TEST(BigFloatToDouble, OutOfRangeIsRefused) {
  PrecisionGuard precision(6);
  double out = 0.0;
  EXPECT_FALSE(bigFloatToDouble(out, valueOf("1e400")));
  EXPECT_TRUE(std::isinf(out) && out > 0);
  EXPECT_FALSE(bigFloatToDouble(out, valueOf("-2e309")));
  EXPECT_TRUE(std::isinf(out) && out < 0);
  EXPECT_TRUE(bigFloatToDouble(out, valueOf("1.7976931348623e308")));
  EXPECT_EQ(out, 1.7976931348623e308);
}

TEST(BigFloatStreamInsert, WritesOutputDigitsWithoutEndOfLine) {
  PrecisionGuard precision(6);
  const std::int32_t saved = outputDigits;
  std::ostringstream os;
  setOutputDigits(5);
  os << valueOf("2/3") << "|";
  setOutputDigits(16);
  bigFloatStreamInsert(os, valueOf("-1e20")) << "|" << BigFloat();
  outputDigits = saved;
  EXPECT_EQ(os.str(), "0.66667|-1.e20|0");
}

struct DigitStringCase {
  const char* value;
  std::int32_t len;
  const char* text;
  std::int32_t exponent;
};

const DigitStringCase kDigitStrings[] = {
    {"1234.5", 3, "123", 1},
    {"0.5", 5, "5", -1},
    {"999.96", 4, "1", 3},  // rounds to 1000, the zeros dropped
    {"-2/3", 5, "-66667", -5},
    {"1e20", 3, "1", 20},
    {"123456789", 20, "123456789", 0},
    {"1/3", 30, "333333333333333333333333333333", -30},
    {"-0.00012345", 8, "-12345", -8},
    {"0", 5, "0", 0},
    {"7", 0, "0", 0},
    {"7", -3, "0", 0},
};

TEST(BigFloatToDigitString, Table) {
  PrecisionGuard precision(6);
  for (const DigitStringCase& c : kDigitStrings) {
    std::int32_t exponent = 12345;
    EXPECT_EQ(take(bigFloatToDigitString(exponent, valueOf(c.value), c.len)), c.text) << c.value << " len " << c.len;
    EXPECT_EQ(exponent, c.exponent) << c.value << " len " << c.len;
    EXPECT_EQ(workingLimbs, 6);
  }
}

TEST(BigFloatExpToDecimalString, SmallArguments) {
  PrecisionGuard precision(6);
  const std::int32_t saved = outputDigits;
  setOutputDigits(16);
  EXPECT_EQ(take(bigFloatExpToDecimalString(BigFloat())), "1");
  // ln 120: 10^0.079... = 1.2, written with 8 * 6 - 1 = 47 digits.
  const BigFloat ln120 = bigFloatLnValue(valueOf("120"));
  EXPECT_EQ(take(bigFloatExpToDecimalString(ln120)), "1.2e2");
  // -ln 120: N = -3, 47 digits (8 * 6 - 2 + 1) of 10^0.9208... = 8.333...
  const BigFloat minusLn120 = -ln120;
  EXPECT_EQ(take(bigFloatExpToDecimalString(minusLn120)), "8." + std::string(46, '3') + "e-3");
  EXPECT_EQ(workingLimbs, 6);
  outputDigits = saved;
}

// When x / ln 10 holds no fraction bits (F = 0) the mantissa is 10^0 written with
// outputDigits: "1"; when N leaves fewer than two digits (c <= 1), also "1".
TEST(BigFloatExpToDecimalString, HugeArguments) {
  const std::int32_t saved = outputDigits;
  setOutputDigits(16);
  {
    PrecisionGuard precision(6);
    const BigFloat x = tessan_test::makeFloat({0x00000001}, 300);  // 2^300
    const std::string t = take(bigFloatExpToDecimalString(x));
    // 2^300 / ln 10 = 8.8467...e89; its first 40 digits hold at 6 limbs.
    ASSERT_EQ(t.size(), 2u + 90u) << t;
    EXPECT_EQ(t.substr(0, 42), "1e8846734839604703858529022005173968446553") << t;
  }
  {
    PrecisionGuard precision(4);
    const BigFloat x = tessan_test::makeFloat({0x00000001}, 110);  // 2^110
    const std::string t = take(bigFloatExpToDecimalString(x));
    // 2^110 / ln 10 = 5.637...e32: 33 digits, more than 8 * 4 - 1.
    ASSERT_EQ(t.size(), 2u + 33u) << t;
    EXPECT_EQ(t.substr(0, 27), "1e5637464685163162531339777") << t;
  }
  outputDigits = saved;
}

TEST(IntMax, Larger) {
  EXPECT_EQ(intMax(3, -7), 3);
  EXPECT_EQ(intMax(-7, 3), 3);
  EXPECT_EQ(intMax(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
