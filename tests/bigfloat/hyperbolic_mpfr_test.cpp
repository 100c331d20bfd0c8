// The hyperbolic functions against MPFR at 4, 6, 16 and 127 limbs, on seeded random
// operands of P limbs whose mantissas are biased toward long runs of 0 and 1 bits, and
// the identities cosh^2 - sinh^2 = 1 and atanh(tanh x) = x. TESSAN_SEED picks the seed,
// TESSAN_ITERS multiplies the number of cases; a failure prints the operands in hex.
//
// Errors are measured in ulps of the working precision: u = 2^(floor(log2 |v|) -
// 32P + 1) for the exact value v, U = 2^(1 - 32P) its relative size. The bounds follow
// from the methods:
//  - A series of T terms adds T times, each addition at most 1.5 units of the running
//    sum's last place. A sum that starts from 1 is widened by the addition only to
//    the working precision, so it keeps at least 32(P - 1) + 1 bits: its last place is
//    up to 2^31 U.
//  - e^x (at P limbs) carries the bound of its own test: binary powering multiplies
//    the error of the cached e by |floor x|, and the series for e^f starts from 1.
//  - sinh = (q - 1/q)/2 magnifies the relative error of q by coth|x| (the cancellation
//    near 0.1); cosh adds; tanh adds the relative errors of both.
//  - asinh, acosh and atanh keep their one or two guard limbs: the errors of the
//    logarithm and of its argument at P + 1 or P + 2 limbs, 2^-32 or 2^-64 of theirs in
//    units of P limbs; for acosh also the rounding of x^2 in w = x^2 - 1 magnified by
//    d acosh/dw = 1 / (2 sqrt(w) (x + sqrt w)) near x = 1.
// The bounds are worst cases; the worst ratios seen are printed.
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
#include "bigfloat/exp_log.h"
#include "bigfloat/hyperbolic.h"
#include "tests/support/bigfloat_support.h"
#include "tests/support/mpfr_support.h"

namespace {

using tessan_test::hex;

using tessan_test::envNumber;
using tessan_test::Mpfr;
using tessan_test::toMpfr;
using tessan_test::ulpError;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x4b7du);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);

std::int64_t floorLog2(mpfr_ptr v) { return static_cast<std::int64_t>(mpfr_get_exp(v)) - 1; }

constexpr double kTwo32 = 4294967296.0;
constexpr double kShortSum = 2147483648.0;  // 2^31: last place of a sum that started short, in U

// Terms of a factorially converging series at P limbs: the least k with
// k! >= 2^(32P + 2), plus the two leading terms.
double factorialTerms(std::int32_t p) {
  double k = 1, log2Fact = 0;
  while (log2Fact < 32.0 * p + 2) {
    ++k;
    log2Fact += std::log2(k);
  }
  return k + 2;
}

double seriesBound(double terms) { return 1.5 * terms + 2; }
double eBound(std::int32_t p) { return seriesBound(factorialTerms(p)) * kShortSum; }
double ln2Bound(std::int32_t p) { return seriesBound(32.0 * p + 2) * kShortSum; }

// e^x in ulps of P limbs, n = floor(x) (the bound of the exponential's own test).
double expBound(std::int32_t p, double n) {
  return (std::fabs(n) + 1) * (eBound(p) + 1) + 62 + seriesBound(factorialTerms(p)) * kShortSum + 1;
}

// ln y in ulps of P limbs, y > 0, with |ln y| = lnY: y = 2^i z, |i| <= log2 y + 1,
// |ln z| <= 0.7, the error of ln 2 times |i| and that of the series (which may start
// short) over |ln y|.
double lnBound(std::int32_t p, double lnY) {
  const double series = seriesBound(32.0 * p + 3) * kShortSum;
  const double i = lnY / 0.6931 + 1;
  return (i * 0.6932 * (ln2Bound(p) + 1) + 0.7 * (series + 1)) / lnY + 2;
}

// Random operands: mantissas of P limbs with runs of equal bits, limbs of all zeros or
// all ones, the top bit set.
class Operands : public tessan_test::RandomOperands {
 public:
  explicit Operands(std::uint64_t salt) : RandomOperands(kSeed, salt) {}

  // 1 + 2^-j m or 1 - 2^-j m rounded to P limbs, j up to 32P.
  BigFloat nearOne(std::int32_t p, bool above) {
    const BigFloat d = mantissa(p, -1 - static_cast<std::int32_t>(below(32 * static_cast<std::uint64_t>(p))));
    BigFloat x;
    {
      PrecisionGuard wide(2 * p + 2);
      if (above)
        bigFloatAdd(x, tessan_test::smallFloat(1), d);
      else
        bigFloatSub(x, tessan_test::smallFloat(1), d);
    }
    bigFloatRoundToPrecision(x);
    return x;
  }
};

struct Precision {
  std::int32_t limbs;
  int cases;  // random cases per function, times TESSAN_ITERS
};

const Precision kPrecisions[] = {{4, 40}, {6, 40}, {16, 20}, {127, 3}};

