// Decimal text of BigInt: the writer, the reader of plain digit texts, the
// digit-string conversions between bases 10 and 16, stream insertion, and IntStack.
//
// The reader of texts with an exponent ("1.5e3"), the text constructor and stream
// extraction go through the BigFloat parser and are declared in
// bigfloat/bigint_text.h.
//
// Texts are NUL-terminated. Returned texts come from checkedMalloc and are released
// by the caller with checkedFree. None of these routines is re-entrant: the writer
// keeps its scratch number, its stack of chunks and its write position in statics.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "bigint/bigint.h"

// Width and base of the decimal chunks that the writer produces.
inline constexpr int kDecimalChunkDigits = 9;
inline constexpr std::int32_t kDecimalChunkBase = 1000000000;  // 10^9

// ---- writing ----------------------------------------------------------------------

// A new heap text: the decimal form of x ("0", "-123"; never a leading zero).
char* bigIntToString(const BigInt& x);
// out = bigIntToString(x).
void bigIntToStringOut(char*& out, const BigInt& x);
// Appends the digits of v (0 to 999999999) to text at the writer's write position
// and advances it; padded writes nine digits with leading zeros, otherwise v = 0
// writes nothing. The write position is the one bigIntToString uses: it is set by
// decimalWritePosition and valid only while one text is being built.
void writeDecimalChunk(char* text, std::int32_t v, bool padded);
// The writer's write position (an index into the text being built).
std::size_t& decimalWritePosition();

// ---- reading digits ------------------------------------------------------------------

// Reads a decimal text without an exponent into x: true when it was read, else false
// with x zero. Blanks are ignored, the integer part of a plain number is taken ("-12.9"
// gives -12); an empty text, "0", a lone sign or a point with no digits before it
// reads as 0. A text with "e" or "E" is refused. x's old limbs are released.
bool bigIntFromDigits(BigInt& x, const char* text);

// ---- the one-chunk-at-a-time methods ---------------------------------------------------
// What bigIntToString and bigIntFromDigits do below their split thresholds, here at
// any length (quadratic), so that tests can hold the split methods against them.

// As bigIntToString, dividing the whole number by 10^9 once per chunk.
char* bigIntToStringByChunks(const BigInt& x);
// x = the value of the n decimal digits at digits (no sign; leading zeros allowed;
// n > 0), multiplying by 10^9 and adding once per chunk.
void bigIntFromDigitsByChunks(BigInt& x, const char* digits, std::size_t n);

// ---- digit strings ----------------------------------------------------------------------

// Rewrites s, a string of decimal digits, in place as the uppercase hexadecimal
// digits of the same number (never longer than s). False for an empty s or any
// non-digit, and s is then unchanged.
bool decToHexString(char* s);
// A new heap text holding the decimal digits of the hexadecimal digit string s
// (0-9, A-F, a-f); empty when s is empty or holds another character. The characters
// of s are overwritten with their digit values.
char* hexToDecString(char* s);

// ---- streams ----------------------------------------------------------------------------

// Writes the decimal text of x (no end of line).
std::ostream& bigIntStreamInsert(std::ostream& os, const BigInt& x);
std::ostream& operator<<(std::ostream& os, const BigInt& x);

// ---- IntStack ---------------------------------------------------------------------------

// A growable stack of 32-bit ints: 100 items on the first push, doubled when full,
// never shrunk; the array is released by the destructor.
struct IntStack {
  std::int32_t top;
  std::int32_t capacity;
  std::int32_t* items;

  IntStack() noexcept : top(-1), capacity(0), items(nullptr) {}
  IntStack(const IntStack&) = delete;
  IntStack& operator=(const IntStack&) = delete;
  ~IntStack();

  std::int32_t push(std::int32_t v);  // appends v and returns it
  std::int32_t pop();                 // removes and returns the top item; not empty
  bool isEmpty() const { return top == -1; }
};
