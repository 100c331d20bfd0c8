// Conversion of number texts between positional bases 2 to 65536, and to and from
// the reflected binary Gray code (the pseudo-base 1 of convertRadixGray).
//
// Digit texts: a value below 36 is one character of "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
// (a to z read as A to Z); any value may be written as a group "<decimal value>".
// Output writes a group for every value above 35. On input a group's text is read as
// a decimal integer (leading blanks and a sign allowed, reading stops at the first
// non-digit) that must give 0 to 65535; it may hold at most five characters in an
// integer part and twelve in a fraction part.
//
// Number texts: an optional "-", digits, optionally "." and digits; a fraction
// p "/" q of two such integers; or an exponent form, mantissa, marker and an integer
// exponent in the same base, meaning mantissa times base^exponent. The marker is "^"
// with the one character before it ("b^"), and in base 10 also "e" or "E"; output
// writes "e" for base 10 and "b^" for the other bases. Blanks, tabs, CR and LF are
// removed first by the outer entries.
//
// Every conversion is exact up to its last rounding. Integer and fraction digits go
// through BigInt (divide and conquer over powers of the base, bits moved directly for
// power-of-two bases), the fraction to a number of places rounded by its next digit
// (toBase/2 is added to it, so an odd base rounds on that digit alone: 0.5 to base 3
// with 2 places is 0.11). A fraction p/q is divided exactly and written the same way.
// An exponent form is written as F toBase^g with F in [1, toBase) rounded the same
// way; its powers are exact while they stay below 2^17 bits and are otherwise formed
// with P = (places + 2) log2 toBase + 96 + 2 log2 |exponents| bits, cut toward zero,
// so the digits shown are those of the value unless it lies within 2^-40 of a unit
// of the rounding digit of a rounding boundary. No working precision and no cached
// constant takes part: a conversion gives the same text every time.
//
// Every entry returns a new heap text from checkedMalloc that the caller frees with
// checkedFree; the empty text means the input or the bases were rejected. No entry
// changes the caller's text. A null text is taken as the empty text. None of the
// conversions is re-entrant (they use the scratch numbers of the arithmetic core).
#pragma once

#include <cstddef>
#include <cstdint>

// text in fromBase as a text in toBase with `places` digits after the point (for the
// mantissa of a base-10 exponent form, its significant digits); lower-case letters
// unless keepCase. A text holding "/" is read as a fraction (radixConvertRational);
// toBase = fromBase gives the text with its blanks removed, lower-cased unless
// keepCase, without validating it. A zero mantissa in an exponent form gives "0".
// "" for a base outside 2 to 65536, a negative places, or a text that does not read.
char* radixConvert(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places, bool keepCase);
// radixConvert, where either base may be 1, the Gray code (a text of "0" and "1"
// only, most significant first). Both 1: a copy. A text holding "." gives "", and so
// does a value whose base-2 text is not all "0" and "1" (negative, fraction p/q or an
// exponent form).
char* convertRadixGray(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places,
                       bool keepCase);
// A plain number text (optional "-", digits, optional "." and digits; no blanks).
char* radixConvertPlain(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places,
                        bool keepCase);
// A fraction text p/q (integers in fromBase with an optional "-", no "." and no "^";
// in base 10 any decimal number text without a point, read exactly): the quotient with
// `places` digits after the point, rounded by the next digit as radixConvertPlain
// rounds. A zero q gives 0.
char* radixConvertRational(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places,
                           bool keepCase);

// The digits of an integer digit text in toBase, most significant first, upper case;
// carry (0 or 1) is added to the value first. "" for no digit, an invalid digit or one not below fromBase.
char* radixIntegerPart(const char* digits, std::int32_t toBase, std::int32_t fromBase, std::int32_t carry);
// "." followed by the first `places` digits in toBase of the fraction 0.digits (upper
// case, trailing zeros dropped), rounded by the next digit; carryOut = 1 when the
// rounding carries out of the first place, else 0. "" (carryOut 0) for an invalid
// digit or a negative places.
char* radixFractionPart(const char* digits, std::int32_t& carryOut, std::int32_t toBase, std::int32_t fromBase,
                        std::int32_t places);
// The next count digits in toBase of the fraction held in `fraction` (n digit values
// in fromBase, most significant first), which is left holding the rest: each digit is
// what a multiplication by toBase carries out in front. Bases 2 to 65536, digits below
// fromBase.
void radixMultiplyDigits(std::uint32_t* out, std::size_t count, std::uint32_t* fraction, std::size_t n,
                         std::uint32_t fromBase, std::uint32_t toBase);

// The value of one digit text of `length` characters: one character, or a group
// "<...>" with at most maxGroupChars characters between its brackets. False for any
// other text and for a group value outside 0 to 65535.
bool radixDigitValue(std::uint32_t& value, const char* digit, std::size_t length, std::size_t maxGroupChars);
// count = the number of digits of text, a group counting one; false for a "<" that
// no ">" follows.
bool radixCountDigits(std::size_t& count, const char* text);
// 0 for a text without "."; 1 with position = its index for one "."; -1 for more than
// one or for an empty text.
std::int32_t radixDecimalPoint(std::size_t& position, const char* text);
// Removes blanks, tabs, CR and LF from text in place.
void stripBlanks(char* text);
// A new text: text with every letter A to Z lower-cased.
char* toLowerCopy(const char* text);

// Gray code of the bits digits[0..top] (least significant first): out[top] =
// digits[top], out[i] = digits[i] xor digits[i + 1]. out may be digits.
void binaryToGray(std::uint8_t* out, const std::uint8_t* digits, std::size_t top);
// Inverse of binaryToGray: out[top] = digits[top], out[i] = digits[i] xor out[i + 1].
// out may be digits.
void grayToBinary(std::uint8_t* out, const std::uint8_t* digits, std::size_t top);
