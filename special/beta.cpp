#include "special/beta.h"

#include <cstdint>

#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "special/gamma.h"

bool betaFunction(BigFloat& result, const BigFloat& a, const BigFloat& b) {
  const BigFloat ga = gammaFunctionValue(a);
  const BigFloat gb = gammaFunctionValue(b);
  const BigFloat gab = gammaFunctionValue(a + b);
  result = (ga * gb) / gab;  // a zero divisor gives 0
  return true;
}

bool incompleteBeta(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& x) {
  result = 0.0;
  if (bigFloatIsZero(x)) return true;
  const BigFloat one(1);
  if (x < BigFloat(0) || x > one) return false;

  BigFloat beta;
  betaFunction(beta, a, b);
  if (x == one) {
    result = beta;
    return true;
  }
  // The fraction and everything after it run one limb wider; the convergents are
  // compared at the working precision, so that the jitter of their last limb never
  // decides the stop. The result is rounded back to the working precision.
  const std::int32_t m = workingLimbs;
  PrecisionGuard guard(m + 1);
  betaFunction(beta, a, b);

  // The prefactor x^a (1 - x)^b, the same on either side of the switch point.
  const BigFloat w = bigFloatPowValue(x, a) * bigFloatPowValue(one - x, b);

  BigFloat p(a), q(b), y(x);
  const bool direct = x <= (a + one) / ((a + b) + one);
  if (!direct) {
    p = b;
    q = a;
    y = one - x;
  }
  // On the direct side the result is about w / a: a w below the exponent range (the
  // powers give 0 there) leaves nothing to show but 0, and that is no value to trust.
  if (direct && bigFloatIsZero(w)) {
    workingLimbs = m;
    return false;
  }

  // Convergents A_i / B_i of 1/(1 + d_1/(1 + d_2/(1 + ...))): A_i = A_(i-1) + d A_(i-2),
  // B_i = B_(i-1) + d B_(i-2), starting from A_1 = B_1 = 1, A_0 = 0, B_0 = 1.
  BigFloat aPrev(0), aCur(1), bPrev(1), bCur(1);
  BigFloat f, previous(0);
  const BigFloat pq = p + q;
  bool settled = false;
  for (std::int32_t i = 2; i <= kIncompleteBetaMaxSteps + 1; ++i) {
    BigFloat d;
    if (i % 2 == 0) {
      const BigFloat j((i - 2) / 2);
      const BigFloat p2j = p + BigFloat(i - 2);  // a + 2j
      d = (((-(p + j)) * (pq + j)) * y) / (p2j * (p2j + one));
    } else {
      const BigFloat j((i - 1) / 2);
      const BigFloat p2j = p + BigFloat(i - 1);  // a + 2j
      d = ((j * (q - j)) * y) / ((p2j - one) * p2j);
    }
    BigFloat aNext = aCur + d * aPrev;
    BigFloat bNext = bCur + d * bPrev;
    aPrev = static_cast<BigFloat&&>(aCur);
    aCur = static_cast<BigFloat&&>(aNext);
    bPrev = static_cast<BigFloat&&>(bCur);
    bCur = static_cast<BigFloat&&>(bNext);
    f = aCur / bCur;
    workingLimbs = m;
    bool same = f == previous;
    workingLimbs = m + 1;
    // Two convergents on either side of a rounding boundary of the working precision
    // also count as settled when they differ by less than its last place.
    if (!same && !bigFloatIsZero(f)) {
      const BigFloat gap = f - previous;
      same = bigFloatIsZero(gap) || bigFloatFloorLog2Wide(gap) < bigFloatFloorLog2Wide(f) - 32 * m;
    }
    if (same) {
      settled = true;
      break;
    }
    previous = f;
  }

  BigFloat ix = (f * w) / (p * beta);
  if (!direct) ix = one - ix;
  result = beta * ix;
  workingLimbs = m;
  bigFloatRoundToPrecision(result);
  return settled;
}
