// bigIntSqrt against mpz_sqrt on numbers biased to runs of zero and one bits, on both
// sides of the switch to the recursive method and far above it, with squares and
// their neighbours, where a root that is one off shows. TESSAN_SEED picks the seed,
// TESSAN_ITERS multiplies the cases.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "bigint/bigint.h"
#include "bigint/integer_functions.h"
#include "bigint/isqrt.h"
#include "bigint/thresholds.h"
#include "tests/support/bigint_support.h"
#include "tests/support/bit_run_source.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x5a7e5u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);

TEST(IntegerSqrtGmp, MatchesMpzSqrt) {
  BitRunSource src(kSeed);
  int failures = 0;
  const std::size_t t = bigIntSqrtRecursiveLimbs;
  for (std::size_t n : {std::size_t{1}, std::size_t{2}, t - 1, t, t + 1, 2 * t - 1, 2 * t, 2 * t + 1, std::size_t{33},
                        std::size_t{100}, std::size_t{257}, std::size_t{1000}, std::size_t{3000}}) {
    const std::uint64_t reps = (n >= 1000 ? 3 : 25) * (kIters == 0 ? 1 : kIters);
    for (std::uint64_t r = 0; r < reps; ++r) {
      const BigInt x = src.number(n);
      Mpz z(x), root, rem;
      // Every third case a square s^2, s^2 - 1 or s^2 + 1 of the same length.
      if (r % 3 == 1) {
        mpz_sqrt(root.get(), z.get());
        mpz_mul(z.get(), root.get(), root.get());
        const std::uint32_t shift = src.below(3);
        if (shift == 1) mpz_sub_ui(z.get(), z.get(), 1);
        if (shift == 2) mpz_add_ui(z.get(), z.get(), 1);
      }
      const BigInt operand = z.toBig();
      mpz_sqrtrem(root.get(), rem.get(), z.get());
      BigInt got, s, rm;
      bigIntSqrt(got, operand);
      bigIntSqrtRem(s, rm, operand);
      ::testing::AssertionResult same = sameBig(got, root.toBig());
      if (same) same = sameBig(s, root.toBig());
      if (same) same = sameBig(rm, rem.toBig());
      if (!same) {
        ADD_FAILURE() << n << " limbs: " << hex(operand) << "\n  " << same.message();
        if (++failures >= 5) return;
      }
    }
  }
}

TEST(IntegerSqrtGmp, DestinationMayBeTheOperand) {
  BitRunSource src(kSeed + 1);
  BigInt x = src.number(50);
  Mpz z(x), root;
  mpz_sqrt(root.get(), z.get());
  bigIntSqrt(x, x);
  EXPECT_TRUE(sameBig(x, root.toBig()));
  EXPECT_TRUE(exactlySized(x));
}

}  // namespace
