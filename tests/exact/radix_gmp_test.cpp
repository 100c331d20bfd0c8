// Integer conversions against GMP's mpz_get_str and mpz_set_str for bases 2 to 62,
// with seeded random operands biased toward long runs of 0 and 1 bits.
#include "exact/radix.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "bigint/allocator.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(20240611u);

// GMP's digits for bases 37 to 62 are 0-9, A-Z, a-z; ours write a group above 35.
std::string toGroups(const std::string& gmp, int base) {
  if (base <= 36) return gmp;
  std::string out;
  for (char c : gmp) {
    int v = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'A' && c <= 'Z' ? c - 'A' + 10
            : c >= 'a' && c <= 'z' ? c - 'a' + 36
                                   : -1;
    if (c == '-') {
      out += c;
    } else if (v < 36) {
      out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    } else {
      out += "<" + std::to_string(v) + ">";
    }
  }
  return out;
}

// A random value of up to `bits` bits made of runs of 0 and 1 bits.
void randomRuns(mpz_t x, std::mt19937_64& rng, unsigned bits) {
  mpz_set_ui(x, 0);
  unsigned pos = 0;
  const unsigned total = 1 + static_cast<unsigned>(rng() % bits);
  while (pos < total) {
    unsigned run = 1 + static_cast<unsigned>(rng() % 70);
    if (rng() & 1) {
      for (unsigned k = 0; k < run && pos + k < total; ++k) mpz_setbit(x, pos + k);
    }
    pos += run;
  }
  if (rng() % 4 == 0) mpz_neg(x, x);
}

TEST(RadixGmp, IntegersAgainstGmp) {
  std::mt19937_64 rng(kSeed);
  mpz_t x, back;
  mpz_init(x);
  mpz_init(back);
  for (int base = 2; base <= 62; ++base) {
    for (int i = 0; i < testRounds(12); ++i) {
      randomRuns(x, rng, 700);
      const std::string dec = gmpText(x, 10);
      const std::string expected = toGroups(gmpText(x, base), base);
      const std::string ours = take(radixConvert(dec.c_str(), base, 10, 0, false));
      ASSERT_EQ(ours, expected) << "base " << base << " x=0x" << gmpText(x, 16);
      // And back: GMP's own digits (the letters as GMP writes them for bases up to 36).
      const std::string gmpDigits = gmpText(x, base <= 36 ? -base : base);
      const std::string input = base <= 36 ? gmpDigits : expected;
      ASSERT_EQ(take(radixConvert(input.c_str(), 10, base, 0, false)), dec)
          << "base " << base << " x=0x" << gmpText(x, 16);
      ASSERT_EQ(mpz_set_str(back, dec.c_str(), 10), 0);
      ASSERT_EQ(mpz_cmp(back, x), 0);
    }
  }
  mpz_clear(x);
  mpz_clear(back);
}

TEST(RadixGmp, LongIntegersAgainstGmp) {
  // Lengths on both sides of the word-at-a-time loops (48 words), so that the
  // divide-and-conquer conversion is compared with GMP as well.
  std::mt19937_64 rng(kSeed + 2);
  mpz_t x;
  mpz_init(x);
  const int bases[] = {2, 3, 7, 10, 16, 36, 61, 62};
  const unsigned sizes[] = {1500, 1540, 1600, 6000, 40000};
  for (int base : bases) {
    for (unsigned bits : sizes) {
      randomRuns(x, rng, bits);
      mpz_setbit(x, bits);  // exactly bits + 1 bits
      const std::string dec = gmpText(x, 10);
      const std::string expected = toGroups(gmpText(x, base), base);
      ASSERT_EQ(take(radixConvert(dec.c_str(), base, 10, 0, false)), expected) << "base " << base << " bits " << bits;
      ASSERT_EQ(take(radixConvert(expected.c_str(), 10, base, 0, false)), dec) << "base " << base << " bits " << bits;
    }
  }
  mpz_clear(x);
}

TEST(RadixGmp, FractionsAgainstGmp) {
  // x = a / base^k written in base `base` with k fraction digits, to base 10 with n
  // places: the first n + 1 decimal digits of x, rounded up by the last of them
  // when it is 5 or more; a carry out of the first place gives "1".
  std::mt19937_64 rng(kSeed + 1);
  mpz_t a, scaled, denom, q, r;
  mpz_inits(a, scaled, denom, q, r, nullptr);
  for (int base = 2; base <= 62; ++base) {
    if (base == 10) continue;  // the same base gives the text back unconverted
    for (int i = 0; i < testRounds(6); ++i) {
      const unsigned k = i == 0 ? 800 : 1 + static_cast<unsigned>(rng() % 20);  // one long fraction
      mpz_ui_pow_ui(denom, static_cast<unsigned long>(base), k);
      randomRuns(a, rng, i == 0 ? 6000 : 120);
      mpz_abs(a, a);
      mpz_mod(a, a, denom);
      // Digits of a in base `base`, padded to k, as the fraction text.
      std::string padded;
      {
        mpz_t t;
        mpz_init_set(t, a);
        std::string rev;
        for (unsigned j = 0; j < k; ++j) {
          unsigned long d = mpz_fdiv_q_ui(t, t, static_cast<unsigned long>(base));
          std::string dt = d < 10   ? std::string(1, static_cast<char>('0' + d))
                           : d < 36 ? std::string(1, static_cast<char>('a' + d - 10))
                                    : "<" + std::to_string(d) + ">";
          rev = dt + rev;
        }
        padded = rev;
        mpz_clear(t);
      }
      const unsigned n = i == 0 ? 700 : 1 + static_cast<unsigned>(rng() % 30);
      // floor(a 10^(n+1) / base^k): the first n + 1 decimal digits.
      mpz_ui_pow_ui(scaled, 10, n + 1);
      mpz_mul(scaled, scaled, a);
      mpz_fdiv_q(q, scaled, denom);
      const unsigned long next = mpz_fdiv_q_ui(q, q, 10);
      if (next >= 5) mpz_add_ui(q, q, 1);
      mpz_ui_pow_ui(r, 10, n);
      std::string expected;
      if (mpz_cmp(q, r) >= 0) {
        expected = "1";
      } else {
        std::string d = gmpText(q, 10);
        d.insert(0, n - d.size(), '0');
        while (!d.empty() && d.back() == '0') d.pop_back();
        expected = d.empty() ? "0" : "0." + d;
      }
      const std::string ours =
          take(radixConvert(("0." + padded).c_str(), 10, base, static_cast<std::int32_t>(n), false));
      ASSERT_EQ(ours, expected) << "base " << base << " 0." << padded << " places " << n;
    }
  }
  mpz_clears(a, scaled, denom, q, r, nullptr);
}

}  // namespace
