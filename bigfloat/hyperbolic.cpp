// sinh, cosh, tanh, asinh, acosh and atanh.
#include "bigfloat/internal.h"
#include "bigfloat/hyperbolic.h"

#include <utility>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"
#include "bigfloat/conversions.h"

namespace {

// Guard limbs kept in the results: one for asinh and acosh, two for atanh.
constexpr std::int32_t kAreaSineCosineGuardLimbs = 1;
constexpr std::int32_t kAreaTangentGuardLimbs = 2;

// The thresholds, each made on its routine's first call at the working precision then
// in force.
BigFloat makeTenth() {
  BigFloat t;
  bigFloatFromDouble(t, 0.1);
  return t;
}

BigFloat makeHugeBound() {
  BigFloat t;
  bigFloatFromString(t, "1e30000");
  return t;
}

// dest = ln(2a) for a > 0: the mantissa is doubled in place of the exponent, so that
// no exponent sum is formed; the logarithm rounds its scaled copy of the argument, so
// this equals the logarithm of 2a rounded.
void lnOfTwice(BigFloat& dest, const BigFloat& a) {
  static BigFloat w;
  bigIntShiftLeftBits(w.mantissa, a.mantissa, 1);
  w.exponent = a.exponent;
  bigFloatLn(dest, w);
}

// dest = (q - 1/q)/2 (difference) or (q + 1/q)/2 with q = e^x, x not tiny. False,
// with dest not written, when the result lies beyond the exponent range.
//
// When 1/q lies more than 32P + 32 bits below q it leaves q unchanged, so the result
// is q/2; that case is taken without forming 1/q, which may lie below the range.
// e^x of an x > 0 may come back with its exponent wrapped (a negative floor log2):
// then q/2 is formed modulo 2^32 as well, and its exponent, which must be positive,
// tells whether it fits. e^x below the range (x < 0) leaves e^-x/2 as the result.
bool closedForm(BigFloat& dest, const BigFloat& x, bool difference) {
  static BigFloat q, r, ax, two;
  bigFloatSetSmallInteger(two, 2);
  const bool negative = x.mantissa.size < 0;
  const std::int64_t p = workingLimbs;
  bool large, negateResult = false;
  if (bigFloatExp(q, x)) {
    const std::int64_t log2q = bigFloatFloorLog2Wide(q);
    large = !negative && (log2q < 0 || log2q > 32 * p + 64);
  } else {
    if (!negative) return false;  // e^x far above the range
    bigFloatAssignGrow(ax, x);
    bigFloatNegateInPlace(ax);
    if (!bigFloatExp(q, ax)) return false;
    large = true;
    negateResult = difference;
  }
  if (large) {
    bigFloatDiv(r, q, two);
    if (r.exponent < 0) return false;  // q/2 above the range: the exponent wrapped
    if (negateResult) bigFloatNegateInPlace(r);
  } else {
    bigFloatDiv(r, bigFloatConstantOne(), q);
    if (difference)
      bigFloatSub(r, q, r);
    else
      bigFloatAdd(r, q, r);
    bigFloatDiv(r, r, two);
  }
  bigFloatAssign(dest, r);
  return true;
}

}  // namespace

// ---- sinh, cosh, tanh -------------------------------------------------------------------

// Near 0, sinh x = x (1 + x^2/3! + x^4/5! + ...), each term the previous one times
// x^2 divided by (k + 1) k.
bool bigFloatSinh(BigFloat& dest, const BigFloat& x) {
  static const BigFloat tenth = makeTenth();
  static BigFloat sum, next, term, s, k;
  const BigFloat& one = bigFloatConstantOne();
  if (bigFloatIsTiny(x, workingLimbs)) {
    bigFloatMul(dest, x, one);
    return true;
  }
  if (bigFloatCompareAbs(x, tenth) > 0) return closedForm(dest, x, true);
  bigFloatSetZero(sum);
  bigFloatAssignGrow(term, one);
  bigFloatMul(s, x, x);
  for (std::uint64_t i = 2;; i += 2) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    bigFloatMul(term, term, s);
    bigFloatSetSmallInteger(k, (i + 1) * i);
    bigFloatDiv(term, term, k);
  }
  bigFloatMul(dest, x, sum);
  return true;
}

bool bigFloatCosh(BigFloat& dest, const BigFloat& x) {
  if (bigFloatIsTiny(x, workingLimbs)) {
    bigFloatAssign(dest, bigFloatConstantOne());
    return true;
  }
  return closedForm(dest, x, false);
}

// Once e^abs(x) exceeds 2^(16P + 17), 1/q vanishes beside q in both sinh and cosh, so
// their quotient is exactly +-1; abs(x) >= 2^bits(12P + 16) lies beyond that.
void bigFloatTanh(BigFloat& dest, const BigFloat& x) {
  static BigFloat s, c;
  const std::int64_t p = workingLimbs;
  if (bigFloatIsTiny(x, p)) {
    // sinh x = x rounded, cosh x = 1.
    bigFloatAssign(dest, x);
    return bigFloatRoundToPrecision(dest);
  }
  if (x.mantissa.size != 0 && bigFloatFloorLog2Wide(x) >= limbBitLength(static_cast<std::uint32_t>(12 * p + 16))) {
    const bool negative = x.mantissa.size < 0;
    bigFloatAssign(dest, bigFloatConstantOne());
    if (negative) bigFloatNegateInPlace(dest);
    return;
  }
  bigFloatSinh(s, x);
  bigFloatCosh(c, x);
  bigFloatDiv(dest, s, c);
}

// ---- inverse functions ------------------------------------------------------------------

