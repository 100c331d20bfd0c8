// Bessel Y of integer order against MPFR (mpfr_yn) on seeded random orders and
// arguments at several working precisions P. TESSAN_SEED picks the seed, TESSAN_ITERS
// multiplies the number of cases; a failure prints the operands in hex.
//
// Errors are absolute, as log2 |got - exact|, with u = 2^-(32P - 32) the cost of one
// rounding to P limbs. The logarithmic series runs at g = P + 1 limbs and sums
// quantities as large as S = (|ln(x/2)| + H_n + 2) e^x and the largest term
// (n - 1)! (2/x)^n of the finite sum; J_n (from its power series or from P and Q)
// and Euler's constant (whose difference quotient keeps somewhat fewer bits than its
// working precision) enter with errors of a few u, so the bound is 2^16 S u.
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
#include "bigfloat/decimal_in.h"
#include "bigfloat/operators.h"
#include "tests/special/bessel_mpfr_support.h"
#include "special/bessel_j.h"
#include "special/bessel_y.h"
#include "bigfloat/conversions.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(0xb355e2u);
const std::uint64_t kIters = testIterations();

double log2AbsErr(const BigFloat& got, std::int32_t n, const BigFloat& x) {
  return besselmpfr::log2AbsErr(got, n, x, mpfr_yn);
}

// A false flag means that P or Q of J stopped above the rounding level: their
// truncation, near e^(-2x) of the first term, enters J (and so Y, times 2 ln(x/2)) with
// the factor (n + 2)^2 of the recurrence.
double log2Bound(std::int32_t p, std::int32_t n, double x, bool flag) {
  const std::int32_t a = n < 0 ? -n : n;
  double h = 0;
  for (std::int32_t j = 1; j <= a; ++j) h += 1.0 / j;
  double s = std::log2(std::fabs(std::log(x / 2)) + h + 2) + x * std::log2(std::exp(1.0));
  if (a > 0) s = std::max(s, std::lgamma(static_cast<double>(a)) / std::log(2.0) + a * std::log2(2 / x));
  double b = s + 16 - (32.0 * p - 32);
  if (!flag) b = std::max(b, -2 * x * std::log2(std::exp(1.0)) + 2 * std::log2(a + 2.0) + std::log2(std::log(x)) + 10);
  return b;
}

using BesselYMpfr = PrecisionFixture;

TEST_F(BesselYMpfr, IntegerOrders) {
  std::mt19937_64 rng(kSeed);
  std::uniform_int_distribution<std::int32_t> order(-25, 25);
  std::uniform_real_distribution<double> arg(0.0, 60.0);
  const std::int32_t precisions[] = {4, 6, 11};
  const std::uint64_t count = 40 * kIters;
  for (std::int32_t p : precisions) {
    for (std::uint64_t i = 0; i < count; ++i) {
      workingLimbs = p;
      const std::int32_t n = order(rng);
      // a third of the arguments near the switch of J at 40, a sixth below 1
      double xd = arg(rng);
      if (i % 3 == 0) xd = 38.0 + xd / 15.0;
      if (i % 6 == 1) xd = 0.01 + xd / 60.0;
      BigFloat x;
      bigFloatSetDouble(x, xd);
      BigFloat got;
      const bool flag = besselY(got, BigFloat(n), x);
      ASSERT_EQ(workingLimbs, p);
      const double err = log2AbsErr(got, n, x);
      EXPECT_LE(err, log2Bound(p, n, xd, flag))
          << "P=" << p << " n=" << n << " x=" << hex(x) << " (" << xd << ") got " << hex(got);
    }
  }
}

}  // namespace
