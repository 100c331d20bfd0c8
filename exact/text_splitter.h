// Plain-text helpers on NUL-terminated byte strings: searching from a position,
// counting and extracting the fields of a text separated by a delimiter text, and
// checking and splitting the number syntaxes that rational and complex numbers are
// written in: integer, decimal, scientific, fraction (a/b) and complex ((a,b)).
//
// No function changes its input; the checkers and splitters work on cleaned copies.
// Every returned text is a new heap text from checkedMalloc that the caller releases
// with checkedFree. A null text is taken as the empty text. No statics are kept.
#pragma once

#include <cstdint>

// ---- searching ---------------------------------------------------------------------

// True, with position = the first index i >= start where text[i] = c. False for an
// empty text, for c = NUL, for a start beyond the text, or when there is no such i.
// A negative start searches from 0.
bool findCharFrom(std::int32_t& position, const char* text, char c, std::int32_t start);
// True, with position = the start of the first occurrence of pattern that begins at
// or after start. False for an empty text or pattern, or when fewer characters than
// the pattern's length remain from start. A negative start searches from 0.
bool findTextFrom(std::int32_t& position, const char* text, const char* pattern, std::int32_t start);

// ---- fields ------------------------------------------------------------------------

// Number of fields of text separated by delimiter, at least 1: 1 for an empty text,
// an empty delimiter or a delimiter longer than the text; otherwise 1 plus the
// occurrences found by successive searches, each from one character after the start
// of the previous one (so occurrences may overlap). A delimiter that ends the text
// counts: "," alone has two empty fields.
std::int32_t textFieldCount(const char* text, const char* delimiter);
// A new text: field n (counted from 1) of text separated by delimiter. A text with
// one field gives a copy of itself for every n; otherwise n beyond the count, or n
// below 1, gives the empty text.
char* textField(const char* text, const char* delimiter, std::int32_t n);

// ---- syntax checkers -----------------------------------------------------------------
//
// A digit is one of 0 to 9. Each checker first removes the characters it ignores; a
// text that is empty afterwards is rejected. At most one delimiter is allowed.

// Non-empty; first character "+", "-" or a digit, every further one a digit (a lone
// sign passes). Removes nothing, so "1 2" fails.
bool isIntegerText(const char* text);
// Blanks removed: at most one "."; the part before it empty or an integer text, the
// part after it empty or digits only ("5.", ".5", "-" and "." pass).
bool isDecimalText(const char* text);
// Blanks removed, letters lower-cased: at most one "e"; a decimal mantissa and, after
// an "e", an integer exponent ("-e5" and "5e-" pass, "1e" fails).
bool isScientificText(const char* text);
// Blanks removed: at most one "/"; a scientific numerator and, after a "/", a
// scientific denominator.
bool isFractionText(const char* text);
// Blanks, "(" and ")" removed wherever they stand: at most one ","; a fraction real
// part and, after a ",", a fraction imaginary part. Parentheses are not required.
bool isComplexText(const char* text);

// ---- splitters -------------------------------------------------------------------------
//
// Each always stores two new heap texts in its outputs (the caller frees both, also
// on false), first the defaults, then the fields of the cleaned text that were taken.

// Defaults "0", "0"; the cleaned text (as isScientificText) split at "e": a decimal
// mantissa and an integer exponent. The result is as isScientificText.
bool splitScientificText(char*& mantissa, char*& exponent, const char* text);
// Defaults "0", "1"; the cleaned text (as isFractionText) split at "/": scientific
// numerator and denominator. The result is as isFractionText.
bool splitFractionText(char*& numerator, char*& denominator, const char* text);
// Defaults "0/1", "0/1"; the cleaned text (as isComplexText, and without any "+")
// split at ",": fraction real and imaginary parts. The result is as isComplexText on
// the text without "+".
bool splitComplexText(char*& realPart, char*& imaginaryPart, const char* text);
