// Sine, cosine, tangent, arctangent, two-argument arctangent, arcsine and arccosine.
#include "bigfloat/internal.h"
#include "bigfloat/trig.h"

#include <utility>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/powers.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"
#include "bigfloat/conversions.h"

namespace {

// Guard limbs: the cosine's reduction takes one; the arctangent and the inverse sine
// and cosine take two for their halvings, square roots and series, and round back.
constexpr std::int32_t kCosineGuardLimbs = 1;
constexpr std::int32_t kInverseGuardLimbs = 2;

// Tiny arguments are settled by bigFloatIsTiny. Huge ones (arctangent): above
// 2^(32p + 128), p the working precision at the call, the reciprocal lies more than
// 32(p + 2) + 32 bits below pi/2, so pi/2 - 1/x rounds to pi/2 at two guard limbs.
std::int64_t atanHugeLog2(std::int64_t p) { return 32 * p + 128; }

// The sine series sum (-1)^j r^(2j+1)/(2j+1)! at the working precision: each term
// is the previous one times r^2, divided by (k - 1) k and negated.
void sineSeries(BigFloat& dest, const BigFloat& r) {
  static BigFloat sum, next, term, q, k;
  bigFloatSetZero(sum);
  bigFloatAssignGrow(term, r);
  bigFloatMul(q, r, r);
  for (std::uint64_t i = 3;; i += 2) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    bigFloatMul(term, term, q);
    bigFloatSetSmallInteger(k, (i - 1) * i);
    bigFloatDiv(term, term, k);
    bigFloatNegateInPlace(term);
  }
  bigFloatAssign(dest, sum);
}

struct SineConstants {
  BigFloat one, three, half;
  SineConstants() {
    bigFloatFromDouble(one, 1.0);
    bigFloatFromDouble(three, 3.0);
    bigFloatAssign(half, one);
    half.exponent = -1;
  }
};

struct CosineConstants {
  BigFloat half, one;
  CosineConstants() {
    bigFloatFromDouble(one, 1.0);
    bigFloatAssign(half, one);
    half.exponent = -1;
  }
};

// The arctangent's constants: 0.01 from its double on the first call, at the working
// precision then in force.
struct ArctangentConstants {
  BigFloat one, half, hundredth;
  ArctangentConstants() {
    bigFloatFromDouble(one, 1.0);
    bigFloatAssign(half, one);
    half.exponent = -1;
    bigFloatFromDouble(hundredth, 0.01);
  }
};

const BigFloat& inverseSineOne() {
  static BigFloat one;
  if (one.mantissa.size == 0) bigFloatFromDouble(one, 1.0);
  return one;
}

// dest = atan x at the working precision P, with the work at P + 2 limbs; `infinite`
// takes x as +-infinity (the sign of x), whose reciprocal vanishes beside pi/2.
//
// abs(x) = 1 gives pi/4 (pi at P + 2, divided by 4 at P). For t = abs(x) > 1 the
// complement pi/2 - atan(1/t) is taken. The angle is halved, t = 1/(v + sqrt(v^2 + 1))
// with v = 1/t, while t > 0.01, so that the series t - t^3/3 + t^5/5 - ... gains more
// than 13 bits a term; the sum is multiplied back by 2^h. The two guard limbs absorb
// the roundings of the halvings, the square roots and the series; the result is
// rounded back to P.
void arctangent(BigFloat& dest, const BigFloat& x, bool infinite) {
  static ArctangentConstants c;
  static BigFloat t, v, w, sum, next, term, q, k, pi;
  if (x.mantissa.size == 0) return bigFloatSetZero(dest);
  const std::int32_t p = workingLimbs;
  const bool negative = x.mantissa.size < 0;
  bool quarter = false;
  {
    PrecisionGuard guard(p + kInverseGuardLimbs);
    bigFloatAssignGrow(t, x);
    if (negative) bigFloatNegateInPlace(t);
    bool complement = infinite;
    if (infinite) {
      bigFloatSetZero(sum);
    } else if (bigFloatCompare(t, c.one) == 0) {
      bigFloatPi(pi);
      quarter = true;
    } else {
      if (bigFloatCompare(t, c.one) > 0) {
        bigFloatDiv(t, c.one, t);
        complement = true;
      }
      std::int32_t h = 0;
      while (bigFloatCompare(t, c.hundredth) > 0) {
        bigFloatDiv(v, c.one, t);
        bigFloatMul(w, v, v);
        bigFloatAdd(w, w, c.one);
        bigFloatSqrt(w, w);
        bigFloatAdd(w, v, w);
        bigFloatDiv(t, c.one, w);
        ++h;
      }
      bigFloatAssignGrow(sum, t);
      if (!bigFloatIsTiny(t, p)) {
        bigFloatAssignGrow(term, t);
        bigFloatMul(q, t, t);
        bigFloatNegateInPlace(q);
        for (std::uint64_t j = 0;; j += 2) {
          bigFloatMul(term, term, q);
          bigFloatSetSmallInteger(k, j + 3);
          bigFloatDiv(next, term, k);
          bigFloatAdd(next, sum, next);
          if (bigFloatCompare(next, sum) == 0) break;
          std::swap(sum, next);
        }
      }
      bigFloatPowerOfTwo(k, h);
      bigFloatMul(sum, sum, k);
    }
    if (!quarter) {
      if (complement) {
        bigFloatPi(pi);
        pi.exponent = expSub(pi.exponent, 1);
        bigFloatSub(sum, pi, sum);
      }
      if (negative) bigFloatNegateInPlace(sum);
      bigFloatAssign(dest, sum);
    }
  }
  if (quarter) {
    bigFloatSetSmallInteger(k, 4);
    bigFloatDiv(dest, pi, k);
    if (negative) bigFloatNegateInPlace(dest);
    return;
  }
  bigFloatRoundToPrecision(dest);
}

}  // namespace

