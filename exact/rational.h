// Rational: the exact fraction num/den of two BigInts.
//
// Invariant after every operation on valid operands: den > 0, gcd(abs(num), den) = 1,
// and zero is 0/1. The one value outside it that a constructor makes is 0/0, from a
// numerator-denominator pair whose denominator is 0; operations on it follow the
// formulas below and never fault, but their results carry no meaning.
//
// The core is destination first and the destination may be any operand. Results are
// the reduced fractions of the full products: sums and differences take the gcd of
// the denominators out first, products and quotients the gcds across (numerator of
// one, denominator of the other), which gives the same reduced result with smaller
// numbers; operands whose denominator is not positive (0/0) take the full products.
// A division by zero returns without writing its destination, so the by-value
// quotient is 0/1 and `/=` leaves its left operand. Only rationalToBigFloat rounds.
//
// Text form: the numerator's decimal text, followed by "/" and the denominator's
// when the denominator is not 1 ("3", "-7/2", "0").
#pragma once

#include <cstdint>
#include <iosfwd>

#include "bigfloat/bigfloat.h"
#include "bigint/bigint.h"
// The BigInt operators come with Rational's: BigInt with int then meets its own exact
// forms rather than the converting constructors of Rational and BigFloat.
#include "bigint/operators.h"

struct Rational {
  BigInt num;
  BigInt den;

  Rational();                 // 0/1
  Rational(const BigInt& n);  // n/1
  Rational(std::int32_t n);   // n/1
  // d = 0 gives 0/0; otherwise n/d with the sign on the numerator, reduced.
  Rational(const BigInt& n, const BigInt& d);
  Rational(std::int32_t n, std::int32_t d);
  Rational(const char* text);  // rationalFromString; 0/1 if rejected
  Rational(const Rational& src) = default;
  Rational(Rational&& src) noexcept = default;
  ~Rational() = default;  // den's limbs, then num's
  Rational& operator=(const Rational& src);
  Rational& operator=(Rational&& src) noexcept;
  // num = d truncated toward zero (through its "%.14e" text), den = 1.
  Rational& operator=(double d);
};

// ---- core ---------------------------------------------------------------------------

// r divided through by gcd(abs(num), den); the sign is left where it is, and 0/0 stays.
void rationalNormalize(Rational& r);

void rationalAdd(Rational& dest, const Rational& a, const Rational& b);
void rationalSub(Rational& dest, const Rational& a, const Rational& b);
void rationalMul(Rational& dest, const Rational& a, const Rational& b);
// dest is not written when b is zero.
void rationalDiv(Rational& dest, const Rational& a, const Rational& b);

// The mixed forms make the BigInt or int operand n/1 and keep the written order.
void rationalAdd(Rational& dest, const Rational& a, const BigInt& b);
void rationalAdd(Rational& dest, const BigInt& a, const Rational& b);
void rationalAdd(Rational& dest, const Rational& a, std::int32_t b);
void rationalAdd(Rational& dest, std::int32_t a, const Rational& b);
void rationalSub(Rational& dest, const Rational& a, const BigInt& b);
void rationalSub(Rational& dest, const BigInt& a, const Rational& b);
void rationalSub(Rational& dest, const Rational& a, std::int32_t b);
void rationalSub(Rational& dest, std::int32_t a, const Rational& b);
void rationalMul(Rational& dest, const Rational& a, const BigInt& b);
void rationalMul(Rational& dest, const BigInt& a, const Rational& b);
void rationalMul(Rational& dest, const Rational& a, std::int32_t b);
void rationalMul(Rational& dest, std::int32_t a, const Rational& b);
void rationalDiv(Rational& dest, const Rational& a, const BigInt& b);
void rationalDiv(Rational& dest, const BigInt& a, const Rational& b);
void rationalDiv(Rational& dest, const Rational& a, std::int32_t b);
void rationalDiv(Rational& dest, std::int32_t a, const Rational& b);

// 1 if a > b, 0 if equal, -1 if a < b: the sign of the numerator of a - b, found by
// the signs, the bit lengths or the cross products a.num b.den and b.num a.den.
int rationalCompare(const Rational& a, const Rational& b);
int rationalCompare(const Rational& a, const BigInt& b);
int rationalCompare(const Rational& a, std::int32_t b);

