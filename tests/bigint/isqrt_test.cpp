// The integer square root (the corrected double root below 2^64, the recursive root
// from bigIntSqrtRecursiveLimbs on) against Newton's iteration, the simple method,
// on numbers biased to runs of zero and one bits at lengths on both sides of the
// switches; and the defining property s^2 <= n < (s + 1)^2 checked with the
// library's own products. Needs no peer library, so it runs in every build.
#include <gtest/gtest.h>

#include <cstdint>

#include "bigint/bigint.h"
#include "bigint/integer_functions.h"
#include "bigint/isqrt.h"
#include "bigint/thresholds.h"
#include "tests/support/bigint_support.h"
#include "tests/support/bit_run_source.h"

namespace {

using namespace tessan_test;

TEST(IntegerSqrt, RecursiveRootIsNewtonsRoot) {
  BitRunSource src(0x15a7);
  const std::size_t t = bigIntSqrtRecursiveLimbs;
  for (std::size_t n : {std::size_t{1}, t - 1, t, t + 1, 2 * t, std::size_t{40}, std::size_t{129}, std::size_t{300}}) {
    for (int r = 0; r < 8; ++r) {
      BigInt x = src.number(n);
      if (r % 4 == 3) {  // a square minus one: the root just below a square's
        BigInt s, one(1);
        bigIntSqrtNewton(s, x);
        bigIntAdd(s, s, one);
        bigIntMul(x, s, s);
        bigIntSub(x, x, one);
      }
      BigInt fast, slow, s, rem, sq, next;
      bigIntSqrt(fast, x);
      bigIntSqrtNewton(slow, x);
      EXPECT_TRUE(sameBig(fast, slow)) << n << " limbs: " << hex(x);
      bigIntSqrtRem(s, rem, x);
      EXPECT_TRUE(sameBig(s, slow));
      bigIntMul(sq, s, s);
      bigIntAdd(sq, sq, rem);
      EXPECT_TRUE(sameBig(sq, x)) << "remainder of " << hex(x);
      EXPECT_GE(rem.size, 0);
      BigInt two(2);
      bigIntMul(next, two, s);
      EXPECT_LE(bigIntCompare(rem, next), 0) << "root too small for " << hex(x);
    }
  }
}

TEST(IntegerSqrt, EdgeValues) {
  struct Case {
    const char* n;
    const char* root;
  };
  const Case cases[] = {{"0", "0"},
                        {"1", "1"},
                        {"F", "3"},
                        {"10", "4"},
                        {"1_0_0", "1_0"},
                        {"FFFFFFFF_FFFFFFFF", "FFFFFFFF"},
                        {"1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0", "1_0_0_0_0_0_0_0_0"},
                        {"FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_"
                         "FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF",
                         "FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF"}};
  for (const Case& c : cases) {
    BigInt r;
    bigIntSqrt(r, big(c.n));
    EXPECT_TRUE(sameBig(r, big(c.root))) << c.n;
  }
  BigInt dest = big("7");
  bigIntSqrt(dest, big("-4"));
  EXPECT_TRUE(sameBig(dest, big("7")));  // a negative n leaves dest as it was
}

}  // namespace
