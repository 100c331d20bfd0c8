#include "complex/complex_gamma.h"

#include <cmath>
#include <cstdint>

#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "complex/complex_functions.h"
#include "special/gamma.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/exponent_range.h"

namespace {

// Below abs(z) = 2^-kNearZeroLog2 the shifts z - 1 (Spouge) and 1 - z (reflection)
// would drop more than that many bits of z, and Gamma(z) = Gamma(1 + z) / z is used:
// Gamma is flat near 1, so the rounding of 1 + z costs nothing there.
constexpr std::int64_t kNearZeroLog2 = 16;

// Bits kept beyond the cancellation of Spouge's sum when its precision is sized here.
constexpr std::int64_t kSpougeGuardBits = 32;

// log2 of 2 pi: Spouge's relative error is about (2 pi)^-(a + 1/2).
constexpr double kLog2TwoPi = 2.6514961294723187;
constexpr double kLog2Ten = 3.3219280948873623;

// An upper estimate of the bits that the alternating sum cancels: log2 of the
// largest coefficient c_k = (a - k)^(k - 1/2) e^(a - k) / (k - 1)!.
std::int64_t spougeCancelBits(std::int32_t a) {
  double most = 0.0;
  for (std::int32_t k = 1; k < a; ++k) {
    const double lnC = (k - 0.5) * std::log(static_cast<double>(a - k)) + (a - k) - std::lgamma(static_cast<double>(k));
    if (lnC > most) most = lnC;
  }
  return static_cast<std::int64_t>(most / std::log(2.0)) + 1;
}

// The bits that Spouge's formula with parameter a gives.
std::int64_t spougeBits(std::int32_t a) { return static_cast<std::int64_t>((a + 0.5) * kLog2TwoPi); }

// sqrt(2 pi) + sum over k = 1 .. a - 1 of c_k / (w + k), at limbs limbs.
void spougeSumAt(Complex& result, const Complex& w, std::int32_t a, std::int32_t limbs) {
  const Complex wc(w);  // w may be result
  PrecisionGuard guard(limbs);
  const BigFloat e = bigFloatExpValue(BigFloat(1));
  BigFloat am1 = BigFloat(a) - BigFloat(1);
  BigFloat b = bigFloatExpValue(-am1);  // e^(1 - a)

  Complex sum(bigFloatSqrtValue(2.0 * bigFloatPiValue()), BigFloat());
  Complex t;
  Complex q;
  if (a >= 1) {
    // k = 1: sqrt(a - 1) / ((w + 1) b).
    complexAdd(t, wc, BigFloat(1));
    complexMultiply(t, t, b);
    complexDivide(q, bigFloatSqrtValue(am1), t);
    complexAdd(sum, sum, q);
  }
  for (std::int32_t k = 2; k <= a - 1; ++k) {
    b = (b * BigFloat(k - 1)) * e;  // (k - 1)! e^(k - a)
    BigFloat c = bigFloatPowDoubleValue(BigFloat(a) - BigFloat(k), static_cast<double>(k) - 0.5) / b;
    if (k % 2 == 0) c = -c;
    complexAdd(t, wc, BigFloat(k));
    complexDivide(q, c, t);  // 0 for a zero divisor
    complexAdd(sum, sum, q);
  }
  result = static_cast<Complex&&>(sum);
}

// s = sin(pi u) = (-1)^n sin(pi (u - n)) for the integer n nearest to Re u, when
// Re u lies within 2^-kNearIntegerBits of its size from n: pi u would then cancel
// those bits in the sine's argument, while u - n is exact. False (s not written)
// elsewhere, where sin(pi u) is taken as it is.
constexpr std::int64_t kNearIntegerBits = 32;
bool sinPiNearInteger(Complex& s, const Complex& u) {
  if (bigFloatIsZero(u.re)) return false;
  BigFloat n;
  bigFloatFloor(n, u.re + 0.5);
  if (bigFloatIsZero(n)) return false;
  const BigFloat f = u.re - n;
  if (!bigFloatIsZero(f) && bigFloatFloorLog2Wide(f) >= bigFloatFloorLog2Wide(u.re) - kNearIntegerBits) return false;
  Complex w;
  complexMultiply(w, bigFloatPiValue(), Complex(f, u.im));
  if (!complexSin(w, w)) return false;
  if (!bigFloatIsEven(n)) w = -w;
  s = static_cast<Complex&&>(w);
  return true;
}

}  // namespace

