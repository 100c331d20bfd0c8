// The constants, the exponential, the logarithm and the real power against MPFR at
// 4, 6, 16, 127 and 400 limbs, on seeded random operands whose mantissas are biased
// toward long runs of 0 and 1 bits. TESSAN_SEED picks the seed, TESSAN_ITERS
// multiplies the number of cases; a failure prints the operands in hex.
//
// Errors are measured in ulps of the working precision: u = 2^(floor(log2 |v|) -
// 32P + 1) for the exact value v. The bounds follow from the methods:
//  - A series of T terms adds T times; each addition cuts the smaller operand at the
//    larger one's grid and rounds half up by the first discarded bit, at most 1.5
//    units of the running sum's last place. A sum that starts from a short number
//    (1 for e, 1/2 for ln 2, 1 for e^f, u = 1 - y for ln) is widened by the addition
//    only to P limbs, so it keeps at least 32(P - 1) + 1 bits: its last place is up
//    to 2^31 u. pi's sum starts from the rounded 47/15 and stays at 32P bits.
//  - ln x = i ln 2 - sum: the two errors add, and are divided by |ln x|.
//  - e^x = e^n e^f: binary powering multiplies the error of the cached e by |n| and
//    adds two roundings per bit of n; the series for e^f adds its own; one product.
//  - x^y at one guard limb: the errors of ln and exp at P + 1 limbs are 2^-32 of
//    theirs in units of P limbs, ln's relative error is multiplied by |y ln x| in the
//    exponential, and the result is rounded back (1/2 u).
// The bounds are worst cases; the maxima seen are printed.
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
#include "bigfloat/integer_parts.h"
#include "tests/support/bigfloat_support.h"
#include "tests/support/mpfr_support.h"
#include "bigfloat/exponent_range.h"

namespace {

using tessan_test::hex;

using tessan_test::envNumber;
using tessan_test::Mpfr;
using tessan_test::toMpfr;
using tessan_test::ulpError;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0xe4b1u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);

constexpr double kShortSum = 2147483648.0;  // 2^31: last place of a sum that started short

// Terms of a factorially converging series at P limbs: the least k with k! >= 2^(32P + 2),
// plus the two leading terms.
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
double piBound(std::int32_t p) { return seriesBound(8.0 * p + 2); }
double ln2Bound(std::int32_t p) { return seriesBound(32.0 * p + 2) * kShortSum; }

// The scaling ln x = i ln 2 - sum takes: i = 0 for 0.75 <= x < 1.5, else floor log2 x,
// plus 1 when 2^-i x > 1.5 (exact comparisons, as the logarithm makes them).
double lnScale(const BigFloat& x) {
  if (bigFloatCompare(x, tessan_test::smallFloat(3, -2)) >= 0 && bigFloatCompare(x, tessan_test::smallFloat(3, -1)) < 0)
    return 0;
  BigFloat y = x;
  const std::int64_t i = bigFloatFloorLog2Wide(x);
  y.exponent = static_cast<std::int32_t>(y.exponent - i);
  return static_cast<double>(i + (bigFloatCompare(y, tessan_test::smallFloat(3, -1)) > 0 ? 1 : 0));
}

// ln x = i ln 2 - sum: the error of ln 2 times |i| and the error of the series on
// |sum| = |ln x - i ln 2|, over |ln x|, plus the product and the final subtraction.
// For i = 0, ln x = -sum (and |ln x| may lie far below the range of doubles).
double lnBound(std::int32_t p, double lnX, double i) {
  const double series = seriesBound(32.0 * p + 3) * kShortSum;
  if (i == 0) return series + 2;
  const double sum = std::fabs(lnX - i * 0.6931471805599453);
  return (std::fabs(i) * 0.6932 * (ln2Bound(p) + 1) + sum * (series + 1)) / std::fabs(lnX) + 2;
}

double expBound(std::int32_t p, double n) {
  return (std::fabs(n) + 1) * (eBound(p) + 1) + 62 + seriesBound(factorialTerms(p)) * kShortSum + 1;
}

// Random operands: mantissas of `limbs` limbs with runs of equal bits, limbs of all
// zeros or all ones, the top bit set.
class Operands : public tessan_test::RandomOperands {
 public:
  explicit Operands(std::uint64_t salt) : RandomOperands(kSeed, salt) {}
};

struct Precision {
  std::int32_t limbs;
  int cases;         // random cases per function, times TESSAN_ITERS
  int operandLimbs;  // 0: P limbs; else operands this short (keeps 400 limbs fast)
};

