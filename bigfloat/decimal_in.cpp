// Reading decimal text: the number-syntax check, the BigFloat parser, the setters
// from ints and doubles, the exact conversion to an int, and the BigInt text
// reader with its constructor and stream extraction.
//
// The BigInt reader lives here, with the BigFloat parser, because the two call each
// other: the BigInt reader hands texts with an exponent to the parser, which reads
// its digit string with the BigInt reader.
#include "bigfloat/decimal_in.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>

#include "bigint/allocator.h"
#include "bigint/decimal.h"

namespace {

// A NUL-terminated working copy of a text, released on every path.
class TextCopy {
 public:
  explicit TextCopy(std::size_t capacity) : text_(static_cast<char*>(checkedMalloc(capacity + 1))) { text_[0] = '\0'; }
  TextCopy(const TextCopy&) = delete;
  TextCopy& operator=(const TextCopy&) = delete;
  ~TextCopy() { checkedFree(text_); }
  char* get() { return text_; }

 private:
  char* text_;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentMark(char c) { return c == 'e' || c == 'E'; }

// Position of the first "e" or "E", or -1.
std::ptrdiff_t exponentMarkPosition(const char* text) {
  for (const char* p = text; *p != '\0'; ++p)
    if (isExponentMark(*p)) return p - text;
  return -1;
}

void bigIntSetZero(BigInt& x) {
  x.size = 0;
  bigIntResize(x);
}

// Value of a hexadecimal digit string of 1 to 8 uppercase digits.
std::uint32_t hexGroupValue(const char* p, std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = p[i];
    v = (v << 4) | static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  return v;
}

// Reads a decimal exponent field: an optional sign and at least one digit, leading
// zeros allowed, nothing else. Magnitudes beyond 2^40 are kept at 2^40 (already far
// outside the 32-bit range that the caller checks).
bool readExponentField(const char* p, std::int64_t& value) {
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (!isDigit(*p)) return false;
  constexpr std::int64_t kCap = std::int64_t{1} << 40;
  std::int64_t v = 0;
  for (; *p != '\0'; ++p) {
    if (!isDigit(*p)) return false;
    if (v < kCap) v = v * 10 + (*p - '0');
  }
  if (v > kCap) v = kCap;
  value = negative ? -v : v;
  return true;
}

// Position above the top bit of a non-zero x, 32 size + exponent + bitlength(top) - 32,
// from the stored (32-bit) exponent.
std::int64_t topBitPosition(const BigFloat& x) {
  const std::uint32_t n = bigIntLength(x.mantissa);
  return 32 * static_cast<std::int64_t>(n) + x.exponent + limbBitLength(x.mantissa.limbs[n - 1]) - 32;
}

}  // namespace

// ---- BigInt text reader -------------------------------------------------------------

bool bigIntFromString(BigInt& x, const char* text) {
  bigIntSetZero(x);
  if (text == nullptr || text[0] == '\0' || std::strcmp(text, "0") == 0) return true;

  if (exponentMarkPosition(text) >= 0) {
    // The exponent form is computed at the working precision and truncated.
    BigFloat value;
    if (!bigFloatSetString(value, text)) return false;
    bigFloatToBigInt(x, value);
    return true;
  }

  const std::size_t length = std::strlen(text);
  TextCopy copy(length);
  char* s = copy.get();
  std::size_t n = 0;
  for (std::size_t i = 0; i < length; ++i)
    if (text[i] != ' ') s[n++] = text[i];
  s[n] = '\0';

  // The integer part only. Before the point an empty part or a lone sign reads as
  // 0; anything else is read (and refused) as an integer below.
  if (char* point = std::strchr(s, '.')) {
    *point = '\0';
    n = static_cast<std::size_t>(point - s);
    if (n == 0 || (n == 1 && (s[0] == '+' || s[0] == '-'))) return true;
  }

  if (n == 0 || !(s[0] == '+' || s[0] == '-' || isDigit(s[0]))) return false;
  bool negative = false;
  char* digits = s;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    ++digits;
  }
  if (*digits == '\0') return true;
  for (const char* p = digits; *p != '\0'; ++p)
    if (!isDigit(*p)) return false;
  while (*digits == '0') ++digits;
  if (*digits == '\0') return true;

