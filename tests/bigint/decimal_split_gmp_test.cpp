// The split decimal methods against GMP: bigIntToString (mpz_get_str),
// bigIntFromDigits (mpz_set_str) and the digit-string conversions on numbers biased
// to runs of zero and one bits, at lengths on both sides of the split thresholds and
// of the powers 10^(9 2^j) that the splits use. TESSAN_SEED picks the seed,
// TESSAN_ITERS multiplies the cases.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"
#include "bigint/thresholds.h"
#include "tests/support/bigint_support.h"
#include "tests/support/bit_run_source.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x5b117u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);
constexpr int kMaxFailures = 5;

std::string gmpText(const Mpz& z, int base) {
  std::string s(mpz_sizeinbase(z.get(), base) + 2, '\0');
  mpz_get_str(s.data(), base, z.get());
  s.resize(std::char_traits<char>::length(s.c_str()));
  return s;
}

std::string ourText(const BigInt& x) {
  char* t = bigIntToString(x);
  std::string s = t;
  checkedFree(t);
  return s;
}

// Limb counts around the writer's threshold and around twice the lengths of
// 10^(9 2^j) (1, 2, 4, 8, 15, 30, 60, 120, 240, 479 limbs), where the split changes j.
std::vector<std::size_t> writerLengths() {
  std::vector<std::size_t> v = {1, 2, 3, 10};
  const std::size_t t = decimalOutSplitLimbs;
  for (std::size_t n : {t - 1, t, t + 1, std::size_t{59}, std::size_t{60}, std::size_t{61}, std::size_t{119},
                        std::size_t{120}, std::size_t{121}, std::size_t{239}, std::size_t{240}, std::size_t{241},
                        std::size_t{479}, std::size_t{957}, std::size_t{1000}, std::size_t{2500}})
    v.push_back(n);
  return v;
}

TEST(DecimalSplitGmp, WriterMatchesGmpAtEveryLength) {
  BitRunSource src(kSeed);
  int failures = 0;
  for (std::size_t n : writerLengths()) {
    const std::uint64_t reps = (n >= 1000 ? 2 : 6) * (kIters == 0 ? 1 : kIters);
    for (std::uint64_t r = 0; r < reps; ++r) {
      BigInt x = src.number(n);
      if (src.below(2) == 0) x.size = -x.size;
      const Mpz z(x);
      const std::string got = ourText(x), want = gmpText(z, 10);
      if (got != want) {
        ADD_FAILURE() << n << " limbs: " << hex(x) << "\n  got  " << got << "\n  want " << want;
        if (++failures >= kMaxFailures) return;
      }
    }
  }
}

TEST(DecimalSplitGmp, WriterPadsLowPartsOfZeros) {
  // 10^(9 2^j) k and its neighbours: the low parts of the split are all zeros or all
  // nines.
  int failures = 0;
  for (int digits : {360, 361, 720, 1152, 4608, 9216, 20000}) {
    for (int delta : {-1, 0, 1}) {
      Mpz z;
      mpz_ui_pow_ui(z.get(), 10, static_cast<unsigned long>(digits));
      mpz_mul_ui(z.get(), z.get(), 7);
      if (delta < 0) mpz_sub_ui(z.get(), z.get(), 1);
      if (delta > 0) mpz_add_ui(z.get(), z.get(), 1);
      const BigInt x = z.toBig();
      const std::string got = ourText(x), want = gmpText(z, 10);
      if (got != want) {
        ADD_FAILURE() << "7 10^" << digits << " + " << delta << ": got " << got.substr(0, 40) << "... (" << got.size()
                      << " digits), want " << want.size();
        if (++failures >= kMaxFailures) return;
      }
    }
  }
}

// Digit counts around the reader's threshold (in nine-digit chunks) and its powers.
std::vector<std::size_t> readerDigitCounts() {
  std::vector<std::size_t> v = {1, 8, 9, 10, 100};
  const std::size_t t = decimalInSplitChunks;
  for (std::size_t chunks : {t - 1, t, t + 1, std::size_t{64}, std::size_t{65}, std::size_t{96}, std::size_t{97},
                             std::size_t{128}, std::size_t{129}, std::size_t{1000}, std::size_t{3400}})
    for (std::size_t d : {9 * chunks - 8, 9 * chunks - 1, 9 * chunks, 9 * chunks + 1}) v.push_back(d);
  return v;
}

TEST(DecimalSplitGmp, ReaderMatchesGmpAtEveryLength) {
  BitRunSource src(kSeed + 1);
  int failures = 0;
  for (std::size_t d : readerDigitCounts()) {
    const std::uint64_t reps = (d >= 9000 ? 2 : 5) * (kIters == 0 ? 1 : kIters);
    for (std::uint64_t r = 0; r < reps; ++r) {
      // Digits in runs of 0s and 9s as well as uniform ones; no leading zero.
      std::string text(d, '0');
      for (std::size_t i = 0; i < d;) {
        const std::uint32_t kind = src.below(3);
        for (std::size_t run = 1 + src.below(40); run > 0 && i < d; --run, ++i)
          text[i] = kind == 0 ? '0' : kind == 1 ? '9' : static_cast<char>('0' + src.below(10));
      }
      if (text[0] == '0') text[0] = static_cast<char>('1' + src.below(9));
      const bool negative = src.below(2) == 0;
      if (negative) text.insert(0, "-");
      Mpz z;
      ASSERT_EQ(mpz_set_str(z.get(), text.c_str(), 10), 0);
      BigInt x;
      const bool ok = bigIntFromDigits(x, text.c_str());
      ::testing::AssertionResult same = sameBig(x, z.toBig());
      if (same) same = exactlySized(x);
      if (!ok || !same) {
        ADD_FAILURE() << d << " digits: " << text.substr(0, 60) << "...\n  " << same.message();
        if (++failures >= kMaxFailures) return;
      }
    }
  }
}

TEST(DecimalSplitGmp, DigitStringConversionsAtLength) {
  BitRunSource src(kSeed + 2);
  int failures = 0;
  for (std::size_t n : {std::size_t{45}, std::size_t{60}, std::size_t{130}, std::size_t{700}, std::size_t{1500}}) {
    const BigInt x = src.number(n);
    const Mpz z(x);
    const std::string dec = gmpText(z, 10);
    std::string hexWant = gmpText(z, 16);
    for (char& c : hexWant)
      if (c >= 'a') c = static_cast<char>(c - 'a' + 'A');

    std::vector<char> buf(dec.begin(), dec.end());
    buf.push_back('\0');
    const bool ok = decToHexString(buf.data());
    std::vector<char> hexBuf(hexWant.begin(), hexWant.end());
    hexBuf.push_back('\0');
    char* back = hexToDecString(hexBuf.data());
    const std::string backText = back;
    checkedFree(back);
    bool zeroed = true;  // the values left in the hex string: all divided down to 0
    for (std::size_t i = 0; i < hexWant.size(); ++i) zeroed = zeroed && hexBuf[i] == 0;
    if (!ok || hexWant != buf.data() || backText != dec || !zeroed) {
      ADD_FAILURE() << n << " limbs: " << hex(x);
      if (++failures >= kMaxFailures) return;
    }
  }
}

}  // namespace
