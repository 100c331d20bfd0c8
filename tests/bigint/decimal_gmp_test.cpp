// BigInt decimal text against GMP: writing (mpz_get_str), reading (mpz_set_str) and
// the digit-string conversions, for seeded random integers of up to a few thousand
// digits, both signs. TESSAN_SEED picks the seed, TESSAN_ITERS multiplies the cases.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"
#include "tests/support/bigint_support.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0xdec1a1u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);
constexpr int kMaxFailures = 10;

std::uint64_t cases(std::uint64_t base) { return base * (kIters == 0 ? 1 : kIters); }

// Decimal digit strings with no leading zero: uniform digits, runs of 9s and 0s
// (carries across chunk boundaries), powers of ten and their neighbours, and
// lengths at multiples of nine digits (the chunk width) and of eight hex digits.
class DigitSource {
 public:
  explicit DigitSource(std::uint64_t salt) : rng_(kSeed * 0x9E3779B97F4A7C15ull + salt) {}

  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

  std::size_t length() {
    switch (below(5)) {
      case 0: return 1 + below(20);
      case 1: return 9 * (1 + below(300)) + below(3) - 1;
      case 2: return 1 + below(4000);
      default: return 1 + below(400);
    }
  }

  std::string digits() {
    std::size_t n = length();
    if (n == 0) n = 1;
    std::string s(n, '0');
    switch (below(4)) {
      case 0:  // 10^k, 10^k - 1 or 10^k + 1
        if (below(2) == 0) {
          s.assign(n, '9');
        } else {
          s[0] = '1';
          if (below(2) == 0) s[n - 1] = static_cast<char>(s[n - 1] + 1);
        }
        break;
      case 1:  // runs
        for (std::size_t i = 0; i < n;) {
          std::size_t run = 1 + below(30);
          const std::uint32_t kind = below(3);
          for (; run > 0 && i < n; --run, ++i)
            s[i] = kind == 0 ? '0' : kind == 1 ? '9' : static_cast<char>('0' + below(10));
        }
        break;
      default:
        for (char& c : s) c = static_cast<char>('0' + below(10));
    }
    if (s[0] == '0') s[0] = static_cast<char>('1' + below(9));
    return s;
  }

 private:
  std::mt19937_64 rng_;
};

std::string writeText(const BigInt& x) {
  char* t = bigIntToString(x);
  std::string s = t;
  checkedFree(t);
  return s;
}

TEST(BigIntDecimalGmp, WriteAndReadRoundTrip) {
  DigitSource src(1);
  int failures = 0;
  for (std::uint64_t i = 0; i < cases(400); ++i) {
    std::string text = src.digits();
    if (src.below(2) == 0) text.insert(0, "-");
    Mpz z;
    ASSERT_EQ(mpz_set_str(z.get(), text.c_str(), 10), 0);
    BigInt want = z.toBig();

    // GMP's digits read by us give GMP's limbs; our text of them is GMP's text.
    BigInt x;
    const bool ok = bigIntFromDigits(x, z.str(10).c_str());
    ::testing::AssertionResult same = sameBig(x, want);
    if (same) same = exactlySized(x);
    const std::string written = writeText(want);
    if (!ok || !same || written != z.str(10)) {
      ADD_FAILURE() << "case " << i << ": value " << hex(want) << "\n  read " << (ok ? "ok" : "refused") << ", "
                    << same.message() << "\n  wrote " << written;
      if (++failures >= kMaxFailures) return;
    }
  }
}

TEST(BigIntDecimalGmp, ReadsPaddedAndDecoratedTexts) {
  // Leading zeros, a plus sign, blanks and a fraction do not change the value read.
  DigitSource src(2);
  int failures = 0;
  for (std::uint64_t i = 0; i < cases(200); ++i) {
    const std::string digits = src.digits();
    const bool negative = src.below(2) == 0;
    std::string text = std::string(src.below(12), '0') + digits;
    for (std::uint32_t k = src.below(4); k > 0; --k)
      text.insert(src.below(static_cast<std::uint32_t>(text.size())), " ");
    text = (negative ? "-" : src.below(2) == 0 ? "+" : "") + text;
    if (src.below(2) == 0) text += "." + src.digits().substr(0, 30);
    Mpz z;
    ASSERT_EQ(mpz_set_str(z.get(), ((negative ? "-" : "") + digits).c_str(), 10), 0);
    BigInt x;
    const bool ok = bigIntFromDigits(x, text.c_str());
    if (!ok || !sameBig(x, z.toBig())) {
      ADD_FAILURE() << "case " << i << ": text \"" << text << "\" read " << (ok ? hex(x) : "refused") << ", want "
                    << hex(z.toBig());
      if (++failures >= kMaxFailures) return;
    }
  }
}

TEST(BigIntDecimalGmp, DigitStringConversions) {
  DigitSource src(3);
  int failures = 0;
  for (std::uint64_t i = 0; i < cases(300); ++i) {
    const std::string digits = src.digits();
    Mpz z;
    ASSERT_EQ(mpz_set_str(z.get(), digits.c_str(), 10), 0);
    std::string wantHex = z.str(16);
    for (char& c : wantHex) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);

    std::vector<char> buf(digits.begin(), digits.end());
    buf.push_back('\0');
    const bool ok = decToHexString(buf.data());
    const std::string gotHex = buf.data();

    // Back to decimal, from the lower-case form as well.
    std::string lower = wantHex;
    if (src.below(2) == 0)
      for (char& c : lower) c = static_cast<char>(c >= 'A' ? c - 'A' + 'a' : c);
    std::vector<char> hexBuf(lower.begin(), lower.end());
    hexBuf.push_back('\0');
    char* dec = hexToDecString(hexBuf.data());
    const std::string gotDec = dec;
    checkedFree(dec);

    if (!ok || gotHex != wantHex || gotDec != digits) {
      ADD_FAILURE() << "case " << i << ": " << digits << "\n  hex " << gotHex << ", want " << wantHex << "\n  dec "
                    << gotDec;
      if (++failures >= kMaxFailures) return;
    }
  }
}

}  // namespace
