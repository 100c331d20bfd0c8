#include "exact/radix.h"

#include <cmath>
#include <cstring>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "bigint/machine_int.h"

namespace {

constexpr std::int32_t kMaxBase = 65536;
constexpr std::size_t kIntegerGroupChars = 5;
constexpr std::size_t kFractionGroupChars = 12;
const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }
bool validBase(std::int32_t b) { return b >= 2 && b <= kMaxBase; }

char* newText(const char* s, std::size_t n) {
  char* out = static_cast<char*>(checkedMalloc(n + 1));
  if (n != 0) std::memcpy(out, s, n);
  out[n] = '\0';
  return out;
}
char* copyText(const char* s) { return newText(s, std::strlen(s)); }
char* emptyText() { return newText("", 0); }

// Owns a heap text for the length of a scope.
struct HeapText {
  char* p;
  explicit HeapText(char* text) : p(text) {}
  HeapText(const HeapText&) = delete;
  HeapText& operator=(const HeapText&) = delete;
  ~HeapText() { checkedFree(p); }
  char* release() {
    char* t = p;
    p = nullptr;
    return t;
  }
};

// A growable text.
struct TextBuilder {
  char* p = nullptr;
  std::size_t n = 0;
  std::size_t cap = 0;
  TextBuilder() = default;
  TextBuilder(const TextBuilder&) = delete;
  TextBuilder& operator=(const TextBuilder&) = delete;
  ~TextBuilder() { checkedFree(p); }
  void append(const char* s, std::size_t len) {
    if (n + len + 1 > cap) {
      std::size_t want = cap < 16 ? 16 : cap;
      while (want < n + len + 1) want *= 2;
      p = static_cast<char*>(checkedRealloc(p, want));
      cap = want;
    }
    if (len != 0) std::memcpy(p + n, s, len);
    n += len;
    p[n] = '\0';
  }
  void append(const char* s) { append(s, std::strlen(s)); }
  char* release() {
    if (p == nullptr) return emptyText();
    char* t = p;
    p = nullptr;
    n = cap = 0;
    return t;
  }
};

// A growable array of digit values.
struct DigitArray {
  std::uint32_t* d = nullptr;
  std::size_t n = 0;
  std::size_t cap = 0;
  DigitArray() = default;
  DigitArray(const DigitArray&) = delete;
  DigitArray& operator=(const DigitArray&) = delete;
  ~DigitArray() { checkedFree(d); }
  void reserve(std::size_t want) {
    if (want <= cap) return;
    d = static_cast<std::uint32_t*>(checkedRealloc(d, want * sizeof(std::uint32_t)));
    cap = want;
  }
  void push(std::uint32_t v) {
    if (n == cap) reserve(cap < 16 ? 16 : 2 * cap);
    d[n++] = v;
  }
};

void lowerInPlace(char* s) {
  for (; *s != '\0'; ++s) {
    if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s - 'A' + 'a');
  }
}

char* strippedCopy(const char* text) {
  char* copy = copyText(text);
  stripBlanks(copy);
  return copy;
}

