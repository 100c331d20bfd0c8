// Complex elementary functions, composed of BigFloat arithmetic, the real
// elementary functions and Complex arithmetic at the working precision in force.
#include "complex/complex_functions.h"

#include <cmath>
#include <cstdint>

#include "bigfloat/exp_log.h"
#include "bigfloat/hyperbolic.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/conversions.h"
#include "bigfloat/exponent_range.h"

namespace {

bool isZero(const Complex& z) { return bigFloatIsZero(z.re) && bigFloatIsZero(z.im); }

// Callers finish both parts in locals before this first write to dest, so dest may be the operand
// they were computed from.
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

// Computed on each call instead of held in a static, so it follows the working precision in force.
BigFloat halfPi() { return bigFloatPiValue() / 2.0; }

// A step of the compositions below that cancels more than this many leading bits (a
// limb) is formed again in a way that does not: the exact-part products and
// quotients, the half-angle square root from the other part, the logarithm near 1
// by atanh. Below it the straightforward step is kept as it is.
constexpr std::int64_t kLostBitsLimit = 32;

// Parts whose binary exponents lie beyond this bound are scaled by a power of two
// before they are squared, so that x^2 + y^2 stays inside the 32-bit exponent range.
constexpr std::int64_t kSquareSafeLog2 = std::int64_t{1} << 29;

// log2 of e, and e^x is above the exponent range once x log2 e reaches 2^31.
constexpr double kLog2E = 1.4426950408889634;
constexpr double kExpLimitLog2 = 31.0;

// floor(log2 abs(x)) in 64 bits; a very low value for zero, so that a zero part
// counts as fully cancelled.
constexpr std::int64_t kZeroLog2 = INT64_MIN / 4;
std::int64_t log2Of(const BigFloat& x) { return bigFloatIsZero(x) ? kZeroLog2 : bigFloatFloorLog2Wide(x); }

// An upper estimate of floor(log2(abs(re) + abs(im))).
std::int64_t magnitudeLog2(const Complex& z) {
  const std::int64_t a = log2Of(z.re), b = log2Of(z.im);
  return (a > b ? a : b) + 1;
}

// The part holds fewer than kLostBitsLimit leading bits of the scale 2^scaleLog2.
bool cancelled(const BigFloat& part, std::int64_t scaleLog2) { return log2Of(part) < scaleLog2 - kLostBitsLimit; }

// e^x is above the exponent range (bigFloatExp would wrap or refuse).
bool expOverflows(const BigFloat& x) {
  if (x.mantissa.size <= 0) return false;
  return bigFloatLog2Estimate(x) + std::log2(kLog2E) >= kExpLimitLog2;
}

// x * 2^n, exact.
BigFloat scaled(const BigFloat& x, std::int64_t n) {
  BigFloat r(x);
  if (!bigFloatIsZero(r)) bigFloatMulPow2(r, static_cast<std::int32_t>(n));
  return r;
}

// The value rounded to the working precision in force.
BigFloat rounded(BigFloat x) {
  bigFloatRoundToPrecision(x);
  return x;
}
void roundParts(Complex& z) {
  bigFloatRoundToPrecision(z.re);
  bigFloatRoundToPrecision(z.im);
}

// a b by complexMultiply; when its three-product imaginary part has cancelled, that
// part is formed again from two exact-relative products, x v + y u.
void complexMulKeepingParts(Complex& dest, const Complex& a, const Complex& b) {
  Complex p;
  complexMultiply(p, a, b);
  const bool general = !bigFloatIsZero(a.re) && !bigFloatIsZero(a.im) && !bigFloatIsZero(b.re) && !bigFloatIsZero(b.im);
  if (general && cancelled(p.im, magnitudeLog2(a) + magnitudeLog2(b))) {
    BigFloat t = a.re * b.im;
    bigFloatAdd(p.im, t, a.im * b.re);
  }
  dest = static_cast<Complex&&>(p);
}

// a / b by complexDivide; when its one-product imaginary numerator has cancelled,
// the imaginary part is formed again as (y u - x v) / (u^2 + v^2).
void complexDivKeepingParts(Complex& dest, const Complex& a, const Complex& b) {
  Complex p;
  complexDivide(p, a, b);
  const bool x0 = bigFloatIsZero(a.re), y0 = bigFloatIsZero(a.im), u0 = bigFloatIsZero(b.re), v0 = bigFloatIsZero(b.im);
  const bool general = !(u0 && v0) && !(y0 && v0) && !(x0 && u0) && !(x0 && v0) && !(y0 && u0) && !(a == b);
  const std::int64_t ma = magnitudeLog2(a), mb = magnitudeLog2(b);
  if (general && cancelled(p.im, ma - mb)) {
    // On the operands scaled to about 1 (exactly), so that u^2 + v^2 stays in range.
    const BigFloat x = scaled(a.re, -ma), y = scaled(a.im, -ma);
    const BigFloat u = scaled(b.re, -mb), v = scaled(b.im, -mb);
    const BigFloat d = u * u + v * v;
    BigFloat n = y * u;
    bigFloatSub(n, n, x * v);
    bigFloatDiv(p.im, n, d);
    p.im = scaled(p.im, ma - mb);
  }
  dest = static_cast<Complex&&>(p);
}

// u = 1 - z^2, the square by complexMulKeepingParts; a real part 1 - x^2 + y^2 that
// has cancelled is formed again as (1 - x)(1 + x) + y^2, whose first factor is exact
// near abs(x) = 1.
void oneMinusSquare(Complex& u, const Complex& z) {
  complexMulKeepingParts(u, z, z);
  complexSub(u, 1.0, u);
  const std::int64_t m = magnitudeLog2(z);
  if (cancelled(u.re, m > 0 ? 2 * m : 0)) {
    BigFloat t = (1.0 - z.re) * (1.0 + z.re);
    bigFloatAdd(u.re, t, z.im * z.im);
  }
}

}  // namespace

