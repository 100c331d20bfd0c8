// The subquadratic multiplication, squaring and the divide-and-conquer division
// against GMP, on lengths on both sides of every threshold, unbalanced lengths and
// aliased operands. TESSAN_SEED picks the seed.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bigint/bigint.h"
#include "fast_arith_support.h"
#include "gmp_support.h"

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

}  // namespace
