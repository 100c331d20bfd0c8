/*
 * Tests the conversion of digit texts between number bases, using tables of fixed texts, direct
 * calls to the helper routines and seeded random round trips. Malformed text and bases out of
 * range are expected to give an empty text, so an empty result in a table means refusal. The
 * integer and Gray round trips also compare with digits worked out here by plain division, because
 * a converter wrong in the same way in both directions would otherwise pass. The round trips with
 * fractions choose enough places in the other base that reading back restores every decimal digit.
 */
#include "exact/radix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/exp_log.h"
#include "bigint/allocator.h"
#include "tests/support/bigint_support.h"
#include "tests/support/environment.h"

namespace {

using namespace tessan_test;

// The random tests use this value plus offsets 0 to 4, so each draws its own sequence and an added
// round in one does not shift the operands of another.
const std::uint64_t kSeed = testSeed(20240611u);

// The target base comes before the source base: convert("ff", 10, 16) reads hexadecimal and gives
// "255". Both are plain integers, so swapped bases still compile.
std::string convert(const char* text, std::int32_t to, std::int32_t from, std::int32_t places = 0,
                    bool keepCase = false) {
  return take(radixConvert(text, to, from, places, keepCase));
}

// Base 1 on either side means Gray code, while two other bases give an ordinary conversion. Letter
// digits are requested in lower case.
std::string gray(const char* text, std::int32_t to, std::int32_t from, std::int32_t places = 0) {
  return take(convertRadixGray(text, to, from, places, false));
}

// The digit text of value v, as the converter writes it.
std::string digitText(std::uint32_t v) {
  // Values 0 to 9 give a digit, 10 to 35 a letter, and from 36 on a decimal number in angle
  // brackets: 35 is "z", 36 is "<36>".
  if (v < 10) return std::string(1, static_cast<char>('0' + v));
  if (v < 36) return std::string(1, static_cast<char>('a' + v - 10));
  std::string group = "<";  // built by appends: GCC 12 warns falsely on "<" + text
  group += std::to_string(v);
  group += '>';
  return group;
}

// Decimal text of the unsigned 64-bit v written in base b, by hand.
std::string inBase(std::uint64_t v, std::uint32_t b) {
  // Zero needs its own answer, since the loop below would not run and would leave an empty text,
  // which the tests read as a refusal.
  if (v == 0) return "0";
  std::string out;
  while (v != 0) {
    // Remainders come out lowest digit first, so each goes in front. For 2736 in base 37 they are
    // 35, 36 and 1, which build "z", "<36>z" and "1<36>z".
    out = digitText(static_cast<std::uint32_t>(v % b)) + out;
    v /= b;
  }
  return out;
}

// One table row, with members in the order of the initialisers and of convert's arguments. The
// Gray table shares the type, but its loop does not read keepCase.
struct Case {
  const char* text;
  std::int32_t to;
  std::int32_t from;
  std::int32_t places;
  bool keepCase;
  std::string result;
};

TEST(Radix, Conversions) {
  // Rounding looks at the first dropped part: 0.1 times 2^8 is 25.6, which rounds to 26, or
  // 00011010, and loses its trailing zero to give "0.0001101". In base 3, 0.5 is 0.111..., and the
  // dropped 1 is below half the base, so "0.11" stays. Exponents are written in the base of their
  // own text: "1.1b^1010" is 1.5 times 2^10, or 1536. Exponent-form results have upper-case
  // letters even without keepCase, which keeps the "b" of "b^" distinct from a digit B.
  const Case cases[] = {
      {"255", 16, 10, 0, false, "ff"},
      {"255", 16, 10, 0, true, "FF"},
      {"ff", 10, 16, 0, false, "255"},
      {"FF", 10, 16, 0, false, "255"},
      {"-5", 2, 10, 0, false, "-101"},
      {"0", 7, 10, 0, false, "0"},
      {"-0", 7, 10, 0, false, "-0"},
      {"000123", 10, 8, 0, false, "83"},
      {" 1 2\t3\r\n", 16, 10, 0, false, "7b"},
      {"35", 37, 10, 0, false, "z"},
      {"36", 37, 10, 0, false, "<36>"},
      {"65535", 65536, 10, 0, false, "<65535>"},
      {"65536", 65536, 10, 0, false, "10"},
      {"<36>", 10, 37, 0, false, "36"},
      {"1<36>z", 10, 37, 0, false, "2736"},  // 37^2 + 36*37 + 35
      {"<00036>", 10, 37, 0, false, "36"},
      {"0.1", 2, 10, 8, false, "0.0001101"},
      {"0.5", 3, 10, 2, false, "0.11"},
      {"0.6", 2, 10, 0, false, "1"},
      {".5", 2, 10, 1, false, ".1"},
      {".5", 2, 10, 0, false, "1"},
      {".0", 2, 10, 3, false, "0"},
      {"-.25", 2, 10, 4, false, "-.01"},
      {"12.", 2, 10, 3, false, "1100"},
      {"0.99", 10, 16, 1, false, "0.6"},
      {"1.f", 10, 16, 0, false, "2"},  // carry into the integer part
      {"0.<40>", 10, 41, 3, false, "0.976"},
      {"0.<000000000040>", 10, 41, 3, false, "0.976"},
      {"1e3", 2, 10, 4, false, "1.1111b^1001"},
      {"1E3", 2, 10, 4, false, "1.1111b^1001"},
      {"1.1b^1010", 10, 2, 5, false, "1.536e3"},
      {"-1.1b^1010", 10, 2, 5, false, "-1.536e3"},
      {"1.1b^1010", 10, 2, 0, false, "2e3"},  // one significant digit at least
      {"1.1b^-1", 10, 2, 3, false, "7.5e-1"},
      {"2.5e-3", 16, 10, 2, false, "A.3Db^-3"},
      {"0e7", 2, 10, 4, false, "0"},
      {"1e4", 65536, 10, 2, false, "<10000>b^0"},
      {"3e0", 65536, 10, 10, false, "3b^0"},
      {"7e12", 36, 10, 20, false, "2.HBR79JWGb^8"},
      {"9.99e0", 10, 10, 2, false, "9.99e0"},  // the same base: a copy
      {"15.9e0", 2, 10, 2, false, "1b^100"},   // 1.1111... times 2^3 rounds up to 2: 1 times 2^4
      {"1b^101111101011110000100000000", 10, 2, 20, false, "3.6846659369804587632e30102999"},  // 2^(10^8)
      {"1e-100000", 2, 10, 12, false, "1.00100100001b^-1010001000110100001"},
      {"1b^<32767><65535>", 10, 65536, 20, false, "1.3124669566505654305e10343311887"},  // 65536^(2^31 - 1)
      {"1/4", 2, 10, 4, false, "0.01"},
      {"-1/4", 2, 10, 4, false, "-0.01"},
      {"1/-4", 2, 10, 4, false, "-0.01"},
      {"-1/-4", 2, 10, 4, false, "0.01"},
      {"1/3", 3, 10, 4, false, "0.1"},
      {"3/0", 2, 10, 4, false, "0"},
      {"a/b", 10, 16, 3, false, "0.909"},
      {"2200/7", 10, 10, 2, false, "314.29"},  // places after the point, not significant digits
      {"-2200/7", 7, 10, 3, false, "-626.2"},  // 314 + 2/7
      {"100000/1", 2, 10, 0, false, "11000011010100000"},
      {"100000/1", 2, 10, 20, false, "11000011010100000"},
      {"1/3", 10, 10, 30, false, "0." + std::string(30, '3')},
      {"2/3", 10, 10, 0, false, "1"},
      {"+5/1e1", 10, 10, 1, false, "0.5"},  // base 10 reads its number texts exactly
      {"x/3", 2, 10, 4, false, ""},
      {"x/3", 10, 10, 4, false, ""},
      {"1/100000", 2, 10, 8, false, "0"},
      {"1/100000", 2, 10, 20, false, "0.0000000000000000101"},
      {"1.5/3", 2, 10, 4, false, ""},
      {"1/3^2", 2, 10, 4, false, ""},
      {"/3", 2, 10, 4, false, ""},
      {"7", 1, 10, 0, false, ""},
      {"7", 65537, 10, 0, false, ""},
      {"7", 0, 10, 0, false, ""},
      {"7", -2, 10, 0, false, ""},
      {"7", 10, 65537, 0, false, ""},
      {"7", 2, 10, -1, false, ""},
      {"1.2.3", 2, 10, 0, false, ""},
      {"1G", 10, 16, 0, false, ""},
      {"+5", 2, 10, 0, false, ""},
      {"--5", 2, 10, 0, false, ""},
      {"<12", 10, 37, 0, false, ""},
      {"<123456>", 10, 65536, 0, false, ""},
      {"0.<1234567890123>", 10, 65536, 2, false, ""},
      {"<65536>", 10, 65536, 0, false, ""},
      {"<40>", 10, 37, 0, false, ""},
      {"<>", 10, 37, 0, false, ""},
      {"-", 2, 10, 0, false, ""},
      {".", 2, 10, 0, false, ""},
      {"", 2, 10, 0, false, ""},
      {" \t", 2, 10, 0, false, ""},
      {"1e", 2, 10, 0, false, ""},
      {"^3", 2, 10, 0, false, ""},
      {"1.2.3e4", 2, 10, 0, false, ""},
      {"1e99999999999", 2, 10, 0, false, ""},
      {"1e1.5", 2, 10, 4, false, "1.01b^11"},  // the exponent reads as 1
      {"AbC d", 16, 16, 0, false, "abcd"},
      {"AbC d", 16, 16, 0, true, "AbCd"},
      {"1.2.3", 10, 10, 0, false, "1.2.3"},
  };
  for (const Case& t : cases) {
    // A failed row is reported and the loop goes on, so one wrong text does not hide the rows
    // after it.
    EXPECT_EQ(convert(t.text, t.to, t.from, t.places, t.keepCase), t.result)
        << "\"" << t.text << "\" " << t.from << " -> " << t.to << " places " << t.places;
  }
  EXPECT_EQ(convert(nullptr, 2, 10), "");
}

// The code of a number is its bits XORed with the same bits shifted right by one: 4 is 100, and
// 100 XOR 010 is 110. Leading zeros survive from Gray to base 2, as "0110" gives "0100". Blanks
// inside a Gray text are refused, although ordinary conversions skip them, and equal bases return
// the text unchecked, as "x y" shows.
TEST(Radix, GrayCode) {
  const Case cases[] = {
      {"4", 1, 10, 0, false, "110"},
      {"110", 10, 1, 0, false, "4"},
      {"0", 1, 10, 0, false, "0"},
      {"0", 10, 1, 0, false, "0"},
      {"255", 1, 10, 0, false, "10000000"},
      {"10000000", 16, 1, 0, false, "ff"},
      {"0110", 2, 1, 0, false, "0100"},
      {"120", 10, 1, 0, false, ""},
      {"1.1", 10, 1, 0, false, ""},
      {"4.5", 1, 10, 0, false, ""},
      {"", 10, 1, 0, false, ""},
      {"1 1", 10, 1, 0, false, ""},
      {"-4", 1, 10, 0, false, ""},
      {"1/4", 1, 10, 4, false, ""},
      {"1e3", 1, 10, 4, false, ""},
      {"12", 1, 2, 0, false, ""},
      {"12", 1, 0, 0, false, ""},
      {"11", 0, 1, 0, false, ""},
      {"x y", 1, 1, 0, false, "x y"},
      {"ff", 16, 10, 0, false, ""},
      {"255", 16, 10, 0, false, "ff"},
  };
  for (const Case& t : cases) {
    EXPECT_EQ(gray(t.text, t.to, t.from, t.places), t.result) << "\"" << t.text << "\" " << t.from << " -> " << t.to;
  }
}

TEST(Radix, Helpers) {
  std::size_t count = 0;
  // A bracketed group counts as one digit, so 1, <23>, 4 and <5> make four. An unclosed group
  // fails.
  EXPECT_TRUE(radixCountDigits(count, "1<23>4<5>"));
  EXPECT_EQ(count, 4u);
  EXPECT_FALSE(radixCountDigits(count, "1<23"));
  std::size_t at = 0;
  // The result has three values: 0 for no point, 1 for a single point whose index goes to `at`,
  // and -1 for a second point or an empty text.
  EXPECT_EQ(radixDecimalPoint(at, "12"), 0);
  EXPECT_EQ(radixDecimalPoint(at, "1.2"), 1);
  EXPECT_EQ(at, 1u);
  EXPECT_EQ(radixDecimalPoint(at, "1.2."), -1);
  EXPECT_EQ(radixDecimalPoint(at, ""), -1);
  // A writable array is needed because the blanks are removed in place.
  char text[] = " a\tb\r\nc ";
  stripBlanks(text);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(take(toLowerCopy("AbZ<9>")), "abz<9>");
  std::uint32_t v = 0;
  // The third argument is the length of the digit's text, brackets included, and the last limits
  // the digits inside the brackets. Leading zeros count toward that limit, so "<000001>" fails
  // with 5 and passes with 12.
  EXPECT_TRUE(radixDigitValue(v, "z", 1, 5));
  EXPECT_EQ(v, 35u);
  EXPECT_TRUE(radixDigitValue(v, "<65535>", 7, 5));
  EXPECT_EQ(v, 65535u);
  EXPECT_FALSE(radixDigitValue(v, "<000001>", 8, 5));
  EXPECT_TRUE(radixDigitValue(v, "<000001>", 8, 12));
  EXPECT_FALSE(radixDigitValue(v, "<-1>", 4, 5));
  EXPECT_FALSE(radixDigitValue(v, "#", 1, 5));
  // Starting at -1 shows that the call sets the carry itself. Rounding .99 to one place overflows
  // to 1.0, so no digit is left after the point and the carry is 1. The invalid "9x" must then
  // reset it to 0.
  std::int32_t carry = -1;
  EXPECT_EQ(take(radixFractionPart("99", carry, 10, 10, 1)), ".");
  EXPECT_EQ(carry, 1);
  EXPECT_EQ(take(radixFractionPart("9x", carry, 10, 10, 1)), "");
  EXPECT_EQ(carry, 0);
  // The last argument is a carry from the fraction, added to the integer: FF is 255, and one more
  // gives 256.
  EXPECT_EQ(take(radixIntegerPart("FF", 10, 16, 1)), "256");
  EXPECT_EQ(take(radixIntegerPart("", 10, 16, 0)), "");
  std::uint32_t fraction[] = {1, 2, 5};  // 0.125
  // The nonzero filling proves that the zeros are really written. Doubling 0.125 gives 0.25, 0.5
  // and 1.0, whose integer parts are the binary digits 0, 0, 1.
  std::uint32_t out[3] = {9, 9, 9};
  radixMultiplyDigits(out, 3, fraction, 3, 10, 2);
  EXPECT_EQ(out[0], 0u);
  EXPECT_EQ(out[1], 0u);
  EXPECT_EQ(out[2], 1u);
  std::uint8_t bits[] = {0, 0, 1, 1, 0, 1};  // least significant first
  std::uint8_t code[6];
  std::uint8_t back[6];
  // The last argument is the highest bit index, not the count, so 5 covers six bits. Read from the
  // top, the bits are 101100 and their code is 111010.
  binaryToGray(code, bits, 5);
  grayToBinary(back, code, 5);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(back[i], bits[i]) << i;
  EXPECT_EQ(code[5], 1);
  EXPECT_EQ(code[4], 1);
  EXPECT_EQ(code[1], 1);
}

TEST(Radix, SameTextEveryTime) {
  // The exponent form uses no cached constant: a conversion after an unrelated
  // computation at a high precision gives the same text as before it.
  const std::string first = convert("7e12", 36, 10, 20);
  const std::string far = convert("1.5e-400000", 36, 10, 30);
  {
    // The results of these two calls do not matter; they only make the library compute a logarithm
    // and an exponential at a much higher precision between the conversions.
    PrecisionGuard guard(400);
    BigFloat x(2.0), y;
    bigFloatLn(y, x);
    bigFloatExp(x, y);
  }
  EXPECT_EQ(convert("7e12", 36, 10, 20), first);
  EXPECT_EQ(convert("1.5e-400000", 36, 10, 30), far);
  // A fixed text as well, since two equally wrong conversions would still agree with each other.
  EXPECT_EQ(first, "2.HBR79JWGb^8");
}

TEST(Radix, PrecisionIsRestored) {
  PrecisionGuard guard(5);
  // Only the leading characters are compared, as 40 places are requested while the working
  // precision is 5 limbs. The point of the test is the last check: none of the three conversions
  // may leave workingLimbs changed.
  EXPECT_EQ(convert("1e3", 2, 10, 40).substr(0, 8), "1.111101");
  EXPECT_EQ(convert("2/7", 3, 10, 40).substr(0, 6), "0.0212");
  EXPECT_EQ(convert("1/7", 2, 10, 40).substr(0, 6), "0.0010");
  EXPECT_EQ(workingLimbs, 5);
}

// The edges of the digit notation: 2 and 65536 are the smallest and largest bases accepted, 36 is
// the last that needs only letters, and 37 the first with a bracketed group.
const std::int32_t kBases[] = {2, 3, 10, 16, 36, 37, 255, 65536};

TEST(Radix, IntegerRoundTrips) {
  std::mt19937_64 rng(kSeed);
  for (std::int32_t b : kBases) {
    for (int i = 0; i < testRounds(40); ++i) {
      // The random shift varies the bit length, so short numbers turn up as well as full 64-bit
      // ones.
      std::uint64_t v = rng() >> (rng() % 64);
      if (i == 0) v = 0;
      if (i == 1) v = ~0ull;
      // Two digits, both the highest of the base: "ff" for 16, "<65535><65535>" for 65536.
      if (i == 2) v = static_cast<std::uint64_t>(b) * b - 1;
      const std::string dec = std::to_string(v);
      const std::string text = convert(dec.c_str(), b, 10);
      if (b != 10) {
        EXPECT_EQ(text, inBase(v, static_cast<std::uint32_t>(b)))
            << "v=0x" << std::hex << v << " base " << std::dec << b;
      }
      // Decimal text goes through base 16 instead, because equal bases only copy the text and
      // would test nothing.
      const std::int32_t other = b == 10 ? 16 : 10;
      const std::string there = convert(text.c_str(), other, b);
      EXPECT_EQ(convert(there.c_str(), b, other), text) << "base " << b << " v=0x" << std::hex << v;
      EXPECT_EQ(convert(("-" + text).c_str(), other, b), "-" + there);
      // Upper-case digit letters read the same.
      EXPECT_EQ(convert(take(radixConvert(dec.c_str(), b, 10, 0, true)).c_str(), 10, b), dec);
    }
  }
}

TEST(Radix, FractionRoundTrips) {
  std::mt19937_64 rng(kSeed + 1);
  for (std::int32_t b : kBases) {
    if (b == 10) continue;
    // Enough places in base b that its rounding error stays below a quarter unit of
    // the n-th decimal place, so that the way back restores every digit.
    for (int i = 0; i < testRounds(20); ++i) {
      const int n = 1 + static_cast<int>(rng() % 12);
      std::string digits;
      for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + rng() % 10);
      // The last digit must not be 0, because the converter drops trailing zeros and the text read
      // back would then be shorter than the original.
      digits.back() = static_cast<char>('1' + rng() % 9);
      const std::string dec = std::to_string(rng() % 100000) + "." + digits;
      // 3.33 is just above log2(10), so the quotient is the number of base b digits worth n + 1
      // decimals, and the 2 makes up for the truncation. With n = 3 and base 16 this is 3 + 2 = 5
      // places, an error of at most 16^-5 / 2, about 5e-7.
      const int places = static_cast<int>((n + 1) * 3.33 / std::log2(static_cast<double>(b))) + 2;
      const std::string text = convert(dec.c_str(), b, 10, places);
      EXPECT_EQ(convert(text.c_str(), 10, b, n), dec) << dec << " base " << b << " via " << text;
    }
  }
}

