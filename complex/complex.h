// Complex: a complex number re + i im whose parts are BigFloats.
//
// Zero is both parts zero (mantissa size 0); nothing else is normalised, so a part
// keeps the length it was built with (a part read from text holds up to
// workingLimbs + 1 limbs). Every real step is a BigFloat operation at the working
// precision in force, rounded as every BigFloat result is; copies and sign changes
// are exact. Nothing here changes the working precision.
//
// Core functions are destination first and the destination may be any operand:
// every branch reads the operand parts it needs before it writes the destination.
// The four arithmetic core functions take seven operand pairs: (Complex, Complex),
// (Complex, BigFloat), (Complex, BigInt), (Complex, double) and the three reversed
// mixes. A BigInt enters exactly (exponent 0); a double through its "%.14e" text
// rounded to workingLimbs. Division by zero, in every form, gives 0 + 0i and reports
// nothing.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "bigfloat/bigfloat.h"
#include "bigint/bigint.h"

struct Complex {
  BigFloat re;
  BigFloat im;

  Complex() noexcept = default;  // 0 + 0i
  Complex(const Complex& src) = default;
  Complex(Complex&& src) noexcept = default;
  // complexParseParts of the two texts; both parts 0 when it refuses.
  Complex(const char* reText, const char* imText);
  // complexParse of the text; both parts 0 when it refuses.
  Complex(const char* text);
  // Copies of both parts, not rounded.
  Complex(const BigFloat& reValue, const BigFloat& imValue);
  // (d, 0) and (d1, d2), each double through its "%.14e" text.
  Complex(double d);
  Complex(double d1, double d2);
  // im is released first, then re (the members' reverse order).
  ~Complex() = default;

  Complex& operator=(const Complex& src);  // both parts copied, also onto itself
  Complex& operator=(Complex&& src) noexcept;
  Complex& operator=(const char* text);   // complexParse; 0 + 0i when it refuses
  Complex& operator=(const BigFloat& x);  // (x, 0), exact copy
  Complex& operator=(const BigInt& n);    // (n, 0), exact
  Complex& operator=(double d);           // (d, 0)
};

// ---- construction and setting ---------------------------------------------------------

// Storage for one Complex that was never constructed (raw heap memory): every field
// of both parts set to zero, nothing released. Returns true.
bool complexClear(Complex& z);
void complexAssign(Complex& dest, const Complex& z);                             // copy
void complexFromParts(Complex& dest, const BigFloat& re, const BigFloat& im);    // copies
void complexFromBigIntParts(Complex& dest, const BigInt& re, const BigInt& im);  // exact
void complexFromDoubleParts(Complex& dest, double re, double im);
void complexFromBigFloat(Complex& dest, const BigFloat& x);  // (x, 0)
void complexFromBigInt(Complex& dest, const BigInt& n);      // (n, 0)
void complexFromDouble(Complex& dest, double d);             // (d, 0)

// ---- text --------------------------------------------------------------------------

// Reads "re,im" or "re" (im = 0); every "(" and ")" is dropped wherever it stands,
// and each part must pass the decimal syntax check (no blanks, not even beside the
// comma). Parts are parsed at workingLimbs + 1 limbs and kept so. Empty text: dest =
// 0 + 0i, false. Without a comma im = 0 and the result is the parse of re, a refused
// re being left as the parse leaves it. With a comma a refused part gives 0 + 0i and
// false. A null text counts as empty.
bool complexParse(Complex& dest, const char* text);
// re from reText, then, only when it is accepted, im from imText; true when both are
// accepted. A refused text leaves its part as the parse leaves it.
bool complexParseParts(Complex& dest, const char* reText, const char* imText);
// A new heap text "(re , im)", each part with digits significant digits; released by
// the caller with checkedFree.
char* complexFormat(const Complex& z, std::int32_t digits);

// ---- arithmetic core ----------------------------------------------------------------

void complexAdd(Complex& dest, const Complex& a, const Complex& b);
void complexAdd(Complex& dest, const Complex& a, const BigFloat& r);
void complexAdd(Complex& dest, const Complex& a, const BigInt& r);
void complexAdd(Complex& dest, const Complex& a, double r);
void complexAdd(Complex& dest, const BigFloat& r, const Complex& b);
void complexAdd(Complex& dest, const BigInt& r, const Complex& b);
void complexAdd(Complex& dest, double r, const Complex& b);

void complexSub(Complex& dest, const Complex& a, const Complex& b);
void complexSub(Complex& dest, const Complex& a, const BigFloat& r);
void complexSub(Complex& dest, const Complex& a, const BigInt& r);
void complexSub(Complex& dest, const Complex& a, double r);
void complexSub(Complex& dest, const BigFloat& r, const Complex& b);
void complexSub(Complex& dest, const BigInt& r, const Complex& b);
void complexSub(Complex& dest, double r, const Complex& b);

