// erf and erfc against MPFR's mpfr_erf and mpfr_erfc at 4, 6 and 16 limbs, on seeded
// random arguments whose mantissas are biased toward long runs of 0 and 1 bits, on
// both sides of the switch point |x| = 1000. TESSAN_SEED picks the seed, TESSAN_ITERS
// multiplies the number of cases; a failure prints the argument in hex.
//
// Bounds, with u = 2^-32P relative (P the working precision):
//  - Series branch (|x| < 1000), at P + 1 limbs: Kummer's series M(1, 3/2, x^2) has
//    positive terms; each term costs 6 roundings of 2^-32(P+1) and each addition at
//    most a unit of the sum's last place, 2^-32P relative (the sum starts from 1, so it
//    keeps at least 32P + 1 bits). With K <= 2x^2 + 32P + 40 terms that is 2(K + 1) u.
//    The factor e^(-x^2) carries the exponential's error at P + 1 limbs, E(P + 1, x^2)
//    2^-32(P+1) (below: |n| + 1 times the error of the cached e, which was summed
//    from 1 and so to 32P + 1 bits, plus its own series), and the rounding of x^2
//    magnified by x^2; the four products and quotients and sqrt(pi) a few 2^-32(P+1)
//    more: erf is within (2(K + 1) + 4) u + E(P + 1, x^2 + 1) 2^-32(P+1), relative.
//  - erfc = 1 - erf below the switch point: the error of erf plus the subtraction,
//    which cuts erf at the grid of 1 widened to P limbs, 2^-32(P-1), and rounds by the
//    first discarded bit (at most 1.5 units of that grid):
//    checked as an absolute error; for x < 0 the value lies in (1, 2).
//  - Asymptotic branch (|x| >= 1000), no guard limb: T terms (T <= 32P / log2(2x^2/
//    (2n - 1)) + 2, at most about 3P) with 2 roundings each and an addition of at most a
//    unit of 2^-32(P-1) each, as the sum starts from 1; the rounding of x^2, magnified by
//    x^2 <= 3.3e7 in e^(-x^2), and the exponential's error E(P, x^2 + 1) u, dominated
//    by the powering of the cached e up to the exponent x^2: within
//    (4T + 4) 2^-32(P-1) + (4x^2 + 64 + E(P, x^2 + 1)) u, relative. erf = 1 - erfc there is
//    1 to the last place; erfc(-x) = 2 - erfc(x) is 2.
// The largest errors seen, in units of the bound, are printed.
#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/operators.h"
#include "special/erf.h"
#include "tests/support/mpfr_support.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(0x5eedu);
const std::uint64_t kIters = testIterations();

// |got - exact| as a multiple of 2^scale, where scale is a power of two exponent.
double errorIn(const BigFloat& got, mpfr_ptr exact, mpfr_exp_t scale) {
  Mpfr g(64), d(8 * 32 * 20);
  toMpfr(g, got);
  mpfr_sub(d.get(), g.get(), exact, MPFR_RNDN);
  mpfr_abs(d.get(), d.get(), MPFR_RNDN);
  mpfr_div_2si(d.get(), d.get(), scale, MPFR_RNDN);
  return mpfr_get_d(d.get(), MPFR_RNDN);
}

// floor(log2 |v|) for a non-zero MPFR number.
mpfr_exp_t floorLog2(mpfr_ptr v) { return mpfr_get_exp(v) - 1; }

// A P-limb mantissa of runs of 0 and 1 bits, scaled to lie in [2^t, 2^(t+1)), where
// 2^t <= a uniform pick in [lo, hi); negated with probability 1/2.
BigFloat randomArgument(std::mt19937_64& rng, std::int32_t p, double lo, double hi) {
  BigFloat x;
  x.mantissa.size = p;
  bigIntResize(x.mantissa);
  std::uint32_t bit = 1;
  int run = 0;
  for (std::int32_t i = 0; i < p; ++i) {
    std::uint32_t w = 0;
    for (int b = 0; b < 32; ++b) {
      if (run == 0) {
        run = 1 + static_cast<int>(rng() % 40);
        bit ^= 1;
      }
      --run;
      w |= bit << b;
    }
    x.mantissa.limbs[i] = w;
  }
  x.mantissa.limbs[p - 1] |= 0x80000000u;
  const double target = lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(rng);
  const int t = static_cast<int>(std::floor(std::log2(target)));
  x.exponent = t - 32 * p + 1;
  if (rng() & 1) x.mantissa.size = -x.mantissa.size;
  return x;
}

