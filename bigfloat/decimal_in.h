// Reading decimal number text into BigFloat.
//
// Number text: "+", "-", ".", "e", "E" and the digits only, no blanks; a mantissa
// (the text before the first "e" or "E") with an optional sign in its first place
// and at most one "."; optionally "e" or "E" and a decimal exponent (12, -0.5, .5,
// 5., 1.5e-7, 3E+2, 2.e5).
//
// The parser is exact when the digits fit in P + 1 limbs (P = workingLimbs) and the
// decimal exponent is non-negative with an exactly representable power; otherwise
// its result carries the rounding of the power of ten and of the product, each to
// P + 1 limbs. A text whose decimal exponent (after the fraction digits are counted)
// or whose value's binary exponent does not fit a signed 32-bit int is refused.
//
// None of these routines is re-entrant: the parser keeps its power of ten in a
// static and raises workingLimbs while it runs.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// True when text has the form above. The check does not demand a digit ("+", "-",
// "." and "5e" pass it); the parse reads the first three as 0 and refuses "5e".
bool checkNumberSyntax(const char* text);

// dest = the value of text rounded to P + 1 limbs (not to P). False, with dest not
// touched, for a text that fails the check or whose exponent does not read or is out
// of range; false with dest's mantissa as the integer reader leaves it when the
// digits do not read.
bool bigFloatParseDecimal(BigFloat& dest, const char* text);
// dest holds no limbs: dest = the value of text rounded to P limbs.
bool bigFloatFromString(BigFloat& dest, const char* text);
// Releases dest's limbs, then bigFloatFromString.
bool bigFloatSetString(BigFloat& dest, const char* text);
