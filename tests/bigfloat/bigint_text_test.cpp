// Reading BigInt from decimal text with exponents: the reader's accept/refuse table,
// the text constructor and stream extraction.
#include "bigfloat/bigint_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

// ---- reading ----------------------------------------------------------------------

struct ReadCase {
  const char* input;
  bool ok;
  const char* hexValue;  // the value read (zero after a refusal)
};

// GoogleTest finds this by argument-dependent lookup and shows a parameter as its input text
// instead of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class BigIntFromStringTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BigIntFromStringTable, ReadsOrRefuses) {
  const ReadCase& c = GetParam();
  // Texts with an exponent go through the decimal number parser, which works at this precision.
  // 1e20 needs 67 bits, three limbs, and so fits in the four set here.
  PrecisionGuard p(4);
  BigInt x = big("123456789ABCDEF");  // old limbs to be released
  EXPECT_EQ(bigIntFromString(x, c.input), c.ok) << '"' << c.input << '"';
  // A refusal does not keep the old value: x must be zero after it.
  EXPECT_TRUE(sameBig(x, big(c.hexValue))) << '"' << c.input << '"';
  EXPECT_TRUE(exactlySized(x)) << '"' << c.input << '"';

  // The text constructor gives the same value on success and zero otherwise.
  BigInt y(c.input);
  EXPECT_TRUE(sameBig(y, c.ok ? big(c.hexValue) : BigInt())) << '"' << c.input << '"';
  // A zero owns no limb block, so size 0 must go with a null pointer.
  EXPECT_TRUE(y.size != 0 || y.limbs == nullptr);

  // The target starts with 80 bits, three limbs, so a shorter result must replace the old size as
  // well as the old digits.
  BigInt z = big("FFFFFFFFFFFFFFFFFFFF");
  EXPECT_EQ(bigIntSetString(z, c.input), c.ok);
  EXPECT_TRUE(sameBig(z, big(c.hexValue)));
}

// Text without an exponent is cut at the first point, so "1.2.3" gives 1, and blanks among the
// digits are skipped, so "4 2" gives 42. What stands before the point must still be valid, hence
// "a1.5" is refused. Blanks alone are refused although the empty text reads as zero, and a blank
// before the exponent is refused too. 12345e-2 is 123.45, truncated to 123, hex 7B.
INSTANTIATE_TEST_SUITE_P(Texts, BigIntFromStringTable,
                         ::testing::Values(
                             // zeros
                             ReadCase{"", true, "0"}, ReadCase{"0", true, "0"}, ReadCase{"-0", true, "0"},
                             ReadCase{"000", true, "0"}, ReadCase{"+", true, "0"}, ReadCase{"-", true, "0"},
                             ReadCase{".5", true, "0"}, ReadCase{"-.5", true, "0"}, ReadCase{"+.", true, "0"},
                             ReadCase{" .", true, "0"}, ReadCase{"-0.9", true, "0"},
                             // blanks, signs, points
                             ReadCase{"  42 ", true, "2A"}, ReadCase{"4 2", true, "2A"}, ReadCase{"+17", true, "11"},
                             ReadCase{"-0012", true, "-C"}, ReadCase{"12.99", true, "C"}, ReadCase{"-12.9", true, "-C"},
                             ReadCase{"1.2.3", true, "1"}, ReadCase{"1 234", true, "4D2"},
                             // refusals
                             ReadCase{"12a", false, "0"}, ReadCase{"--5", false, "0"}, ReadCase{"+-5", false, "0"},
                             ReadCase{"0x10", false, "0"}, ReadCase{"   ", false, "0"}, ReadCase{"a1.5", false, "0"},
                             // a point with something other than nothing or a lone sign before it
                             ReadCase{"abc.5", false, "0"}, ReadCase{"x.", false, "0"}, ReadCase{"--.5", false, "0"},
                             ReadCase{"+-.", false, "0"}, ReadCase{"- -.1", false, "0"},
                             // limb boundaries
                             ReadCase{"4294967295", true, "FFFFFFFF"}, ReadCase{"4294967296", true, "100000000"},
                             ReadCase{"18446744073709551615", true, "FFFFFFFFFFFFFFFF"},
                             ReadCase{"-18446744073709551616", true, "-10000000000000000"},
                             ReadCase{"79228162514264337593543950336", true, "1000000000000000000000000"},
                             // exponent forms: the decimal number parser, then truncation toward zero
                             ReadCase{"1e2", true, "64"}, ReadCase{"1.5e1", true, "F"}, ReadCase{"-2.5E0", true, "-2"},
                             ReadCase{"1e-1", true, "0"}, ReadCase{"12345e-2", true, "7B"},
                             ReadCase{"1e0000000000000000000002", true, "64"},
                             ReadCase{"1e20", true, "56BC75E2D63100000"}, ReadCase{"1 e2", false, "0"},
                             ReadCase{"1e", false, "0"}, ReadCase{"1ee5", false, "0"}, ReadCase{"e5", false, "0"},
                             // exponents outside the 32-bit range
                             ReadCase{"1e2147483648", false, "0"}, ReadCase{"1e-2147483649", false, "0"},
                             ReadCase{"1e99999999999999999999", false, "0"}, ReadCase{"1e646456993", false, "0"}));

