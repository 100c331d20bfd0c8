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
#include "tests/support/exact_support.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(20240611u);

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

void randomPair(mpq_t q, Rational& r, std::mt19937_64& rng, unsigned bits) {
  mpz_t n, d;
  mpz_inits(n, d, nullptr);
  randomRuns(n, rng, bits);
  do {
    randomRuns(d, rng, bits);
  } while (mpz_sgn(d) == 0);
  mpq_set_num(q, n);
  mpq_set_den(q, d);
  mpq_canonicalize(q);
  r = Rational(BigInt(gmpText(n, 10).c_str()), BigInt(gmpText(d, 10).c_str()));
  mpz_clears(n, d, nullptr);
}

TEST(RationalGmp, ArithmeticCompareAndText) {
  std::mt19937_64 rng(kSeed);
  mpq_t a, b, c;
  mpq_inits(a, b, c, nullptr);
  const int count = testRounds(400);
  for (int i = 0; i < count; ++i) {
    const unsigned bits = (i % 4 == 0) ? 400 : 96;
    Rational x, y;
    randomPair(a, x, rng, bits);
    randomPair(b, y, rng, bits);
    if (i % 16 == 0) {  // a zero operand now and then
      mpq_set_ui(b, 0, 1);
      y = Rational();
    }
    const std::string ctx = "a = " + gmpText(a, 16) + ", b = " + gmpText(b, 16);
    ASSERT_EQ(text(x), gmpText(a, 10)) << ctx;
    ASSERT_EQ(text(Rational(gmpText(a, 10).c_str())), gmpText(a, 10)) << ctx;
    mpq_add(c, a, b);
    ASSERT_EQ(text(x + y), gmpText(c, 10)) << ctx;
    mpq_sub(c, a, b);
    ASSERT_EQ(text(x - y), gmpText(c, 10)) << ctx;
    mpq_mul(c, a, b);
    ASSERT_EQ(text(x * y), gmpText(c, 10)) << ctx;
    if (mpq_sgn(b) != 0) {
      mpq_div(c, a, b);
      ASSERT_EQ(text(x / y), gmpText(c, 10)) << ctx;
    }
    const int cmp = mpq_cmp(a, b);
    ASSERT_EQ(rationalCompare(x, y), cmp > 0 ? 1 : (cmp < 0 ? -1 : 0)) << ctx;
    const std::int32_t n = static_cast<std::int32_t>(rng() % 9);
    Rational p;
    ASSERT_TRUE(rationalPow(p, x, n) || (n == 0 && !x)) << ctx;
    mpq_set_ui(c, 1, 1);
    for (std::int32_t k = 0; k < n; ++k) mpq_mul(c, c, a);
    ASSERT_EQ(text(p), gmpText(c, 10)) << ctx << ", n = " << n;
    if (mpq_sgn(a) != 0) {
      ASSERT_TRUE(rationalPow(p, x, -n)) << ctx;
      mpq_inv(c, c);
      ASSERT_EQ(text(p), gmpText(c, 10)) << ctx << ", n = -" << n;
    }
  }
  mpq_clears(a, b, c, nullptr);
}

TEST(RationalGmp, SharedFactorsAndLongOperands) {
  // Operands built with common factors between the numerator of one and the
  // denominator of the other, and between the two denominators, so that every
  // cancellation of the sums and products takes part; lengths up to some 200 limbs.
  std::mt19937_64 rng(kSeed + 1);
  mpq_t a, b, c;
  mpq_inits(a, b, c, nullptr);
  mpz_t f, g, n1, n2, d1, d2;
  mpz_inits(f, g, n1, n2, d1, d2, nullptr);
  const int count = testRounds(60);
  for (int i = 0; i < count; ++i) {
    const unsigned bits = i % 3 == 0 ? 6400 : 700;
    randomRuns(f, rng, bits);
    randomRuns(g, rng, bits);
    randomRuns(n1, rng, bits);
    randomRuns(n2, rng, bits);
    randomRuns(d1, rng, bits);
    randomRuns(d2, rng, bits);
    if (mpz_sgn(f) == 0) mpz_set_ui(f, 3);
    if (mpz_sgn(g) == 0) mpz_set_ui(g, 5);
    if (mpz_sgn(d1) == 0) mpz_set_ui(d1, 7);
    if (mpz_sgn(d2) == 0) mpz_set_ui(d2, 11);
    mpz_mul(n1, n1, f);  // a = n1 f / (d1 g), b = n2 g / (d2 f g)
    mpz_mul(d1, d1, g);
    mpz_mul(n2, n2, g);
    mpz_mul(d2, d2, f);
    mpz_mul(d2, d2, g);
    mpq_set_num(a, n1);
    mpq_set_den(a, d1);
    mpq_canonicalize(a);
    mpq_set_num(b, n2);
    mpq_set_den(b, d2);
    mpq_canonicalize(b);
    if (i % 7 == 0) mpq_set(b, a);  // equal operands
    const Rational x(gmpText(a, 10).c_str()), y(gmpText(b, 10).c_str());
    const std::string ctx = "a = " + gmpText(a, 16) + ", b = " + gmpText(b, 16);
    mpq_add(c, a, b);
    ASSERT_EQ(text(x + y), gmpText(c, 10)) << ctx;
    mpq_sub(c, a, b);
    ASSERT_EQ(text(x - y), gmpText(c, 10)) << ctx;
    mpq_mul(c, a, b);
    ASSERT_EQ(text(x * y), gmpText(c, 10)) << ctx;
    if (mpq_sgn(b) != 0) {
      mpq_div(c, a, b);
      ASSERT_EQ(text(x / y), gmpText(c, 10)) << ctx;
    }
    const int cmp = mpq_cmp(a, b);
    ASSERT_EQ(rationalCompare(x, y), cmp > 0 ? 1 : (cmp < 0 ? -1 : 0)) << ctx;
    ASSERT_EQ(rationalCompare(y, x), cmp > 0 ? -1 : (cmp < 0 ? 1 : 0)) << ctx;
  }
  mpz_clears(f, g, n1, n2, d1, d2, nullptr);
  mpq_clears(a, b, c, nullptr);
}

}  // namespace
