// Complex elementary functions, composed of BigFloat arithmetic, the real
// elementary functions and Complex arithmetic at the working precision in force.
#include "complex/complex_functions.h"

#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/conversions.h"

namespace {

bool isZero(const Complex& z) { return bigFloatIsZero(z.re) && bigFloatIsZero(z.im); }

void setParts(Complex& dest, BigFloat&& re, BigFloat&& im) {
  dest.re = static_cast<BigFloat&&>(re);
  dest.im = static_cast<BigFloat&&>(im);
}

void setZero(Complex& dest) { setParts(dest, BigFloat(), BigFloat()); }

void setOne(Complex& dest) {
  BigFloat one;
  bigFloatFromInt(one, 1);
  setParts(dest, static_cast<BigFloat&&>(one), BigFloat());
}

// i w = (-b, a) and -i w = (b, -a), by copies and sign changes.
Complex timesI(const Complex& w) { return Complex(-w.im, w.re); }
Complex timesMinusI(const Complex& w) { return Complex(w.im, -w.re); }

BigFloat halfPi() { return bigFloatPiValue() / 2.0; }

}  // namespace

void realSinhCosh(BigFloat& s, BigFloat& c, const BigFloat& xIn) {
  static const BigFloat threshold(0.1);  // the decimal 0.1 at the first call's precision
  const BigFloat x = xIn;
  BigFloat e, sinh;
  if (bigFloatCompare(bigFloatAbs(x), threshold) > 0) {
    bigFloatExp(e, x);
    sinh = (e - 1.0 / e) / 2.0;
  } else {
    // sum_k x^(2k) / (2k + 1)!, stopped at the first term that leaves the rounded sum
    // unchanged; each term is the previous one times x^2 / ((k + 1) k), k = 2, 4, ...
    BigFloat sum, term(1), next;
    const BigFloat q = x * x;
    for (std::int32_t k = 2;; k += 2) {
      bigFloatAdd(next, sum, term);
      if (bigFloatCompare(next, sum) == 0) break;
      sum = next;
      term = term * q;
      term = term / (static_cast<double>(k + 1) * static_cast<double>(k));
    }
    sinh = x * sum;
    bigFloatExp(e, x);
  }
  c = (e + 1.0 / e) / 2.0;
  s = static_cast<BigFloat&&>(sinh);
}

BigFloat complexAbs(const Complex& z) {
  const BigFloat yy = z.im * z.im;
  const BigFloat xx = z.re * z.re;
  return bigFloatSqrtValue(xx + yy);
}

Complex complexConj(const Complex& z) { return Complex(z.re, -z.im); }

void complexArg(BigFloat& dest, const Complex& z) {
  const BigFloat x = z.re, y = z.im;
  if (isZero(z)) {
    dest = BigFloat();
    return;
  }
  const BigFloat pi = bigFloatPiValue();
  if (bigFloatIsZero(x)) {
    BigFloat h = pi / 2.0;
    dest = y.mantissa.size < 0 ? -h : h;
    return;
  }
  if (bigFloatIsZero(y)) {
    dest = x.mantissa.size > 0 ? BigFloat() : pi;
    return;
  }
  BigFloat a;
  bigFloatAtan(a, bigFloatAbs(y / x));
  const bool xNeg = x.mantissa.size < 0, yNeg = y.mantissa.size < 0;
  if (xNeg && !yNeg)
    dest = pi - a;
  else if (xNeg && yNeg)
    dest = a - pi;
  else if (yNeg)
    dest = -a;
  else
    dest = a;
}

void complexToPolar(BigFloat& m, BigFloat& t, const Complex& zIn) {
  const Complex z = zIn;
  m = complexAbs(z);
  complexArg(t, z);
}

void complexFromPolar(Complex& dest, const BigFloat& rIn, const BigFloat& tIn) {
  const BigFloat r = rIn, t = tIn;
  BigFloat re = r * bigFloatCosValue(t);
  BigFloat im = r * bigFloatSinValue(t);
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
}

void complexExp(Complex& dest, const Complex& z) {
  BigFloat e;
  bigFloatExp(e, z.re);
  BigFloat re = e * bigFloatCosValue(z.im);
  BigFloat im = e * bigFloatSinValue(z.im);
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
}

void complexLog(Complex& dest, const Complex& z) {
  if (isZero(z)) {
    setZero(dest);
    return;
  }
  if (!bigFloatIsZero(z.im) || z.re.mantissa.size < 0) {
    BigFloat m, t;
    complexToPolar(m, t, z);
    setParts(dest, bigFloatLnValue(m), static_cast<BigFloat&&>(t));
    return;
  }
  setParts(dest, bigFloatLnValue(z.re), BigFloat());
}