TEST(Radix, RationalRoundTrips) {
  // p/q with q = 2^i 5^j has a finite decimal form; p and q are written in base b
  // and the quotient read back to base 10, and the decimal p/q goes through base b.
  // The quotient is written with places ln b / ln 10 + 1 significant digits, so
  // places covers the integer digits as well.
  std::mt19937_64 rng(kSeed + 2);
  for (std::int32_t b : kBases) {
    for (int i = 0; i < testRounds(10); ++i) {
      const int twos = static_cast<int>(rng() % 8);
      const int fives = static_cast<int>(rng() % 6);
      std::uint64_t q = 1;
      for (int k = 0; k < twos; ++k) q *= 2;
      for (int k = 0; k < fives; ++k) q *= 5;
      const std::uint64_t p = rng() % 1000000;
      const int m = twos > fives ? twos : fives;  // decimal places of p/q
      // Becomes p/q times 10^m in integers, by supplying the factors 2 and 5 that q lacks. For
      // 7/40, q is 2^3 * 5 and m is 3, so 7 * 25 = 175 stands for 0.175. With p below 10^6 and m
      // at most 7, 64 bits are ample.
      std::uint64_t scaled = p;
      for (int k = 0; k < m - twos; ++k) scaled *= 2;
      for (int k = 0; k < m - fives; ++k) scaled *= 5;
      std::uint64_t pow10 = 1;
      for (int k = 0; k < m; ++k) pow10 *= 10;
      std::string expected = std::to_string(scaled / pow10);
      // With m = 0 the remainder would print as "0", and the unsigned padding length on the next
      // line would wrap around, so the text has to be empty.
      std::string fracDigits = m == 0 ? "" : std::to_string(scaled % pow10);
      // Restores the zeros lost in printing the remainder: 1/20 has m = 2 and remainder 5, which
      // must read "05".
      fracDigits.insert(0, static_cast<std::size_t>(m) - fracDigits.size(), '0');
      while (!fracDigits.empty() && fracDigits.back() == '0') fracDigits.pop_back();
      if (!fracDigits.empty()) expected += "." + fracDigits;
      // Keeps the integer part to five digits, which the m + 8 digits allowed for below can hold
      // together with the m decimals.
      if (scaled < 100000 * pow10) {
        const std::string pb = inBase(p, static_cast<std::uint32_t>(b));
        const std::string qb = inBase(q, static_cast<std::uint32_t>(b));
        if (b != 10) {
          EXPECT_EQ(convert((pb + "/" + qb).c_str(), 10, b, m + 12), expected) << pb << "/" << qb << " base " << b;
        }
        const std::string rational = std::to_string(p) + "/" + std::to_string(q);
        const int places = static_cast<int>((m + 8) * 3.33 / std::log2(static_cast<double>(b))) + 2;
        const std::string text = convert(rational.c_str(), b, 10, places);
        if (b != 10) {
          EXPECT_EQ(convert(text.c_str(), 10, b, m), expected) << rational << " base " << b << " via " << text;
        }
      }
    }
  }
}