const Precision kPrecisions[] = {{4, 40, 0}, {6, 40, 0}, {16, 24, 0}, {127, 3, 0}, {400, 2, 2}};

class ExpLogMpfr : public ::testing::TestWithParam<Precision> {};

std::string caseName(const ::testing::TestParamInfo<Precision>& info) { return "P" + std::to_string(info.param.limbs); }

// ---- constants ------------------------------------------------------------------------

TEST_P(ExpLogMpfr, Constants) {
  const std::int32_t p = GetParam().limbs;
  PrecisionGuard guard(p);
  Mpfr exact(32 * static_cast<mpfr_prec_t>(p) + 64);
  BigFloat v;
  struct Constant {
    const char* name;
    void (*series)(BigFloat&);
    void (*cached)(BigFloat&);
    void (*oracle)(mpfr_ptr);
    double bound;
  };
  const Constant constants[] = {
      {"e", bigFloatESeries, bigFloatE,
       [](mpfr_ptr r) {
         mpfr_set_ui(r, 1, MPFR_RNDN);
         mpfr_exp(r, r, MPFR_RNDN);
       },
       eBound(p)},
      {"pi", bigFloatPiSeries, bigFloatPi, [](mpfr_ptr r) { mpfr_const_pi(r, MPFR_RNDN); }, piBound(p)},
      {"ln 2", bigFloatLn2Series, bigFloatLn2, [](mpfr_ptr r) { mpfr_const_log2(r, MPFR_RNDN); }, ln2Bound(p)},
      {"ln 10", bigFloatLn10, bigFloatLn10,
       [](mpfr_ptr r) {
         mpfr_set_ui(r, 10, MPFR_RNDN);
         mpfr_log(r, r, MPFR_RNDN);
       },
       lnBound(p, 2.302585092994046, 3)},
  };
  for (const Constant& c : constants) {
    c.oracle(exact.get());
    c.series(v);
    const double fresh = ulpError(v, exact.get(), p);
    EXPECT_LE(fresh, c.bound) << c.name << " at " << p << " limbs: " << hex(v);
    c.cached(v);
    const double cached = ulpError(v, exact.get(), p);
    EXPECT_LE(cached, c.bound) << c.name << " cached at " << p << " limbs: " << hex(v);
    EXPECT_LE(bigIntLength(v.mantissa), static_cast<std::uint32_t>(p)) << c.name;
    std::printf("  %-5s P=%-3d series %.3g ulps, cached %.3g ulps (bound %.3g)\n", c.name, p, fresh, cached, c.bound);
  }
}

// ---- exponential ------------------------------------------------------------------------

TEST_P(ExpLogMpfr, Exp) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(1000 + static_cast<std::uint64_t>(p));
  Mpfr exact(32 * static_cast<mpfr_prec_t>(p) + 64), xm(64);
  double worst = 0;
  const int cases = prec.cases * static_cast<int>(kIters);
  for (int c = 0; c < cases; ++c) {
    const std::int32_t len = prec.operandLimbs != 0 ? prec.operandLimbs : 1 + static_cast<std::int32_t>(ops.below(p));
    // |x| from 2^-40 to 2^8, now and then an integer or a tiny value.
    std::int32_t top = static_cast<std::int32_t>(ops.below(49)) - 40;
    if (ops.below(10) == 0) top = -static_cast<std::int32_t>(32 * p) - 20;
    BigFloat x = ops.mantissa(len, top, ops.below(2) == 0);
    if (ops.below(8) == 0) bigFloatFloor(x, x);
    BigFloat r;
    ASSERT_TRUE(bigFloatExp(r, x)) << hex(x);
    toMpfr(xm, x);
    mpfr_exp(exact.get(), xm.get(), MPFR_RNDN);
    BigFloat n;
    bigFloatFloor(n, x);
    const double err = ulpError(r, exact.get(), p), bound = expBound(p, bigFloatToInt(n));
    worst = std::max(worst, err / bound);
    EXPECT_LE(err, bound) << "exp at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
  }
  std::printf("  exp   P=%-3d worst error / bound %.3g\n", p, worst);
}

// ---- logarithm --------------------------------------------------------------------------

