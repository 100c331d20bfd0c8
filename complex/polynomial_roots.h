// Polynomials with complex coefficients: reading them from text, and finding all
// their roots by Laguerre's iteration with deflation.
//
// A polynomial of degree n is an array of n + 1 Complex coefficients, entry k for
// x^k, with n beside it; the caller owns every array and sizes it. The sequence is:
// the degree from polyDegreeFromText (or coefficientListDegree), an array of
// degree + 1 entries filled by parsePolynomial (or parseCoefficientList), then
// polyRoots into two arrays of n entries.
//
// Texts (NUL-terminated bytes) come from outside: every reader checks its characters
// first, indexes only inside the text, works in loops (no recursion), and refuses an
// exponent above polyMaxDegree or above the degree its array was sized for, so a
// short text can neither make the caller allocate a huge array nor be written past
// the array. Nothing is shown or logged; a refusal is false. None of these routines
// is re-entrant.
#pragma once

#include <cstdint>

#include "complex/complex.h"

// The largest exponent that the text readers accept.
inline constexpr std::int32_t polyMaxDegree = 100000;

// degree = the largest exponent after an "x^" in text (1 for an "x" without "^"),
// each exponent read as an optional sign and the characters up to the next sign,
// converted like "%d" (blanks first, then a signed decimal integer; what follows the
// digits is ignored). False, with degree 0, for an empty text, a text without "x",
// an "^" without an exponent after it, an exponent that does not read, or one whose
// magnitude exceeds polyMaxDegree.
bool polyDegreeFromText(std::int32_t& degree, const char* text);

// degree = textFieldCount - 1, less one more when the last field is empty (a
// trailing delimiter). True when degree >= 1.
bool coefficientListDegree(std::int32_t& degree, const char* delimiter, const char* text);

// One coefficient: "" and "+" give 1, "-" gives -1; otherwise a complex text of
// fractions of decimal numbers, (a/b,c/d), the imaginary part and the denominators
// optional. False for a character other than blank ( ) , / ^ + - . e E and the
// digits, for a text the splitters refuse, a number that does not read or a zero
// denominator. The real part is written before the imaginary text is read.
bool parseComplexCoefficient(Complex& coefficient, const char* text);

// c[0 .. degree] = the polynomial of a text of terms: a sign, a coefficient (in
// parentheses, or bare up to the next "x"), optionally "x" and "^exponent". Terms of
// one power add up. False for degree 0 or below, an empty text, a character other
// than newline, carriage return, x, blank ( ) , / ^ + - . e E and the digits, a
// malformed term, a negative exponent or one above degree, or when no coefficient of
// index 1 or more is non-zero. A bare coefficient with a sign inside it followed by
// more (a constant that is not the last term, as "1+2x"), anything but a sign or the
// end of the text after an "x" (as "2x7"), and an exponent that is not a plain
// integer (as "x^1e-5") are malformed; a sign at the end of a bare coefficient, as
// in "1+x", is not (it reads as x).
bool parsePolynomial(Complex* c, std::int32_t degree, const char* text);

// c[degree - i] = field i + 1 of the list for i = 0 .. degree (highest power first),
// each read by parseComplexCoefficient. False when a field is refused, for a
// negative degree, or when no coefficient of index 1 or more is non-zero.
bool parseCoefficientList(Complex* c, std::int32_t degree, const char* delimiter, const char* text);

// All n roots of the polynomial coefficients[0 .. n] (the array is read, never
// changed): solved on a private copy, in the variable scaled by d = |a0|^(1/n) when
// |a0| > 10^20; each root polished by Laguerre's iteration on the caller's
// polynomial (deflation leaves later roots with the errors of the earlier ones); with
// clean set, a real or imaginary part that is negligible beside the other (more than
// 56 binary orders smaller) and whose loss does not raise the modulus of the residual
// (beyond a factor of about 2) is set to 0; sorted by sortRoots; residuals[i] =
// P(roots[i]). False, with the residuals not written, for n < 1, for a zero
// coefficient of x^n, or when a root cannot be found or polished.
bool polyRoots(Complex* roots, Complex* residuals, const Complex* coefficients, std::int32_t n, bool clean);

// Roots in the order found by Laguerre's iteration (factors 1 and 1.5 from
// 0.271828 + 0.031416i, or from 0 when the constant term is 0, then 1 and 2 from
// -0.0271828), each deflated out of coefficients, which are consumed. False when all
// four attempts fail for some root.
bool polyAllRoots(Complex* roots, Complex* coefficients, std::int32_t n);

// Orders roots by decreasing real part (stable), then puts the positive imaginary
// part first in each neighbouring pair with equal real parts.
void sortRoots(Complex* roots, std::int32_t n);
