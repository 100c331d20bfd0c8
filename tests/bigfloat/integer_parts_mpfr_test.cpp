// The square root and the checked integer power against GMP and MPFR at 4, 6, 16,
// 127 and 400 limbs, on seeded random operands biased toward long runs of 0 and 1
// bits. TESSAN_SEED picks the seed, TESSAN_ITERS multiplies the number of cases; a
// failure prints the operands in hex.
//
// The square root is the truncated integer root of the mantissa widened to 2P limbs:
// r^2 <= x < (r + one unit of r's last place)^2, checked exactly with integers. As the
// widened mantissa is at least 2^(64P - 32), r has at least 32P - 15 bits, so the
// error is below 2^15 ulps of the working precision (u = 2^(floor(log2 v) - 32P + 1)),
// and below 1 ulp when x's top limb is full.
//
// The integer power rounds at most twice per bit of |n| (relative error at most 2^-32P
// each, that is 1 u), and each later squaring doubles what came before: at most
// 2(2^b - 1) < 4|n| u over the b bits of |n|, plus 3 u for the reciprocal.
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
#include "tests/support/bigfloat_support.h"
#include "bigfloat/powers.h"
#include "bigfloat/sqrt.h"
#include "tests/support/gmp_support.h"
#include "tests/support/mpfr_support.h"

namespace {

using namespace tessan_test;

using tessan_test::hex;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x5a17u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);

void toMpz(Mpz& z, const BigInt& m) {
  const std::uint32_t n = bigIntLength(m);
  mpz_set_ui(z.get(), 0);
  if (n != 0) mpz_import(z.get(), n, -1, sizeof(std::uint32_t), 0, 0, m.limbs);
  if (m.size < 0) mpz_neg(z.get(), z.get());
}

class Operands {
 public:
  explicit Operands(std::uint64_t salt) : rng_(kSeed ^ (salt * 0x9E3779B97F4A7C15ull)) {}

  std::uint64_t below(std::uint64_t n) { return rng_() % n; }

  // `limbs` limbs with runs of equal bits or whole limbs of zeros and ones, the top
  // limb's leading bit at a random place (so the top limb may be short).
  BigFloat mantissa(std::int32_t limbs, std::int32_t exponent) {
    BigFloat x;
    x.mantissa.size = limbs;
    bigIntResize(x.mantissa);
    const int style = static_cast<int>(below(3));
    std::uint32_t runBit = static_cast<std::uint32_t>(below(2));
    for (std::int32_t i = 0; i < limbs; ++i) {
      std::uint32_t w = static_cast<std::uint32_t>(rng_());
      if (style == 1) {
        w = 0;
        for (int b = 0; b < 32; ++b) {
          if (below(24) == 0) runBit ^= 1u;
          w |= runBit << b;
        }
      } else if (style == 2 && below(3) == 0) {
        w = below(2) == 0 ? 0u : 0xFFFFFFFFu;
      }
      x.mantissa.limbs[i] = w;
    }
    std::uint32_t& top = x.mantissa.limbs[limbs - 1];
    const unsigned shift = static_cast<unsigned>(below(32));
    top = (top >> shift) | (0x80000000u >> shift);
    x.exponent = exponent;
    return x;
  }

 private:
  std::mt19937_64 rng_;
};

struct Precision {
  std::int32_t limbs;
  int cases;
};

const Precision kPrecisions[] = {{4, 60}, {6, 60}, {16, 40}, {127, 8}, {400, 3}};

class IntegerPartsMpfr : public ::testing::TestWithParam<Precision> {};

std::string caseName(const ::testing::TestParamInfo<Precision>& info) { return "P" + std::to_string(info.param.limbs); }

