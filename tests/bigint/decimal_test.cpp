// BigInt decimal text: the writer's edge cases, the digit reader,
// the digit-string conversions between bases 10 and 16, streams and IntStack.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"
#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

// ---- writing ----------------------------------------------------------------------

TEST(BigIntToString, EdgeCases) {
  // Rows sit on both sides of a nine-digit chunk: 999999999 fits in one, while 1000000000 needs a
  // leading 1 and a low chunk written as nine zeros. In 10^18 + 7 the chunks are 1, 000000000 and
  // 000000007, so losing the padding would shorten the text.
  struct Case {
    const char* hexValue;
    const char* decimal;
  } cases[] = {
      {"0", "0"},
      {"-1", "-1"},
      {"-7B", "-123"},
      {"3B9AC9FF", "999999999"},
      {"3B9ACA00", "1000000000"},
      {"100000000", "4294967296"},
      {"DE0B6B3A7640007", "1000000000000000007"},  // 10^18 + 7: a zero chunk
      {"-FFFFFFFFFFFFFFFF", "-18446744073709551615"},
      {"C097CE7BC90715B34B9F1000000000", "1000000000000000000000000000000000000"},  // 10^36
  };
  for (const Case& c : cases) {
    BigInt x = big(c.hexValue);
    EXPECT_EQ(text(x), c.decimal) << c.hexValue;
    // The text comes back through the first argument, and the caller must release it with
    // checkedFree.
    char* out = nullptr;
    bigIntToStringOut(out, x);
    EXPECT_STREQ(out, c.decimal);
    checkedFree(out);
  }
}

TEST(BigIntToString, WriteDecimalChunkPadsLaterChunks) {
  char buf[32];
  // The write position is state kept outside the buffer, and each chunk is appended where the last
  // one ended. It has to be set to 0 before the first chunk of a new text.
  decimalWritePosition() = 0;
  writeDecimalChunk(buf, 42, false);
  writeDecimalChunk(buf, 7, true);
  writeDecimalChunk(buf, 0, true);
  writeDecimalChunk(buf, 0, false);  // an unpadded zero writes nothing
  // The position is now 2 + 9 + 9 = 20, one past the last digit, which is where the terminator
  // goes.
  buf[decimalWritePosition()] = '\0';
  EXPECT_STREQ(buf, "42000000007000000000");
}

// ---- reading digits ------------------------------------------------------------------

// The digit reader is the exponent-free half of the full reader (whose table is with
// the BigFloat parser): plain texts read as there, exponent forms are refused.
TEST(BigIntFromDigits, ReadsPlainTextsAndRefusesExponents) {
  struct Case {
    const char* input;
    bool ok;
    const char* hexValue;
  };
  // A text with no digits reads as zero and succeeds. A fraction is dropped towards zero, so -12.9
  // gives -12 (-C), and in 1.2.3 what follows the first point does not change the value.
  const Case cases[] = {
      {"", true, "0"},
      {"-0", true, "0"},
      {"+.", true, "0"},
      {"  42 ", true, "2A"},
      {"-12.9", true, "-C"},
      {"1.2.3", true, "1"},
      {"12a", false, "0"},
      {"--5", false, "0"},
      {"abc.5", false, "0"},
      {"4294967296", true, "100000000"},
      {"-18446744073709551616", true, "-10000000000000000"},
      {"1e2", false, "0"},
      {"-2.5E0", false, "0"},
      {"e5", false, "0"},
  };
  for (const Case& c : cases) {
    BigInt x = big("123456789ABCDEF");  // old limbs to be released
    EXPECT_EQ(bigIntFromDigits(x, c.input), c.ok) << '"' << c.input << '"';
    // This holds for refused texts too: x must end as 0, not keep the value it had before the
    // call.
    EXPECT_TRUE(sameBig(x, big(c.hexValue))) << '"' << c.input << '"';
    EXPECT_TRUE(exactlySized(x)) << '"' << c.input << '"';
  }
}

// ---- digit strings ------------------------------------------------------------------

TEST(DecToHexString, Table) {
  struct Case {
    const char* input;
    bool ok;
    const char* output;
  } cases[] = {
      {"0", true, "0"},
      {"7", true, "7"},
      {"10", true, "A"},
      {"16", true, "10"},
      {"255", true, "FF"},
      {"256", true, "100"},
      {"4294967295", true, "FFFFFFFF"},
      {"4294967296", true, "100000000"},
      {"18446744073709551616", true, "10000000000000000"},
      {"123456789012345678901234567890", true, "18EE90FF6C373E0EE4E3F0AD2"},
      {"", false, ""},
      {"x", false, "x"},
      {"12a4", false, "12a4"},
      {"-12", false, "-12"},
  };
  for (const Case& c : cases) {
    char buf[64];
    // The conversion overwrites its argument, so each row needs a writable copy. The result fits
    // in the same space because a number never has more hex digits than decimal ones: the 30-digit
    // row shrinks to 25.
    std::strcpy(buf, c.input);
    EXPECT_EQ(decToHexString(buf), c.ok) << c.input;
    EXPECT_STREQ(buf, c.output) << c.input;  // a refusal leaves the text as it was
  }
}

TEST(HexToDecString, Table) {
  // Bad input is reported as an empty string, the same result as for empty input, so the text
  // alone cannot tell the two apart.
  struct Case {
    const char* input;
    const char* output;
  } cases[] = {
      {"", ""},
      {"0", "0"},
      {"00", "0"},
      {"F", "15"},
      {"ff", "255"},
      {"100000000", "4294967296"},
      {"18ee90ff6C373E0EE4E3F0AD2", "123456789012345678901234567890"},
      {"G1", ""},
      {"1G", ""},
      {"-1", ""},
  };
  for (const Case& c : cases) {
    char buf[64];
    std::strcpy(buf, c.input);
    char* out = hexToDecString(buf);
    EXPECT_STREQ(out, c.output) << c.input;
    // Refused rows also return a string that has to be freed.
    checkedFree(out);
  }
}

// ---- streams ----------------------------------------------------------------------

TEST(BigIntStream, Insertion) {
  std::ostringstream os;
  os << big("-7B") << ' ' << BigInt() << ' ' << big("100000000");
  EXPECT_EQ(os.str(), "-123 0 4294967296");
}

// ---- IntStack ----------------------------------------------------------------------

TEST(IntStack, GrowsFrom100To200AndPopsInReverse) {
  IntStack s;
  EXPECT_TRUE(s.isEmpty());
  EXPECT_EQ(s.capacity, 0);
  EXPECT_EQ(s.items, nullptr);
  // The values run from -7 to 290 without repeats, so an item popped out of order would show.
  for (std::int32_t i = 0; i < 100; ++i) EXPECT_EQ(s.push(i * 3 - 7), i * 3 - 7);
  EXPECT_EQ(s.capacity, 100);
  s.push(INT32_MIN);
  EXPECT_EQ(s.capacity, 200);
  // top is the index of the last item, not the count: 101 items are on the stack here.
  EXPECT_EQ(s.top, 100);
  EXPECT_EQ(s.pop(), INT32_MIN);
  for (std::int32_t i = 99; i >= 0; --i) EXPECT_EQ(s.pop(), i * 3 - 7);
  EXPECT_TRUE(s.isEmpty());
  // Popping keeps the storage, so capacity stays at 200 on an empty stack.
  EXPECT_EQ(s.capacity, 200);
}

}  // namespace
