#include "special/erf.h"

#include <cmath>
#include <cstdint>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "special/hypergeometric.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/conversions.h"
#include "bigfloat/exponent_range.h"

namespace {

const BigFloat& constantInt(BigFloat& slot, std::int32_t n) {
  if (slot.mantissa.size == 0) bigFloatFromInt(slot, n);
  return slot;
}

const BigFloat& constantTwo() {
  static BigFloat two;
  return constantInt(two, 2);
}

// The switch point between Kummer's series and the asymptotic series.
const BigFloat& constantThreshold() {
  static BigFloat thousand;
  return constantInt(thousand, 1000);
}

bool belowThreshold(const BigFloat& x) { return bigFloatCompareAbs(x, constantThreshold()) < 0; }

// dest = e^((-x) * x), or 0 where the exponential cannot be represented (x^2 above
// about 1.49e9, where the true value lies below the exponent range anyway).
void expMinusSquare(BigFloat& dest, const BigFloat& x) {
  static BigFloat t;
  bigFloatAssignGrow(t, x);
  bigFloatNegateInPlace(t);
  bigFloatMul(t, t, x);
  if (!bigFloatExp(dest, t)) bigFloatSetZero(dest);
}

void sqrtPi(BigFloat& dest) {
  bigFloatPi(dest);
  bigFloatSqrt(dest, dest);
}

// |x| as a double, from its two leading limbs; 0 for zero and at the foot of the range,
// infinity past its top.
double magnitudeEstimate(const BigFloat& x) {
  const std::uint32_t n = bigIntLength(x.mantissa);
  if (n == 0) return 0.0;
  const std::int64_t shift = static_cast<std::int64_t>(x.exponent) + 32 * (static_cast<std::int64_t>(n) - 1);
  if (shift > 2000) return HUGE_VAL;
  if (shift < -2000) return 0.0;
  double v = std::ldexp(static_cast<double>(x.mantissa.limbs[n - 1]), static_cast<int>(shift));
  if (n >= 2) v += std::ldexp(static_cast<double>(x.mantissa.limbs[n - 2]), static_cast<int>(shift - 32));
  return v;
}

// Below 2^-2^28 the square of x would leave the exponent range; there e^(-x^2) and
// M(1, 3/2, x^2) are 1 to every precision, and erf(x) = 2x / sqrt(pi).
bool squareBelowRange(const BigFloat& x) {
  return x.mantissa.size != 0 && bigFloatFloorLog2Wide(x) < -(std::int64_t{1} << 28);
}

// log2(1 / erfc(x)) for x >= 1, rounded up: x^2 log2(e) + log2(x sqrt(pi)).
double erfcLossBits(double x) { return x * x * 1.4426950408889634 + std::log2(x * 1.7724538509055160) + 1.0; }

}  // namespace

// Method: for |x| < 1000, erf(x) = (((M(1, 3/2, x^2) * 2) * x) * e^((-x) * x)) / sqrt(pi),
// all at one guard limb. The terms of M(1, 3/2, x^2) are all positive, so the sum
// loses nothing to cancellation; the guard limb absorbs the roundings of the sum and
// of the four products and quotients.
bool erf(BigFloat& result, const BigFloat& x) {
  static BigFloat one, threeHalves;
  static BigFloat X, s, c, t;
  if (one.mantissa.size == 0) {
    bigFloatFromInt(one, 1);
    bigFloatFromInt(threeHalves, 3);
    threeHalves.exponent = expSub(threeHalves.exponent, 1);
  }
  if (!belowThreshold(x)) {
    const bool flag = erfc(c, x);
    bigFloatSub(result, one, c);
    return flag;
  }
  bigFloatAssignGrow(X, x);
  PrecisionGuard guard(workingLimbs + 1);
  if (squareBelowRange(X)) {
    bigFloatMul(c, constantTwo(), X);
    sqrtPi(t);
    bigFloatDiv(c, c, t);
    bigFloatAssign(result, c);
    return true;
  }
  bigFloatMul(s, X, X);
  const bool flag = kummerMBySeries(c, one, threeHalves, s);
  bigFloatMul(c, c, constantTwo());
  bigFloatMul(c, c, X);
  expMinusSquare(t, X);
  bigFloatMul(c, c, t);
  sqrtPi(t);
  if (!bigFloatDiv(c, c, t)) bigFloatSetZero(c);
  bigFloatAssign(result, c);
  return flag;
}

