#include "special/incomplete_gamma.h"

#include <cstdint>

#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"

namespace {

// dest = f * e^(a ln x - x) at the precision in force; x > 0.
void timesPowerExp(BigFloat& dest, const BigFloat& f, const BigFloat& a, const BigFloat& x, BigFloat& scratch) {
  bigFloatLn(scratch, x);
  bigFloatMul(scratch, scratch, a);
  bigFloatSub(scratch, scratch, x);
  scratch = bigFloatExpValue(scratch);
  bigFloatMul(dest, f, scratch);
}

}  // namespace

void lowerIncompleteGamma(BigFloat& dest, const BigFloat& a, const BigFloat& x) {
  static BigFloat d, sum, next, term, u;
  if (x <= 0.0 || a <= 0.0) {
    dest = 0.0;
    return;
  }
  PrecisionGuard guard(workingLimbs + 1);
  bigFloatAssign(d, a);
  sum = 0.0;
  doubleDivBigFloat(term, 1.0, a);
  // Every term is positive, so the sum has no cancellation; it stops at the first term
  // too small to change it.
  for (;;) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    bigFloatAssign(sum, next);
    bigFloatMul(u, term, x);
    bigFloatAddDouble(d, d, 1.0);
    bigFloatDiv(term, u, d);
  }
  timesPowerExp(dest, sum, a, x, u);
}

namespace {

// Legendre's fraction for Gamma(a, x) = e^(-x) x^a f: f by the two three-term
// recurrences at 2P limbs (P the precision on entry), stopped when two successive
// convergents agree at 3P/2 limbs. f is left in `f`; the working precision is left at
// 3P/2 when the fraction settled and at 2P when maxSteps ran out (false). The caller
// restores the precision.
bool legendreFraction(BigFloat& f, const BigFloat& a, const BigFloat& x, double maxSteps) {
  static BigFloat a0, b0, a1, b1, t, na;
  bool settled = false;
  const std::int32_t p = workingLimbs;
  const std::int32_t wide = 2 * p;
  const std::int32_t test = 3 * p / 2;
  workingLimbs = wide;
  a0 = 0.0;
  b0 = 1.0;
  a1 = 1.0;
  bigFloatAssign(b1, x);
  bigFloatDiv(f, a1, b1);
  for (double n = 1.0; n <= maxSteps; n += 1.0) {
    doubleSubBigFloat(na, n, a);
    bigFloatMul(a0, na, a0);
    bigFloatAdd(a0, a0, a1);
    bigFloatMul(b0, na, b0);
    bigFloatAdd(b0, b0, b1);
    doubleMulBigFloat(a1, n, a1);
    bigFloatMul(t, x, a0);
    bigFloatAdd(a1, a1, t);
    doubleMulBigFloat(b1, n, b1);
    bigFloatMul(t, x, b0);
    bigFloatAdd(b1, b1, t);
    bigFloatDiv(t, a1, b1);
    // The convergents are compared at 3P/2 limbs, so their last limbs never decide.
    workingLimbs = test;
    if (bigFloatCompare(t, f) == 0) {
      settled = true;
      break;
    }
    workingLimbs = wide;
    bigFloatAssign(f, t);
  }
  return settled;
}

}  // namespace

bool upperIncompleteGamma(BigFloat& dest, const BigFloat& a, const BigFloat& x, double maxSteps) {
  static BigFloat f, t;
  if (x <= 0.0) {
    dest = 0.0;
    return true;
  }
  PrecisionGuard guard(workingLimbs);
  const bool settled = legendreFraction(f, a, x, maxSteps);
  timesPowerExp(dest, f, a, x, t);
  return settled;
}

bool upperIncompleteGammaFraction(BigFloat& dest, const BigFloat& a, const BigFloat& x, double maxSteps) {
  static BigFloat f;
  if (x <= 0.0) {
    dest = 0.0;
    return true;
  }
  PrecisionGuard guard(workingLimbs);
  const bool settled = legendreFraction(f, a, x, maxSteps);
  bigFloatAssign(dest, f);
  return settled;
}