bool realSinhCosh(BigFloat& s, BigFloat& c, const BigFloat& xIn) {
  static const BigFloat threshold(0.1);  // the decimal 0.1 at the first call's precision
  const BigFloat x = xIn;
  if (expOverflows(bigFloatAbs(x))) return false;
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
  return true;
}

BigFloat complexAbs(const Complex& z) {
  const std::int64_t ex = log2Of(z.re), ey = log2Of(z.im);
  const std::int64_t top = ex > ey ? ex : ey;
  const std::int64_t low = ex > ey ? ey : ex;
  const bool extreme = top > kSquareSafeLog2 || top < -kSquareSafeLog2 ||
                       (low != kZeroLog2 && (low > kSquareSafeLog2 || low < -kSquareSafeLog2));
  if (!extreme) {
    const BigFloat yy = z.im * z.im;
    const BigFloat xx = z.re * z.re;
    return bigFloatSqrtValue(xx + yy);
  }
  // Scaled by 2^-top, exactly. A part more than the working precision (and a guard)
  // below the other does not reach the rounded modulus and is left out, so that its
  // scaled square cannot leave the range.
  const std::int64_t reach = 32 * static_cast<std::int64_t>(workingLimbs) + 64;
  const BigFloat x = ex < top - reach ? BigFloat() : scaled(z.re, -top);
  const BigFloat y = ey < top - reach ? BigFloat() : scaled(z.im, -top);
  BigFloat r = bigFloatSqrtValue(x * x + y * y);
  return scaled(r, top);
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
  // y / x leaves the exponent range only for parts 2^31 binary orders apart: then
  // the arctangent is pi/2 to the working precision, or below the range (0).
  const std::int64_t gap = bigFloatFloorLog2Wide(y) - bigFloatFloorLog2Wide(x);
  if (gap > kSquareSafeLog2) {
    a = pi / 2.0;
  } else if (gap >= -(std::int64_t{1} << 31) + 64) {
    bigFloatAtan(a, bigFloatAbs(y / x));
  }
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
  // The copy is needed because m is written before complexArg reads z, and m may be a part of the
  // argument.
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

bool complexExp(Complex& dest, const Complex& z) {
  if (expOverflows(z.re)) return false;
  BigFloat e;
  bigFloatExp(e, z.re);
  BigFloat re = e * bigFloatCosValue(z.im);
  BigFloat im = e * bigFloatSinValue(z.im);
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
  return true;
}

void complexLog(Complex& dest, const Complex& z) {
  if (isZero(z)) {
    setZero(dest);
    return;
  }
  if (!bigFloatIsZero(z.im) || z.re.mantissa.size < 0) {
    BigFloat m, t;
    complexToPolar(m, t, z);
    BigFloat l = bigFloatLnValue(m);
    // Near abs z = 1 ln abs z cancels; it is atanh((m^2 - 1) / (m^2 + 1)) with
    // m^2 - 1 = (x - 1)(x + 1) + y^2 (x the larger part), whose first factor is exact.
    if (cancelled(l, 0)) {
      const bool xLarger = bigFloatCompareAbs(z.re, z.im) >= 0;
      const BigFloat& big = xLarger ? z.re : z.im;
      const BigFloat& small = xLarger ? z.im : z.re;
      BigFloat q = (big - 1.0) * (big + 1.0);
      bigFloatAdd(q, q, small * small);
      l = rounded(bigFloatAtanhValue(q / (m * m + 1.0)));
    }
    setParts(dest, static_cast<BigFloat&&>(l), static_cast<BigFloat&&>(t));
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
  const BigFloat onePlus = 1.0 + c, oneMinus = 1.0 - c;
  BigFloat re = bigFloatSqrtValue((r * onePlus) / 2.0);
  BigFloat im = bigFloatSqrtValue((r * oneMinus) / 2.0);
  // Near the real axis the smaller part's 1 -+ c cancels; it is then y / (2 w) with
  // w the larger part, which does not.
  if (!bigFloatIsZero(y)) {
    if (x.mantissa.size > 0 && cancelled(oneMinus, 0)) im = bigFloatAbs(y) / (2.0 * re);
    if (x.mantissa.size < 0 && cancelled(onePlus, 0)) re = bigFloatAbs(y) / (2.0 * im);
  }
  if (y < 0.0) im = -im;
  if (x >= 0.0 && y == 0.0) im = BigFloat();
  if (x <= 0.0 && y == 0.0) re = BigFloat();
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
}

void complexSquare(Complex& dest, const Complex& z) { complexMultiply(dest, z, z); }

bool complexSin(Complex& dest, const Complex& zIn) {
  const Complex z = zIn;
  BigFloat sh, ch;
  if (!realSinhCosh(sh, ch, z.im)) return false;
  BigFloat re = bigFloatSinValue(z.re) * ch;
  BigFloat im = bigFloatCosValue(z.re) * sh;
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
  return true;
}

bool complexCos(Complex& dest, const Complex& zIn) {
  const Complex z = zIn;
  BigFloat sh, ch;
  if (!realSinhCosh(sh, ch, z.im)) return false;
  BigFloat re = bigFloatCosValue(z.re) * ch;
  BigFloat im = (-bigFloatSinValue(z.re)) * sh;
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
  return true;
}

namespace {

// Above this abs(y) the quotient sin z / cos z cancels in its real part, which is
// sin x cos x (cosh^2 y - sinh^2 y) over a divisor of order e^(2 abs(y)): more than
// kLostBitsLimit bits go (2 abs(y) log2 e of them) above about 11.
constexpr double kTanImagSwitch = 11.0;

// tan z = (sin 2x + i sinh 2y) / (cos 2x + cosh 2y), written with E = e^(-2 abs(y)):
// re = 2 E sin 2x / D, im = sign(y) (1 - E)(1 + E) / D, D = 1 + 2 E cos 2x + E^2.
// E below the exponent range is 0, which gives +-i.
void tanFarFromAxis(Complex& dest, const Complex& z) {
  const BigFloat twoX = z.re * 2.0;
  const BigFloat e = bigFloatExpValue(-(bigFloatAbs(z.im) * 2.0));
  const BigFloat s2 = bigFloatSinValue(twoX), c2 = bigFloatCosValue(twoX);
  BigFloat d = (e * 2.0) * c2;
  d = (1.0 + d) + e * e;
  BigFloat re = ((e * 2.0) * s2) / d;
  BigFloat im = ((1.0 - e) * (1.0 + e)) / d;
  if (z.im.mantissa.size < 0) im = -im;
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
}

}  // namespace

void complexTan(Complex& dest, const Complex& z) {
  if (bigFloatCompareAbs(z.im, BigFloat(kTanImagSwitch)) > 0) {
    tanFarFromAxis(dest, z);
    return;
  }
  Complex k, s;
  complexCos(k, z);
  if (isZero(k)) {
    setZero(dest);
    return;
  }
  complexSin(s, z);
  complexDivide(dest, s, k);
}

bool complexSinh(Complex& dest, const Complex& z) {
  Complex w;
  if (!complexSin(w, timesI(z))) return false;
  dest = timesMinusI(w);
  return true;
}

bool complexCosh(Complex& dest, const Complex& z) { return complexCos(dest, timesI(z)); }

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
  complexDivKeepingParts(ratio, p, q);
  complexLog(L, ratio);
  BigFloat re = L.im / 2.0;
  BigFloat im = (-L.re) / 2.0;
  // Near abs(ratio) = 1 the logarithm's real part cancels; it is -2 atanh(s) with
  // s = 2b / (1 + a^2 + b^2), from |1 + iw|^2 / |1 - iw|^2 = (1 + s) / (1 - s).
  if (!bigFloatIsZero(b) && cancelled(L.re, 0)) {
    BigFloat n = (a * a + b * b) + 1.0;
    im = rounded(bigFloatAtanhValue((b * 2.0) / n)) / 2.0;
  }
  if (bigFloatIsZero(b)) im = BigFloat();
  setParts(dest, static_cast<BigFloat&&>(re), static_cast<BigFloat&&>(im));
}

namespace {

// Guard limbs for asin and acos at abs(z) near 2^m: the 2m bits that the arctangent
// cancels near +-i, and none below abs(z) = 2^(kLostBitsLimit / 2).
std::int32_t inverseGuardLimbs(std::int64_t m) {
  if (2 * m <= kLostBitsLimit) return 0;
  return static_cast<std::int32_t>((2 * m + 31) / 32);
}

// Above abs(z) = 2^hugeInverseLog2() the terms of 1/z^2 in asin and acos lie below
// the working precision (and a guard), and their leading asymptotic terms are the
// value: 16 bits per limb and 16 more.
std::int64_t hugeInverseLog2() { return 16 * static_cast<std::int64_t>(workingLimbs) + 16; }

// ln abs(2z), by the scaled modulus.
BigFloat lnTwiceAbs(const Complex& z) {
  BigFloat l2;
  bigFloatLn2(l2);
  return bigFloatLnValue(complexAbs(z)) + l2;
}

// The upper side of the plane (y > 0, or y = 0 and x < 0): acos z = arg z - i ln 2|z|
// there, and arg z + ... below; so the branches agree with the formulas on the cuts.
bool upperSide(const Complex& z) { return z.im.mantissa.size > 0 || (bigFloatIsZero(z.im) && z.re.mantissa.size < 0); }

// acos z for huge abs(z): (arg z, -ln 2|z|) on the upper side, (-arg z, ln 2|z|) else.
void acosHuge(Complex& dest, const Complex& z) {
  BigFloat t;
  complexArg(t, z);
  BigFloat l = lnTwiceAbs(z);
  if (upperSide(z)) {
    l = -l;
  } else {
    t = -t;
  }
  setParts(dest, static_cast<BigFloat&&>(t), static_cast<BigFloat&&>(l));
}

// asin z = pi/2 - acos z for huge abs(z): the real part is the angle of z from the
// imaginary axis, atan2(x, abs(y)), formed directly so that it does not cancel.
void asinHuge(Complex& dest, const Complex& z) {
  BigFloat t;
  complexArg(t, Complex(bigFloatAbs(z.im), z.re));
  BigFloat l = lnTwiceAbs(z);
  if (!upperSide(z)) l = -l;
  setParts(dest, static_cast<BigFloat&&>(t), static_cast<BigFloat&&>(l));
}

// Both parts rounded to limbs limbs.
void roundPartsTo(Complex& z, std::int32_t limbs) {
  PrecisionGuard back(limbs);
  roundParts(z);
}

}  // namespace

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
  // On the cut below -1 the formula would give the value of the upper edge with the
  // sign of its real part lost; asin is odd there as everywhere.
  if (bigFloatIsZero(z.im) && z.re < -1.0) {
    Complex w;
    complexAsin(w, -z);
    dest = -w;
    return;
  }
  const std::int64_t m = magnitudeLog2(z);
  if (m > hugeInverseLog2()) {
    asinHuge(dest, z);
    return;
  }
  // z / sqrt(1 - z^2) lies within about 2^(-2m) of +-i for abs(z) near 2^m, where the
  // arctangent cancels 2m bits: they are carried as guard limbs.
  PrecisionGuard guard(workingLimbs + inverseGuardLimbs(m));
  Complex u, r, t;
  oneMinusSquare(u, z);
  complexSqrt(r, u);
  complexDivKeepingParts(t, z, r);
  complexAtan(t, t);
  roundPartsTo(t, guard.saved());
  dest = static_cast<Complex&&>(t);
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
  const std::int64_t m = magnitudeLog2(z);
  if (m > hugeInverseLog2()) {
    acosHuge(dest, z);
    return;
  }
  PrecisionGuard guard(workingLimbs + inverseGuardLimbs(m));
  Complex u, r, t;
  oneMinusSquare(u, z);
  complexSqrt(r, u);
  complexDivKeepingParts(t, r, z);
  complexAtan(t, t);
  if (z.re.mantissa.size < 0) t.re = t.re + bigFloatPiValue();
  roundPartsTo(t, guard.saved());
  dest = static_cast<Complex&&>(t);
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
  // z = 1 and z = -1 become i and -i here, where complexAtan gives 0.
  complexAtan(w, timesI(z));
  dest = timesMinusI(w);
}