// ---- sine, cosine, tangent --------------------------------------------------------------

// x * x < 3 is decided on the exponent where it can be: abs(x) < 1 never reduces and
// abs(x) >= 2 always does, so the square is formed only for 1 <= abs(x) < 2.
void bigFloatSin(BigFloat& dest, const BigFloat& x) {
  static SineConstants c;
  static BigFloat r, p, s, pi;
  if (x.mantissa.size == 0) return bigFloatSetZero(dest);
  if (bigFloatIsTiny(x, workingLimbs)) return bigFloatAssign(dest, x);
  const std::int64_t log2x = bigFloatFloorLog2Wide(x);
  bool reduce = log2x >= 1;
  if (log2x == 0) {
    bigFloatMul(p, x, x);
    reduce = bigFloatCompare(p, c.three) >= 0;
  }
  if (!reduce) return sineSeries(dest, x);
  bigFloatPi(pi);
  bigFloatDiv(p, x, pi);
  bigFloatFloor(s, p);
  bigFloatSub(r, p, s);
  if (bigFloatCompare(r, c.half) > 0) {
    bigFloatAdd(s, s, c.one);
    bigFloatSub(r, p, s);
  }
  bigFloatMul(r, pi, r);
  if (s.mantissa.size != 0 && !bigFloatIsEven(s)) bigFloatNegateInPlace(r);
  sineSeries(dest, r);
}

// cos x = sin(x - (s + 1/2) pi) for odd s and -sin(...) for even s, s = floor(x/pi):
// the reduced argument lies in [-pi/2, pi/2). One guard limb covers the reduction.
void bigFloatCos(BigFloat& dest, const BigFloat& x) {
  static CosineConstants c;
  static BigFloat r, p, s, pi, sum;
  if (x.mantissa.size == 0 || bigFloatIsTiny(x, workingLimbs)) return bigFloatAssign(dest, c.one);
  {
    PrecisionGuard guard(workingLimbs + kCosineGuardLimbs);
    bigFloatPi(pi);
    bigFloatDiv(p, x, pi);
    bigFloatFloor(s, p);
    bigFloatAdd(r, s, c.half);
    bigFloatSub(r, p, r);
    bigFloatMul(r, r, pi);
    if (bigFloatIsEven(s)) bigFloatNegateInPlace(r);
    sineSeries(sum, r);
  }
  bigFloatAssign(dest, sum);
  bigFloatRoundToPrecision(dest);
}

void bigFloatTan(BigFloat& dest, const BigFloat& x) {
  static BigFloat c, s;
  if (bigFloatIsTiny(x, workingLimbs)) {
    // sin x = x and cos x = 1: the quotient is x rounded.
    bigFloatAssign(dest, x);
    return bigFloatRoundToPrecision(dest);
  }
  bigFloatCos(c, x);
  if (c.mantissa.size == 0) return;
  bigFloatSin(s, x);
  bigFloatDiv(dest, s, c);
}

// ---- inverse functions -------------------------------------------------------------------

void bigFloatAtan(BigFloat& dest, const BigFloat& x) {
  arctangent(dest, x, bigFloatFloorLog2Wide(x) > atanHugeLog2(workingLimbs));
}

void bigFloatAtan2(BigFloat& dest, const BigFloat& y, const BigFloat& x) {
  static BigFloat pi, q, a;
  const bool xZero = x.mantissa.size == 0, yZero = y.mantissa.size == 0;
  if (xZero && yZero) return bigFloatSetZero(dest);
  bigFloatPi(pi);
  if (xZero) {
    const bool negative = y.mantissa.size < 0;
    bigFloatAssign(dest, pi);
    dest.exponent = expSub(dest.exponent, 1);
    if (negative) bigFloatNegateInPlace(dest);
    return;
  }
  if (yZero) {
    if (x.mantissa.size < 0)
      bigFloatAssign(dest, pi);
    else
      bigFloatSetZero(dest);
    return;
  }
  const bool xNegative = x.mantissa.size < 0, yNegative = y.mantissa.size < 0;
  // The ratio's binary exponent, known before it is formed: a ratio above the
  // arctangent's huge bound is taken as infinite; one far below 1 is formed with its
  // exponent taken modulo 2^32 and refused (angle 0) when its true exponent lies below
  // the range.
  const std::int64_t d = bigFloatFloorLog2Wide(y) - bigFloatFloorLog2Wide(x);
  if (d > atanHugeLog2(workingLimbs) + 1) {
    bigFloatSetSmallInteger(q, 1);
    arctangent(a, q, true);
  } else {
    bigFloatDiv(q, y, x);
    if (q.mantissa.size < 0) bigFloatNegateInPlace(q);
    if (d < -(std::int64_t{1} << 30) && bigFloatUnwrappedExponent(q, static_cast<double>(d)) < INT32_MIN)
      bigFloatSetZero(a);
    else
      bigFloatAtan(a, q);
  }
  if (xNegative) {
    if (yNegative)
      bigFloatSub(dest, a, pi);
    else
      bigFloatSub(dest, pi, a);
  } else {
    bigFloatAssign(dest, a);
    if (yNegative) bigFloatNegateInPlace(dest);
  }
}

