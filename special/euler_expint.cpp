#include "special/euler_expint.h"

#include <cmath>
#include <cstdint>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "special/gamma.h"
#include "special/incomplete_gamma.h"
#include "bigfloat/conversions.h"

namespace {

// The five-point central difference at the size of m limbs: P = m + floor(m/4) limbs,
// h = 10^-k with k = trunc(32m/5) 2.09 / 5, so that h is about 2^-(32P/4) roughly and
// the fourth power of h meets the rounding error over h. The rounding errors of the
// four Gamma values, divided by h, leave about 24m correct bits of the 32m.
void eulerGammaDifference(BigFloat& result, std::int32_t m) {
  PrecisionGuard guard(m + m / 4);
  // 32m in 64 bits: no overflow at any precision.
  const double k = static_cast<double>((32 * static_cast<std::int64_t>(m)) / 5) * 2.09 / 5.0;
  BigFloat kf;
  bigFloatSetDouble(kf, k);
  const BigFloat h = bigFloatPowValue(BigFloat(10), -kf);
  const BigFloat one(1);
  const BigFloat twoH = BigFloat(2) * h;
  const BigFloat c = gammaFunctionValue(one + h) - gammaFunctionValue(one - h);
  const BigFloat r = (-gammaFunctionValue(one + twoH) / BigFloat(8)) + (gammaFunctionValue(one - twoH) / BigFloat(8));
  const BigFloat s = c + r;
  result = (BigFloat(-2) * s) / (BigFloat(3) * h);
}

// Up to 7 limbs the difference at m itself keeps the 32(m - 2) bits that the working
// precision carries over the digits asked for (24m >= 32m - 64). Above, it runs at
// m + floor(m/3) + 1 limbs, whose 24 bits a limb cover 32m + 24 bits.
constexpr std::int32_t kDifferenceAtOwnSizeUpTo = 7;

}  // namespace

void eulerGammaCompute(BigFloat& result) {
  const std::int32_t m = workingLimbs;
  if (m <= kDifferenceAtOwnSizeUpTo) {
    eulerGammaDifference(result, m);
  } else {
    eulerGammaDifference(result, m + m / 3 + 1);
  }
}

void eulerGammaCached(BigFloat& result) {
  static BigFloat cached;
  static std::int32_t stamp = 0;
  const std::int32_t m = workingLimbs;
  // stamp starts at 0, which makes the first call compute.
  if (m > stamp) {
    stamp = m;
    eulerGammaCompute(result);
    bigFloatAssign(cached, result);
    return;
  }
  bigFloatAssign(result, cached);
  bigFloatRoundToPrecision(result);
}

BigFloat eulerGamma() {
  BigFloat result;
  eulerGammaCached(result);
  return result;
}