// dest = x^n, numerator and denominator raised apart (coprime powers stay coprime).
// n >= 0: true, except 0^0 (dest.num = 1, false). n < 0: the reciprocal power
// (den/num)^abs(n) with the sign on the numerator, true; a zero base gives
// dest.num = 0 and false. On false dest.den is not written.
bool rationalPow(Rational& dest, const Rational& x, std::int32_t n);
// As rationalPow; false with dest untouched when e is outside -(2^31 - 1) .. 2^31 - 1.
bool rationalPowBigInt(Rational& dest, const Rational& x, const BigInt& e);

// One integer text as the readers of Rational and its polynomials take it: a text
// without "e" or "E" is read by bigIntFromString (its integer part: "12.9" is 12),
// den = 1. An exponent form ("1e100", "2.5e-3", "-4E+2") that passes the decimal
// number syntax check has its exact value m 10^e (a negative e gives a fraction:
// "2.5e-3" is 25/10000, not reduced); e after the fraction digits are counted must
// lie within -10^6 .. 10^6. False with dest = 0/1 for a text that does not read.
bool rationalFromIntegerText(Rational& dest, const char* text);
// Reads "n" or "n/d" (n and d as rationalFromIntegerText reads them; d not empty,
// not zero). True on success, the value n/d reduced with the sign on the numerator;
// else false with dest = 0/1. A null text is the empty text.
bool rationalFromString(Rational& dest, const char* text);
// out = a new heap text (checkedMalloc) of x's text form; the caller frees it.
void rationalToString(char*& out, const Rational& x);
// dest = num / den by the BigFloat division at the working precision; dest is not
// written for a zero denominator.
void rationalToBigFloat(BigFloat& dest, const Rational& x);

// ---- value layer ----------------------------------------------------------------------

Rational operator-(const Rational& x);
bool operator!(const Rational& x);  // the numerator is zero

bool operator>(const Rational& a, const Rational& b);
bool operator>=(const Rational& a, const Rational& b);
bool operator==(const Rational& a, const Rational& b);
bool operator!=(const Rational& a, const Rational& b);
bool operator<=(const Rational& a, const Rational& b);
bool operator<(const Rational& a, const Rational& b);
bool operator>(const Rational& a, const BigInt& b);
bool operator>=(const Rational& a, const BigInt& b);
bool operator==(const Rational& a, const BigInt& b);
bool operator!=(const Rational& a, const BigInt& b);
bool operator<=(const Rational& a, const BigInt& b);
bool operator<(const Rational& a, const BigInt& b);
bool operator>(const Rational& a, std::int32_t b);
bool operator>=(const Rational& a, std::int32_t b);
bool operator==(const Rational& a, std::int32_t b);
bool operator!=(const Rational& a, std::int32_t b);

Rational operator+(const Rational& a, const Rational& b);
Rational operator-(const Rational& a, const Rational& b);
Rational operator*(const Rational& a, const Rational& b);
Rational operator/(const Rational& a, const Rational& b);
Rational operator+(const Rational& a, const BigInt& b);
Rational operator-(const Rational& a, const BigInt& b);
Rational operator*(const Rational& a, const BigInt& b);
Rational operator/(const Rational& a, const BigInt& b);
Rational operator+(const BigInt& a, const Rational& b);
Rational operator-(const BigInt& a, const Rational& b);
Rational operator*(const BigInt& a, const Rational& b);
Rational operator/(const BigInt& a, const Rational& b);
Rational operator+(const Rational& a, std::int32_t b);
Rational operator-(const Rational& a, std::int32_t b);
Rational operator*(const Rational& a, std::int32_t b);
Rational operator/(const Rational& a, std::int32_t b);
Rational operator+(std::int32_t a, const Rational& b);
Rational operator-(std::int32_t a, const Rational& b);
Rational operator*(std::int32_t a, const Rational& b);
Rational operator/(std::int32_t a, const Rational& b);

Rational& operator+=(Rational& a, const Rational& b);
Rational& operator-=(Rational& a, const Rational& b);
Rational& operator*=(Rational& a, const Rational& b);
Rational& operator/=(Rational& a, const Rational& b);  // a unchanged for b = 0
Rational& operator+=(Rational& a, const BigInt& b);
Rational& operator-=(Rational& a, const BigInt& b);
Rational& operator*=(Rational& a, const BigInt& b);
Rational& operator/=(Rational& a, const BigInt& b);  // a unchanged for b = 0

// Writes the text form (no end of line).
std::ostream& operator<<(std::ostream& os, const Rational& x);
// Reads one whitespace-delimited word of at most 511 characters and parses it; a
// word that does not read, or that holds a NUL, writes "conversion error!" and an
// end of line to the standard error stream and leaves x = 0/1.
std::istream& operator>>(std::istream& is, Rational& x);
