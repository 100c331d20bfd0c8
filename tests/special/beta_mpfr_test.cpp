// The Beta function against MPFR's mpfr_beta at 4, 6 and 16 limbs on seeded random
// arguments in (0, 60), mantissas biased toward long runs of 0 and 1 bits. TESSAN_SEED
// picks the seed, TESSAN_ITERS multiplies the number of cases; a failure prints the
// arguments in hex.
//
// Bound: the three Gamma values come from the incomplete gamma functions and the
// recurrence (or the product at integers), each within a few hundred units of
// 2^-32P; with the product and the quotient B(a, b) stays within 2^-(32(P - 1) - 8)
// relative, which leaves room for the larger of those errors.
#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/operators.h"
#include "special/beta.h"
#include "tests/support/mpfr_support.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(0x5eedu);
const std::uint64_t kIters = testIterations();

TEST(BetaMpfr, RandomArguments) {
  std::mt19937_64 rng(kSeed);
  const std::int32_t saved = workingLimbs;
  for (std::int32_t p : {4, 6, 16}) {
    setWorkingLimbs(p);
    std::int64_t worst = -100000;
    for (std::uint64_t it = 0; it < 30 * kIters; ++it) {
      const BigFloat a = randomIn(rng, it % 3 == 0 ? 0.0 : 1.0, it % 3 == 0 ? 1.0 : 60.0, p);
      const BigFloat b = randomIn(rng, 0.0, it % 2 == 0 ? 3.0 : 60.0, p);
      BigFloat r;
      EXPECT_TRUE(betaFunction(r, a, b));
      mpfr_t ma, mb, want;
      mpfr_inits2(32 * p + 64, ma, mb, want, static_cast<mpfr_ptr>(nullptr));
      toMpfr(ma, a);
      toMpfr(mb, b);
      mpfr_beta(want, ma, mb, MPFR_RNDN);
      const std::int64_t e = relativeErrorLog2(r, want);
      if (e > worst) worst = e;
      EXPECT_LE(e, -(32 * (p - 1) - 8)) << "P=" << p << " a=" << hex(a) << " b=" << hex(b);
      mpfr_clears(ma, mb, want, static_cast<mpfr_ptr>(nullptr));
    }
    std::printf("P=%d: largest relative error 2^%lld\n", p, static_cast<long long>(worst));
  }
  setWorkingLimbs(saved);
}

}  // namespace
