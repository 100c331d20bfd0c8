// Bessel J of integer order against MPFR (mpfr_jn) on seeded random orders and
// arguments at several working precisions P. TESSAN_SEED picks the seed, TESSAN_ITERS
// multiplies the number of cases; a failure prints the operands in hex.
//
// Errors are absolute, as log2 |got - exact|, with u = 2^-(32P - 32) the cost of one
// rounding to P limbs:
//  - |x| < 40, and orders above |x| >= 40: the power series at one guard limb (four
//    above |x|) sums terms as large as I_n(x) < e^x, so its error stays below
//    64 e^x 2^-32 u, plus u for the final rounding.
//  - otherwise P and Q at orders 0 and 1 and the upward recurrence of n - 1 steps: the
//    reduction of chi carries the rounding of x pi, some 64 x u per value, which the
//    recurrence may carry to the result with a factor up to (n + 2)^2; when a sum
//    stops with false its truncation, near e^(-2x) of the first term, adds the same
//    factor.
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
#include "bigfloat/conversions.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(0xb355e1u);
const std::uint64_t kIters = testIterations();

double log2AbsErr(const BigFloat& got, std::int32_t n, const BigFloat& x) {
  return besselmpfr::log2AbsErr(got, n, x, mpfr_jn);
}

double log2Bound(std::int32_t p, std::int32_t n, double x, bool flag) {
  const double u = -(32.0 * p - 32);
  const std::int32_t a = n < 0 ? -n : n;
  if (x < 40 || a > x) return u - 32 + 6 + x * std::log2(std::exp(1.0)) + 1;
  const double factor = 2 * std::log2(a + 2.0);
  double b = u + std::log2(64 * x) + factor;
  if (!flag) b = std::max(b, -2 * x * std::log2(std::exp(1.0)) + factor + 8);
  return b;
}

using BesselJMpfr = PrecisionFixture;

TEST_F(BesselJMpfr, IntegerOrders) {
  std::mt19937_64 rng(kSeed);
  std::uniform_int_distribution<std::int32_t> order(-30, 30);
  std::uniform_real_distribution<double> arg(0.0, 130.0);
  const std::int32_t precisions[] = {4, 6, 11};
  const std::uint64_t count = 60 * kIters;
  for (std::int32_t p : precisions) {
    for (std::uint64_t i = 0; i < count; ++i) {
      workingLimbs = p;
      const std::int32_t n = order(rng);
      // a third of the arguments near the switch at 40
      const double xd = (i % 3 == 0) ? 38.0 + 4.0 * arg(rng) / 130.0 : arg(rng);
      BigFloat x;
      bigFloatSetDouble(x, xd);
      BigFloat got;
      const bool flag = besselJ(got, BigFloat(n), x);
      ASSERT_EQ(workingLimbs, p);
      const double err = log2AbsErr(got, n, x);
      EXPECT_LE(err, log2Bound(p, n, xd, flag))
          << "P=" << p << " n=" << n << " x=" << hex(x) << " (" << xd << ") got " << hex(got) << " flag " << flag;
    }
  }
}

}  // namespace