// The exponential's error in ulps of its own precision p (e^x = e^n e^f, n = floor(x)):
// |n| + 1 times the error of the cached e, a sum of factorially shrinking terms that
// starts from 1 and so keeps 32(p - 1) + 1 bits, plus the series for e^f.
constexpr double kShortSum = 2147483648.0;  // 2^31: last place of a sum that started short

double factorialTerms(std::int32_t p) {
  double k = 1, log2Fact = 0;
  while (log2Fact < 32.0 * p + 2) {
    ++k;
    log2Fact += std::log2(k);
  }
  return k + 2;
}

double expBound(std::int32_t p, double n) {
  const double series = (1.5 * factorialTerms(p) + 2) * kShortSum;
  return (std::fabs(n) + 1) * (series + 1) + 62 + series + 1;
}

struct Range {
  double lo, hi;
  int cases;
};

TEST(ErfMpfr, AgainstMpfr) {
  std::mt19937_64 rng(kSeed);
  const Range ranges[] = {{1e-6, 1, 30}, {1, 6, 30}, {6, 20, 8}, {1000, 5677.8752, 30}};
  double worst[4] = {0, 0, 0, 0};
  for (std::int32_t p : {4, 6, 16}) {
    PrecisionGuard guard(p);
    const mpfr_prec_t prec = 32 * static_cast<mpfr_prec_t>(p) + 128;
    for (int r = 0; r < 4; ++r) {
      const Range& range = ranges[r];
      for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(range.cases) * kIters; ++i) {
        const BigFloat x = randomArgument(rng, p, range.lo, range.hi);
        Mpfr mx(64), exactErf(prec), exactErfc(prec);
        toMpfr(mx, x);
        mpfr_erf(exactErf.get(), mx.get(), MPFR_RNDN);
        mpfr_erfc(exactErfc.get(), mx.get(), MPFR_RNDN);
        const double ax = std::fabs(mpfr_get_d(mx.get(), MPFR_RNDN));
        BigFloat e, c;
        ASSERT_TRUE(erf(e, x)) << hex(x);
        ASSERT_TRUE(erfc(c, x)) << hex(x);
        const mpfr_exp_t u = -32 * static_cast<mpfr_exp_t>(p);
        const mpfr_exp_t sumUlp = -32 * static_cast<mpfr_exp_t>(p - 1);
        if (ax < 1000) {
          const double k = 2 * ax * ax + 32.0 * p + 40;
          const double boundErf = 2 * (k + 1) + 4 + expBound(p + 1, ax * ax + 1) / 4294967296.0;
          const double errErf = errorIn(e, exactErf.get(), floorLog2(exactErf.get()) + u);
          EXPECT_LE(errErf, boundErf) << "erf " << hex(x) << " at " << p;
          // erfc: absolute, in units of 2^-32(P-1), the last place of a sum formed with 1.
          const double boundErfc = 1.5 + boundErf * std::ldexp(1.0, -32);
          const double errErfc = errorIn(c, exactErfc.get(), sumUlp);
          EXPECT_LE(errErfc, boundErfc) << "erfc " << hex(x) << " at " << p;
          worst[r] = std::max({worst[r], errErf / boundErf, errErfc / boundErfc});
        } else {
          const double t = 3.0 * p + 4;
          const double boundErfc = (4 * t + 4) * std::ldexp(1.0, 32) + 4 * ax * ax + 64 + expBound(p, ax * ax + 1);
          if (x.mantissa.size > 0) {
            const double errErfc = errorIn(c, exactErfc.get(), floorLog2(exactErfc.get()) + u);
            EXPECT_LE(errErfc, boundErfc) << "erfc " << hex(x) << " at " << p;
            EXPECT_TRUE(e == 1.0) << hex(x);
            worst[r] = std::max(worst[r], errErfc / boundErfc);
          } else {
            EXPECT_TRUE(c == 2.0) << hex(x);
            EXPECT_TRUE(e == -1.0) << hex(x);
          }
        }
      }
    }
  }
  std::printf("largest error / bound: |x| < 1: %.3g, 1 to 6: %.3g, 6 to 20: %.3g, 1000 and up: %.3g\n", worst[0],
              worst[1], worst[2], worst[3]);
}

}  // namespace
