// The Gamma function and the incomplete gamma functions against MPFR (mpfr_gamma,
// mpfr_gamma_inc) on seeded random arguments at several working precisions P.
// TESSAN_SEED picks the seed, TESSAN_ITERS multiplies the number of cases; a failure
// prints the argument in hex.
//
// Errors are relative, as log2 |got - exact| / |exact|. A rounding to P limbs keeps at
// least 32(P - 1) + 1 bits, so one rounding costs up to 2^-(32P - 32). The bounds:
//  - 1 < s < 2 (and below 1, through the shift at P + 1 limbs): up to 15 limbs the
//    lower incomplete gamma at X = 20P stands for Gamma(s), leaving out Gamma(s, X) <
//    X^(s-1) e^(-X) Gamma(s); from 16 limbs Gamma(s, 300), about 2^-428 of the whole,
//    comes from max(P - 15, 2) limbs q, with its own error below 2^-(48q - 40) (its
//    logarithm loses up to a limb at 3q/2 limbs).
//  - up to 20000 the upward recurrence adds one rounding per factor: n 2^-(32P - 32).
//  - above 20000 Spouge's formula with a = trunc((D - log10 D) 659/526 - 0.5) for D
//    output digits has a relative error below a^(-1/2) (2 pi)^-(a + 1/2); the power
//    and the exponential multiply the rounding of their arguments by about
//    x ln x < 2^31, so those roundings cost up to 2^-(32P - 32 - 31 - 2).
//  - the incomplete functions: one logarithm (which may lose up to 31 bits) and one
//    exponential of an argument of size up to 2^8, both at one guard limb (lower) or
//    at 3P/2 limbs (upper), so the guard absorbs the logarithm's loss: 2^-(32P - 12).
#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "tests/support/bigfloat_support.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "special/gamma.h"
#include "special/incomplete_gamma.h"
#include "bigfloat/conversions.h"
#include "tests/support/mpfr_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(0x6a33u);
const std::uint64_t kIters = testIterations();
const mpfr_prec_t kRefBits = 2000;

// The argument as a BigFloat: a random double in [lo, hi) read through its text.
BigFloat argument(std::mt19937_64& rng, double lo, double hi) {
  std::uniform_real_distribution<double> u(lo, hi);
  BigFloat x;
  bigFloatSetDouble(x, u(rng));
  return x;
}

double splitBound(std::int32_t p) {
  if (p <= 15) return -20.0 * p / std::log(2.0) + std::log2(20.0 * p) + 2;
  const std::int32_t q = p - 15 > 2 ? p - 15 : 2;
  return std::max(-32.0 * p + 34, -424.0 - (48.0 * q - 40));
}

double spougeBound(std::int32_t digits, std::int32_t p) {
  const double d = digits;
  const double a = std::trunc((d - std::log(d) / std::log(10.0)) * 659.0 / 526.0 - 0.5);
  const double formula = -0.5 * std::log2(a) - (a + 0.5) * std::log2(2 * M_PI);
  return std::max(formula + 2, -32.0 * p + 32 + 31 + 4);
}

// PrecisionFixture with MPFR's exponent range opened fully.
class GammaMpfr : public PrecisionFixture {
 protected:
  void SetUp() override {
    PrecisionFixture::SetUp();
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_set_emin(mpfr_get_emin_min());
  }
};

struct Range {
  double lo, hi;
};

}  // namespace

TEST_F(GammaMpfr, BelowSpougeRange) {
  const Range ranges[] = {{1.0, 2.0}, {2.0, 3.0}, {0.0, 1.0}, {-30.0, 0.0}, {3.0, 200.0}, {200.0, 20000.0}};
  const std::int32_t precisions[] = {4, 6, 10, 15, 16, 20};
  std::mt19937_64 rng(kSeed);
  for (std::int32_t p : precisions) {
    double worst = -1e9;
    for (const Range& r : ranges) {
      const std::uint64_t count = (r.hi > 1000 ? 2 : 6) * kIters;
      for (std::uint64_t i = 0; i < count; ++i) {
        workingLimbs = p;
        outputDigits = 16;
        const BigFloat x = argument(rng, r.lo, r.hi);
        if (bigFloatIsInteger(x)) continue;
        const BigFloat g = gammaFunctionValue(x);
        Mpfr mx(kRefBits), exact(kRefBits);
        toMpfr(mx.get(), x);
        mpfr_gamma(exact.get(), mx.get(), MPFR_RNDN);
        const double n = std::max(1.0, std::fabs(r.hi));
        const double bound =
            (r.hi <= 1.0 ? splitBound(p + 1) : std::max(splitBound(p), -32.0 * p + 32 + std::log2(n) + 2));
        const double err = log2RelativeError(g, exact.get());
        worst = std::max(worst, err - bound);
        EXPECT_LT(err, bound) << "P " << p << " x " << hex(x) << " seed " << kSeed;
      }
    }
    std::printf("P %d: worst error %.1f bits from its bound\n", p, worst);
  }
}