namespace {

// log2 |x| from the stored exponent and the two leading limbs; -infinity for 0.
double log2Abs(const BigFloat& x) {
  const std::uint32_t n = bigIntLength(x.mantissa);
  if (n == 0) return -HUGE_VAL;
  double top = static_cast<double>(x.mantissa.limbs[n - 1]);
  if (n >= 2) top += std::ldexp(static_cast<double>(x.mantissa.limbs[n - 2]), -32);
  return std::log2(top) + static_cast<double>(x.exponent) + 32.0 * (static_cast<double>(n) - 1.0);
}

// x as a double (0 and infinities at the ends of the range); for estimates only.
double estimate(const BigFloat& x) {
  const double l = log2Abs(x);
  if (l > 1000.0) return x.mantissa.size < 0 ? -HUGE_VAL : HUGE_VAL;
  if (l < -1000.0) return 0.0;
  const double v = std::exp2(l);
  return x.mantissa.size < 0 ? -v : v;
}

// The bits a value at precision P + g may lose and still be right to the digits shown:
// 32(P - 1 + g) less the bits of outputDigits + 2 decimal digits, at least 8 + 32g.
double allowedLoss(std::int32_t p, std::int32_t g) {
  const double shownBits = 3.3219280948873623 * (outputDigits + 2);
  return std::fmax(32.0 * (p - 1) - shownBits, 8.0) + 32.0 * g;
}

// The bits a value at g guard limbs may lose and still carry the full working
// precision, up to the rounding to it.
double fullPrecisionLoss(std::int32_t g) { return 32.0 * g - 24.0; }

// Terms of the power series before it gives up (x < 1 needs a few hundred).
constexpr std::int32_t kExpIntSeriesCap = 100000;

// E_n(x) for 0 < x < 1 and n >= 0 at the precision in force, by the power series
//   E_n(x) = G - sum over k >= 0 (k != n - 1) of (-x)^k / (k! (k + 1 - n)),
// G = Gamma(1 - n) x^(n - 1) for n not a positive integer, and for n = N a positive
// integer G = (-x)^(N - 1) / (N - 1)! (psi(N) - ln x), psi(N) = -gamma + H_(N - 1).
// G is left out where it lies below the last place of the sum (large n). lostBits
// receives the bits that cancellation (G against the sum, and within the sum) and
// rounding may have cost. False when the sum did not settle within its cap.
bool expIntSeries(BigFloat& out, const BigFloat& n, const BigFloat& x, double& lostBits) {
  static BigFloat t, c, den, kk, sum, previous, absolute, g, u, fl, frac, delta;
  const std::int32_t q = workingLimbs;
  const double nd = estimate(n);
  const double lx = log2Abs(x);  // log2 x < 0

  // n = floor + frac; delta = distance of n to the nearest integer.
  bigFloatFloor(fl, n);
  bigFloatSub(frac, n, fl);
  const bool integer = bigFloatIsZero(frac);
  std::int32_t bigN = 0;
  const bool smallInteger = integer && bigFloatToIntExact(bigN, n) && bigN >= 1;
  bigFloatSetSmallInteger(u, 1);
  bigFloatSub(delta, u, frac);
  if (bigFloatCompare(delta, frac) > 0) bigFloatAssign(delta, frac);
  // The smallest |k + 1 - n| over the terms summed: it bounds the tail.
  double minDenominatorBits = 0.0;
  if (nd < 1.0) {
    bigFloatSub(u, u, n);
    minDenominatorBits = std::fmin(log2Abs(u), 0.0);
  } else if (!integer) {
    minDenominatorBits = std::fmin(log2Abs(delta), 0.0);
  }

  bigFloatSetSmallInteger(t, 1);
  bigFloatSetZero(sum);
  bigFloatSetZero(absolute);
  bigFloatAssign(previous, sum);
  bool settled = false;
  std::int32_t terms = 0;
  for (std::int32_t k = 0; k < kExpIntSeriesCap; ++k) {
    if (!(smallInteger && k == bigN - 1)) {
      bigFloatSetSmallInteger(kk, k + 1);
      bigFloatSub(den, kk, n);
      if (!bigFloatDiv(c, t, den)) bigFloatSetZero(c);
      bigFloatAdd(sum, sum, c);
      {
        PrecisionGuard narrow(2);
        bigFloatAdd(absolute, absolute, bigFloatAbs(c));
      }
      ++terms;
      if (k >= 1 && bigFloatCompare(sum, previous) == 0) {
        // Later terms shrink by x / (k + 1) < 1/2 in t, and their denominators are at
        // least 2^minDenominatorBits: the tail is below 2 |t| x / 2^minDenominatorBits.
        if (log2Abs(t) + lx + 2.0 - minDenominatorBits <= log2Abs(sum) - 32.0 * q) {
          settled = true;
          break;
        }
      }
      bigFloatAssign(previous, sum);
    }
    bigFloatMul(t, t, x);
    t.mantissa.size = -t.mantissa.size;
    bigFloatSetSmallInteger(kk, k + 1);
    bigFloatDiv(t, t, kk);
  }
  if (!settled) {
    bigFloatAssign(out, sum);
    out.mantissa.size = -out.mantissa.size;
    lostBits = HUGE_VAL;
    return false;
  }

  // G and the bits its own evaluation may cost.
  double gBits = -HUGE_VAL, gLoss = 0.0;
  if (bigFloatIsZero(n)) {
    gBits = -lx;
  } else if (smallInteger) {
    const double nm1 = static_cast<double>(bigN) - 1.0;
    gBits = nm1 * lx - std::lgamma(nm1 + 1.0) / std::log(2.0) +
            std::log2(std::log(nm1 + 2.0) + std::fabs(lx) * 0.6931471805599453 + 1.0);
    gLoss = std::log2(nm1 + 2.0) + 4.0;
  } else if (!integer) {
    const double db = log2Abs(delta);
    // |Gamma(1 - n)| = pi / (|sin(pi n)| Gamma(n)), |sin(pi n)| >= 2 delta.
    gBits = std::log2(3.1415926535897932) - (db + 1.0) - std::lgamma(nd) / std::log(2.0) + (nd - 1.0) * lx + 1.0;
    gLoss = std::log2(std::fabs(nd - 1.0) * std::fabs(lx) + 1.0) + 6.0;
  }
  const bool useG = gBits > log2Abs(absolute) - 32.0 * q - 16.0;
  bigFloatSetZero(g);
  if (useG) {
    if (bigFloatIsZero(n)) {
      bigFloatSetSmallInteger(u, 1);
      bigFloatDiv(g, u, x);
    } else if (smallInteger) {
      // (-x)^(N - 1) / (N - 1)!
      bigFloatSetSmallInteger(g, 1);
      for (std::int32_t m = 1; m < bigN; ++m) {
        bigFloatMul(g, g, x);
        g.mantissa.size = -g.mantissa.size;
        bigFloatSetSmallInteger(kk, m);
        bigFloatDiv(g, g, kk);
      }
      // psi(N) - ln x = H_(N - 1) - gamma - ln x
      bigFloatSetZero(u);
      for (std::int32_t m = 1; m < bigN; ++m) {
        bigFloatSetSmallInteger(kk, m);
        bigFloatSetSmallInteger(c, 1);
        bigFloatDiv(c, c, kk);
        bigFloatAdd(u, u, c);
      }
      bigFloatSub(u, u, eulerGamma());
      bigFloatLn(c, x);
      bigFloatSub(u, u, c);
      bigFloatMul(g, g, u);
    } else {
      bigFloatSetSmallInteger(u, 1);
      bigFloatSub(u, u, n);
      gammaFunction(g, u);
      bigFloatRoundToPrecision(g);
      bigFloatSetSmallInteger(c, 1);
      bigFloatSub(u, n, c);
      if (!bigFloatPow(c, x, u)) bigFloatSetZero(c);
      bigFloatMul(g, g, c);
    }
  }
  bigFloatSub(out, g, sum);
  if (bigFloatIsZero(out)) {
    lostBits = HUGE_VAL;
    return true;
  }
  const double top = std::fmax(log2Abs(absolute), useG ? log2Abs(g) : -HUGE_VAL);
  lostBits = top - log2Abs(out) + std::log2(4.0 * (terms + 1)) + 2.0 + (useG ? gLoss : 0.0);
  return true;
}

}  // namespace

