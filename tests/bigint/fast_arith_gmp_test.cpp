// The subquadratic multiplication, squaring and the divide-and-conquer division
// against GMP, on lengths on both sides of every threshold, unbalanced lengths and
// aliased operands. TESSAN_SEED picks the seed.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bigint/bigint.h"
#include "tests/support/fast_arith_support.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x7e55f00du);

bool sameAsGmp(const BigInt& x, const Mpz& want) {
  Mpz got(x);
  return mpz_cmp(got.get(), want.get()) == 0;
}

TEST(FastArithGmp, ProductsAtEveryThreshold) {
  RunSource src(kSeed);
  for (std::size_t n : limbsAroundThresholds()) {
    for (std::size_t m : {n, n + 1, n > 2 ? n - 2 : n}) {
      for (int rep = 0; rep < 2; ++rep) {
        BigInt a = src.big(n, rep == 1), b = src.big(m);
        Mpz za(a), zb(b), want;
        mpz_mul(want.get(), za.get(), zb.get());
        BigInt p;
        bigIntMul(p, a, b);
        ASSERT_TRUE(sameAsGmp(p, want)) << n << " x " << m;
      }
    }
  }
}

TEST(FastArithGmp, SquaresAtEveryThreshold) {
  RunSource src(kSeed + 1);
  for (std::size_t n : limbsAroundThresholds()) {
    for (int rep = 0; rep < 3; ++rep) {
      BigInt a = src.big(n, rep == 2);
      Mpz za(a), want;
      mpz_mul(want.get(), za.get(), za.get());
      BigInt p;
      bigIntMul(p, a, a);  // a == b: the squaring path
      ASSERT_TRUE(sameAsGmp(p, want)) << n;
      bigIntSquare(a, a);  // dest = a = b
      ASSERT_TRUE(sameAsGmp(a, want)) << n;
    }
  }
}

TEST(FastArithGmp, UnbalancedProducts) {
  RunSource src(kSeed + 2);
  const std::size_t t = mulKaratsubaWords * limbsPerWord, u = mulToom3Words * limbsPerWord;
  const std::size_t shapes[][2] = {
      {10 * t + 3, t}, {3 * t, t + 1}, {2 * t - 1, t},     {5 * u + 7, u},
      {u + 1, u - 1},  {4 * u, t},     {7 * u + 1, 2 * t}, {3 * u + 5, u / 2 + 3},
      {2000, 3},       {1500, 999},    {2 * u + 3, u + 2}, {9 * t + 1, 4 * t},
      {u * 3, 3},      {6000, 1000},   {4000, 3752},
  };
  for (const auto& s : shapes) {
    for (int rep = 0; rep < 2; ++rep) {
      BigInt a = src.big(s[0]), b = src.big(s[1], rep == 1);
      Mpz za(a), zb(b), want;
      mpz_mul(want.get(), za.get(), zb.get());
      BigInt p, q;
      bigIntMul(p, a, b);
      bigIntMul(q, b, a);
      ASSERT_TRUE(sameAsGmp(p, want)) << s[0] << " x " << s[1];
      ASSERT_TRUE(sameAsGmp(q, want)) << s[1] << " x " << s[0];
    }
  }
}

TEST(FastArithGmp, ProductsIntoAnOperand) {
  RunSource src(kSeed + 3);
  for (std::size_t n : {mulKaratsubaWords * limbsPerWord + 3, mulToom3Words * limbsPerWord * 2 + 1}) {
    BigInt a = src.big(n), b = src.big(n + 5);
    Mpz za(a), zb(b), want;
    mpz_mul(want.get(), za.get(), zb.get());
    BigInt x = a;
    bigIntMul(x, x, b);  // dest = a
    EXPECT_TRUE(sameAsGmp(x, want));
    x = b;
    bigIntMul(x, a, x);  // dest = b
    EXPECT_TRUE(sameAsGmp(x, want));
  }
}

TEST(FastArithGmp, LargeRandomProducts) {
  RunSource src(kSeed + 4);
  for (std::size_t n : {1000u, 3752u, 10000u}) {
    BigInt a = src.big(n), b = src.big(n);
    Mpz za(a), zb(b), want, want2;
    mpz_mul(want.get(), za.get(), zb.get());
    mpz_mul(want2.get(), za.get(), za.get());
    BigInt p, s;
    bigIntMul(p, a, b);
    bigIntMul(s, a, a);
    EXPECT_TRUE(sameAsGmp(p, want)) << n;
    EXPECT_TRUE(sameAsGmp(s, want2)) << n;
  }
}