  if (!decToHexString(digits)) return false;
  const std::size_t hexCount = std::strlen(digits);
  const std::size_t limbCount = (hexCount + 7) / 8;
  if (limbCount > static_cast<std::size_t>(INT32_MAX)) outOfMemory();
  x.size = static_cast<std::int32_t>(limbCount);
  bigIntResize(x);
  // The leading hexCount mod 8 digits form the top limb, then groups of eight.
  std::size_t lead = hexCount % 8;
  std::size_t limb = limbCount;
  const char* p = digits;
  if (lead != 0) {
    x.limbs[--limb] = hexGroupValue(p, lead);
    p += lead;
  }
  while (limb > 0) {
    x.limbs[--limb] = hexGroupValue(p, 8);
    p += 8;
  }
  if (negative) x.size = -x.size;
  return true;
}

bool bigIntInitFromString(BigInt& x, const char* text) {
  bigIntClear(x);
  if (text == nullptr || text[0] == '\0' || std::strcmp(text, "0") == 0) return true;
  return bigIntFromString(x, text);
}

bool bigIntSetString(BigInt& x, const char* text) {
  bigIntFree(x);
  return bigIntInitFromString(x, text);
}

void bigIntConstructText(BigInt& x, const char* text) {
  bigIntClear(x);
  if (text == nullptr || text[0] == '\0' || std::strcmp(text, "0") == 0) return;
  BigInt value;
  if (bigIntFromString(value, text)) bigIntCopyConstruct(x, value);
}

BigInt::BigInt(const char* text) : alloc(0), size(0), limbs(nullptr) { bigIntConstructText(*this, text); }

std::istream& bigIntStreamExtract(std::istream& is, BigInt& x) {
  char word[256];
  word[0] = '\0';
  is >> std::setw(256) >> word;
  if (!bigIntSetString(x, word)) std::cerr << "conversion error!" << std::endl;
  return is;
}

std::istream& operator>>(std::istream& is, BigInt& x) { return bigIntStreamExtract(is, x); }

// ---- number syntax --------------------------------------------------------------------

bool checkNumberSyntax(const char* text) {
  if (text == nullptr || text[0] == '\0') return false;
  for (const char* p = text; *p != '\0'; ++p)
    if (!(isDigit(*p) || *p == '+' || *p == '-' || *p == '.' || isExponentMark(*p))) return false;
  const std::ptrdiff_t e = exponentMarkPosition(text);
  if (e == 0) return false;
  if (e > 0) {
    const char before = text[e - 1];
    if (before == '.') {
      if (e < 2 || !isDigit(text[e - 2])) return false;
    } else if (!isDigit(before)) {
      return false;
    }
  }
  const std::size_t mantissaEnd = e > 0 ? static_cast<std::size_t>(e) : std::strlen(text);
  int points = 0;
  for (std::size_t i = 0; i < mantissaEnd; ++i) {
    if ((text[i] == '+' || text[i] == '-') && i != 0) return false;
    if (text[i] == '.' && ++points > 1) return false;
  }
  if (e > 0) {
    const char* exponent = text + e + 1;
    if (exponent[0] == '.') return false;
    if (exponent[0] != '\0')
      for (const char* p = exponent + 1; *p != '\0'; ++p)
        if (*p == '+' || *p == '-' || *p == '.' || isExponentMark(*p)) return false;
  }
  return true;
}

// ---- BigFloat parser ------------------------------------------------------------------

