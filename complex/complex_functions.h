// Elementary functions of a Complex argument, and sinh with cosh of a BigFloat
// from one exponential.
//
// Each function is a composition of BigFloat arithmetic, the real elementary
// functions and Complex arithmetic at the working precision in force. Branches: arg
// and the imaginary part of log lie in (-pi, pi], pi on the negative real axis; sqrt
// has a non-negative real part; the real part of acos lies in [0, pi]; the other
// inverses take the branches their formulas give, with asin odd on its cut below -1
// (so that sin(asin z) = z there too).
//
// Where a step of a formula would cancel more than a limb of leading bits, that step is
// formed in a way that does not: the imaginary part of a product or quotient from two
// exact-relative products, the smaller part of a square root from the larger, the
// logarithm near 1 from atanh, 1 - x^2 near abs(x) = 1 from (1 - x)(1 + x). So tiny
// parts keep their value and sign, and a point just off a cut stays on its side.
// asin and acos carry guard limbs for the bits they cancel at large abs(z) and take
// their asymptotic forms beyond the working precision; tan far from the real axis
// uses the form in e^(-2 abs(y)); abs scales parts at the ends of the exponent range.
//
// Where the value does not exist the result is 0 and nothing is reported: log 0,
// arg 0, atan(+-i), tan where cos is zero, 0^w for w other than 0 and 0^n for n other
// than 0. A result above the exponent range is refused: the routines that can meet
// one return false and leave dest unwritten (their by-value forms give 0); one below
// the range is 0.
//
// Destination first; the destination may be an argument (for the powers, either).
// Each ...Value form computes into a fresh zero number. None of these routines is
// re-entrant.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "complex/complex.h"

// s = sinh x, c = cosh x. With e = e^x: c = (e + 1/e) / 2; s = (e - 1/e) / 2 for
// abs(x) > 0.1, else s = x (1 + x^2/3! + x^4/5! + ...), which does not cancel.
// The threshold 0.1 is made on the first call at the working precision then in force.
// False, with s and c unwritten, when e^abs(x) lies above the exponent range.
bool realSinhCosh(BigFloat& s, BigFloat& c, const BigFloat& x);

// sqrt(x^2 + y^2); parts beyond 2^(+-2^29) are first scaled by a power of two.
BigFloat complexAbs(const Complex& z);
// (x, -y), exact.
Complex complexConj(const Complex& z);
// The argument in (-pi, pi]: from atan(abs(y / x)) off the axes; 0 for z = 0.
void complexArg(BigFloat& dest, const Complex& z);
// m = abs z, then t = arg z.
void complexToPolar(BigFloat& m, BigFloat& t, const Complex& z);
// dest = (r cos t, r sin t).
void complexFromPolar(Complex& dest, const BigFloat& r, const BigFloat& t);

// e^x (cos y + i sin y); false when e^x lies above the exponent range.
bool complexExp(Complex& dest, const Complex& z);
// (ln abs z, arg z); (ln x, 0) on the positive real axis; 0 for z = 0.
void complexLog(Complex& dest, const Complex& z);
// With r = abs z, c = x / r: (sqrt(r (1 + c) / 2), +-sqrt(r (1 - c) / 2)), the sign
// of y; exactly real on the positive real axis, exactly imaginary on the negative.
// Where 1 -+ c cancels, the smaller part is y / (2 w), w the larger.
void complexSqrt(Complex& dest, const Complex& z);
void complexSquare(Complex& dest, const Complex& z);  // z * z

// sin and cos from sinh y and cosh y, false when cosh y lies above the exponent
// range; tan = sin / cos (0 where cos is zero), and beyond abs(y) = 11
// (sin 2x + i sinh 2y) / (cos 2x + cosh 2y) in terms of e^(-2 abs(y)).
bool complexSin(Complex& dest, const Complex& z);
bool complexCos(Complex& dest, const Complex& z);
void complexTan(Complex& dest, const Complex& z);
// sinh z = -i sin(iz), cosh z = cos(iz), tanh z = -i tan(iz).
bool complexSinh(Complex& dest, const Complex& z);
bool complexCosh(Complex& dest, const Complex& z);
void complexTanh(Complex& dest, const Complex& z);

// atan w = -(i/2) L = (Im L / 2, -Re L / 2) with L = log((1 + iw) / (1 - iw));
// exactly real for a real w; 0 for w = 0 and w = +-i. Where abs(ratio) is near 1 the
// imaginary part is atanh(2b / (1 + a^2 + b^2)) / 2 for w = a + ib.
void complexAtan(Complex& dest, const Complex& z);
// asin z = atan(z / sqrt(1 - z^2)); +-pi/2 at +-1; -asin(-z) on the cut below -1.
void complexAsin(Complex& dest, const Complex& z);
// acos z = atan(sqrt(1 - z^2) / z), plus pi for Re z < 0; 0, pi and pi/2 at 1, -1, 0.
void complexAcos(Complex& dest, const Complex& z);
// asinh z = -i asin(iz), atanh z = -i atan(iz), acosh z = i acos z.
void complexAsinh(Complex& dest, const Complex& z);
void complexAcosh(Complex& dest, const Complex& z);
void complexAtanh(Complex& dest, const Complex& z);

// z^w = exp(w log z), settled first: w = 0 gives 1 (also 0^0), z = 0 gives 0, z = 1
// gives 1. False when the exponential is refused.
bool complexPow(Complex& dest, const Complex& z, const Complex& w);
bool complexPowReal(Complex& dest, const Complex& z, const BigFloat& x);  // z^(x, 0)
bool realPowComplex(Complex& dest, const BigFloat& x, const Complex& w);  // (x, 0)^w
bool doublePowComplex(Complex& dest, double d, const Complex& w);         // (d, 0)^w
// An integral d in the 32-bit int range takes complexPowInt, any other complexPow.
bool complexPowDouble(Complex& dest, const Complex& z, double d);
// z^n by left-to-right binary powering, each product rounded, and 1 / z^abs(n) for
// n < 0; z = 1 or n = 0 gives 1, z = 0 gives 0. n = -2^31 takes the magnitude 2^31.
// A power above the exponent range gives false, one below it 0.
bool complexPowInt(Complex& dest, const Complex& z, std::int32_t n);

BigFloat complexArgValue(const Complex& z);
Complex complexExpValue(const Complex& z);
Complex complexLogValue(const Complex& z);
Complex complexSqrtValue(const Complex& z);
Complex complexSquareValue(const Complex& z);
Complex complexSinValue(const Complex& z);
Complex complexCosValue(const Complex& z);
Complex complexTanValue(const Complex& z);
Complex complexSinhValue(const Complex& z);
Complex complexCoshValue(const Complex& z);
Complex complexTanhValue(const Complex& z);
Complex complexAsinValue(const Complex& z);
Complex complexAcosValue(const Complex& z);
Complex complexAtanValue(const Complex& z);
Complex complexAsinhValue(const Complex& z);
Complex complexAcoshValue(const Complex& z);
Complex complexAtanhValue(const Complex& z);
Complex complexPowValue(const Complex& z, const Complex& w);
Complex complexPowRealValue(const Complex& z, const BigFloat& x);
Complex complexPowDoubleValue(const Complex& z, double d);
Complex complexPowIntValue(const Complex& z, std::int32_t n);
Complex realPowComplexValue(const BigFloat& x, const Complex& w);
Complex doublePowComplexValue(double d, const Complex& w);