bool complexGamma(Complex& result, const Complex& z) {
  if (bigFloatIsZero(z.im)) {
    BigFloat g;
    gammaFunction(g, z.re);
    result = Complex(g, BigFloat());
    return true;
  }
  const std::int64_t top = bigFloatIsZero(z.re) || bigFloatFloorLog2Wide(z.im) > bigFloatFloorLog2Wide(z.re)
                               ? bigFloatFloorLog2Wide(z.im)
                               : bigFloatFloorLog2Wide(z.re);
  if (top < -kNearZeroLog2) {
    const Complex zc(z);  // z may be result
    Complex up;
    complexAdd(up, zc, BigFloat(1));
    Complex g;
    if (!spougeGamma(g, up)) return false;
    complexDivide(result, g, zc);
    return true;
  }
  if (bigFloatCompare(z.re, BigFloat()) < 0) {
    // Reflection: Gamma(z) = pi / (Gamma(1 - z) sin(pi (1 - z))).
    const BigFloat pi = bigFloatPiValue();
    Complex u;
    complexSub(u, BigFloat(1), z);
    Complex g;
    if (!spougeGamma(g, u)) return false;
    Complex s;
    if (!sinPiNearInteger(s, u)) {
      complexMultiply(s, pi, u);
      if (!complexSin(s, s)) return false;
    }
    Complex d;
    complexMultiply(d, g, s);
    complexDivide(result, pi, d);  // 0 for a zero divisor
    return true;
  }
  return spougeGamma(result, z);
}

Complex complexGammaValue(const Complex& z) {
  Complex r;
  complexGamma(r, z);
  return r;
}

bool spougeGamma(Complex& result, const Complex& z) {
  PrecisionGuard guard(workingLimbs + 1);
  Complex w;
  complexSub(w, z, BigFloat(1));
  const double digits = static_cast<double>(outputDigits);
  std::int32_t a = static_cast<std::int32_t>(((digits - std::log(digits) / std::log(10.0)) * 659.0) / 526.0 - 0.5) + 1;

  // The sum runs at 7/5 of the precision; where that does not hold the bits it
  // cancels beyond the bits the result needs (those of the output digits, at most
  // the precision), the parameter is cut to what the precision carries and the sum
  // sized to its cancellation.
  const std::int64_t p = workingLimbs;
  std::int32_t sumLimbs = static_cast<std::int32_t>(7 * p / 5);
  std::int64_t target = static_cast<std::int64_t>(digits * kLog2Ten) + 16;
  if (target > 32 * p) target = 32 * p;
  if (32 * static_cast<std::int64_t>(sumLimbs) < target + spougeCancelBits(a) + kSpougeGuardBits) {
    const std::int32_t fit = static_cast<std::int32_t>(static_cast<double>(32 * p) / kLog2TwoPi) + 2;
    if (a > fit) a = fit;
    std::int64_t bits = spougeBits(a);
    if (bits > 32 * p) bits = 32 * p;
    const std::int64_t need = bits + spougeCancelBits(a) + kSpougeGuardBits;
    const std::int64_t limbs = (need + 31) / 32;
    if (limbs > sumLimbs) sumLimbs = static_cast<std::int32_t>(limbs);
  }

  Complex s;
  spougeSumAt(s, w, a, sumLimbs);
  Complex wa;
  complexAdd(wa, w, BigFloat(a));
  Complex exponent;
  complexAdd(exponent, w, 0.5);
  Complex power;
  if (!complexPow(power, wa, exponent)) return false;
  Complex e;
  if (!complexExp(e, -wa)) return false;
  complexMultiply(s, s, power);
  complexMultiply(result, s, e);
  return true;
}

void spougeSum(Complex& result, const Complex& w, std::int32_t a) {
  spougeSumAt(result, w, a, static_cast<std::int32_t>(7 * static_cast<std::int64_t>(workingLimbs) / 5));
}

Complex spougeSumValue(const Complex& w, std::int32_t a) {
  Complex r;
  spougeSum(r, w, a);
  return r;
}
