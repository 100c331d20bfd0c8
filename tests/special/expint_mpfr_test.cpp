// Euler's constant against mpfr_const_euler at precisions 4 to 20 limbs, and E_n(x)
// against x^(n-1) Gamma(1 - n, x) from mpfr_gamma_inc at 4, 6 and 16 limbs on seeded
// random arguments (mantissas biased toward long runs of 0 and 1 bits). TESSAN_SEED
// picks the seed, TESSAN_ITERS multiplies the number of cases; a failure prints the
// arguments in hex.
//
// Bounds. Euler's constant: the five-point difference at P = m + floor(m/4) limbs
// with h = 10^-k has truncation error about h^4 / 30 and divides the errors of the
// four Gamma values near 1 by h; the value keeps about three quarters of the 32m bits
// of the working precision (2^-149 at m = 6, 2^-395 at m = 15 measured), checked as
// 2^-(24m - 8).
// E_n: the incomplete Gamma function carries guard limbs; the power (one guard limb)
// and the product at P limbs add a few units of 2^-32P: checked as 2^-(32P - 8).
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
#include "special/euler_expint.h"
#include "tests/support/mpfr_support.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(0x5eedu);
const std::uint64_t kIters = testIterations();

TEST(EulerMpfr, EveryPrecision) {
  const std::int32_t saved = workingLimbs;
  mpfr_t want;
  mpfr_init2(want, 32 * 30 + 64);
  mpfr_const_euler(want, MPFR_RNDN);
  for (std::int32_t m : {4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 20}) {
    setWorkingLimbs(m);
    BigFloat g;
    eulerGammaCompute(g);
    EXPECT_LE(relativeErrorLog2(g, want), -(24 * m - 8)) << "m=" << m << " " << hex(g);
  }
  mpfr_clear(want);
  setWorkingLimbs(saved);
}

TEST(ExpIntegralMpfr, RandomArguments) {
  std::mt19937_64 rng(kSeed);
  const std::int32_t saved = workingLimbs;
  for (std::int32_t p : {4, 6, 16}) {
    setWorkingLimbs(p);
    std::int64_t worst = -100000;
    for (std::uint64_t it = 0; it < 12 * kIters; ++it) {
      const BigFloat n = randomIn(rng, 0.0, it % 2 == 0 ? 2.0 : 8.0, p);
      const BigFloat x = randomIn(rng, it % 3 == 0 ? 0.0 : 0.5, it % 3 == 0 ? 0.5 : 30.0, p);
      BigFloat r;
      EXPECT_TRUE(expIntegralE(r, n, x));
      mpfr_t mn, mx, s, want;
      mpfr_inits2(32 * p + 128, mn, mx, s, want, static_cast<mpfr_ptr>(nullptr));
      toMpfr(mn, n);
      toMpfr(mx, x);
      mpfr_ui_sub(s, 1, mn, MPFR_RNDN);  // exact at this precision
      mpfr_gamma_inc(want, s, mx, MPFR_RNDN);
      mpfr_sub_ui(s, mn, 1, MPFR_RNDN);
      mpfr_pow(s, mx, s, MPFR_RNDN);
      mpfr_mul(want, want, s, MPFR_RNDN);
      const std::int64_t e = relativeErrorLog2(r, want);
      if (e > worst) worst = e;
      EXPECT_LE(e, -(32 * p - 8)) << "P=" << p << " n=" << hex(n) << " x=" << hex(x);
      mpfr_clears(mn, mx, s, want, static_cast<mpfr_ptr>(nullptr));
    }
    std::printf("P=%d: largest relative error 2^%lld\n", p, static_cast<long long>(worst));
  }
  setWorkingLimbs(saved);
}

}  // namespace