TEST_P(IntegerPartsMpfr, SqrtIsTheTruncatedRoot) {
  const std::int32_t p = GetParam().limbs;
  PrecisionGuard guard(p);
  Operands ops(100 + static_cast<std::uint64_t>(p));
  double worst = 0;
  for (int c = 0; c < GetParam().cases * static_cast<int>(kIters); ++c) {
    // Up to 2P limbs, now and then longer (the root then has more than P limbs).
    const std::int32_t len = 1 + static_cast<std::int32_t>(ops.below(ops.below(8) == 0 ? 3 * p : 2 * p));
    const BigFloat x = ops.mantissa(len, static_cast<std::int32_t>(ops.below(4001)) - 2000);
    BigFloat r;
    bigFloatSqrt(r, x);
    ASSERT_EQ(workingLimbs, p);
    // r^2 <= x < (r + 2^e)^2, with r = R 2^e and x = X 2^f, in integers over 2^min(2e, f).
    Mpz rz, xz, lo, hi;
    toMpz(rz, r.mantissa);
    toMpz(xz, x.mantissa);
    const std::int64_t e2 = 2 * static_cast<std::int64_t>(r.exponent), f = x.exponent, m = std::min(e2, f);
    mpz_mul(lo.get(), rz.get(), rz.get());
    mpz_mul_2exp(lo.get(), lo.get(), static_cast<mp_bitcnt_t>(e2 - m));
    mpz_add_ui(hi.get(), rz.get(), 1);
    mpz_mul(hi.get(), hi.get(), hi.get());
    mpz_mul_2exp(hi.get(), hi.get(), static_cast<mp_bitcnt_t>(e2 - m));
    mpz_mul_2exp(xz.get(), xz.get(), static_cast<mp_bitcnt_t>(f - m));
    EXPECT_LE(mpz_cmp(lo.get(), xz.get()), 0) << "sqrt of " << hex(x) << " is above the root: " << hex(r);
    EXPECT_GT(mpz_cmp(hi.get(), xz.get()), 0) << "sqrt of " << hex(x) << " is a unit low: " << hex(r);
    if (len <= 2 * p) {
      EXPECT_GE(bigIntLength(r.mantissa), static_cast<std::uint32_t>(p)) << hex(x);
      EXPECT_LE(bigIntLength(r.mantissa), static_cast<std::uint32_t>(p) + 1) << hex(x);
      EXPECT_GE(mpz_sizeinbase(rz.get(), 2), 32u * static_cast<unsigned>(p) - 15) << hex(x);
      Mpfr xm(64), exact(32 * static_cast<mpfr_prec_t>(p) + 64);
      toMpfr(xm, x);
      mpfr_sqrt(exact.get(), xm.get(), MPFR_RNDN);
      const double err = ulpError(r, exact.get(), p);
      worst = std::max(worst, err);
      EXPECT_LT(err, 32768.0) << hex(x);
    }
  }
  std::printf("  sqrt  P=%-3d worst error %.3g ulps\n", p, worst);
}

TEST_P(IntegerPartsMpfr, PowIntChecked) {
  const std::int32_t p = GetParam().limbs;
  PrecisionGuard guard(p);
  Operands ops(200 + static_cast<std::uint64_t>(p));
  double worst = 0;
  for (int c = 0; c < GetParam().cases * static_cast<int>(kIters); ++c) {
    const std::int32_t len = 1 + static_cast<std::int32_t>(ops.below(static_cast<std::uint64_t>(p)));
    BigFloat x = ops.mantissa(len, 0);
    x.exponent = -static_cast<std::int32_t>(32 * len - 1 - ops.below(8));  // 1/2 <= |x| < 2^8 or so
    if (ops.below(2) == 0) x.mantissa.size = -x.mantissa.size;
    std::int32_t n = static_cast<std::int32_t>(ops.below(2000)) - 1000;
    if (n == 0) n = 1;
    BigFloat r;
    ASSERT_TRUE(bigFloatPowIntChecked(r, x, n)) << hex(x) << " ^ " << n;
    Mpfr xm(64), exact(32 * static_cast<mpfr_prec_t>(p) + 64);
    toMpfr(xm, x);
    mpfr_pow_si(exact.get(), xm.get(), n, MPFR_RNDN);
    const double err = ulpError(r, exact.get(), p), bound = 4.0 * std::abs(n) + 3;
    worst = std::max(worst, err / bound);
    EXPECT_LE(err, bound) << hex(x) << " ^ " << n << ": " << hex(r);
  }
  std::printf("  powi  P=%-3d worst error / bound %.3g\n", p, worst);
}

INSTANTIATE_TEST_SUITE_P(Precisions, IntegerPartsMpfr, ::testing::ValuesIn(kPrecisions), caseName);

}  // namespace
