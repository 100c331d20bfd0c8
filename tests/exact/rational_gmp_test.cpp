// Rational arithmetic, comparison, powers and text against GMP's mpq_t, with seeded
// random operands biased toward long runs of 0 and 1 bits.
#include "exact/rational.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "bigint/allocator.h"
#include "bigint/decimal.h"

namespace {

// Base 0 lets the variable hold decimal, 0x hexadecimal or leading-0 octal. Text that is no number
// reads as 0, which is still a usable seed.
std::uint64_t seed() {
  const char* s = std::getenv("TESSAN_SEED");
  return s != nullptr ? std::strtoull(s, nullptr, 0) : 20240611u;
}
// TESSAN_ITERS is a multiplier, not a count: 5 turns a base of 400 into 2000 rounds. atoi gives 0
// for text that is no number, and results below 1 are raised to 1 so that a test cannot pass by
// running no rounds.
int iterations(int base) {
  const char* s = std::getenv("TESSAN_ITERS");
  int k = s != nullptr ? std::atoi(s) : 1;
  return base * (k < 1 ? 1 : k);
}

std::string gmpText(const mpq_t x, int base) {
  char* s = mpq_get_str(nullptr, base, x);
  std::string out(s);
  // With a null buffer GMP allocates the string through its own allocation functions, so it has to
  // go back through the matching free function, which also wants the block size: the text plus its
  // terminator.
  void (*freeFn)(void*, size_t);
  mp_get_memory_functions(nullptr, nullptr, &freeFn);
  freeFn(s, out.size() + 1);
  return out;
}

std::string ourText(const Rational& x) {
  char* t = nullptr;
  rationalToString(t, x);
  std::string s(t);
  checkedFree(t);
  return s;
}

// A random value of up to `bits` bits made of runs of 0 and 1 bits, random sign.
void randomRuns(mpz_t x, std::mt19937_64& rng, unsigned bits) {
  // The value starts at 0 and bits are only ever set, so a skipped run stays a run of zeros. If
  // all runs are skipped the result is 0, whatever length was drawn.
  mpz_set_ui(x, 0);
  const unsigned length = 1 + static_cast<unsigned>(rng() % bits);
  unsigned at = 0;
  while (at < length) {
    const unsigned run = 1 + static_cast<unsigned>(rng() % 40);
    if (rng() & 1) {
      // A run may reach past the drawn length, hence the second bound on i: with length 50, a run
      // of 40 starting at 30 sets bits 30 to 49.
      for (unsigned i = at; i < at + run && i < length; ++i) mpz_setbit(x, i);
    }
    at += run;
  }
  if (rng() & 1) mpz_neg(x, x);
}

// Gives the same fraction to both libraries. Rational receives the raw numerator and denominator,
// possibly with common factors or a negative denominator, so its own reduction is tested against
// GMP's.
void randomPair(mpq_t q, Rational& r, std::mt19937_64& rng, unsigned bits) {
  mpz_t n, d;
  mpz_inits(n, d, nullptr);
  randomRuns(n, rng, bits);
  do {
    randomRuns(d, rng, bits);
  } while (mpz_sgn(d) == 0);
  mpq_set_num(q, n);
  mpq_set_den(q, d);
  // The mpq arithmetic expects canonical operands, and setting the two parts separately does not
  // reduce them.
  mpq_canonicalize(q);
  char* ns = mpz_get_str(nullptr, 10, n);
  char* ds = mpz_get_str(nullptr, 10, d);
  r = Rational(BigInt(ns), BigInt(ds));
  void (*freeFn)(void*, size_t);
  mp_get_memory_functions(nullptr, nullptr, &freeFn);
  freeFn(ns, std::strlen(ns) + 1);
  freeFn(ds, std::strlen(ds) + 1);
  mpz_clears(n, d, nullptr);
}

TEST(RationalGmp, ArithmeticCompareAndText) {
  std::mt19937_64 rng(seed());
  mpq_t a, b, c;
  mpq_inits(a, b, c, nullptr);
  const int count = iterations(400);
  for (int i = 0; i < count; ++i) {
    const unsigned bits = (i % 4 == 0) ? 400 : 96;
    Rational x, y;
    randomPair(a, x, rng, bits);
    randomPair(b, y, rng, bits);
    // Multiples of 16 are also multiples of 4, so the zero operand meets an a drawn with the
    // 400-bit limit.
    if (i % 16 == 0) {  // a zero operand now and then
      mpq_set_ui(b, 0, 1);
      y = Rational();
    }
    const std::string ctx = "a = " + gmpText(a, 16) + ", b = " + gmpText(b, 16);
    ASSERT_EQ(ourText(x), gmpText(a, 10)) << ctx;
    ASSERT_EQ(ourText(Rational(gmpText(a, 10).c_str())), gmpText(a, 10)) << ctx;
    mpq_add(c, a, b);
    ASSERT_EQ(ourText(x + y), gmpText(c, 10)) << ctx;
    mpq_sub(c, a, b);
    ASSERT_EQ(ourText(x - y), gmpText(c, 10)) << ctx;
    mpq_mul(c, a, b);
    ASSERT_EQ(ourText(x * y), gmpText(c, 10)) << ctx;
    if (mpq_sgn(b) != 0) {
      mpq_div(c, a, b);
      ASSERT_EQ(ourText(x / y), gmpText(c, 10)) << ctx;
    }
    const int cmp = mpq_cmp(a, b);
    // mpq_cmp promises only the sign of its result, so it is brought to -1, 0 or 1 before the
    // exact comparison.
    ASSERT_EQ(rationalCompare(x, y), cmp > 0 ? 1 : (cmp < 0 ? -1 : 0)) << ctx;
    const std::int32_t n = static_cast<std::int32_t>(rng() % 9);
    Rational p;
    // 0^0 may report false, yet p must still become 1: the check against c below runs for that
    // case too.
    ASSERT_TRUE(rationalPow(p, x, n) || (n == 0 && !x)) << ctx;
    mpq_set_ui(c, 1, 1);
    for (std::int32_t k = 0; k < n; ++k) mpq_mul(c, c, a);
    ASSERT_EQ(ourText(p), gmpText(c, 10)) << ctx << ", n = " << n;
    if (mpq_sgn(a) != 0) {
      ASSERT_TRUE(rationalPow(p, x, -n)) << ctx;
      // c holds a^n and a is not zero, so its inverse exists and is the reference for the negative
      // exponent.
      mpq_inv(c, c);
      ASSERT_EQ(ourText(p), gmpText(c, 10)) << ctx << ", n = -" << n;
    }
  }
  mpq_clears(a, b, c, nullptr);
}

}  // namespace