TEST(Radix, ExponentRoundTrips) {
  std::mt19937_64 rng(kSeed + 3);
  for (std::int32_t b : kBases) {
    if (b == 10) continue;
    for (int i = 0; i < testRounds(10); ++i) {
      const int n = 2 + static_cast<int>(rng() % 10);  // significant digits
      // A nonzero first digit keeps the text in normal form, with one significant digit before the
      // point, as the converter writes it back.
      std::string digits(1, static_cast<char>('1' + rng() % 9));
      for (int k = 1; k < n; ++k) digits += static_cast<char>('0' + rng() % 10);
      digits.back() = static_cast<char>('1' + rng() % 9);
      const int e = static_cast<int>(rng() % 200) - 100;
      const std::string dec = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(e);
      const int places = static_cast<int>((n + 2) * 3.33 / std::log2(static_cast<double>(b))) + 2;
      const std::string text = convert(dec.c_str(), b, 10, places);
      // Stops the test here if the exponent form is missing, even for an exponent of 0, since text
      // without it could not read back as the original.
      ASSERT_NE(text.find("b^"), std::string::npos) << dec << " base " << b;
      // In exponent form the places count all significant digits, so n is passed although only n -
      // 1 digits follow the point.
      EXPECT_EQ(convert(text.c_str(), 10, b, n), dec) << dec << " base " << b << " via " << text;
    }
  }
}