// Method: for 0 < x < 1 the power series (expIntSeries) at two guard limbs, formed
// again with guard limbs sized to the loss it reports until they cover it, and rounded
// to the working precision (so the value carries that precision in full). For x >= 1 Legendre's fraction as the method
// states, Gamma(1 - n, x) x^(n - 1), where the two powers inside stay in the exponent range and their roundings (about
// log2(|n - 1| ln x) bits) cost no shown digit; otherwise e^(-x) times the fraction alone, formed at 3P/2 limbs and
// rounded to the working precision, so that x^(1 - n) and x^(n - 1) never appear.
bool expIntegralE(BigFloat& result, const BigFloat& n, const BigFloat& x) {
  result = 0.0;
  const BigFloat zero(0), one(1);
  if (x < zero) return false;
  if (bigFloatIsZero(x)) {
    if (n <= one) return false;
    result = one / (n - one);
    return true;
  }
  const std::int32_t p = workingLimbs;
  if (x < one) {
    BigFloat value;
    std::int32_t g = 2;
    for (int attempt = 0; attempt < 10 && g <= 4 * p + 64; ++attempt) {
      PrecisionGuard guard(p + g);
      double lost = 0.0;
      if (!expIntSeries(value, n, x, lost)) break;
      if (lost <= fullPrecisionLoss(g)) {
        workingLimbs = p;
        bigFloatAssign(result, value);
        bigFloatRoundToPrecision(result);
        return true;
      }
      const double excess = lost - fullPrecisionLoss(g);
      std::int32_t next = g + (excess == HUGE_VAL ? p : static_cast<std::int32_t>(std::ceil(excess / 32.0)) + 1);
      // A loss that reaches the whole precision marks a sum that was noise: at least
      // double the guard.
      if (lost >= 32.0 * (p + g) - 40.0) next = next > 2 * g ? next : 2 * g;
      g = next;
    }
    bigFloatAssign(result, value);
    bigFloatRoundToPrecision(result);
    return false;
  }
  const double nm1 = std::fabs(estimate(n) - 1.0);
  const double lnx = std::log(estimate(x));
  const double powerBits = nm1 * lnx * 1.4426950408889634;
  const double powerLoss = std::log2(nm1 * lnx + 1.0) + 4.0;
  if (powerBits < 536870912.0 && powerLoss <= allowedLoss(p, 0)) {  // 2^29
    BigFloat g;
    const bool settled = upperIncompleteGamma(g, one - n, x);
    const BigFloat s = bigFloatPowValue(x, n - one);
    result = g * s;
    return settled;
  }
  BigFloat f, e;
  const BigFloat a = one - n;
  const bool settled = upperIncompleteGammaFraction(f, a, x);
  {
    PrecisionGuard guard(3 * p / 2);
    bigFloatAssign(e, x);
    e.mantissa.size = -e.mantissa.size;
    if (!bigFloatExp(e, e)) e = 0.0;
    bigFloatMul(f, f, e);
  }
  bigFloatAssign(result, f);
  bigFloatRoundToPrecision(result);
  return settled;
}