bool complexPow(Complex& dest, const Complex& z, const Complex& w) {
  if (isZero(w)) {
    setOne(dest);
    return true;
  }
  if (isZero(z)) {
    setZero(dest);
    return true;
  }
  if (z == 1.0) {
    setOne(dest);
    return true;
  }
  Complex L, t;
  complexLog(L, z);
  complexMultiply(t, w, L);
  return complexExp(dest, t);
}

bool complexPowReal(Complex& dest, const Complex& z, const BigFloat& x) {
  return complexPow(dest, z, Complex(x, BigFloat()));
}

bool realPowComplex(Complex& dest, const BigFloat& x, const Complex& w) {
  return complexPow(dest, Complex(x, BigFloat()), w);
}

bool doublePowComplex(Complex& dest, double d, const Complex& w) { return complexPow(dest, Complex(d), w); }

bool complexPowDouble(Complex& dest, const Complex& z, double d) {
  // The range test comes first: converting a double outside the int range is not
  // defined. [-2^31, 2^31) holds every d that truncates to a 32-bit int.
  if (d >= -2147483648.0 && d < 2147483648.0) {
    const std::int32_t n = static_cast<std::int32_t>(d);
    if (static_cast<double>(n) == d) return complexPowInt(dest, z, n);
  }
  return complexPow(dest, z, Complex(d));
}

bool complexPowInt(Complex& dest, const Complex& zIn, std::int32_t n) {
  static const Complex one(1.0);
  if (zIn == one || n == 0) {
    setOne(dest);
    return true;
  }
  if (isZero(zIn)) {
    setZero(dest);
    return true;
  }
  const Complex z = zIn;
  // The powers' exponents add modulo 2^32: a power beyond the range is refused, one
  // below it is 0.
  {
    const double size = bigFloatLog2Estimate(complexAbs(z)) * static_cast<double>(n);
    if (size >= 2147483000.0) return false;
    if (size <= -2147483000.0) {
      setZero(dest);
      return true;
    }
  }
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
  return true;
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
    (void)name(r, z);                     \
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
// A whole d such as 2.0 is powered by multiplication, whereas complexPowValue goes through exp and
// log, so the two can differ in the last digits.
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
// A negative d has a log with imaginary part pi, so -8 to the power 1/3 comes out near 1 + 1.732i,
// not -2.
Complex doublePowComplexValue(double d, const Complex& w) {
  Complex r;
  doublePowComplex(r, d, w);
  return r;
}
