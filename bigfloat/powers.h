// Powers of two, the square and the checked integer power of a BigFloat.
//
// Destination first; the destination may be an operand. Results are rounded to
// workingLimbs by the arithmetic. Every `...Value` form calls its destination form on
// a fresh zero number, so a refused input yields 0 through it. None of these routines
// is re-entrant.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// dest = 2^n: mantissa 1, exponent n.
void bigFloatPowerOfTwo(BigFloat& dest, std::int32_t n);
// dest = x * x, rounded.
void bigFloatSquare(BigFloat& dest, const BigFloat& x);
// dest = x^n by left-to-right binary powering with every product rounded, and a
// reciprocal for n < 0; the special cases x = 1 (1), x = 0 (0 for every n) and n = 0
// (1) are settled first, in that order. Intermediate exponents wrap modulo 2^32.
// A result above the 32-bit exponent range with floor(log2 abs(result)) below 2^32 is
// returned with its exponent wrapped (a later product by a small enough factor gives
// the exact value back); a result below the range (unless its trailing zero bits
// make up the difference, as for 2^-(2^31 - 1)), or further above it, cannot be
// represented: false, dest not written. Otherwise true.
bool bigFloatPowIntChecked(BigFloat& dest, const BigFloat& x, std::int32_t n);

BigFloat bigFloatPowerOfTwoValue(std::int32_t n);
BigFloat bigFloatSquareValue(const BigFloat& x);
BigFloat bigFloatPowIntCheckedValue(const BigFloat& x, std::int32_t n);
