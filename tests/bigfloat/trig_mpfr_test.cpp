// The trigonometric functions against MPFR at 4, 6, 16 and 127 limbs, on seeded
// random operands of P limbs whose mantissas are biased toward long runs of 0 and 1
// bits, and the identities sin^2 + cos^2 = 1 and atan(tan x) = x. TESSAN_SEED picks
// the seed, TESSAN_ITERS multiplies the number of cases; a failure prints the operands
// in hex.
//
// Errors are measured in ulps of the working precision: u = 2^(floor(log2 |v|) -
// 32P + 1) for the exact value v. The bounds follow from the methods:
//  - A series of T terms adds T times, each addition at most 1.5 units of the running
//    sum's last place; the sums here start from a full-length argument.
//  - The sine reduces at P limbs with no guard: x/pi carries the error of pi (its
//    series bound) times x/pi, and x/pi - s, with s an integer of one or two limbs
//    widened by the addition only up to P limbs, may lose the lowest limb of x/pi:
//    up to 2^32 units of the last place of x/pi, an absolute error that is measured
//    against |v|. The cosine does the same at one guard limb and rounds back.
//  - tan = sin / cos adds the relative errors of both and one rounding.
//  - The inverse functions work at two guard limbs and round back: half a unit plus
//    2^-64 of their errors at the raised precision, and, for asin and acos, the
//    rounding of 1 - a^2 at P + 2 limbs (where the subtraction cuts the lowest limb of
//    a^2) magnified by d asin/dw = a / (2 sqrt(w)), w = 1 - a^2, near abs(a) = 1.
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
#include "bigfloat/trig.h"
#include "tests/support/bigfloat_support.h"
#include "tests/support/mpfr_support.h"

namespace {

using tessan_test::hex;

using tessan_test::envNumber;
using tessan_test::Mpfr;
using tessan_test::toMpfr;
using tessan_test::ulpError;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x7a19u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);

std::int64_t floorLog2(mpfr_ptr v) { return static_cast<std::int64_t>(mpfr_get_exp(v)) - 1; }

constexpr double kTwo32 = 4294967296.0;

// Terms of a factorially converging series on an argument up to 2 at P limbs: the
// least k with k! >= 2^(32P + k + 2), plus the two leading terms.
double factorialTerms(std::int32_t p) {
  double k = 1, log2Fact = 0;
  while (log2Fact < 32.0 * p + k + 2) {
    ++k;
    log2Fact += std::log2(k);
  }
  return k + 2;
}

double seriesBound(double terms) { return 1.5 * terms + 2; }
double piBound(std::int32_t p) { return seriesBound(8.0 * p + 2); }

// The sine at P limbs without a guard, in units of P limbs at v, for the argument x.
// sumUlps: the series on r, whose sum may lie one binade below r's.
double sineBound(std::int32_t p, double absX, std::int64_t log2V) {
  const double sum = 2 * seriesBound(factorialTerms(p)) + 2;
  if (absX * absX < 2.9) return sum;  // no reduction (x^2 < 3 with room for rounding)
  const double q = absX / 3.14159 + 1;
  // Absolute error over 2^(1 - 32P): the cut limb of x/pi, the error of pi times the
  // count of half periods, the roundings of x/pi, of the difference and of pi r.
  const double absolute = 3.1416 * kTwo32 * std::exp2(std::floor(std::log2(q))) + 4 * (piBound(p) + 2) * q + 8 * q;
  return sum + absolute / std::exp2(static_cast<double>(log2V));
}

// The cosine at P + 1 limbs, rounded back.
double cosineBound(std::int32_t p, double absX, std::int64_t log2V) {
  const double q = absX / 3.14159 + 1;
  const double absolute = 3.1416 * kTwo32 * std::exp2(std::floor(std::log2(q))) + 4 * (piBound(p + 1) + 2) * q + 8 * q;
  return 0.5 + (2 * seriesBound(factorialTerms(p + 1)) + 2 + absolute / std::exp2(static_cast<double>(log2V))) / kTwo32;
}