// (x + iy)(u + iv): with all four parts nonzero three real products, re = xu - yv and
// im = (x + y)(u + v) - xu - yv; a zero part takes a shortcut of two products. The
// mixed forms multiply by (r, 0).
void complexMultiply(Complex& dest, const Complex& a, const Complex& b);
void complexMultiply(Complex& dest, const Complex& a, const BigFloat& r);
void complexMultiply(Complex& dest, const Complex& a, const BigInt& r);
void complexMultiply(Complex& dest, const Complex& a, double r);
void complexMultiply(Complex& dest, const BigFloat& r, const Complex& b);
void complexMultiply(Complex& dest, const BigInt& r, const Complex& b);
void complexMultiply(Complex& dest, double r, const Complex& b);

// a / b: 0 + 0i for a zero b, exactly 1 when a equals b, one real quotient when
// both operands lie on the axes, otherwise with d = u^2 + v^2, p = xu, q = yv:
// re = (p + q) / d, im = ((x + y)(u - v) - p + q) / d. Operands with parts beyond
// 2^(+-2^29) are first scaled by powers of two (exactly), so that u^2 + v^2 cannot
// leave the exponent range. The mixed forms divide by or into (r, 0).
void complexDivide(Complex& dest, const Complex& a, const Complex& b);
void complexDivide(Complex& dest, const Complex& a, const BigFloat& r);
void complexDivide(Complex& dest, const Complex& a, const BigInt& r);
void complexDivide(Complex& dest, const Complex& a, double r);
void complexDivide(Complex& dest, const BigFloat& r, const Complex& b);
void complexDivide(Complex& dest, const BigInt& r, const Complex& b);
void complexDivide(Complex& dest, double r, const Complex& b);

// ---- operators ---------------------------------------------------------------------

Complex operator-(const Complex& z);  // (-re, -im), exact
bool operator!(const Complex& z);     // both parts zero

// Comparisons hold at the working precision (BigFloat comparison of each part). With
// a real value: re equals it and im is zero.
bool operator==(const Complex& a, const Complex& b);
bool operator!=(const Complex& a, const Complex& b);
bool operator==(const Complex& a, const BigFloat& x);
bool operator!=(const Complex& a, const BigFloat& x);
bool operator==(const Complex& a, const BigInt& n);
bool operator!=(const Complex& a, const BigInt& n);
bool operator==(const Complex& a, double d);
bool operator!=(const Complex& a, double d);

Complex operator+(const Complex& a, const Complex& b);
Complex operator+(const Complex& a, const BigFloat& r);
Complex operator+(const Complex& a, const BigInt& r);
Complex operator+(const Complex& a, double r);
Complex operator+(const BigFloat& r, const Complex& b);
Complex operator+(const BigInt& r, const Complex& b);
Complex operator+(double r, const Complex& b);

Complex operator-(const Complex& a, const Complex& b);
Complex operator-(const Complex& a, const BigFloat& r);
Complex operator-(const Complex& a, const BigInt& r);
Complex operator-(const Complex& a, double r);
Complex operator-(const BigFloat& r, const Complex& b);
Complex operator-(const BigInt& r, const Complex& b);
Complex operator-(double r, const Complex& b);

// A real factor multiplies each part directly (two real products).
Complex operator*(const Complex& a, const Complex& b);
Complex operator*(const Complex& a, const BigFloat& r);
Complex operator*(const Complex& a, const BigInt& r);
Complex operator*(const Complex& a, double r);
Complex operator*(const BigFloat& r, const Complex& b);
Complex operator*(const BigInt& r, const Complex& b);
Complex operator*(double r, const Complex& b);

// A real divisor divides each part directly; a zero divisor gives 0 + 0i.
Complex operator/(const Complex& a, const Complex& b);
Complex operator/(const Complex& a, const BigFloat& r);
Complex operator/(const Complex& a, const BigInt& r);
Complex operator/(const Complex& a, double r);
Complex operator/(const BigFloat& r, const Complex& b);
Complex operator/(const BigInt& r, const Complex& b);
Complex operator/(double r, const Complex& b);

// With a real right operand += and -= change the real part alone; /= by a zero
// makes the left operand 0 + 0i.
Complex& operator+=(Complex& a, const Complex& b);
Complex& operator+=(Complex& a, const BigFloat& r);
Complex& operator+=(Complex& a, const BigInt& r);
Complex& operator+=(Complex& a, double r);
Complex& operator-=(Complex& a, const Complex& b);
Complex& operator-=(Complex& a, const BigFloat& r);
Complex& operator-=(Complex& a, const BigInt& r);
Complex& operator-=(Complex& a, double r);
Complex& operator*=(Complex& a, const Complex& b);
Complex& operator*=(Complex& a, const BigFloat& r);
Complex& operator*=(Complex& a, const BigInt& r);
Complex& operator*=(Complex& a, double r);
Complex& operator/=(Complex& a, const Complex& b);
Complex& operator/=(Complex& a, const BigFloat& r);
Complex& operator/=(Complex& a, const BigInt& r);
Complex& operator/=(Complex& a, double r);

// Writes "(re, im)", each part with outputDigits significant digits, no end of line.
std::ostream& operator<<(std::ostream& os, const Complex& z);
