// RationalPolynomial: a polynomial in one variable with exact Rational coefficients.
//
// `coeffs` holds degree + 1 entries, entry i the coefficient of x^i. Every operation
// that builds a polynomial strips zero leading coefficients, so the leading one is
// non-zero unless the degree is 0; the zero polynomial is degree 0 with 0/1 (the
// reduction modulo an integer is the one exception: it keeps the degree). Stripping
// lowers `degree` and releases the stripped coefficients' limbs, but keeps the array.
// Degree -1 with no array is no polynomial: only the text constructor makes it, when
// its text is rejected. Arithmetic with no polynomial as an operand gives no
// polynomial (the highest-multiplicity factor leaves its destination unwritten).
//
// Text form: the coefficients from the constant term up, separated by ", "; a
// coefficient with denominator 1 is its numerator's decimal text, any other
// numerator "/" denominator ("-1/2, 0, 1" is x^2 - 1/2).
//
// Every coefficient operation is exact; nothing is rounded. Results are built in
// temporaries and copied at the end, so a destination may be one of the operands.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "bigint/bigint.h"
#include "exact/rational.h"

struct RationalPolynomial {
  Rational* coeffs;
  std::int32_t degree;

  RationalPolynomial();                   // the zero polynomial
  RationalPolynomial(const Rational& c);  // the constant c
  RationalPolynomial(const BigInt& n);    // the constant n/1
  RationalPolynomial(double d);           // the constant d truncated toward zero
  RationalPolynomial(const char* text);   // ratPolyFromText; no polynomial if rejected
  RationalPolynomial(const RationalPolynomial& src);
  RationalPolynomial(RationalPolynomial&& src) noexcept;
  ~RationalPolynomial();
  RationalPolynomial& operator=(const RationalPolynomial& src);
  RationalPolynomial& operator=(RationalPolynomial&& src) noexcept;
};

// ---- type and text ---------------------------------------------------------------------

inline bool ratPolyIsPolynomial(const RationalPolynomial& p) { return p.degree >= 0; }

// Releases p's coefficients and array and gives it degree + 1 coefficients 0/1
// (degree >= 0); the result is not stripped.
void ratPolyAllocate(RationalPolynomial& p, std::int32_t degree);
// Releases p's coefficients and array: p becomes no polynomial.
void ratPolyRelease(RationalPolynomial& p);

// Lowers the degree while the leading coefficient is zero and the degree is above 0.
void ratPolyNormalize(RationalPolynomial& p);

// One coefficient text: "n" or "n/d" read by bigIntFromString, whose refusals read
// as 0; an empty text and a missing or empty denominator read as 0 and 1. A non-zero
// denominator is reduced with the sign on the numerator; a zero one is kept as read.
Rational ratPolyParseCoefficient(const char* text);
// Reads a list of coefficient texts separated by ","; an empty field is 0. False,
// dest untouched, for a null or empty text or a coefficient with a zero denominator.
bool ratPolyFromText(RationalPolynomial& dest, const char* text);
// out = a new heap text (checkedMalloc) of p's text form, null for no polynomial.
void ratPolyToText(char*& out, const RationalPolynomial& p);

RationalPolynomial operator-(const RationalPolynomial& p);

// Writes the text form (no end of line; nothing for no polynomial).
std::ostream& operator<<(std::ostream& os, const RationalPolynomial& p);
// Reads one whitespace-delimited word of at most 255 characters and parses it; a
// word that does not read writes "conversion error!" and an end of line to the
// standard error stream and leaves p as it was.
std::istream& operator>>(std::istream& is, RationalPolynomial& p);

// ---- arithmetic ----------------------------------------------------------------------------

void ratPolyAdd(RationalPolynomial& dest, const RationalPolynomial& a, const RationalPolynomial& b);
void ratPolySub(RationalPolynomial& dest, const RationalPolynomial& a, const RationalPolynomial& b);
void ratPolyMul(RationalPolynomial& dest, const RationalPolynomial& a, const RationalPolynomial& b);
// a = q b + r with deg r < deg b, by long division. A divisor that is the zero
// polynomial gives q = r = 0; deg a < deg b gives q = 0, r = a. q is not stripped.
void ratPolyDivMod(RationalPolynomial& q, RationalPolynomial& r, const RationalPolynomial& a,
                   const RationalPolynomial& b);
void ratPolyQuotient(RationalPolynomial& dest, const RationalPolynomial& a, const RationalPolynomial& b);