TEST_P(ExpLogMpfr, Ln) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(2000 + static_cast<std::uint64_t>(p));
  Mpfr exact(32 * static_cast<mpfr_prec_t>(p) + 64), xm(64);
  double worstRatio = 0, worstUlps = 0;
  const int cases = 2 * prec.cases * static_cast<int>(kIters);
  for (int c = 0; c < cases; ++c) {
    const std::int32_t len = prec.operandLimbs != 0 ? prec.operandLimbs : 1 + static_cast<std::int32_t>(ops.below(p));
    BigFloat x;
    switch (ops.below(4)) {
      case 0: {  // near 1, either side: 1 + d or 1 - d with d = 2^-j m, formed exactly
        const BigFloat d = ops.mantissa(len, -1 - static_cast<std::int32_t>(ops.below(16 * p)));
        {
          PrecisionGuard wide(p + len + 2);
          if (ops.below(2) == 0)
            bigFloatAdd(x, tessan_test::smallFloat(1), d);
          else
            bigFloatSub(x, tessan_test::smallFloat(1), d);
        }
        bigFloatRoundToPrecision(x);
        break;
      }
      case 1:  // around the scaling bounds 0.75 and 1.5
        x = ops.mantissa(len, ops.below(2) == 0 ? 0 : 1);
        break;
      default: x = ops.mantissa(len, static_cast<std::int32_t>(ops.below(401)) - 200);
    }
    BigFloat r;
    bigFloatLn(r, x);
    toMpfr(xm, x);
    mpfr_log(exact.get(), xm.get(), MPFR_RNDN);
    const double lx = mpfr_get_d(exact.get(), MPFR_RNDN);
    const double err = ulpError(r, exact.get(), p), bound = lnBound(p, lx, lnScale(x));
    worstRatio = std::max(worstRatio, err / bound);
    worstUlps = std::max(worstUlps, err);
    EXPECT_LE(err, bound) << "ln at " << p << " limbs, x = " << hex(x) << ": " << hex(r);
  }
  std::printf("  ln    P=%-3d worst error %.3g ulps, worst error / bound %.3g\n", p, worstUlps, worstRatio);
}

// ---- real power ---------------------------------------------------------------------------

TEST_P(ExpLogMpfr, Pow) {
  const Precision& prec = GetParam();
  const std::int32_t p = prec.limbs;
  PrecisionGuard guard(p);
  Operands ops(3000 + static_cast<std::uint64_t>(p));
  Mpfr exact(32 * static_cast<mpfr_prec_t>(p) + 64), xm(64), ym(64);
  double worstUlps = 0, worstRatio = 0;
  const int cases = prec.cases * static_cast<int>(kIters);
  for (int c = 0; c < cases; ++c) {
    const std::int32_t len = prec.operandLimbs != 0 ? prec.operandLimbs : 1 + static_cast<std::int32_t>(ops.below(p));
    const BigFloat x = ops.mantissa(len, static_cast<std::int32_t>(ops.below(41)) - 20);
    BigFloat y = ops.mantissa(len, static_cast<std::int32_t>(ops.below(8)) - 3, ops.below(2) == 0);
    if (bigFloatIsInteger(y)) y.mantissa.limbs[0] |= 1u;  // keep it non-integral (exponent < 0)
    BigFloat r;
    ASSERT_TRUE(bigFloatPow(r, x, y)) << hex(x) << " ^ " << hex(y);
    EXPECT_LE(bigIntLength(r.mantissa), static_cast<std::uint32_t>(p)) << "rounded back to P: " << hex(r);
    toMpfr(xm, x);
    toMpfr(ym, y);
    mpfr_pow(exact.get(), xm.get(), ym.get(), MPFR_RNDN);
    const double lnX = std::log(mpfr_get_d(xm.get(), MPFR_RNDN));
    const double r0 = std::fabs(mpfr_get_d(ym.get(), MPFR_RNDN) * lnX);
    const double lnPart = lnBound(p + 1, lnX, lnScale(x)) / 4294967296.0;  // relative, in u of P limbs
    const double expPart = expBound(p + 1, std::floor(r0) + 1) / 4294967296.0;
    const double bound = 2 * (r0 + 1) * (lnPart + 1) + expPart + 1;
    const double err = ulpError(r, exact.get(), p);
    worstUlps = std::max(worstUlps, err);
    worstRatio = std::max(worstRatio, err / bound);
    EXPECT_LE(err, bound) << "pow at " << p << " limbs, " << hex(x) << " ^ " << hex(y) << ": " << hex(r);
  }
  std::printf("  pow   P=%-3d worst error %.3g ulps, worst error / bound %.3g\n", p, worstUlps, worstRatio);
}

INSTANTIATE_TEST_SUITE_P(Precisions, ExpLogMpfr, ::testing::ValuesIn(kPrecisions), caseName);

}  // namespace