class HyperbolicMpfr : public ::testing::TestWithParam<Precision> {};

std::string caseName(const ::testing::TestParamInfo<Precision>& info) { return "P" + std::to_string(info.param.limbs); }

double asDouble(Mpfr& m) { return mpfr_get_d(m.get(), MPFR_RNDN); }

// sinh in ulps: the series for |x| <= 0.1 (a sum from 1, each term gaining more than
// 9 bits), else the closed form with its cancellation.
double sinhBound(std::int32_t p, double x) {
  const double a = std::fabs(x);
  if (a <= 0.1000001) return 2 * seriesBound(32.0 * p / 9 + 3) * kShortSum + 1;
  return 2 * (2 / std::tanh(a) * (expBound(p, std::floor(x)) + 2) + 1);
}

double coshBound(std::int32_t p, double x) { return 2 * (2 * expBound(p, std::floor(x)) + 5); }

// ---- sinh, cosh, tanh ------------------------------------------------------------------------

TEST_P(HyperbolicMpfr, SinhCoshTanh) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(100 + static_cast<std::uint64_t>(p));
  const mpfr_prec_t wide = 32 * static_cast<mpfr_prec_t>(p) + 64;
  Mpfr xm(64), s(wide), c(wide), t(wide);
  double worst[3] = {0, 0, 0};
  const int cases = 2 * prec.cases * static_cast<int>(kIters);
  for (int i = 0; i < cases; ++i) {
    // |x| from 2^-20 to 2^9, a third of them around the series switch 0.1.
    std::int32_t top = static_cast<std::int32_t>(ops.below(30)) - 20;
    if (ops.below(3) == 0) top = -3;
    const BigFloat x = ops.mantissa(p, top, ops.below(2) == 0);
    toMpfr(xm, x);
    const double xd = asDouble(xm);
    mpfr_sinh_cosh(s.get(), c.get(), xm.get(), MPFR_RNDN);
    mpfr_tanh(t.get(), xm.get(), MPFR_RNDN);
    BigFloat r;
    const double sb = sinhBound(p, xd), cb = coshBound(p, xd), tb = sb + cb + 1;

    ASSERT_TRUE(bigFloatSinh(r, x));
    double err = ulpError(r, s.get(), p);
    worst[0] = std::max(worst[0], err / sb);
    EXPECT_LE(err, sb) << "sinh at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
    EXPECT_LE(bigIntLength(r.mantissa), static_cast<std::uint32_t>(p));

    ASSERT_TRUE(bigFloatCosh(r, x));
    err = ulpError(r, c.get(), p);
    worst[1] = std::max(worst[1], err / cb);
    EXPECT_LE(err, cb) << "cosh at " << p << " limbs, x = " << hex(x) << ": " << hex(r);

    bigFloatTanh(r, x);
    err = ulpError(r, t.get(), p);
    worst[2] = std::max(worst[2], err / tb);
    EXPECT_LE(err, tb) << "tanh at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
  }
  std::printf("  P=%-3d worst error / bound: sinh %.3g, cosh %.3g, tanh %.3g\n", p, worst[0], worst[1], worst[2]);
}

// ---- inverse functions ------------------------------------------------------------------------

