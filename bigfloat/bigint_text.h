// Reading BigInt from decimal text in every form, exponents included: the reader,
// the text constructor and stream extraction.
//
// A text with "e" or "E" is read by the BigFloat parser at the working precision and
// truncated toward zero, so "1e100" is 10^100 only as far as the working precision
// holds it; plain digit texts are read exactly by bigIntFromDigits. None of these
// routines is re-entrant.
#pragma once

#include <iosfwd>

#include "bigint/bigint.h"

// Reads a decimal text into x: true when it was read, else false with x zero.
// Blanks are ignored, the integer part of a plain number is taken ("-12.9" gives
// -12), an empty text, "0", a lone sign or a point with no digits before it reads
// as 0; a text with "e" or "E" is read by the BigFloat parser at the working
// precision and truncated toward zero. x's old limbs are released.
bool bigIntFromString(BigInt& x, const char* text);
// x holds no buffer: its fields are set to 0, then "" and "0" give true at once,
// otherwise bigIntFromString.
bool bigIntInitFromString(BigInt& x, const char* text);
// Releases x's limbs, then bigIntInitFromString.
bool bigIntSetString(BigInt& x, const char* text);
// The text constructor's body (x holds no buffer): "" and "0" give zero at once;
// otherwise the text is read into a temporary that is copied into x on success.
// A text that does not read leaves x zero and reports nothing.
void bigIntConstructText(BigInt& x, const char* text);

// Reads one whitespace-delimited word of at most 255 characters and sets x from it
// as bigIntSetString does; a word that does not read writes "conversion error!"
// and an end of line to the standard error stream and leaves x zero. The stream's
// state is only what the word extraction left.
std::istream& bigIntStreamExtract(std::istream& is, BigInt& x);
std::istream& operator>>(std::istream& is, BigInt& x);