void complexSqrt(Complex& dest, const Complex& z) {
  if (isZero(z)) {
    setZero(dest);
    return;
  }
  const BigFloat x = z.re, y = z.im;
  const BigFloat r = complexAbs(z);
  const BigFloat c = x / r;
  BigFloat re = bigFloatSqrtValue((r * (1.0 + c)) / 2.0);
  BigFloat im = bigFloatSqrtValue((r * (1.0 - c)) / 2.0);
  if (y < 0.0) im = -im;
  if (x >= 0.0 && y == 0.0) im = BigFloat();
  if (x <= 0.0 && y == 0.0) re = BigFloat();
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
}

void complexSquare(Complex& dest, const Complex& z) { complexMultiply(dest, z, z); }

void complexSin(Complex& dest, const Complex& zIn) {
  const Complex z = zIn;
  BigFloat sh, ch;
  realSinhCosh(sh, ch, z.im);
  BigFloat re = bigFloatSinValue(z.re) * ch;
  BigFloat im = bigFloatCosValue(z.re) * sh;
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
}

void complexCos(Complex& dest, const Complex& zIn) {
  const Complex z = zIn;
  BigFloat sh, ch;
  realSinhCosh(sh, ch, z.im);
  BigFloat re = bigFloatCosValue(z.re) * ch;
  BigFloat im = (-bigFloatSinValue(z.re)) * sh;
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
}

void complexTan(Complex& dest, const Complex& z) {
  Complex k, s;
  complexCos(k, z);
  if (isZero(k)) {
    setZero(dest);
    return;
  }
  complexSin(s, z);
  complexDivide(dest, s, k);
}

void complexSinh(Complex& dest, const Complex& z) {
  Complex w;
  complexSin(w, timesI(z));
  dest = timesMinusI(w);
}

void complexCosh(Complex& dest, const Complex& z) { complexCos(dest, timesI(z)); }

void complexTanh(Complex& dest, const Complex& z) {
  Complex w;
  complexTan(w, timesI(z));
  dest = timesMinusI(w);
}

void complexAtan(Complex& dest, const Complex& w) {
  if (isZero(w)) {
    setZero(dest);
    return;
  }
  const BigFloat a = w.re, b = w.im;
  if (bigFloatIsZero(a) && b == -1.0) {
    setZero(dest);
    return;
  }
  const Complex p(1.0 - b, a);   // 1 + i w
  const Complex q(1.0 + b, -a);  // 1 - i w
  Complex ratio, L;
  complexDivide(ratio, p, q);
  complexLog(L, ratio);
  BigFloat re = L.im / 2.0;
  BigFloat im = (-L.re) / 2.0;
  if (bigFloatIsZero(b)) im = BigFloat();
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
}

void complexAsin(Complex& dest, const Complex& zIn) {
  const Complex z = zIn;
  if (isZero(z)) {
    setZero(dest);
    return;
  }
  if (bigFloatIsZero(z.im) && z.re == 1.0) {
    setParts(dest, halfPi(), BigFloat());
    return;
  }
  if (bigFloatIsZero(z.im) && z.re == -1.0) {
    setParts(dest, -halfPi(), BigFloat());
    return;
  }
  Complex u, r, t;
  complexSquare(u, z);
  complexSub(u, 1.0, u);
  complexSqrt(r, u);
  complexDivide(t, z, r);
  complexAtan(dest, t);
}

void complexAcos(Complex& dest, const Complex& zIn) {
  const Complex z = zIn;
  if (bigFloatIsZero(z.im) && z.re == 1.0) {
    setZero(dest);
    return;
  }
  if (bigFloatIsZero(z.im) && z.re == -1.0) {
    setParts(dest, bigFloatPiValue(), BigFloat());
    return;
  }
  if (isZero(z)) {
    setParts(dest, halfPi(), BigFloat());
    return;
  }
  Complex u, r, t;
  complexSquare(u, z);
  complexSub(u, 1.0, u);
  complexSqrt(r, u);
  complexDivide(t, r, z);
  complexAtan(dest, t);
  if (z.re.mantissa.size < 0) dest.re = dest.re + bigFloatPiValue();
}

void complexAsinh(Complex& dest, const Complex& z) {
  Complex w;
  complexAsin(w, timesI(z));
  dest = timesMinusI(w);
}

void complexAcosh(Complex& dest, const Complex& z) {
  Complex w;
  complexAcos(w, z);
  dest = timesI(w);
}

