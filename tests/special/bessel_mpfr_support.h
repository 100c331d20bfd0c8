// Shared by the Bessel MPFR tests: the absolute error of a result against an MPFR
// Bessel function of integer order.
#pragma once

#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "tests/support/mpfr_support.h"

namespace besselmpfr {

// log2 |got - f_n(x)|, f_n(x) from the MPFR function `exactFn` (mpfr_jn, mpfr_yn) at
// the reference precision.
inline double log2AbsErr(const BigFloat& got, std::int32_t n, const BigFloat& x,
                         int (*exactFn)(mpfr_ptr, long, mpfr_srcptr, mpfr_rnd_t)) {
  tessan_test::Mpfr g, mx, exact;
  tessan_test::toMpfr(g.get(), got);
  tessan_test::toMpfr(mx.get(), x);
  exactFn(exact.get(), n, mx.get(), MPFR_RNDN);
  mpfr_sub(g.get(), g.get(), exact.get(), MPFR_RNDN);
  if (mpfr_zero_p(g.get())) return -1e9;
  mpfr_abs(g.get(), g.get(), MPFR_RNDN);
  long e = 0;  // mpfr's own interface type
  const double m = mpfr_get_d_2exp(&e, g.get(), MPFR_RNDN);
  return std::log2(m) + static_cast<double>(e);
}

}  // namespace besselmpfr