TEST_F(GammaMpfr, SpougeRange) {
  struct Case {
    std::int32_t p, digits;
    Range r;
  } cases[] = {{4, 16, {20000.0, 1e6}}, {6, 32, {20000.0, 1e6}}, {10, 64, {20000.0, 1e5}}, {6, 32, {1e6, 86100000.0}}};
  std::mt19937_64 rng(kSeed + 1);
  for (const Case& c : cases) {
    const double bound = spougeBound(c.digits, c.p);
    double worst = -1e9;
    for (std::uint64_t i = 0; i < 3 * kIters; ++i) {
      workingLimbs = c.p;
      outputDigits = c.digits;
      const BigFloat x = argument(rng, c.r.lo, c.r.hi);
      const BigFloat g = gammaFunctionValue(x);
      Mpfr mx(kRefBits), exact(kRefBits);
      toMpfr(mx.get(), x);
      mpfr_gamma(exact.get(), mx.get(), MPFR_RNDN);
      const double err = log2RelativeError(g, exact.get());
      worst = std::max(worst, err - bound);
      EXPECT_LT(err, bound) << "P " << c.p << " D " << c.digits << " x " << hex(x) << " seed " << kSeed;
    }
    std::printf("P %d D %d: worst error %.1f bits from its bound %.1f\n", c.p, c.digits, worst, bound);
  }
  // The upper limit itself, where the power lies above the exponent range.
  workingLimbs = 6;
  outputDigits = 32;
  const BigFloat x(86100000.0);
  Mpfr mx(kRefBits), exact(kRefBits);
  toMpfr(mx.get(), x);
  mpfr_gamma(exact.get(), mx.get(), MPFR_RNDN);
  EXPECT_LT(log2RelativeError(gammaFunctionValue(x), exact.get()), spougeBound(32, 6));
}

TEST_F(GammaMpfr, IncompleteGamma) {
  const std::int32_t precisions[] = {4, 6, 10};
  std::mt19937_64 rng(kSeed + 2);
  for (std::int32_t p : precisions) {
    const double bound = -32.0 * p + 12;
    double worst = -1e9;
    for (std::uint64_t i = 0; i < 12 * kIters; ++i) {
      workingLimbs = p;
      const BigFloat a = argument(rng, -3.0, 4.0);
      const BigFloat xu = argument(rng, 1.0, 60.0);
      const BigFloat al = argument(rng, 0.05, 5.0);
      const BigFloat xl = argument(rng, 0.01, 100.0);
      BigFloat up, lo;
      upperIncompleteGamma(up, a, xu);
      lowerIncompleteGamma(lo, al, xl);
      Mpfr ma(kRefBits), mx(kRefBits), exact(kRefBits), full(kRefBits);
      toMpfr(ma.get(), a);
      toMpfr(mx.get(), xu);
      mpfr_gamma_inc(exact.get(), ma.get(), mx.get(), MPFR_RNDN);
      const double errUp = log2RelativeError(up, exact.get());
      toMpfr(ma.get(), al);
      toMpfr(mx.get(), xl);
      mpfr_gamma_inc(exact.get(), ma.get(), mx.get(), MPFR_RNDN);
      mpfr_gamma(full.get(), ma.get(), MPFR_RNDN);
      mpfr_sub(exact.get(), full.get(), exact.get(), MPFR_RNDN);
      const double errLo = log2RelativeError(lo, exact.get());
      worst = std::max({worst, errUp - bound, errLo - bound});
      EXPECT_LT(errUp, bound) << "upper P " << p << " a " << hex(a) << " x " << hex(xu);
      EXPECT_LT(errLo, bound) << "lower P " << p << " a " << hex(al) << " x " << hex(xl);
    }
    std::printf("P %d: worst error %.1f bits from its bound\n", p, worst);
  }
}