// asin x = atan(a / sqrt(1 - a^2)), a = abs(x), at two guard limbs; a >= 1 (compared
// at the raised precision) gives pi/2, so an argument a little above 1 is taken as 1.
void bigFloatAsin(BigFloat& dest, const BigFloat& x) {
  static BigFloat a, w, result;
  const BigFloat& one = inverseSineOne();
  if (x.mantissa.size == 0) return bigFloatSetZero(dest);
  const std::int32_t p = workingLimbs;
  const bool negative = x.mantissa.size < 0;
  {
    PrecisionGuard guard(p + kInverseGuardLimbs);
    bigFloatAssignGrow(a, x);
    if (negative) bigFloatNegateInPlace(a);
    bool halfPi = bigFloatCompare(a, one) >= 0;
    if (!halfPi) {
      if (bigFloatIsTiny(a, p)) {
        bigFloatAssignGrow(w, one);  // 1 - a^2 rounds to 1
      } else {
        bigFloatMul(w, a, a);
        bigFloatSub(w, one, w);
      }
      halfPi = w.mantissa.size <= 0;
    }
    if (halfPi) {
      bigFloatPi(result);
      result.exponent = expSub(result.exponent, 1);
    } else {
      bigFloatSqrt(w, w);
      bigFloatDiv(w, a, w);
      bigFloatAtan(result, w);
    }
    if (negative) bigFloatNegateInPlace(result);
    bigFloatAssign(dest, result);
  }
  bigFloatRoundToPrecision(dest);
}

// acos x = atan(sqrt(1 - a^2) / a), a = abs(x), and pi minus it for x < 0, at two
// guard limbs; a >= 1 (compared at the raised precision) gives 0 (pi for x < 0).
void bigFloatAcos(BigFloat& dest, const BigFloat& x) {
  static BigFloat a, w, result, pi;
  const BigFloat& one = inverseSineOne();
  if (x.mantissa.size == 0) {
    bigFloatPi(dest);
    dest.exponent = expSub(dest.exponent, 1);
    return;
  }
  const std::int32_t p = workingLimbs;
  const bool negative = x.mantissa.size < 0;
  {
    PrecisionGuard guard(p + kInverseGuardLimbs);
    bigFloatAssignGrow(a, x);
    if (negative) bigFloatNegateInPlace(a);
    if (bigFloatCompare(a, one) >= 0) {
      bigFloatSetZero(result);
    } else {
      if (bigFloatIsTiny(a, p)) {
        bigFloatAssignGrow(w, one);  // 1 - a^2 rounds to 1
      } else {
        bigFloatMul(w, a, a);
        bigFloatSub(w, one, w);
      }
      bigFloatSqrt(w, w);
      bigFloatDiv(w, w, a);
      bigFloatAtan(result, w);
    }
    if (negative) {
      bigFloatPi(pi);
      bigFloatSub(result, pi, result);
    }
    bigFloatAssign(dest, result);
  }
  bigFloatRoundToPrecision(dest);
}

// ---- by-value forms --------------------------------------------------------------------------

BigFloat bigFloatSinValue(const BigFloat& x) {
  BigFloat r;
  bigFloatSin(r, x);
  return r;
}

BigFloat bigFloatCosValue(const BigFloat& x) {
  BigFloat r;
  bigFloatCos(r, x);
  return r;
}

BigFloat bigFloatTanValue(const BigFloat& x) {
  BigFloat r;
  bigFloatTan(r, x);
  return r;
}

BigFloat bigFloatAtanValue(const BigFloat& x) {
  BigFloat r;
  bigFloatAtan(r, x);
  return r;
}

BigFloat bigFloatAtan2Value(const BigFloat& y, const BigFloat& x) {
  BigFloat r;
  bigFloatAtan2(r, y, x);
  return r;
}

BigFloat bigFloatAsinValue(const BigFloat& x) {
  BigFloat r;
  bigFloatAsin(r, x);
  return r;
}

BigFloat bigFloatAcosValue(const BigFloat& x) {
  BigFloat r;
  bigFloatAcos(r, x);
  return r;
}
