#include "special/fresnel.h"

#include <cstdint>

#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "bigfloat/exponent_range.h"

namespace {

// The power series at 2m limbs. For S: (pi x^3/2) sum (-1)^n w^(2n) / ((2n+1)! (4n+3));
// for C: x sum (-1)^n w^(2n) / ((2n)! (4n+1)); w = pi x^2/2. Each term follows from the
// previous one by -w^2 (4n-1)/(4n+3) / ((2n)(2n+1)) (S) or -w^2 (4n-3)/(4n+1) /
// ((2n)(2n-1)) (C). The sum always settles: the terms fall faster than geometrically.
void fresnelSeries(BigFloat& result, const BigFloat& x, bool sine) {
  PrecisionGuard guard(2 * workingLimbs);
  const BigFloat pi = bigFloatPiValue();
  const BigFloat two(2);
  const BigFloat w = ((pi * x) * x) / two;
  const BigFloat g = w * w;
  BigFloat term = sine ? BigFloat(1) / BigFloat(3) : BigFloat(1);
  BigFloat sum = term;
  for (std::int32_t n = 1;; ++n) {
    const BigFloat r = sine ? BigFloat(4 * n - 1) / BigFloat(4 * n + 3) : BigFloat(4 * n - 3) / BigFloat(4 * n + 1);
    // (2n)(2n +- 1) is below 2^64 and so exact at any precision of 2 limbs or more.
    const BigFloat d = BigFloat(2 * n) * BigFloat(sine ? 2 * n + 1 : 2 * n - 1);
    term = ((-term * g) * r) / d;
    BigFloat next = sum + term;
    if (next == sum) break;
    sum = static_cast<BigFloat&&>(next);
  }
  if (sine) {
    result = ((((sum * pi) * x) * x) * x) / two;
  } else {
    result = sum * x;
  }
}

// The auxiliary series 1 + sum over n >= 1 of (-1)^n prod (p_k q_k) / u^n with
// u = (pi x^2)^2, p = 4n-3, q = 4n-1 (f) or p = 4n-1, q = 4n+1 (g). The ratio of
// successive terms, pq/u, grows without bound, so the loop ends either when the sum
// settles (true) or when a term exceeds its predecessor in magnitude (false).
bool auxiliarySum(BigFloat& sum, const BigFloat& x, const BigFloat& pi, bool forF) {
  const BigFloat v = (pi * x) * x;
  const BigFloat u = v * v;
  BigFloat term(1);
  sum = 1.0;
  for (std::int32_t n = 1;; ++n) {
    const std::int32_t p = forF ? 4 * n - 3 : 4 * n - 1;
    const std::int32_t q = forF ? 4 * n - 1 : 4 * n + 1;
    BigFloat next = (((-term) * BigFloat(p)) * BigFloat(q)) / u;
    BigFloat newSum = sum + next;
    if (newSum == sum) return true;
    sum = static_cast<BigFloat&&>(newSum);
    if (bigFloatCompareAbs(next, term) > 0) return false;
    term = static_cast<BigFloat&&>(next);
  }
}

// From 2^48 up the angle pi x^2 / 2 is reduced exactly before it is rounded: x^2 is formed
// exactly and taken modulo 4, so that t = pi (x^2 mod 4) / 2 lies in [0, 2 pi) with the
// error of one rounding. Below, the product (pi x) x / 2 at the working precision, whose
// error of about x^2 2^-32m in t, times f ~ 1/(pi x), stays under 2^-(32m - 48).
constexpr std::int64_t kReducedAngleFrom = 48;

BigFloat fresnelAngle(const BigFloat& x, const BigFloat& pi) {
  if (bigFloatFloorLog2Wide(x) < kReducedAngleFrom) return ((pi * x) * x) / BigFloat(2);
  BigFloat r;
  {
    const std::int32_t length = static_cast<std::int32_t>(bigIntLength(x.mantissa));
    PrecisionGuard exact(2 * length + 2);
    const BigFloat q = x * x;  // exact at 2 length limbs
    const BigFloat four(4);
    r = q - four * bigFloatFloorValue(q * BigFloat(0.25));  // q mod 4, exact
  }
  return (pi * r) / BigFloat(2);
}

// The asymptotic form for |x| > 10, at the working precision.
bool fresnelAsymptotic(BigFloat& result, const BigFloat& x, bool sine) {
  const BigFloat a = bigFloatAbs(x);
  BigFloat f, g;
  const bool okF = fresnelAuxF(f, a);
  const bool okG = fresnelAuxG(g, a);
  const BigFloat pi = bigFloatPiValue();
  const BigFloat t = fresnelAngle(x, pi);
  const BigFloat half(0.5);
  const BigFloat sinT = bigFloatSinValue(t);
  const BigFloat cosT = bigFloatCosValue(t);
  BigFloat value = sine ? (half - f * cosT) - g * sinT : (half + f * sinT) - g * cosT;
  if (x.mantissa.size < 0) value = -value;
  result = static_cast<BigFloat&&>(value);
  return okF && okG;
}

// The alternating series cancels about pi x^2 / (2 ln 2) bits (its largest term is near
// e^(pi x^2 / 2)) of the 64m it carries. The value counts as full precision while at
// least 32(m - 2) bits survive: the m working limbs less the two guard limbs that the
// working precision keeps over the digits asked for. Near |x| = 10 at 4 limbs only about
// 29 bits survive, and the flag says so (the value is still written).
bool seriesKeepsPrecision(const BigFloat& x, std::int32_t m) {
  double v = 0;
  bigFloatToDouble(v, x);
  const double lostBits = 3.14159265358979 * v * v / (2 * 0.693147180559945);
  return 64.0 * m - lostBits >= 32.0 * (m - 2);
}

// Below 2^-(2^29 - 16m - 64) the series' first term, about x^4 at 2m limbs, would leave
// the exponent range: there the leading terms C = x and S = pi x^3 / 6 are taken, whose
// relative errors, below x^4, lie far under any working precision.
bool leadingTermsSuffice(const BigFloat& x, std::int32_t m) {
  const std::int64_t e = bigFloatFloorLog2Wide(x);
  return 4 * e < -(std::int64_t{1} << 31) + 64 * static_cast<std::int64_t>(m) + 256;
}

bool fresnelLeadingTerm(BigFloat& result, const BigFloat& x, bool sine) {
  if (!sine) {
    bigFloatAssign(result, x);
    return true;
  }
  if (!fresnelSineRepresentable(x)) {
    result = 0.0;
    return false;
  }
  PrecisionGuard guard(workingLimbs + 1);
  result = (((bigFloatPiValue() * x) * x) * x) / BigFloat(6);
  return true;
}

bool fresnel(BigFloat& result, const BigFloat& x, bool sine) {
  if (!bigFloatIsZero(x) && leadingTermsSuffice(x, workingLimbs)) return fresnelLeadingTerm(result, x, sine);
  if (bigFloatCompareAbs(x, BigFloat(10)) <= 0) {
    const std::int32_t m = workingLimbs;
    const bool full = seriesKeepsPrecision(x, m);
    fresnelSeries(result, x, sine);
    return full;
  }
  return fresnelAsymptotic(result, x, sine);
}

}  // namespace

bool fresnelSineRepresentable(const BigFloat& x) {
  if (bigFloatIsZero(x)) return true;
  const std::int64_t e = bigFloatFloorLog2Wide(x);
  return 3 * e >= -(std::int64_t{1} << 31) + 32 * (static_cast<std::int64_t>(workingLimbs) + 8);
}

bool fresnelS(BigFloat& result, const BigFloat& x) { return fresnel(result, x, true); }

bool fresnelC(BigFloat& result, const BigFloat& x) { return fresnel(result, x, false); }

bool fresnelAuxF(BigFloat& result, const BigFloat& x) {
  const BigFloat pi = bigFloatPiValue();
  BigFloat sum;
  const bool ok = auxiliarySum(sum, x, pi, true);
  result = sum / (pi * x);
  return ok;
}

bool fresnelAuxG(BigFloat& result, const BigFloat& x) {
  const BigFloat pi = bigFloatPiValue();
  BigFloat sum;
  const bool ok = auxiliarySum(sum, x, pi, false);
  result = sum / ((((pi * pi) * x) * x) * x);
  return ok;
}