// The forms with a Rational operand. p + q and p - q change the constant term only;
// p / 0 is the zero polynomial; q / p is the constant q / p_0 for a non-zero
// constant p and the zero polynomial otherwise.
void ratPolyAddRational(RationalPolynomial& dest, const RationalPolynomial& p, const Rational& q);
void ratPolySubRational(RationalPolynomial& dest, const RationalPolynomial& p, const Rational& q);
void ratPolyMulRational(RationalPolynomial& dest, const RationalPolynomial& p, const Rational& q);
void ratPolyDivRational(RationalPolynomial& dest, const RationalPolynomial& p, const Rational& q);
void rationalAddRatPoly(RationalPolynomial& dest, const Rational& q, const RationalPolynomial& p);
void rationalSubRatPoly(RationalPolynomial& dest, const Rational& q, const RationalPolynomial& p);
void rationalMulRatPoly(RationalPolynomial& dest, const Rational& q, const RationalPolynomial& p);
void rationalDivRatPoly(RationalPolynomial& dest, const Rational& q, const RationalPolynomial& p);

// p'.
RationalPolynomial ratPolyDerivative(const RationalPolynomial& p);

// The primitive part: integer coefficients with gcd 1 and a positive leading
// coefficient (a non-zero constant gives 1, zero gives zero).
void ratPolyPrimitivePart(RationalPolynomial& dest, const RationalPolynomial& p);
RationalPolynomial ratPolyPrimitivePartValue(const RationalPolynomial& p);

// The gcd by Euclid's algorithm, made primitive; gcd(p, 0) is the primitive part
// of p and gcd(0, 0) the zero polynomial.
RationalPolynomial ratPolyGcd(const RationalPolynomial& a, const RationalPolynomial& b);
// The primitive part of the remainder of a by b.
RationalPolynomial ratPolyPrimitiveRemainder(const RationalPolynomial& a, const RationalPolynomial& b);
// The primitive part of p with every coefficient replaced by its remainder in
// 0 .. abs(m) - 1 (0 for m = 0); the degree is kept even if the leading one becomes 0.
RationalPolynomial ratPolyReduceMod(const RationalPolynomial& p, const BigInt& m);

// Yun's square-free decomposition carried to its end: the product of the distinct
// irreducible factors of p with the highest multiplicity, made primitive. dest is not
// written when deg p <= 1 (the by-value form then gives the zero polynomial).
void ratPolyHighestMultiplicityFactor(RationalPolynomial& dest, const RationalPolynomial& p);
RationalPolynomial ratPolyHighestMultiplicityFactorValue(const RationalPolynomial& p);

// n < 0: zero; n = 0: 1; a constant c: c^n exactly; otherwise the n-th power of the
// primitive part of p, by squaring and multiplying from the top bit of n down.
void ratPolyPow(RationalPolynomial& dest, const RationalPolynomial& p, std::int32_t n);
RationalPolynomial ratPolyPowValue(const RationalPolynomial& p, std::int32_t n);
// As ratPolyPow with every intermediate replaced by its primitive remainder modulo
// m, so the result is fixed only up to a constant factor.
void ratPolyPowMod(RationalPolynomial& dest, const RationalPolynomial& p, std::int32_t n, const RationalPolynomial& m);
RationalPolynomial ratPolyPowModValue(const RationalPolynomial& p, std::int32_t n, const RationalPolynomial& m);

// ---- operators (each a new polynomial written by the core function) ------------------------

RationalPolynomial operator+(const RationalPolynomial& a, const RationalPolynomial& b);
RationalPolynomial operator-(const RationalPolynomial& a, const RationalPolynomial& b);
RationalPolynomial operator*(const RationalPolynomial& a, const RationalPolynomial& b);
RationalPolynomial operator/(const RationalPolynomial& a, const RationalPolynomial& b);  // the quotient
RationalPolynomial operator+(const RationalPolynomial& p, const Rational& q);
RationalPolynomial operator-(const RationalPolynomial& p, const Rational& q);
RationalPolynomial operator*(const RationalPolynomial& p, const Rational& q);
RationalPolynomial operator/(const RationalPolynomial& p, const Rational& q);
RationalPolynomial operator+(const Rational& q, const RationalPolynomial& p);
RationalPolynomial operator-(const Rational& q, const RationalPolynomial& p);
RationalPolynomial operator*(const Rational& q, const RationalPolynomial& p);
RationalPolynomial operator/(const Rational& q, const RationalPolynomial& p);