// Quotient and remainder of a by b against GMP, through bigIntDiv and bigIntDivMod,
// with the destinations first separate and then the operands themselves.
void checkDivision(const BigInt& a, const BigInt& b, const char* what) {
  Mpz za(a), zb(b), wq, wr;
  mpz_tdiv_qr(wq.get(), wr.get(), za.get(), zb.get());
  BigInt q, r;
  ASSERT_TRUE(bigIntDiv(q, a, b));
  ASSERT_TRUE(sameAsGmp(q, wq)) << what << ": " << bigIntLength(a) << " / " << bigIntLength(b);
  ASSERT_TRUE(bigIntDivMod(q, r, a, b));
  ASSERT_TRUE(sameAsGmp(q, wq)) << what;
  ASSERT_TRUE(sameAsGmp(r, wr)) << what;
  BigInt x = a;
  bigIntDiv(x, x, b);  // dest = a
  ASSERT_TRUE(sameAsGmp(x, wq)) << what;
  x = b;
  bigIntDiv(x, a, x);  // dest = b
  ASSERT_TRUE(sameAsGmp(x, wq)) << what;
  BigInt qa = a, rb = b;
  bigIntDivMod(qa, rb, qa, rb);  // q = a, r = b
  ASSERT_TRUE(sameAsGmp(qa, wq)) << what;
  ASSERT_TRUE(sameAsGmp(rb, wr)) << what;
}

TEST(FastArithGmp, QuotientsAtEveryThreshold) {
  RunSource src(kSeed + 5);
  for (std::size_t n : limbsAroundThresholds()) {
    if (n < 2) continue;
    // Quotients of about n limbs by divisors of n limbs, and of every length around
    // the threshold by long divisors.
    for (std::size_t extra : {std::size_t{0}, std::size_t{1}, n - 1, n, n + 1, 2 * n + 3}) {
      BigInt b = src.big(n, extra == 1);
      BigInt a = src.big(n + extra, extra == n);
      checkDivision(a, b, "around the threshold");
    }
  }
}

TEST(FastArithGmp, QuotientsOfUnbalancedLengths) {
  RunSource src(kSeed + 6);
  const std::size_t t = divDivideConquerWords * limbsPerWord;
  const std::size_t shapes[][2] = {
      {10 * t + 5, t},    {10 * t + 5, t + 1}, {3 * t, 2 * t + 7}, {5 * t + 1, 3 * t}, {8 * t, 3},
      {6 * t + 3, 5 * t}, {2000, 999},         {2001, 1000},       {7504, 3752},       {3752 + 3753, 3752},
      {4 * t + 1, 2 * t}, {4 * t - 1, 2 * t},  {9 * t, 4 * t + 1}, {3 * t + 2, t - 1}, {12000, 300},
  };
  for (const auto& s : shapes) {
    for (int rep = 0; rep < 2; ++rep) checkDivision(src.big(s[0], rep == 1), src.big(s[1]), "unbalanced");
  }
}

TEST(FastArithGmp, QuotientsWithLargeDigitsAndCorrections) {
  // Divisors B^n - 1 and B^(n-1) + small, dividends just below a multiple of the
  // divisor: trial digits of all ones and every correction step.
  RunSource src(kSeed + 7);
  for (std::size_t n : {std::size_t{2}, std::size_t{3}, divDivideConquerWords * limbsPerWord,
                        2 * divDivideConquerWords * limbsPerWord + 1, std::size_t{1000}}) {
    BigInt ones = rawBig(std::vector<std::uint32_t>(n, 0xFFFFFFFFu));
    std::vector<std::uint32_t> lowTop(n, 0);
    lowTop[n - 1] = 1;
    lowTop[0] = 3;
    BigInt small = rawBig(lowTop);
    for (const BigInt* b : {&ones, &small}) {
      BigInt q = src.big(n + 3), p, a, one = rawBig({1});
      bigIntMul(p, q, *b);
      bigIntSub(a, p, one);  // q b - 1: the quotient is q - 1, the remainder b - 1
      checkDivision(a, *b, "just below a multiple");
      checkDivision(p, *b, "a multiple");
      bigIntAdd(a, p, *b);
      bigIntSub(a, a, one);
      checkDivision(a, *b, "just below the next multiple");
    }
  }
}

}  // namespace
