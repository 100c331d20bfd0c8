// Shared by the *_mpfr_test programs: the environment's numbers (TESSAN_SEED,
// TESSAN_ITERS), an MPFR number with its lifetime, the exact conversion of a BigFloat
// to MPFR, and the error of a result in ulps of the working precision.
#pragma once

#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "bigfloat/bigfloat.h"

namespace mpfrtest {

inline std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
  const char* s = std::getenv(name);
  if (s == nullptr || *s == '\0') return fallback;
  return std::strtoull(s, nullptr, 0);
}


class Mpfr {
 public:
  explicit Mpfr(mpfr_prec_t prec) { mpfr_init2(x_, prec); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  ~Mpfr() { mpfr_clear(x_); }
  mpfr_ptr get() { return x_; }

 private:
  mpfr_t x_;
};

// x exactly, as an MPFR number.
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

}  // namespace mpfrtest