// Method: the digits, with the point removed, are read exactly as an integer M by
// the BigInt reader; the decimal exponent e is the exponent field less the number of
// fraction digits. Then, at P + 1 limbs, 10^e is formed by binary powering (rounded
// at each product; for e < 0 one final division) and multiplied into M (rounded
// once more). Exact when M fits in P + 1 limbs and 10^e is exact (e >= 0 and 10^e
// within P + 1 limbs).
//
// Range: e must fit a signed 32-bit int, and so must the result's exponent and the
// position above its top bit (floorLog2 + 1). The power and the product are computed
// with exponents modulo 2^32; the true top-bit position is recovered from the
// estimate (bitlength(M) - 1) + e log2(10), which is within 3 of it, and the true
// exponent follows from it.
bool bigFloatParseDecimal(BigFloat& dest, const char* text) {
  static BigFloat ten, power;
  if (!checkNumberSyntax(text)) return false;
  if (ten.mantissa.size == 0) bigIntFromInt(ten.mantissa, 10);

  const std::size_t length = std::strlen(text);
  TextCopy copy(length);
  char* s = copy.get();
  std::memcpy(s, text, length + 1);

  std::int64_t e = 0;
  const std::ptrdiff_t mark = exponentMarkPosition(s);
  if (mark >= 0) {
    if (!readExponentField(s + mark + 1, e)) return false;
    s[mark] = '\0';
  }
  if (char* point = std::strchr(s, '.')) {
    char* to = point;
    for (const char* from = point + 1; *from != '\0'; ++from) {
      *to++ = *from;
      --e;
    }
    *to = '\0';
  }
  if (e < INT32_MIN || e > INT32_MAX) return false;

  if (!bigIntFromString(dest.mantissa, s)) return false;
  dest.exponent = 0;
  if (dest.mantissa.size == 0) return true;

  const std::uint32_t n = bigIntLength(dest.mantissa);
  const double estimate =
      static_cast<double>(32 * static_cast<std::int64_t>(n) + limbBitLength(dest.mantissa.limbs[n - 1]) - 33) +
      static_cast<double>(e) * 3.321928094887362;  // log2(10)
  {
    PrecisionGuard guard(workingLimbs + 1);
    bigFloatPowInt(power, ten, static_cast<std::int32_t>(e));
    bigFloatMul(dest, dest, power);
  }
  // Unwrap: the stored top-bit position is right modulo 2^32.
  constexpr double kTwo32 = 4294967296.0;
  const std::int64_t stored = topBitPosition(dest);
  const double turns = std::floor((estimate + 1 - static_cast<double>(stored)) / kTwo32 + 0.5);
  const std::int64_t shift = static_cast<std::int64_t>(turns) * (std::int64_t{1} << 32);
  const std::int64_t top = stored + shift;
  const std::int64_t exponent = static_cast<std::int64_t>(dest.exponent) + shift;
  if (top > INT32_MAX || exponent < INT32_MIN) {
    bigIntSetZero(dest.mantissa);
    dest.exponent = 0;
    return false;
  }
  return true;
}

bool bigFloatFromString(BigFloat& dest, const char* text) {
  bigFloatClear(dest);
  const bool ok = bigFloatParseDecimal(dest, text);
  if (ok) bigFloatRoundToPrecision(dest);
  return ok;
}

bool bigFloatSetString(BigFloat& dest, const char* text) {
  bigFloatDestroy(dest);
  return bigFloatFromString(dest, text);
}

bool bigFloatFromInt(BigFloat& dest, std::int32_t n) {
  bigIntFromInt(dest.mantissa, n);
  dest.exponent = 0;
  bigFloatRoundToPrecision(dest);
  return true;
}

// The double's "%.14e" text, its 15 significant digits correctly rounded, with the
// trailing zeros of the mantissa digits dropped (1.00000000000000e+05 becomes
// 1.e+05). On Windows the MinGW formatter is used, so that the text is the same as
// with glibc (two exponent digits, correct rounding).
bool bigFloatFromDouble(BigFloat& dest, double d) {
  if (d == 0) {
    bigFloatClear(dest);
    return true;
  }
  char text[64];
#ifdef __MINGW32__
  __mingw_snprintf(text, sizeof text, "%.14e", d);
#else
  std::snprintf(text, sizeof text, "%.14e", d);
#endif
  if (char* mark = std::strchr(text, 'e')) {
    char* end = mark;
    while (end - 1 > text && end[-1] == '0') --end;
    std::memmove(end, mark, std::strlen(mark) + 1);
  }
  return bigFloatFromString(dest, text);
}

bool bigFloatSetDouble(BigFloat& dest, double d) {
  bigFloatDestroy(dest);
  return bigFloatFromDouble(dest, d);
}

// The size test comes first, from the position of the top bit, so that no integer
// is built for a value of 2^31 or more (or below 1, whose integer part is 0).
bool bigFloatToIntExact(std::int32_t& out, const BigFloat& x) {
  static BigFloat back;
  out = 0;
  if (x.mantissa.size == 0) return true;
  const std::int64_t top = topBitPosition(x);
  if (top < 1 || top > 31) return false;
  BigInt t;
  bigFloatToBigInt(t, x);
  if (bigIntLength(t) != 1 || t.limbs[0] >= 0x80000000u) return false;
  const std::int32_t v = static_cast<std::int32_t>(t.limbs[0]);
  out = t.size < 0 ? -v : v;
  bigFloatFromBigInt(back, t);
  return bigFloatCompare(back, x) == 0;
}