// One guard limb, kept in the result. Near 0 the series
// x (1 - (1/2) x^2/3 + (1 3)/(2 4) x^4/5 - ...), each term the previous one times
// -x^2 (k - 1)^2 / ((k + 1) k).
void bigFloatAsinh(BigFloat& dest, const BigFloat& x) {
  static const BigFloat tenth = makeTenth();
  static const BigFloat hugeBound = makeHugeBound();
  static BigFloat a, w, sum, next, term, s, k;
  const BigFloat& one = bigFloatConstantOne();
  const std::int32_t p = workingLimbs;
  const bool negative = x.mantissa.size < 0;
  PrecisionGuard guard(p + kAreaSineCosineGuardLimbs);
  bigFloatAssignGrow(a, x);
  if (negative) bigFloatNegateInPlace(a);
  if (bigFloatCompare(a, hugeBound) > 0 || bigFloatCompare(a, tenth) > 0) {
    if (bigFloatCompare(a, hugeBound) > 0) {
      lnOfTwice(w, a);
    } else {
      bigFloatMul(w, x, x);
      bigFloatAdd(w, w, one);
      bigFloatSqrt(w, w);
      bigFloatAdd(w, a, w);
      bigFloatLn(w, w);
    }
    if (negative) bigFloatNegateInPlace(w);
    bigFloatAssign(dest, w);
    return;
  }
  if (bigFloatIsTiny(x, p)) return bigFloatMul(dest, x, one);
  bigFloatSetZero(sum);
  bigFloatAssignGrow(term, one);
  bigFloatMul(s, x, x);
  bigFloatNegateInPlace(s);
  for (std::uint64_t i = 2;; i += 2) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    bigFloatMul(term, term, s);
    bigFloatSetSmallInteger(k, (i - 1) * (i - 1));
    bigFloatMul(term, term, k);
    bigFloatSetSmallInteger(k, (i + 1) * i);
    bigFloatDiv(term, term, k);
  }
  bigFloatMul(dest, x, sum);
}

// One guard limb, kept in the result.
void bigFloatAcosh(BigFloat& dest, const BigFloat& x) {
  static const BigFloat hugeBound = makeHugeBound();
  static BigFloat w;
  const BigFloat& one = bigFloatConstantOne();
  const int c = bigFloatCompare(x, one);
  if (c < 0) return;
  if (c == 0) return bigFloatSetZero(dest);
  PrecisionGuard guard(workingLimbs + kAreaSineCosineGuardLimbs);
  if (bigFloatCompare(x, hugeBound) > 0) {
    lnOfTwice(w, x);
  } else {
    bigFloatMul(w, x, x);
    bigFloatSub(w, w, one);
    bigFloatSqrt(w, w);
    bigFloatAdd(w, x, w);
    bigFloatLn(w, w);
  }
  bigFloatAssign(dest, w);
}

// Two guard limbs, kept in the result. Below 0.1 the series a (1 + a^2/3 + a^4/5 + ...),
// else ln((1 + a)/(1 - a))/2; the sign of x is given to the result.
void bigFloatAtanh(BigFloat& dest, const BigFloat& x) {
  static const BigFloat tenth = makeTenth();
  static BigFloat a, w, v, sum, next, term, power, s, k, two;
  const BigFloat& one = bigFloatConstantOne();
  if (bigFloatCompareAbs(x, one) >= 0) return;
  const std::int32_t p = workingLimbs;
  const bool negative = x.mantissa.size < 0;
  PrecisionGuard guard(p + kAreaTangentGuardLimbs);
  bigFloatAssignGrow(a, x);
  if (negative) bigFloatNegateInPlace(a);
  if (bigFloatCompare(a, tenth) < 0) {
    if (bigFloatIsTiny(a, p)) {
      bigFloatAssignGrow(sum, one);
    } else {
      bigFloatSetZero(sum);
      bigFloatAssignGrow(term, one);
      bigFloatAssignGrow(power, one);
      bigFloatMul(s, a, a);
      for (std::uint64_t i = 3;; i += 2) {
        bigFloatAdd(next, sum, term);
        if (bigFloatCompare(next, sum) == 0) break;
        std::swap(sum, next);
        bigFloatMul(power, power, s);
        bigFloatSetSmallInteger(k, i);
        bigFloatDiv(term, power, k);
      }
    }
    bigFloatMul(w, a, sum);
  } else {
    bigFloatAdd(w, one, a);
    bigFloatSub(v, one, a);
    bigFloatDiv(w, w, v);
    bigFloatLn(w, w);
    bigFloatSetSmallInteger(two, 2);
    bigFloatDiv(w, w, two);
  }
  if (negative) bigFloatNegateInPlace(w);
  bigFloatAssign(dest, w);
}

// ---- by-value forms -----------------------------------------------------------------------

BigFloat bigFloatSinhValue(const BigFloat& x) {
  BigFloat r;
  bigFloatSinh(r, x);
  return r;
}

BigFloat bigFloatCoshValue(const BigFloat& x) {
  BigFloat r;
  bigFloatCosh(r, x);
  return r;
}

BigFloat bigFloatTanhValue(const BigFloat& x) {
  BigFloat r;
  bigFloatTanh(r, x);
  return r;
}

BigFloat bigFloatAsinhValue(const BigFloat& x) {
  BigFloat r;
  bigFloatAsinh(r, x);
  return r;
}

BigFloat bigFloatAcoshValue(const BigFloat& x) {
  BigFloat r;
  bigFloatAcosh(r, x);
  return r;
}

BigFloat bigFloatAtanhValue(const BigFloat& x) {
  BigFloat r;
  bigFloatAtanh(r, x);
  return r;
}
