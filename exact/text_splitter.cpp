/*
 * Text is cut at a delimiter by two search helpers, and number syntaxes are checked by nesting: a
 * complex text is cut into fractions, a fraction into scientific texts, and those into a decimal
 * and an integer. The internal searches report a miss by returning the text length, which the
 * public search functions turn into false. fieldCount and field must step through occurrences
 * alike, because field uses the count to recognise the last field. The splitters use the same
 * checkers, but store each part before checking it.
 */
#include "exact/text_splitter.h"

#include <cstddef>
#include <cstring>

#include "bigint/allocator.h"

namespace {

// The empty text given for null is a static literal, so it can be measured and indexed but must
// never be freed.
const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

// A new heap text of the n characters at s.
char* newText(const char* s, std::size_t n) {
  char* out = static_cast<char*>(checkedMalloc(n + 1));
  if (n != 0) std::memcpy(out, s, n);
  out[n] = '\0';
  return out;
}

// Position of the first c at or after start in the first len characters of text,
// or len when there is none.
std::size_t charFrom(const char* text, std::size_t len, char c, std::size_t start) {
  if (len == 0 || c == '\0' || start >= len) return len;
  const void* hit = std::memchr(text + start, c, len - start);
  return hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - text) : len;
}

// First occurrence of pattern (plen characters) beginning at or after start, or len
// when there is none: the pattern's first character is found, the rest compared
// where the whole pattern fits, and on a mismatch the search goes on one further.
std::size_t textFrom(const char* text, std::size_t len, const char* pattern, std::size_t plen, std::size_t start) {
  // Both sizes are unsigned, so start > len has to be tested before len - start, which would
  // otherwise wrap to a huge value.
  if (len == 0 || plen == 0 || start > len || len - start < plen) return len;
  std::size_t at = start;
  for (;;) {
    at = charFrom(text, len, pattern[0], at);
    if (at == len || len - at < plen) return len;
    // The first character has already matched, so only plen - 1 are compared. For a one-character
    // pattern memcmp compares nothing and gives 0, which counts as a match.
    if (std::memcmp(text + at + 1, pattern + 1, plen - 1) == 0) return at;
    ++at;
  }
}

std::size_t fieldCount(const char* text, std::size_t len, const char* delim, std::size_t dlen) {
  if (len == 0 || dlen == 0 || dlen > len) return 1;
  std::size_t count = 1;
  std::size_t start = 0;
  while (start <= len - dlen) {
    std::size_t at = textFrom(text, len, delim, dlen, start);
    if (at == len) break;
    ++count;
    // Going on by one character rather than by dlen lets occurrences overlap: "aaa" cut at "aa"
    // has them at 0 and 1, which makes three fields.
    start = at + 1;
  }
  return count;
}

// Field n (from 1) of text, by successive searches as fieldCount makes them.
char* field(const char* text, std::size_t len, const char* delim, std::size_t dlen, std::int64_t n) {
  std::size_t count = fieldCount(text, len, delim, dlen);
  // This also catches an empty delimiter and one longer than the text, so len - dlen cannot wrap
  // in the searches below.
  if (count == 1) return newText(text, len);
  if (n < 1) return newText("", 0);
  if (n == 1) return newText(text, textFrom(text, len, delim, dlen, 0));
  // The (n-1)-th occurrence, then for an inner field the n-th.
  std::size_t previous = 0;
  std::size_t start = 0;
  for (std::int64_t k = 1; k < n; ++k) {
    std::size_t at = start <= len - dlen ? textFrom(text, len, delim, dlen, start) : len;
    if (at == len) return newText("", 0);
    previous = at;
    start = at + 1;
  }
  // The last field has no closing delimiter and runs to the end of the text; for "1," it starts at
  // 2, the length, and is empty.
  if (static_cast<std::uint64_t>(n) == count) {
    std::size_t from = previous + dlen;
    return newText(text + from, len - from);
  }
  std::size_t at = start <= len - dlen ? textFrom(text, len, delim, dlen, start) : len;
  // Overlapping occurrences leave no characters between them: field 2 of "aaa" cut at "aa" has
  // previous = 0 and at = 1, which is not beyond 0 + 2.
  if (at == len || at <= previous + dlen) return newText("", 0);
  // For field 2 of "1,2,3", previous is 1 and at is 3, so one character is copied from index 2.
  return newText(text + previous + dlen, at - previous - dlen);
}