// The arctangent's own error at P + 2 limbs in its units: halvings, series, scaling,
// the complement (which at most doubles a relative error), rounded back.
double atanBound(std::int32_t p) {
  return 0.5 + (4 * (10 * 12 + seriesBound(32.0 * (p + 2) / 13 + 4)) + 8) / (kTwo32 * kTwo32);
}

// Random operands: mantissas of P limbs with runs of equal bits, limbs of all zeros or
// all ones, the top bit set.
class Operands : public tessan_test::RandomOperands {
 public:
  explicit Operands(std::uint64_t salt) : RandomOperands(kSeed, salt) {}

  // A P-limb number in (0, 1) just below 1: 1 - 2^-j m rounded to P limbs, j up to 32P.
  BigFloat nearOne(std::int32_t p) {
    const BigFloat d = mantissa(p, -1 - static_cast<std::int32_t>(below(32 * static_cast<std::uint64_t>(p))));
    BigFloat x;
    {
      PrecisionGuard wide(2 * p + 2);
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

class TrigMpfr : public ::testing::TestWithParam<Precision> {};

std::string caseName(const ::testing::TestParamInfo<Precision>& info) { return "P" + std::to_string(info.param.limbs); }

double asDouble(Mpfr& m) { return mpfr_get_d(m.get(), MPFR_RNDN); }

// ---- sine, cosine, tangent ----------------------------------------------------------------

TEST_P(TrigMpfr, SineCosineTangent) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(100 + static_cast<std::uint64_t>(p));
  Mpfr xm(64), s(32 * static_cast<mpfr_prec_t>(p) + 64), c(32 * static_cast<mpfr_prec_t>(p) + 64),
      t(32 * static_cast<mpfr_prec_t>(p) + 64);
  double worst[3] = {0, 0, 0};
  const int cases = 2 * prec.cases * static_cast<int>(kIters);
  for (int i = 0; i < cases; ++i) {
    // |x| from 2^-20 to 2^12, a third of them below the reduction bound sqrt 3.
    std::int32_t top = static_cast<std::int32_t>(ops.below(33)) - 20;
    if (ops.below(3) == 0) top = static_cast<std::int32_t>(ops.below(3)) - 1;
    const BigFloat x = ops.mantissa(p, top, ops.below(2) == 0);
    toMpfr(xm, x);
    const double absX = std::fabs(asDouble(xm));
    mpfr_sin_cos(s.get(), c.get(), xm.get(), MPFR_RNDN);
    mpfr_tan(t.get(), xm.get(), MPFR_RNDN);
    BigFloat r;

    bigFloatSin(r, x);
    const double sb = sineBound(p, absX, floorLog2(s.get()));
    double err = ulpError(r, s.get(), p);
    worst[0] = std::max(worst[0], err / sb);
    EXPECT_LE(err, sb) << "sin at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
    EXPECT_LE(bigIntLength(r.mantissa), static_cast<std::uint32_t>(p));

    bigFloatCos(r, x);
    const double cb = cosineBound(p, absX, floorLog2(c.get()));
    err = ulpError(r, c.get(), p);
    worst[1] = std::max(worst[1], err / cb);
    EXPECT_LE(err, cb) << "cos at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
    EXPECT_LE(bigIntLength(r.mantissa), static_cast<std::uint32_t>(p));

    bigFloatTan(r, x);
    // Relative errors of sin and cos in units of 2^(1 - 32P), doubled for the binade.
    const double tb = 2 * (sb + cb) + 1;
    err = ulpError(r, t.get(), p);
    worst[2] = std::max(worst[2], err / tb);
    EXPECT_LE(err, tb) << "tan at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
  }
  std::printf("  P=%-3d worst error / bound: sin %.3g, cos %.3g, tan %.3g\n", p, worst[0], worst[1], worst[2]);
}

// ---- inverse functions -----------------------------------------------------------------------

TEST_P(TrigMpfr, Arctangent) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(200 + static_cast<std::uint64_t>(p));
  Mpfr xm(64), exact(32 * static_cast<mpfr_prec_t>(p) + 64);
  double worst = 0;
  const double bound = atanBound(p);
  const int cases = prec.cases * static_cast<int>(kIters);
  for (int i = 0; i < cases; ++i) {
    // |x| from 2^-40 to 2^40: no halving below 0.01, halvings, and the complement.
    const std::int32_t top = static_cast<std::int32_t>(ops.below(81)) - 40;
    const BigFloat x = ops.mantissa(p, top, ops.below(2) == 0);
    toMpfr(xm, x);
    mpfr_atan(exact.get(), xm.get(), MPFR_RNDN);
    BigFloat r;
    bigFloatAtan(r, x);
    const double err = ulpError(r, exact.get(), p);
    worst = std::max(worst, err / bound);
    EXPECT_LE(err, bound) << "atan at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
  }
  std::printf("  P=%-3d atan worst error / bound %.3g (bound %.6g)\n", p, worst, bound);
}

TEST_P(TrigMpfr, Atan2) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(300 + static_cast<std::uint64_t>(p));
  Mpfr xm(64), ym(64), exact(32 * static_cast<mpfr_prec_t>(p) + 64);
  double worst = 0;
  const int cases = prec.cases * static_cast<int>(kIters);
  for (int i = 0; i < cases; ++i) {
    const BigFloat y = ops.mantissa(p, static_cast<std::int32_t>(ops.below(21)) - 10, ops.below(2) == 0);
    const BigFloat x = ops.mantissa(p, static_cast<std::int32_t>(ops.below(21)) - 10, ops.below(2) == 0);
    toMpfr(xm, x);
    toMpfr(ym, y);
    mpfr_atan2(exact.get(), ym.get(), xm.get(), MPFR_RNDN);
    BigFloat r;
    bigFloatAtan2(r, y, x);
    // a = atan(abs(y/x)) at P carries the quotient's rounding (a relative unit, which
    // moves a by at most 2 of its units) and its own bound; pi - a at P adds pi's error
    // and a rounding.
    const double a = std::fabs(std::atan(asDouble(ym) / asDouble(xm)));
    const double aUnits = atanBound(p) + 2;  // in units of a
    const double scale = std::exp2(static_cast<double>(floorLog2(exact.get())));
    const double piPart = x.mantissa.size < 0 ? (2 * piBound(p) + 4) / scale + 1 : 0;
    const double bound = aUnits * std::exp2(std::floor(std::log2(a))) / scale + piPart + 0.01;
    const double err = ulpError(r, exact.get(), p);
    worst = std::max(worst, err / bound);
    EXPECT_LE(err, bound) << "atan2 at " << p << " limbs, y = " << hex(y) << ", x = " << hex(x) << ": " << hex(r);
  }
  std::printf("  P=%-3d atan2 worst error / bound %.3g\n", p, worst);
}