// Method: below x = 3 (and for every negative x) 1 - erf(x), which loses at most a
// dozen bits there. From x = 3 to 1000 the subtraction would lose about log2(1/erfc(x))
// = 1.443 x^2 bits: where the asymptotic series settles at one guard limb (its smallest
// term, about e^(-x^2), lies below that limb's last place) it is summed there; below
// that the subtraction runs with guard limbs that cover the loss. Either result is
// rounded to the working precision.
bool erfc(BigFloat& result, const BigFloat& x) {
  static BigFloat q;
  static BigFloat three;
  if (belowThreshold(x)) {
    if (bigFloatCompare(x, constantInt(three, 3)) < 0) {
      const bool flag = erf(q, x);
      bigFloatSub(result, bigFloatConstantOne(), q);
      return flag;
    }
    const std::int32_t m = workingLimbs;
    const double loss = erfcLossBits(magnitudeEstimate(x));
    bool flag = false;
    if (loss > 32.0 * (m + 1) + 16.0) {
      PrecisionGuard guard(m + 1);
      flag = erfcAsymptotic(q, x);
    }
    if (!flag) {
      PrecisionGuard guard(m + 1 + static_cast<std::int32_t>(std::ceil(loss / 32.0)));
      flag = erf(q, x);
      bigFloatSub(q, bigFloatConstantOne(), q);
    }
    bigFloatAssign(result, q);
    bigFloatRoundToPrecision(result);
    return flag;
  }
  if (x.mantissa.size > 0) return erfcAsymptotic(result, x);
  bigFloatAssignGrow(q, x);
  bigFloatNegateInPlace(q);
  const bool flag = erfcAsymptotic(q, q);
  bigFloatSub(result, constantTwo(), q);
  return flag;
}

// Method: the terms t_n = -t_(n-1) (2n - 1) / (2x^2), t_0 = 1, summed until the sum
// stops moving or a term fails to shrink (the series is asymptotic: the ratio
// (2n - 1)/(2x^2) stays below 1 until n passes x^2, at least 10^6 here, and the
// smallest term, about e^(-x^2), lies below the last place of every precision up to
// about 1.4 million bits). No guard limbs. The counter stops at 2^30 so that 2n - 1
// stays a 32-bit integer; only an input far below 1000 could get there.
bool erfcAsymptotic(BigFloat& result, const BigFloat& x) {
  static BigFloat X, w, sum, previous, term, next, odd, t;
  bigFloatAssignGrow(X, x);
  bigFloatMul(w, constantTwo(), X);
  bigFloatMul(w, w, X);
  bigFloatAssignGrow(sum, bigFloatConstantOne());
  bigFloatAssignGrow(previous, bigFloatConstantOne());
  bigFloatAssignGrow(term, bigFloatConstantOne());
  bool settled = false;
  for (std::int32_t n = 1; n <= (std::int32_t{1} << 30); ++n) {
    odd.mantissa.size = 1;
    bigIntReserve(odd.mantissa);
    odd.mantissa.limbs[0] = static_cast<std::uint32_t>(2 * n - 1);
    odd.exponent = 0;
    bigFloatAssignGrow(next, term);
    bigFloatNegateInPlace(next);
    bigFloatMul(next, next, odd);
    if (!bigFloatDiv(next, next, w)) bigFloatSetZero(next);
    bigFloatAdd(sum, sum, next);
    if (bigFloatCompare(sum, previous) == 0) {
      settled = true;
      break;
    }
    if (bigFloatCompareAbs(next, term) >= 0) break;
    bigFloatAssignGrow(term, next);
    bigFloatAssignGrow(previous, sum);
  }
  expMinusSquare(t, X);
  bigFloatMul(sum, sum, t);
  sqrtPi(t);
  bigFloatMul(t, X, t);
  if (!bigFloatDiv(result, sum, t)) bigFloatSetZero(result);
  return settled;
}