TEST(Radix, GrayRoundTrips) {
  std::mt19937_64 rng(kSeed + 4);
  for (std::int32_t b : kBases) {
    for (int i = 0; i < testRounds(20); ++i) {
      const std::uint64_t v = rng() >> (rng() % 64);
      const std::string text = inBase(v, static_cast<std::uint32_t>(b));
      const std::string code = gray(text.c_str(), 1, b);
      // The expected code comes straight from the integer: 6 is 110, and 110 XOR 011 is 101.
      EXPECT_EQ(code, inBase(v ^ (v >> 1), 2)) << "v=0x" << std::hex << v;
      EXPECT_EQ(gray(code.c_str(), b, 1), text) << "v=0x" << std::hex << v;
    }
  }
}

TEST(Radix, LongTexts) {
  // A long digit text converts by digit arithmetic alone; a long group run is
  // validated digit by digit.
  std::string ones(3000, '1');
  // Four binary ones make one f, so 3000 of them give 750.
  const std::string hex = convert(ones.c_str(), 16, 2);
  EXPECT_EQ(hex, std::string(750, 'f'));
  EXPECT_EQ(convert(hex.c_str(), 2, 16), ones);
  std::string groups;
  for (int i = 0; i < 500; ++i) groups += "<65535>";
  // Each <65535> is sixteen ones, hence 8000 for 500 groups.
  EXPECT_EQ(convert(groups.c_str(), 2, 65536), std::string(8000, '1'));
  // 750 places hold the 3000 bits exactly, so no rounding takes part.
  EXPECT_EQ(convert(("0." + ones).c_str(), 16, 2, 750), "0." + std::string(750, 'f'));
  EXPECT_EQ(convert("0.5", 2, 10, 2000000000), "0.1");  // stops when the fraction is used up
}

}  // namespace