TEST_P(TrigMpfr, ArcsineArccosine) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(400 + static_cast<std::uint64_t>(p));
  const mpfr_prec_t wide = 32 * static_cast<mpfr_prec_t>(p) + 64;
  Mpfr xm(64), as(wide), ac(wide), w(wide), cond(64);
  double worst[2] = {0, 0};
  const int cases = prec.cases * static_cast<int>(kIters);
  for (int i = 0; i < cases; ++i) {
    BigFloat x = ops.below(3) == 0 ? ops.nearOne(p) : ops.mantissa(p, -static_cast<std::int32_t>(ops.below(31)));
    if (ops.below(2) == 0) x.mantissa.size = -x.mantissa.size;
    toMpfr(xm, x);
    mpfr_asin(as.get(), xm.get(), MPFR_RNDN);
    mpfr_acos(ac.get(), xm.get(), MPFR_RNDN);
    // The error of w = 1 - a^2 at P + 2 limbs (the rounding of a^2 and the cut of its
    // lowest limb by the subtraction), times a / (2 sqrt w), in units of 2^(1 - 32P).
    mpfr_sqr(w.get(), xm.get(), MPFR_RNDN);
    mpfr_ui_sub(w.get(), 1, w.get(), MPFR_RNDN);
    mpfr_sqrt(w.get(), w.get(), MPFR_RNDN);
    mpfr_abs(cond.get(), xm.get(), MPFR_RNDN);
    mpfr_div(cond.get(), cond.get(), w.get(), MPFR_RNDN);
    // E_w <= 2^(-32P - 31): (2^(-32P - 31) / 2) a / sqrt(w) over 2^(1 - 32P).
    mpfr_mul_2si(cond.get(), cond.get(), -33, MPFR_RNDN);
    const double condUnits = mpfr_get_d(cond.get(), MPFR_RNDN);
    for (int f = 0; f < 2; ++f) {
      mpfr_ptr exact = f == 0 ? as.get() : ac.get();
      BigFloat r;
      if (f == 0)
        bigFloatAsin(r, x);
      else
        bigFloatAcos(r, x);
      const double scale = std::exp2(static_cast<double>(floorLog2(exact)));
      const double bound = atanBound(p) + 0.01 + condUnits / scale;
      const double err = ulpError(r, exact, p);
      worst[f] = std::max(worst[f], err / bound);
      EXPECT_LE(err, bound) << (f == 0 ? "asin" : "acos") << " at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
      EXPECT_LE(bigIntLength(r.mantissa), static_cast<std::uint32_t>(p));
    }
  }
  std::printf("  P=%-3d worst error / bound: asin %.3g, acos %.3g\n", p, worst[0], worst[1]);
}

