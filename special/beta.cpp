#include "special/beta.h"

#include <cstdint>

#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "special/gamma.h"
#include "bigfloat/exponent_range.h"

bool betaFunction(BigFloat& result, const BigFloat& a, const BigFloat& b) {
  const BigFloat ga = gammaFunctionValue(a);
  const BigFloat gb = gammaFunctionValue(b);
  const BigFloat gab = gammaFunctionValue(a + b);
  result = (ga * gb) / gab;  // a zero divisor gives 0
  return true;
}

namespace {

// The continued fraction 1/(1 + d_1/(1 + d_2/(1 + ...))) for I_y(p, q) by its
// fundamental recurrences A_i = A_(i-1) + d A_(i-2), B_i = B_(i-1) + d B_(i-2) from
// A_1 = B_1 = 1, A_0 = 0, B_0 = 1, at the precision in force (the working precision m
// plus one limb). It stops when two successive convergents are equal once rounded to m
// limbs, or differ by less than the last place of m limbs (two convergents either side
// of a rounding boundary); false after maxSteps steps without that.
bool betaFraction(BigFloat& f, const BigFloat& p, const BigFloat& q, const BigFloat& y, std::int32_t m,
                  std::int32_t maxSteps) {
  const BigFloat one(1);
  BigFloat aPrev(0), aCur(1), bPrev(1), bCur(1);
  BigFloat previous(0);
  const BigFloat pq = p + q;
  for (std::int32_t i = 2; i <= maxSteps + 1; ++i) {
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
    bool same;
    {
      PrecisionGuard atWorking(m);
      same = f == previous;
    }
    if (!same && !bigFloatIsZero(f)) {
      const BigFloat gap = f - previous;
      same = bigFloatIsZero(gap) || bigFloatFloorLog2Wide(gap) < bigFloatFloorLog2Wide(f) - 32 * m;
    }
    if (same) return true;
    previous = f;
  }
  return false;
}

// Steps the fraction on the side the switch point picks gets before the other side is
// tried: the fraction converges geometrically on its good side, so that many steps
// mean x lies where it converges slowly (tiny a and b with x near 1).
constexpr std::int32_t kIncompleteBetaFirstSideSteps = 20000;

}  // namespace

// Method: the fraction, one limb wider than the working precision, on the side of the
// switch point (a + 1)/(a + b + 1) as the method states; should it not settle within
// kIncompleteBetaFirstSideSteps steps, the other side by the symmetry. Where the
// exchanged side's 1 - I cancels beyond the guard limb, or the prefactor of the direct
// side lies below the exponent range, the value is kept and false is returned. The
// result is rounded to the working precision.
bool incompleteBeta(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& x) {
  result = 0.0;
  if (bigFloatIsZero(x)) return true;
  const BigFloat one(1);
  if (x < BigFloat(0) || x > one) return false;
  const std::int32_t m = workingLimbs;
  BigFloat beta;
  if (x == one) {
    betaFunction(beta, a, b);
    result = beta;
    return true;
  }
  PrecisionGuard guard(m + 1);
  betaFunction(beta, a, b);

  // The prefactor x^a (1 - x)^b, the same on either side of the switch point.
  const BigFloat w = bigFloatPowValue(x, a) * bigFloatPowValue(one - x, b);

  bool direct = x <= (a + one) / ((a + b) + one);
  BigFloat f;
  bool settled = false;
  for (int side = 0; side < 2 && !settled; ++side) {
    if (side == 1) direct = !direct;
    const BigFloat& p = direct ? a : b;
    const BigFloat& q = direct ? b : a;
    const BigFloat y = direct ? x : one - x;
    settled = betaFraction(f, p, q, y, m, side == 0 ? kIncompleteBetaFirstSideSteps : kIncompleteBetaMaxSteps);
  }
  // On the direct side the result is about w / a: a w below the exponent range (the
  // powers give 0 there) leaves nothing to show but 0, and that is no value to trust.
  if (direct && bigFloatIsZero(w)) {
    workingLimbs = m;
    result = 0.0;
    return false;
  }
  BigFloat ix = (f * w) / ((direct ? a : b) * beta);
  if (!direct) {
    ix = one - ix;
    // 1 - I below 2^-24 has lost more than the guard limb's worth of its bits.
    if (bigFloatIsZero(ix) || bigFloatFloorLog2Wide(ix) < -24) settled = false;
  }
  result = beta * ix;
  workingLimbs = m;
  bigFloatRoundToPrecision(result);
  return settled;
}