TEST(BigIntFromString, InitAndConstructGiveZeroWithoutParsing) {
  for (const char* t : {"", "0"}) {
    BigInt x;
    x.alloc = 99;  // garbage fields: InitFromString must only set them
    x.size = 5;
    // This address is no real block, so reading or freeing the old limbs would fail; the function
    // must treat x as raw storage.
    x.limbs = reinterpret_cast<std::uint32_t*>(0x10);
    EXPECT_TRUE(bigIntInitFromString(x, t));
    EXPECT_EQ(x.alloc, 0);
    EXPECT_EQ(x.size, 0);
    EXPECT_EQ(x.limbs, nullptr);
  }
  // A null pointer is accepted as text and gives zero.
  BigInt n(static_cast<const char*>(nullptr));
  EXPECT_EQ(n.size, 0);
  BigInt big1("-98765432109876543210");
  EXPECT_TRUE(sameBig(big1, big("-55AA54D38E5267EEA")));
  EXPECT_TRUE(exactlySized(big1));
}

// ---- streams ----------------------------------------------------------------------

TEST(BigIntStream, InsertionAndExtraction) {
  std::ostringstream os;
  os << big("-7B") << ' ' << BigInt() << ' ' << big("100000000");
  EXPECT_EQ(os.str(), "-123 0 4294967296");

  // Extraction takes one blank-delimited word at a time, exponent included: -1e3 is -1000, hex
  // -3E8. A refused word is consumed as well, so the read after "abc" finds 7.
  std::istringstream is("  42   -1e3 abc 7");
  BigInt x, y, z, w;
  ::testing::internal::CaptureStderr();
  is >> x >> y;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(sameBig(x, big("2A")));
  EXPECT_TRUE(sameBig(y, big("-3E8")));
  // A nonzero start value makes it visible that the failed read stores zero.
  z = big("FFFF");
  ::testing::internal::CaptureStderr();
  is >> z;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "conversion error!\n");
  EXPECT_TRUE(sameBig(z, BigInt()));
  EXPECT_TRUE(is.good());  // a word that does not parse leaves the stream's state alone
  is >> w;
  EXPECT_TRUE(sameBig(w, big("7")));
}

TEST(BigIntStream, ExtractionReadsAtMost255Characters) {
  // The first read takes 255 of the 300 digits and leaves 45 in the stream, so one long word
  // becomes two numbers and 5 goes to the third read.
  const std::string word(300, '1');
  std::istringstream is(word + " 5");
  BigInt x, y, z;
  is >> x >> y >> z;
  EXPECT_EQ(text(x), std::string(255, '1'));
  EXPECT_EQ(text(y), std::string(45, '1'));
  EXPECT_EQ(text(z), "5");
}

TEST(BigIntStream, WordWithNulIsRefusedWhole) {
  // The explicit length 7 keeps the characters after the NUL, where std::string would otherwise
  // stop. The literal is split because "\034" would be read as a single octal escape.
  std::istringstream is(
      std::string("12\0"
                  "34 7",
                  7));
  BigInt x = big("FFFF"), y;
  ::testing::internal::CaptureStderr();
  is >> x;
  // Stopping at the NUL would give 12 and no message. The word is judged at its full length and
  // consumed, so the next read gets 7.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "conversion error!\n");
  EXPECT_TRUE(sameBig(x, BigInt()));
  is >> y;
  EXPECT_EQ(text(y), "7");
}

}  // namespace