// ---- identities ----------------------------------------------------------------------------------

TEST_P(TrigMpfr, Identities) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(500 + static_cast<std::uint64_t>(p));
  double worstPythagoras = 0, worstRoundTrip = 0;
  const int cases = prec.cases * static_cast<int>(kIters);
  for (int i = 0; i < cases; ++i) {
    // sin^2 + cos^2 = 1 within the absolute errors of both (each |v| <= 1) and the
    // roundings of the squares and the sum, for |x| up to 2^8.
    const BigFloat x = ops.mantissa(p, static_cast<std::int32_t>(ops.below(29)) - 20, ops.below(2) == 0);
    const double absX = std::fabs(std::ldexp(static_cast<double>(x.mantissa.limbs[p - 1]), x.exponent + 32 * (p - 1)));
    BigFloat s, c, sum;
    bigFloatSin(s, x);
    bigFloatCos(c, x);
    bigFloatMul(s, s, s);
    bigFloatMul(c, c, c);
    bigFloatAdd(sum, s, c);
    Mpfr sm(64), one(64);
    toMpfr(sm, sum);
    mpfr_set_ui(one.get(), 1, MPFR_RNDN);
    const double bound = 2 * (sineBound(p, absX, 0) + cosineBound(p, absX, 0)) + 4;
    const double err = ulpError(sum, one.get(), p);
    worstPythagoras = std::max(worstPythagoras, err / bound);
    EXPECT_LE(err, bound) << "sin^2 + cos^2 at " << p << " limbs, x = " << hex(x);

    // atan(tan y) = y for |y| < 1.5: tan's relative error ε moves atan by ε sin(2y)/2.
    const BigFloat y = ops.mantissa(p, static_cast<std::int32_t>(ops.below(21)) - 20, ops.below(2) == 0);
    BigFloat t, back;
    bigFloatTan(t, y);
    bigFloatAtan(back, t);
    Mpfr ym(64);
    toMpfr(ym, y);
    const double absY = std::fabs(asDouble(ym));
    const double sbY = sineBound(p, absY, 0), cbY = cosineBound(p, absY, 0);
    const double tripBound = 2 * (sbY + cbY) + 2 + atanBound(p);
    const double tripErr = ulpError(back, ym.get(), p);
    worstRoundTrip = std::max(worstRoundTrip, tripErr / tripBound);
    EXPECT_LE(tripErr, tripBound) << "atan(tan y) at " << p << " limbs, y = " << hex(y);
  }
  std::printf("  P=%-3d worst error / bound: sin^2 + cos^2 %.3g, atan(tan y) %.3g\n", p, worstPythagoras,
              worstRoundTrip);
}

INSTANTIATE_TEST_SUITE_P(Precisions, TrigMpfr, ::testing::ValuesIn(kPrecisions), caseName);

}  // namespace
