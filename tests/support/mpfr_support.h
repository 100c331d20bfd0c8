// Shared by the *_mpfr_test programs: the environment's numbers (TESSAN_SEED,
// TESSAN_ITERS), an MPFR number with its lifetime, the exact conversion of a BigFloat
// to MPFR, and the error of a result in ulps of the working precision.
#pragma once

#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "bigfloat/bigfloat.h"
#include "tests/support/environment.h"

namespace tessan_test {

// The precision of a reference value when none is given.
inline constexpr mpfr_prec_t kReferenceBits = 1200;

class Mpfr {
 public:
  explicit Mpfr(mpfr_prec_t prec = kReferenceBits) { mpfr_init2(x_, prec); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  ~Mpfr() { mpfr_clear(x_); }
  mpfr_ptr get() { return x_; }

 private:
  mpfr_t x_;
};

// x into out at out's precision (exact when it holds x).
inline void toMpfr(mpfr_ptr out, const BigFloat& x) {
  mpz_t z;
  mpz_init(z);
  const std::uint32_t n = bigIntLength(x.mantissa);
  if (n != 0) mpz_import(z, n, -1, sizeof(std::uint32_t), 0, 0, x.mantissa.limbs);
  if (x.mantissa.size < 0) mpz_neg(z, z);
  mpfr_set_z_2exp(out, z, x.exponent, MPFR_RNDN);
  mpz_clear(z);
}

// x exactly, as an MPFR number (out's precision is set to hold it).
inline void toMpfr(Mpfr& out, const BigFloat& x) {
  mpz_t z;
  mpz_init(z);
  const std::uint32_t n = bigIntLength(x.mantissa);
  if (n != 0) mpz_import(z, n, -1, sizeof(std::uint32_t), 0, 0, x.mantissa.limbs);
  if (x.mantissa.size < 0) mpz_neg(z, z);
  mpfr_set_prec(out.get(), 32 * static_cast<mpfr_prec_t>(n == 0 ? 1 : n));
  mpfr_set_z_2exp(out.get(), z, x.exponent, MPFR_RNDN);
  mpz_clear(z);
}

// |got - exact| in ulps of 32P bits at the exact value.
inline double ulpError(const BigFloat& got, mpfr_ptr exact, std::int32_t p) {
  Mpfr g(64), d(32 * static_cast<mpfr_prec_t>(p) + 256);
  toMpfr(g, got);
  mpfr_sub(d.get(), g.get(), exact, MPFR_RNDN);
  const mpfr_exp_t floorLog2 = mpfr_get_exp(exact) - 1;
  mpfr_mul_2si(d.get(), d.get(), -(floorLog2 - 32 * static_cast<long>(p) + 1), MPFR_RNDN);
  return std::fabs(mpfr_get_d(d.get(), MPFR_RNDN));
}

// floor(log2 |got - want| / |want|) + 1, or -100000 when they are equal; the
// difference is formed 64 bits above want's precision.
inline std::int64_t relativeErrorLog2(const BigFloat& got, mpfr_srcptr want) {
  Mpfr g, d(mpfr_get_prec(want) + 64);
  toMpfr(g, got);
  mpfr_sub(d.get(), g.get(), want, MPFR_RNDN);
  if (mpfr_zero_p(d.get())) return -100000;
  mpfr_div(d.get(), d.get(), want, MPFR_RNDN);
  return static_cast<std::int64_t>(mpfr_get_exp(d.get()));
}

// log2 |got - exact| / |exact| as a double, or -1e9 when they are equal; formed at
// exact's precision.
inline double log2RelativeError(const BigFloat& got, mpfr_srcptr exact) {
  Mpfr g, d(mpfr_get_prec(exact));
  toMpfr(g, got);
  mpfr_sub(d.get(), g.get(), exact, MPFR_RNDN);
  if (mpfr_zero_p(d.get())) return -1e9;
  mpfr_div(d.get(), d.get(), exact, MPFR_RNDN);
  mpfr_abs(d.get(), d.get(), MPFR_RNDN);
  long e = 0;  // mpfr's own interface type
  const double m = mpfr_get_d_2exp(&e, d.get(), MPFR_RNDN);
  return std::log2(m) + static_cast<double>(e);
}

// Seeded random operands: mantissas of a given length with their top bit at a given
// place, biased toward long runs of equal bits and whole limbs of zeros or ones.
class RandomOperands {
 public:
  RandomOperands(std::uint64_t seed, std::uint64_t salt) : rng_(seed ^ (salt * 0x9E3779B97F4A7C15ull)) {}

  std::uint64_t below(std::uint64_t n) { return rng_() % n; }

  BigFloat mantissa(std::int32_t limbs, std::int32_t topBitPosition, bool negative = false) {
    BigFloat x;
    x.mantissa.size = limbs;
    bigIntResize(x.mantissa);
    const int style = static_cast<int>(below(4));
    std::uint32_t runBit = static_cast<std::uint32_t>(below(2));
    for (std::int32_t i = 0; i < limbs; ++i) {
      std::uint32_t w = static_cast<std::uint32_t>(rng_());
      if (style == 1) {  // long runs of equal bits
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
    x.mantissa.limbs[limbs - 1] |= 0x80000000u;
    x.exponent = topBitPosition - 32 * limbs;
    if (negative) x.mantissa.size = -x.mantissa.size;
    return x;
  }

 private:
  std::mt19937_64 rng_;
};

}  // namespace tessan_test