TEST_P(HyperbolicMpfr, Inverses) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(200 + static_cast<std::uint64_t>(p));
  const mpfr_prec_t wide = 32 * static_cast<mpfr_prec_t>(p) + 64;
  Mpfr xm(64), exact(wide), w(wide);
  double worst[3] = {0, 0, 0};
  const int cases = prec.cases * static_cast<int>(kIters);
  for (int i = 0; i < cases; ++i) {
    BigFloat r;
    // asinh: |x| from 2^-20 to 2^40, the series up to 0.1.
    {
      const BigFloat x = ops.mantissa(p, static_cast<std::int32_t>(ops.below(61)) - 20, ops.below(2) == 0);
      toMpfr(xm, x);
      mpfr_asinh(exact.get(), xm.get(), MPFR_RNDN);
      const double v = std::fabs(asDouble(exact));
      double bound;
      if (std::fabs(asDouble(xm)) <= 0.1000001)
        bound = seriesBound(32.0 * (p + 1) / 6 + 3) * 2 * kShortSum / kTwo32 + 0.01;
      else
        bound = 2 * (lnBound(p + 1, v) + (65536.0 + 8) / v) / kTwo32 + 0.01;
      bigFloatAsinh(r, x);
      const double err = ulpError(r, exact.get(), p);
      worst[0] = std::max(worst[0], err / bound);
      EXPECT_LE(err, bound) << "asinh at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
    }
    // acosh: 1 + 2^-j m (near 1) or x from 1 to 2^40.
    {
      const BigFloat x =
          ops.below(3) == 0 ? ops.nearOne(p, true) : ops.mantissa(p, static_cast<std::int32_t>(ops.below(40)) + 1);
      toMpfr(xm, x);
      mpfr_acosh(exact.get(), xm.get(), MPFR_RNDN);
      const double v = asDouble(exact);
      // The rounding of x^2 at P + 1 limbs, half a unit 2^(fl2(x^2) - 32P - 32), over
      // 2 sqrt(w) (x + sqrt w), in ulps of v at P limbs.
      mpfr_sqr(w.get(), xm.get(), MPFR_RNDN);
      const std::int64_t log2Square = floorLog2(w.get());
      mpfr_sub_ui(w.get(), w.get(), 1, MPFR_RNDN);
      mpfr_sqrt(w.get(), w.get(), MPFR_RNDN);
      const double sqrtW = asDouble(w);
      const double cond = std::exp2(static_cast<double>(log2Square - floorLog2(exact.get()) - 33)) /
                          (2 * sqrtW * (asDouble(xm) + sqrtW));
      const double bound = 2 * (lnBound(p + 1, v) + (65536.0 + 8) / v) / kTwo32 + cond + 0.01;
      bigFloatAcosh(r, x);
      const double err = ulpError(r, exact.get(), p);
      worst[1] = std::max(worst[1], err / bound);
      EXPECT_LE(err, bound) << "acosh at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
    }
    // atanh: |x| from 2^-20 up to 1 - 2^-32P.
    {
      BigFloat x =
          ops.below(3) == 0 ? ops.nearOne(p, false) : ops.mantissa(p, -static_cast<std::int32_t>(ops.below(21)));
      if (ops.below(2) == 0) x.mantissa.size = -x.mantissa.size;
      toMpfr(xm, x);
      mpfr_atanh(exact.get(), xm.get(), MPFR_RNDN);
      const double v = std::fabs(asDouble(exact));
      const double bound = 2 * (lnBound(p + 2, 2 * v) + 4 / v) / (kTwo32 * kTwo32) + 0.01;
      bigFloatAtanh(r, x);
      const double err = ulpError(r, exact.get(), p);
      worst[2] = std::max(worst[2], err / bound);
      EXPECT_LE(err, bound) << "atanh at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
    }
  }
  std::printf("  P=%-3d worst error / bound: asinh %.3g, acosh %.3g, atanh %.3g\n", p, worst[0], worst[1], worst[2]);
}

// ---- identities ----------------------------------------------------------------------------------

TEST_P(HyperbolicMpfr, Identities) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(300 + static_cast<std::uint64_t>(p));
  double worstSquares = 0, worstRoundTrip = 0;
  const int cases = prec.cases * static_cast<int>(kIters);
  for (int i = 0; i < cases; ++i) {
    // cosh^2 - sinh^2 = 1 for |x| < 2: the relative errors of both, times cosh^2 <= 14.2
    // and sinh^2 <= 13.2, and the roundings.
    const BigFloat x = ops.mantissa(p, static_cast<std::int32_t>(ops.below(21)) - 20, ops.below(2) == 0);
    Mpfr xm(64), one(64);
    toMpfr(xm, x);
    const double xd = asDouble(xm);
    BigFloat s, c, d;
    ASSERT_TRUE(bigFloatSinh(s, x));
    ASSERT_TRUE(bigFloatCosh(c, x));
    bigFloatMul(s, s, s);
    bigFloatMul(c, c, c);
    bigFloatSub(d, c, s);
    toMpfr(xm, d);
    mpfr_set_ui(one.get(), 1, MPFR_RNDN);
    const double ch = std::cosh(xd), sh = std::sinh(xd);
    const double bound = ch * ch * (coshBound(p, xd) + 1) + sh * sh * (sinhBound(p, xd) + 1) + 4;
    const double err = ulpError(d, one.get(), p);
    worstSquares = std::max(worstSquares, err / bound);
    EXPECT_LE(err, bound) << "cosh^2 - sinh^2 at " << p << " limbs, x = " << hex(x);

    // atanh(tanh y) = y for |y| < 1: tanh's relative error ε moves atanh by
    // ε tanh(y) / (1 - tanh(y)^2) = ε sinh(2y)/2.
    const BigFloat y = ops.mantissa(p, static_cast<std::int32_t>(ops.below(21)) - 20, ops.below(2) == 0);
    Mpfr ym(64);
    toMpfr(ym, y);
    const double yd = asDouble(ym);
    BigFloat t, back;
    bigFloatTanh(t, y);
    bigFloatAtanh(back, t);
    const double tripBound =
        (sinhBound(p, yd) + coshBound(p, yd) + 2) * std::sinh(2 * std::fabs(yd)) / (2 * std::fabs(yd)) + 1;
    const double tripErr = ulpError(back, ym.get(), p);
    worstRoundTrip = std::max(worstRoundTrip, tripErr / tripBound);
    EXPECT_LE(tripErr, tripBound) << "atanh(tanh y) at " << p << " limbs, y = " << hex(y);
  }
  std::printf("  P=%-3d worst error / bound: cosh^2 - sinh^2 %.3g, atanh(tanh y) %.3g\n", p, worstSquares,
              worstRoundTrip);
}

INSTANTIATE_TEST_SUITE_P(Precisions, HyperbolicMpfr, ::testing::ValuesIn(kPrecisions), caseName);

}  // namespace