// Reads a decimal integer as "%ld" does (leading white space, an optional sign, at
// least one digit, reading stops at the first non-digit) and requires it to fit a
// signed 32-bit int, the width of that conversion on every platform we build for.
bool readInt32(std::int32_t& out, const char* s) {
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\v' || *s == '\f' || *s == '\r') ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  if (*s < '0' || *s > '9') return false;
  std::int64_t v = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    v = v * 10 + (*s - '0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

// Appends the digit text of v: one character below 36, else "<v>".
void appendDigit(TextBuilder& out, std::uint32_t v) {
  if (v < 36) {
    out.append(&kAlphabet[v], 1);
    return;
  }
  char group[16];
  std::size_t k = sizeof group;
  group[--k] = '>';
  do {
    group[--k] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  group[--k] = '<';
  out.append(group + k, sizeof group - k);
}

// Length of the digit text that begins at s: a character, or a group through its
// ">" (0 for a "<" that no ">" follows).
std::size_t digitLength(const char* s) {
  if (*s != '<') return 1;
  const char* close = std::strchr(s, '>');
  return close == nullptr ? 0 : static_cast<std::size_t>(close - s) + 1;
}

// Reads every digit of text (most significant first) into out; false for an
// unclosed group or an invalid digit or one not below base.
bool readDigits(DigitArray& out, const char* text, std::uint32_t base, std::size_t maxGroupChars) {
  std::size_t count = 0;
  if (!radixCountDigits(count, text)) return false;
  out.reserve(count);
  while (*text != '\0') {
    std::size_t len = digitLength(text);
    std::uint32_t v = 0;
    if (!radixDigitValue(v, text, len, maxGroupChars) || v >= base) return false;
    out.push(v);
    text += len;
  }
  return true;
}

std::int32_t conversionLimbs(std::int32_t places) {
  std::int32_t limbs = places / 8 + 2;
  return limbs < 3 ? 3 : limbs;
}

// The exponent form: mantissa (a plain text, blanks removed) times fromBase^exponent,
// exponent a text in fromBase.
char* convertExponentForm(const char* mantissa, const char* exponentText, std::int32_t toBase, std::int32_t fromBase,
                          std::int32_t places) {
  std::int32_t e = 0;
  {
    HeapText exponent(radixConvertPlain(exponentText, 10, fromBase, 0, false));
    if (!readInt32(e, exponent.p)) return emptyText();
  }
  // Mantissa as an integer digit text m with c digits after its point dropped.
  std::size_t pointAt = 0;
  if (radixDecimalPoint(pointAt, mantissa) == -1) return emptyText();
  TextBuilder m;
  m.append(mantissa);
  if (std::strchr(m.p, '.') == nullptr) m.append(".", 1);
  const char* point = std::strchr(m.p, '.');
  std::size_t pointIndex = static_cast<std::size_t>(point - m.p);
  while (m.n > pointIndex + 1 && m.p[m.n - 1] == '0') m.p[--m.n] = '\0';
  std::size_t c = 0;
  if (!radixCountDigits(c, m.p + pointIndex + 1)) return emptyText();
  std::memmove(m.p + pointIndex, m.p + pointIndex + 1, m.n - pointIndex);  // with the NUL
  --m.n;

  PrecisionGuard guard(conversionLimbs(places));
  BigFloat value;
  {
    HeapText decimal(radixConvertPlain(m.p, 10, fromBase, 0, false));
    if (decimal.p[0] == '\0' || !bigFloatFromString(value, decimal.p)) return emptyText();
  }
  if (bigFloatIsZero(value)) return copyText("0");
  const bool negative = value.mantissa.size < 0;
  if (negative) value = bigFloatAbs(value);

  // L = (ln M + (e - c) ln fromBase) / ln toBase; the result is toBase^(L - floor L)
  // times toBase^floor L.
  BigInt shiftInt;
  bigIntSetInt64(shiftInt, static_cast<std::int64_t>(e) - static_cast<std::int64_t>(c));
  const BigFloat shift(shiftInt);
  const BigFloat from(fromBase);
  const BigFloat to(toBase);
  BigFloat lnValue, lnFrom, lnTo, L, g, f, F;
  bigFloatLn(lnValue, value);
  bigFloatLn(lnFrom, from);
  bigFloatLn(lnTo, to);
  bigFloatMul(L, shift, lnFrom);
  bigFloatAdd(L, L, lnValue);
  bigFloatDiv(L, L, lnTo);
  bigFloatFloor(g, L);
  bigFloatSub(f, L, g);
  if (!bigFloatPow(F, to, f)) return emptyText();

  const std::int32_t digits = toBase == 10 ? (places < 1 ? 1 : places) : 8 * workingLimbs;
  HeapText fDecimal(bigFloatToDecimalString(F, digits));
  HeapText fText(radixConvertPlain(fDecimal.p, toBase, 10, places, true));
  BigInt gInt;
  bigFloatToBigInt(gInt, g);
  HeapText gDecimal(bigIntToString(gInt));
  HeapText gText(radixConvertPlain(gDecimal.p, toBase, 10, 0, true));
  if (fText.p[0] == '\0' || gText.p[0] == '\0') return emptyText();

  TextBuilder out;
  if (negative) out.append("-", 1);
  out.append(fText.p);
  out.append(toBase == 10 ? "e" : "b^");
  out.append(gText.p);
  return out.release();
}

}  // namespace

// ---- small helpers ------------------------------------------------------------------

void stripBlanks(char* text) {
  if (text == nullptr) return;
  char* w = text;
  for (const char* r = text; *r != '\0'; ++r) {
    if (*r != ' ' && *r != '\t' && *r != '\r' && *r != '\n') *w++ = *r;
  }
  *w = '\0';
}

char* toLowerCopy(const char* text) {
  char* copy = copyText(orEmpty(text));
  lowerInPlace(copy);
  return copy;
}

std::int32_t radixDecimalPoint(std::size_t& position, const char* text) {
  text = orEmpty(text);
  if (text[0] == '\0') return -1;
  const char* first = std::strchr(text, '.');
  if (first == nullptr) return 0;
  if (std::strchr(first + 1, '.') != nullptr) return -1;
  position = static_cast<std::size_t>(first - text);
  return 1;
}

bool radixCountDigits(std::size_t& count, const char* text) {
  text = orEmpty(text);
  std::size_t n = 0;
  while (*text != '\0') {
    std::size_t len = digitLength(text);
    if (len == 0) return false;
    text += len;
    ++n;
  }
  count = n;
  return true;
}

bool radixDigitValue(std::uint32_t& value, const char* digit, std::size_t length, std::size_t maxGroupChars) {
  if (digit == nullptr || length == 0) return false;
  if (length == 1) {
    char c = digit[0];
    if (c >= '0' && c <= '9') {
      value = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'A' && c <= 'Z') {
      value = static_cast<std::uint32_t>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'z') {
      value = static_cast<std::uint32_t>(c - 'a' + 10);
    } else {
      return false;
    }
    return true;
  }
  if (digit[0] != '<' || digit[length - 1] != '>') return false;
  const std::size_t inner = length - 2;
  if (inner > maxGroupChars || inner > kFractionGroupChars) return false;
  char buffer[kFractionGroupChars + 1];
  std::memcpy(buffer, digit + 1, inner);
  buffer[inner] = '\0';
  if (std::memchr(buffer, '>', inner) != nullptr) return false;
  std::int32_t v = 0;
  if (!readInt32(v, buffer) || v < 0 || v > 65535) return false;
  value = static_cast<std::uint32_t>(v);
  return true;
}

void binaryToGray(std::uint8_t* out, const std::uint8_t* digits, std::size_t top) {
  for (std::size_t i = 0; i < top; ++i) out[i] = static_cast<std::uint8_t>(digits[i] ^ digits[i + 1]);
  out[top] = digits[top];
}

void grayToBinary(std::uint8_t* out, const std::uint8_t* digits, std::size_t top) {
  out[top] = digits[top];
  for (std::size_t i = top; i-- > 0;) out[i] = static_cast<std::uint8_t>(digits[i] ^ out[i + 1]);
}

// ---- digit arithmetic ----------------------------------------------------------------

void radixMultiplyDigits(std::uint32_t* out, std::size_t count, std::uint32_t* fraction, std::size_t n,
                         std::uint32_t fromBase, std::uint32_t toBase) {
  // fraction[i] < fromBase <= 65536 and the carry q < toBase <= 65536, so
  // fraction[i] * toBase + q <= 65535 * 65536 + 65535 fits 32 bits.
  for (std::size_t k = 0; k < count; ++k) {
    std::uint32_t q = 0;
    for (std::size_t i = n; i-- > 0;) {
      std::uint32_t v = fraction[i] * toBase + q;
      fraction[i] = v % fromBase;
      q = v / fromBase;
    }
    out[k] = q;
  }
}

char* radixIntegerPart(const char* digits, std::int32_t toBase, std::int32_t fromBase, std::int32_t carry) {
  digits = orEmpty(digits);
  if (!validBase(toBase) || !validBase(fromBase)) return emptyText();
  const std::uint32_t from = static_cast<std::uint32_t>(fromBase);
  const std::uint32_t to = static_cast<std::uint32_t>(toBase);
  DigitArray a;
  if (!readDigits(a, digits, from, kIntegerGroupChars) || a.n == 0) return emptyText();
  if (carry == 1) {
    std::size_t i = a.n;
    bool out = true;
    while (out && i-- > 0) {
      if (++a.d[i] == from) {
        a.d[i] = 0;
      } else {
        out = false;
      }
    }
    if (out) {  // a new leading digit 1
      a.push(0);
      std::memmove(a.d + 1, a.d, (a.n - 1) * sizeof(std::uint32_t));
      a.d[0] = 1;
    }
  }
  // Repeated division by toBase; the remainders are the digits, least significant first.
  DigitArray result;
  std::size_t start = 0;
  for (;;) {
    while (start < a.n && a.d[start] == 0) ++start;
    if (start == a.n) break;
    std::uint32_t r = 0;  // r < toBase, so r * fromBase + digit < 2^32
    for (std::size_t i = start; i < a.n; ++i) {
      r = r * from + a.d[i];
      a.d[i] = r / to;
      r %= to;
    }
    result.push(r);
  }
  if (result.n == 0) result.push(0);
  TextBuilder out;
  for (std::size_t i = result.n; i-- > 0;) appendDigit(out, result.d[i]);
  return out.release();
}

char* radixFractionPart(const char* digits, std::int32_t& carryOut, std::int32_t toBase, std::int32_t fromBase,
                        std::int32_t places) {
  carryOut = 0;
  digits = orEmpty(digits);
  if (!validBase(toBase) || !validBase(fromBase) || places < 0) return emptyText();
  const std::uint32_t from = static_cast<std::uint32_t>(fromBase);
  const std::uint32_t to = static_cast<std::uint32_t>(toBase);
  DigitArray f;
  if (!readDigits(f, digits, from, kFractionGroupChars)) return emptyText();
  // places + 1 digits, the last one for the rounding. Once the fraction left is
  // zero every further digit is 0, and a zero rounding digit carries nothing, so
  // the digits stop there.
  const std::size_t wanted = static_cast<std::size_t>(places) + 1;
  DigitArray out;
  std::size_t live = f.n;  // fraction digits up to the last non-zero one
  while (live > 0 && f.d[live - 1] == 0) --live;
  while (out.n < wanted && live > 0) {
    std::uint32_t d = 0;
    radixMultiplyDigits(&d, 1, f.d, live, from, to);
    out.push(d);
    while (live > 0 && f.d[live - 1] == 0) --live;
  }
  if (out.n == wanted) {
    std::size_t i = wanted - 1;
    out.d[i] += to / 2;
    while (out.d[i] >= to) {
      out.d[i] -= to;
      if (i == 0) {
        carryOut = 1;
        break;
      }
      ++out.d[--i];
    }
    --out.n;  // the rounding digit
  }
  while (out.n > 0 && out.d[out.n - 1] == 0) --out.n;
  TextBuilder text;
  text.append(".", 1);
  for (std::size_t i = 0; i < out.n; ++i) appendDigit(text, out.d[i]);
  return text.release();
}

// ---- conversions -----------------------------------------------------------------------

char* radixConvertPlain(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places,
                        bool keepCase) {
  text = orEmpty(text);
  if (!validBase(toBase) || !validBase(fromBase) || places < 0 || text[0] == '\0') return emptyText();
  if (toBase == fromBase) return keepCase ? copyText(text) : toLowerCopy(text);
  const bool negative = text[0] == '-';
  HeapText body(copyText(text + (negative ? 1 : 0)));
  std::size_t point = 0;
  const std::int32_t points = radixDecimalPoint(point, body.p);
  if (points == -1) return emptyText();
  const std::size_t len = std::strlen(body.p);
  HeapText result(nullptr);
  if (points == 0 || point == len - 1) {
    if (points == 1) body.p[point] = '\0';
    result.p = radixIntegerPart(body.p, toBase, fromBase, 0);
    if (result.p[0] == '\0') return result.release();
  } else {
    std::int32_t carry = 0;
    HeapText fraction(radixFractionPart(body.p + point + 1, carry, toBase, fromBase, places));
    if (fraction.p[0] == '\0') return fraction.release();
    const bool zeroFraction = fraction.p[1] == '\0';
    if (point == 0) {
      result.p = copyText(carry == 1 ? "1" : zeroFraction ? "0" : fraction.p);
    } else {
      body.p[point] = '\0';
      HeapText integer(radixIntegerPart(body.p, toBase, fromBase, carry));
      if (integer.p[0] == '\0') return integer.release();
      TextBuilder both;
      both.append(integer.p);
      if (!zeroFraction) both.append(fraction.p);
      result.p = both.release();
    }
  }
  TextBuilder out;
  if (negative) out.append("-", 1);
  out.append(result.p);
  char* t = out.release();
  if (!keepCase) lowerInPlace(t);
  return t;
}

char* radixConvertRational(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places,
                           bool keepCase) {
  text = orEmpty(text);
  if (!validBase(toBase) || !validBase(fromBase) || places < 0) return emptyText();
  if (std::strchr(text, '.') != nullptr || std::strchr(text, '^') != nullptr) return emptyText();
  HeapText copy(strippedCopy(text));
  const bool negative = copy.p[0] == '-';
  char* body = copy.p + (negative ? 1 : 0);
  char* slash = std::strchr(body, '/');
  if (slash == nullptr) return emptyText();
  *slash = '\0';
  // p and q are read at the caller's precision, the quotient is formed at the
  // conversion's.
  BigFloat p, q;
  {
    HeapText pText(radixConvertPlain(body, 10, fromBase, 0, keepCase));
    HeapText qText(radixConvertPlain(slash + 1, 10, fromBase, 0, keepCase));
    if (pText.p[0] == '\0' || qText.p[0] == '\0') return emptyText();
    if (!bigFloatFromString(p, pText.p) || !bigFloatFromString(q, qText.p)) return emptyText();
  }
  PrecisionGuard guard(conversionLimbs(places));
  BigFloat quotient;
  bigFloatDiv(quotient, p, q);  // a zero q leaves the quotient 0
  // A noted "-" and a negative quotient (from a negative q) cancel.
  bool sign = negative;
  if (negative && quotient.mantissa.size < 0) {
    quotient = bigFloatAbs(quotient);
    sign = false;
  }
  const double digits =
      std::trunc(static_cast<double>(places) * std::log(static_cast<double>(toBase)) / std::log(10.0) + 1.0);
  const std::int32_t n = digits > 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(digits);
  HeapText decimal(bigFloatToDecimalString(quotient, n));
  HeapText converted(radixConvertPlain(decimal.p, toBase, 10, places, keepCase));
  if (converted.p[0] == '\0') return converted.release();
  TextBuilder out;
  if (sign) out.append("-", 1);
  out.append(converted.p);
  return out.release();
}

char* radixConvert(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places, bool keepCase) {
  text = orEmpty(text);
  if (!validBase(toBase) || !validBase(fromBase) || places < 0) return emptyText();
  if (std::strchr(text, '/') != nullptr) return radixConvertRational(text, toBase, fromBase, places, keepCase);
  HeapText copy(strippedCopy(text));
  if (copy.p[0] == '\0') return copy.release();
  if (toBase == fromBase) {
    if (!keepCase) lowerInPlace(copy.p);
    return copy.release();
  }
  char* marker = fromBase == 10 ? std::strpbrk(copy.p, "eE^") : std::strchr(copy.p, '^');
  if (marker == nullptr) return radixConvertPlain(copy.p, toBase, fromBase, places, keepCase);
  const char* exponent = marker + 1;
  char* mantissaEnd = marker;
  if (*marker == '^') {
    if (marker == copy.p) return emptyText();  // no character before the marker
    --mantissaEnd;
  }
  *mantissaEnd = '\0';
  if (copy.p[0] == '\0') return emptyText();
  return convertExponentForm(copy.p, exponent, toBase, fromBase, places);
}

char* convertRadixGray(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places,
                       bool keepCase) {
  text = orEmpty(text);
  if (toBase != 1 && fromBase != 1) return radixConvert(text, toBase, fromBase, places, keepCase);
  if (toBase == 1 && fromBase == 1) return copyText(text);
  if (std::strchr(text, '.') != nullptr) return emptyText();
  if (toBase == 1) {
    char* bits = radixConvert(text, 2, fromBase, places, keepCase);
    const std::size_t n = std::strlen(bits);
    if (n == 0 || std::strspn(bits, "01") != n) {
      bits[0] = '\0';
      return bits;
    }
    // Most significant first in the text, so digit i of the code is bits[n - 1 - i].
    std::uint8_t* d = static_cast<std::uint8_t*>(checkedMalloc(n));
    for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<std::uint8_t>(bits[n - 1 - i] - '0');
    binaryToGray(d, d, n - 1);
    for (std::size_t i = 0; i < n; ++i) bits[n - 1 - i] = static_cast<char>('0' + d[i]);
    checkedFree(d);
    return bits;
  }
  const std::size_t n = std::strlen(text);
  if (n == 0 || std::strspn(text, "01") != n) return emptyText();
  std::uint8_t* d = static_cast<std::uint8_t*>(checkedMalloc(n));
  for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<std::uint8_t>(text[n - 1 - i] - '0');
  grayToBinary(d, d, n - 1);
  HeapText bits(static_cast<char*>(checkedMalloc(n + 1)));
  for (std::size_t i = 0; i < n; ++i) bits.p[n - 1 - i] = static_cast<char>('0' + d[i]);
  bits.p[n] = '\0';
  checkedFree(d);
  return radixConvert(bits.p, toBase, 2, places, keepCase);
}
