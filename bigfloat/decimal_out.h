// Writing BigFloat as decimal text, and the conversion to a double through it.
//
// The written form with n significant digits: "0" for zero; otherwise an optional
// "-" and one of four layouts, chosen from the L kept digits (no trailing zero) and
// q, the decimal exponent of the last kept digit (value = digits times 10^q):
//   q > 3 or q < -L - 3   first digit, ".", the other digits, "e", q + L - 1
//                         ("1.2345e8", "1.e20", "1.e-5"; never a "+")
//   0 <= q <= 3           the digits and q zeros ("12345000", "1000")
//   -L < q < 0            the digits with a point before the last -q ("1234.5")
//   -L - 3 <= q <= -L     "0.", -L - q zeros, the digits ("0.00012345")
// Every text passes the reader's syntax check, so it can be read back.
//
// Returned texts come from checkedMalloc and are released by the caller with
// checkedFree. None of these routines is re-entrant: they keep statics and change
// the working precision while they run (always restored before they return).
#pragma once

#include <cstdint>
#include <iosfwd>

#include "bigfloat/bigfloat.h"

// x as a double, read back with "%lg" from its 16-significant-digit text. Zero gives
// 0.0. False with out = 0.0 when the text does not read; false with out = the
// signed infinity when the value lies beyond the range of doubles.
bool bigFloatToDouble(double& out, const BigFloat& x);

// A new text: x with n significant digits, rounded half up on the magnitude at the
// n-th digit. n <= 0 gives "0". Method: an estimate e of floor(log10 |x|) from
// ln |x| / ln 10 at 3 limbs (read off the top limbs where log10 |x| is not close to
// an integer, which gives the same e); z = |x| 10^(n + 1 - e) at P + 1 limbs, truncated to an
// integer of about n + 2 digits; half a unit of the n-th digit is added and the
// digits are laid out. The digits agree with the correctly rounded ones except
// where |x| lies within the relative error (4 |n + 1 - e| + 8) 2^(-32(P + 1)) of
// a rounding boundary (the error of the binary-powered 10^(n + 1 - e) and of the
// product). The working precision P is restored before the call returns.
char* bigFloatToDecimalString(const BigFloat& x, std::int32_t n);
// out = bigFloatToDecimalString(x, n).
void bigFloatToDecimalStringOut(char*& out, const BigFloat& x, std::int32_t n);

// A new text in the written form for the decimal digits `digits` (the last one
// stands for 10^k), keeping the first n of them: no rounding is done here. Leading
// zeros are skipped, a text without a non-zero digit gives "0", and n <= 0 gives "0".
char* formatDecimalText(const char* digits, std::int32_t k, bool negative, std::int32_t n);

// A new text holding the significant digits of x alone (at most len of them,
// rounded half up, trailing zeros dropped, "-" first for a negative x), and
// outExponent = the decimal exponent of the last digit. Zero or len <= 0: "0" and 0.
// The digits are made at 3.32 len / 32 + 2 limbs.
char* bigFloatToDigitString(std::int32_t& outExponent, const BigFloat& x, std::int32_t len);

// A new text "mantissa e exponent" of e^x, made without evaluating e^x: with
// L = x / ln 10 = N + F (N = floor L), the mantissa is 10^F written with the digits
// that the working precision leaves beside N (outputDigits when F = 0), and the
// exponent is N in full. x = 0 gives "1".
char* bigFloatExpToDecimalString(const BigFloat& x);

// The larger of a and b.
std::int32_t intMax(std::int32_t a, std::int32_t b);

// Writes bigFloatToDecimalString(x, outputDigits), no end of line.
std::ostream& bigFloatStreamInsert(std::ostream& os, const BigFloat& x);
std::ostream& operator<<(std::ostream& os, const BigFloat& x);
