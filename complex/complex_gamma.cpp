#include "complex/complex_gamma.h"

#include <cmath>
#include <cstdint>

#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "complex/complex_functions.h"
#include "special/gamma.h"
#include "bigfloat/sqrt.h"

void complexGamma(Complex& result, const Complex& z) {
  if (bigFloatIsZero(z.im)) {
    BigFloat g;
    gammaFunction(g, z.re);
    result = Complex(g, BigFloat());
    return;
  }
  if (bigFloatCompare(z.re, BigFloat()) < 0) {
    // Reflection: Gamma(z) = pi / (Gamma(1 - z) sin(pi (1 - z))).
    const BigFloat pi = bigFloatPiValue();
    Complex u;
    complexSub(u, BigFloat(1), z);
    Complex g;
    spougeGamma(g, u);
    Complex s;
    complexMultiply(s, pi, u);
    complexSin(s, s);
    Complex d;
    complexMultiply(d, g, s);
    complexDivide(result, pi, d);  // 0 for a zero divisor
    return;
  }
  spougeGamma(result, z);
}

Complex complexGammaValue(const Complex& z) {
  Complex r;
  complexGamma(r, z);
  return r;
}

void spougeGamma(Complex& result, const Complex& z) {
  PrecisionGuard guard(workingLimbs + 1);
  Complex w;
  complexSub(w, z, BigFloat(1));
  const double digits = static_cast<double>(outputDigits);
  const std::int32_t a =
      static_cast<std::int32_t>(((digits - std::log(digits) / std::log(10.0)) * 659.0) / 526.0 - 0.5) + 1;
  Complex s;
  spougeSum(s, w, a);
  Complex wa;
  complexAdd(wa, w, BigFloat(a));
  Complex exponent;
  complexAdd(exponent, w, 0.5);
  Complex power;
  complexPow(power, wa, exponent);
  Complex e;
  complexExp(e, -wa);
  complexMultiply(s, s, power);
  complexMultiply(result, s, e);
}

void spougeSum(Complex& result, const Complex& w, std::int32_t a) {
  const std::int32_t p = workingLimbs;
  const Complex wc(w);  // w may be result
  PrecisionGuard guard(static_cast<std::int32_t>(7 * static_cast<std::int64_t>(p) / 5));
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

Complex spougeSumValue(const Complex& w, std::int32_t a) {
  Complex r;
  spougeSum(r, w, a);
  return r;
}