void complexAtanh(Complex& dest, const Complex& z) {
  Complex w;
  complexAtan(w, timesI(z));
  dest = timesMinusI(w);
}

void complexPow(Complex& dest, const Complex& z, const Complex& w) {
  if (isZero(w)) {
    setOne(dest);
    return;
  }
  if (isZero(z)) {
    setZero(dest);
    return;
  }
  if (z == 1.0) {
    setOne(dest);
    return;
  }
  Complex L, t;
  complexLog(L, z);
  complexMultiply(t, w, L);
  complexExp(dest, t);
}

void complexPowReal(Complex& dest, const Complex& z, const BigFloat& x) { complexPow(dest, z, Complex(x, BigFloat())); }

void realPowComplex(Complex& dest, const BigFloat& x, const Complex& w) { complexPow(dest, Complex(x, BigFloat()), w); }

void doublePowComplex(Complex& dest, double d, const Complex& w) { complexPow(dest, Complex(d), w); }

void complexPowDouble(Complex& dest, const Complex& z, double d) {
  // The range test comes first: converting a double outside the int range is not
  // defined. [-2^31, 2^31) holds every d that truncates to a 32-bit int.
  if (d >= -2147483648.0 && d < 2147483648.0) {
    const std::int32_t n = static_cast<std::int32_t>(d);
    if (static_cast<double>(n) == d) {
      complexPowInt(dest, z, n);
      return;
    }
  }
  complexPow(dest, z, Complex(d));
}

void complexPowInt(Complex& dest, const Complex& zIn, std::int32_t n) {
  static const Complex one(1.0);
  if (zIn == one || n == 0) {
    setOne(dest);
    return;
  }
  if (isZero(zIn)) {
    setZero(dest);
    return;
  }
  const Complex z = zIn;
  // The magnitude as unsigned, so that n = -2^31 gives the power 2^31.
  const std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  const int bits = limbBitLength(m);
  std::uint32_t word = m << ((32 - bits) % 32);
  Complex q;
  setOne(q);
  for (int i = 0; i < bits; ++i) {
    complexMultiply(q, q, q);
    if ((word & 0x80000000u) != 0) complexMultiply(q, q, z);
    word <<= 1;
  }
  if (n < 0)
    complexDivide(dest, 1.0, q);
  else
    dest = q;
}

// ---- by-value forms -----------------------------------------------------------------------

BigFloat complexArgValue(const Complex& z) {
  BigFloat r;
  complexArg(r, z);
  return r;
}

#define TESSAN_COMPLEX_VALUE(name)        \
  Complex name##Value(const Complex& z) { \
    Complex r;                            \
    name(r, z);                           \
    return r;                             \
  }
TESSAN_COMPLEX_VALUE(complexExp)
TESSAN_COMPLEX_VALUE(complexLog)
TESSAN_COMPLEX_VALUE(complexSqrt)
TESSAN_COMPLEX_VALUE(complexSquare)
TESSAN_COMPLEX_VALUE(complexSin)
TESSAN_COMPLEX_VALUE(complexCos)
TESSAN_COMPLEX_VALUE(complexTan)
TESSAN_COMPLEX_VALUE(complexSinh)
TESSAN_COMPLEX_VALUE(complexCosh)
TESSAN_COMPLEX_VALUE(complexTanh)
TESSAN_COMPLEX_VALUE(complexAsin)
TESSAN_COMPLEX_VALUE(complexAcos)
TESSAN_COMPLEX_VALUE(complexAtan)
TESSAN_COMPLEX_VALUE(complexAsinh)
TESSAN_COMPLEX_VALUE(complexAcosh)
TESSAN_COMPLEX_VALUE(complexAtanh)
#undef TESSAN_COMPLEX_VALUE

Complex complexPowValue(const Complex& z, const Complex& w) {
  Complex r;
  complexPow(r, z, w);
  return r;
}
Complex complexPowRealValue(const Complex& z, const BigFloat& x) {
  Complex r;
  complexPowReal(r, z, x);
  return r;
}
Complex complexPowDoubleValue(const Complex& z, double d) {
  Complex r;
  complexPowDouble(r, z, d);
  return r;
}
Complex complexPowIntValue(const Complex& z, std::int32_t n) {
  Complex r;
  complexPowInt(r, z, n);
  return r;
}
Complex realPowComplexValue(const BigFloat& x, const Complex& w) {
  Complex r;
  realPowComplex(r, x, w);
  return r;
}
Complex doublePowComplexValue(double d, const Complex& w) {
  Complex r;
  doublePowComplex(r, d, w);
  return r;
}
