// Reading decimal text: the number-syntax check and the BigFloat parser, which reads
// its digit string with the BigInt digit reader.
#include "bigfloat/decimal_in.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "bigint/allocator.h"
#include "bigfloat/exponent_range.h"
#include "bigint/decimal.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentMark(char c) { return c == 'e' || c == 'E'; }

// Position of the first "e" or "E", or -1.
std::ptrdiff_t exponentMarkPosition(const char* text) {
  for (const char* p = text; *p != '\0'; ++p)
    if (isExponentMark(*p)) return p - text;
  return -1;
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

}  // namespace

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
  CheckedText copy(length);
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

  if (!bigIntFromDigits(dest.mantissa, s)) return false;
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
  const std::int64_t stored = bigFloatFloorLog2Wide(dest) + 1;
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
