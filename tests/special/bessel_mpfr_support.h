// Shared by the Bessel MPFR tests: the environment's numbers, an MPFR number of the
// reference precision, exact conversion of a BigFloat, hex text, and the absolute error
// of a result against an MPFR Bessel function of integer order.
#pragma once

#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bigfloat/bigfloat.h"

namespace besselmpfr {

inline std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
  const char* s = std::getenv(name);
  if (s == nullptr || *s == '\0') return fallback;
  return std::strtoull(s, nullptr, 0);
}

inline constexpr mpfr_prec_t kRefBits = 1200;

class Mpfr {
 public:
  Mpfr() { mpfr_init2(x_, kRefBits); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  ~Mpfr() { mpfr_clear(x_); }
  mpfr_ptr get() { return x_; }

 private:
  mpfr_t x_;
};

inline void toMpfr(mpfr_ptr out, const BigFloat& x) {
  mpz_t z;
  mpz_init(z);
  const std::uint32_t n = bigIntLength(x.mantissa);
  if (n != 0) mpz_import(z, n, -1, sizeof(std::uint32_t), 0, 0, x.mantissa.limbs);
  if (x.mantissa.size < 0) mpz_neg(z, z);
  mpfr_set_z_2exp(out, z, x.exponent, MPFR_RNDN);
  mpz_clear(z);
}

inline std::string hex(const BigFloat& x) {
  std::string s = x.mantissa.size < 0 ? "-[" : "[";
  char buf[16];
  for (std::uint32_t i = bigIntLength(x.mantissa); i > 0; --i) {
    std::snprintf(buf, sizeof buf, "%08X ", x.mantissa.limbs[i - 1]);
    s += buf;
  }
  return s + "] e" + std::to_string(x.exponent);
}

// log2 |got - f_n(x)|, f_n(x) from the MPFR function `exactFn` (mpfr_jn, mpfr_yn).
inline double log2AbsErr(const BigFloat& got, std::int32_t n, const BigFloat& x,
                         int (*exactFn)(mpfr_ptr, long, mpfr_srcptr, mpfr_rnd_t)) {
  Mpfr g, mx, exact;
  toMpfr(g.get(), got);
  toMpfr(mx.get(), x);
  exactFn(exact.get(), n, mx.get(), MPFR_RNDN);
  mpfr_sub(g.get(), g.get(), exact.get(), MPFR_RNDN);
  if (mpfr_zero_p(g.get())) return -1e9;
  mpfr_abs(g.get(), g.get(), MPFR_RNDN);
  long e = 0;  // mpfr's own interface type
  const double m = mpfr_get_d_2exp(&e, g.get(), MPFR_RNDN);
  return std::log2(m) + static_cast<double>(e);
}

}  // namespace besselmpfr