std::int32_t clampCount(std::size_t n) { return n > 0x7fffffffu ? 0x7fffffff : static_cast<std::int32_t>(n); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A new text: text without the characters of drop, letters lower-cased when asked.
char* cleanCopy(const char* text, const char* drop, bool lower) {
  std::size_t len = std::strlen(text);
  char* out = static_cast<char*>(checkedMalloc(len + 1));
  std::size_t k = 0;
  for (std::size_t i = 0; i < len; ++i) {
    char c = text[i];
    if (std::strchr(drop, c) != nullptr) continue;
    if (lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    out[k++] = c;
  }
  out[k] = '\0';
  return out;
}

using Checker = bool (*)(const char*);

// The common shape of the decimal, scientific, fraction and complex checkers: the
// cleaned text has at most one delimiter; field 1 passes first, field 2 (when
// there is one) passes second.
bool checkTwoParts(const char* cleaned, const char* delim, Checker first, Checker second) {
  std::size_t len = std::strlen(cleaned);
  if (len == 0) return false;
  std::size_t dlen = std::strlen(delim);
  std::size_t count = fieldCount(cleaned, len, delim, dlen);
  if (count >= 3) return false;
  // Without a delimiter, field 1 is the whole cleaned text, so a plain "7" passes through each
  // nested checker down to the integer test.
  CheckedText part1(field(cleaned, len, delim, dlen, 1));
  if (!first(part1.get())) return false;
  if (count == 2) {
    CheckedText part2(field(cleaned, len, delim, dlen, 2));
    if (!second(part2.get())) return false;
  }
  return true;
}

bool emptyOrInteger(const char* t) { return t[0] == '\0' || isIntegerText(t); }
// The digit test shuts out a sign, which isIntegerText alone would accept: "1.5" passes as a
// decimal, "1.-5" does not.
bool emptyOrDigits(const char* t) { return t[0] == '\0' || (isIntegerText(t) && isDigit(t[0])); }

// The common shape of the splitters (see the header).
bool splitTwoParts(char*& first, char*& second, const char* text, const char* drop, bool lower, const char* delim,
                   const char* firstDefault, const char* secondDefault, Checker firstCheck, Checker secondCheck) {
  // Storing both defaults before any test means every return leaves two texts to free. The
  // incoming pointers are overwritten without being released, so they must not own a text.
  first = newText(firstDefault, std::strlen(firstDefault));
  second = newText(secondDefault, std::strlen(secondDefault));
  text = orEmpty(text);
  if (text[0] == '\0') return false;
  CheckedText cleaned(cleanCopy(text, drop, lower));
  std::size_t len = std::strlen(cleaned.get());
  if (len == 0) return false;
  std::size_t dlen = std::strlen(delim);
  std::size_t count = fieldCount(cleaned.get(), len, delim, dlen);
  if (count >= 3) return false;
  // The default is released just before a field replaces it. If the check then fails, first keeps
  // the rejected field and second still holds its default.
  checkedFree(first);
  first = field(cleaned.get(), len, delim, dlen, 1);
  if (!firstCheck(first)) return false;
  // The second default stands when there is no delimiter: "3" split as a fraction gives "3" and
  // "1".
  if (count == 1) return true;
  checkedFree(second);
  second = field(cleaned.get(), len, delim, dlen, 2);
  return secondCheck(second);
}

}  // namespace

bool findCharFrom(std::int32_t& position, const char* text, char c, std::int32_t start) {
  text = orEmpty(text);
  std::size_t len = std::strlen(text);
  std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
  std::size_t at = charFrom(text, len, c, from);
  // An index too large for the 32-bit result counts as not found, and position is written only on
  // success.
  if (at == len || at > 0x7fffffffu) return false;
  position = static_cast<std::int32_t>(at);
  return true;
}

bool findTextFrom(std::int32_t& position, const char* text, const char* pattern, std::int32_t start) {
  text = orEmpty(text);
  pattern = orEmpty(pattern);
  std::size_t len = std::strlen(text);
  std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
  std::size_t at = textFrom(text, len, pattern, std::strlen(pattern), from);
  if (at == len || at > 0x7fffffffu) return false;
  position = static_cast<std::int32_t>(at);
  return true;
}

std::int32_t textFieldCount(const char* text, const char* delimiter) {
  text = orEmpty(text);
  delimiter = orEmpty(delimiter);
  return clampCount(fieldCount(text, std::strlen(text), delimiter, std::strlen(delimiter)));
}

char* textField(const char* text, const char* delimiter, std::int32_t n) {
  text = orEmpty(text);
  delimiter = orEmpty(delimiter);
  return field(text, std::strlen(text), delimiter, std::strlen(delimiter), n);
}

bool isIntegerText(const char* text) {
  text = orEmpty(text);
  if (text[0] == '\0') return false;
  if (text[0] != '+' && text[0] != '-' && !isDigit(text[0])) return false;
  for (std::size_t i = 1; text[i] != '\0'; ++i) {
    if (!isDigit(text[i])) return false;
  }
  return true;
}

bool isDecimalText(const char* text) {
  CheckedText cleaned(cleanCopy(orEmpty(text), " ", false));
  return checkTwoParts(cleaned.get(), ".", emptyOrInteger, emptyOrDigits);
}

bool isScientificText(const char* text) {
  CheckedText cleaned(cleanCopy(orEmpty(text), " ", true));
  // "2E3" is lower-cased and cut into "2" and "3". "e5" fails, because isDecimalText rejects an
  // empty mantissa.
  return checkTwoParts(cleaned.get(), "e", isDecimalText, isIntegerText);
}

bool isFractionText(const char* text) {
  CheckedText cleaned(cleanCopy(orEmpty(text), " ", false));
  // Letter case is kept here because isScientificText lower-cases its own copy, so "1E3/2" still
  // passes.
  return checkTwoParts(cleaned.get(), "/", isScientificText, isScientificText);
}

bool isComplexText(const char* text) {
  CheckedText cleaned(cleanCopy(orEmpty(text), " ()", false));
  return checkTwoParts(cleaned.get(), ",", isFractionText, isFractionText);
}

bool splitScientificText(char*& mantissa, char*& exponent, const char* text) {
  return splitTwoParts(mantissa, exponent, text, " ", true, "e", "0", "0", isDecimalText, isIntegerText);
}

bool splitFractionText(char*& numerator, char*& denominator, const char* text) {
  // The stored parts keep their letter case: "1E3/2" gives "1E3" and "2".
  return splitTwoParts(numerator, denominator, text, " ", false, "/", "0", "1", isScientificText, isScientificText);
}

bool splitComplexText(char*& realPart, char*& imaginaryPart, const char* text) {
  // Every "+" is dropped, even in an exponent: "(1e+5,+2)" gives "1e5" and "2".
  return splitTwoParts(realPart, imaginaryPart, text, " ()+", false, ",", "0/1", "0/1", isFractionText, isFractionText);
}
