// Decimal text of BigFloat: the formatter with its four layouts, the digit-string
// generator, the text of e^x, the conversion to a double and the stream insertion.
#include "bigfloat/decimal_out.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "bigfloat/powers.h"
#include "bigfloat/conversions.h"

namespace {

char* copyText(const char* s) {
  const std::size_t n = std::strlen(s);
  char* t = static_cast<char*>(checkedMalloc(n + 1));
  std::memcpy(t, s, n + 1);
  return t;
}

// Appends count copies of c at p; returns the end.
char* fill(char* p, char c, std::int64_t count) {
  if (count > 0) {
    std::memset(p, c, static_cast<std::size_t>(count));
    p += count;
  }
  return p;
}

char* append(char* p, const char* s, std::size_t count) {
  std::memcpy(p, s, count);
  return p + count;
}

// Adds 5 times 10^j to the number whose decimal digits (len of them, no sign) are
// `digits`: the digits of the sum, as converting the sum to text would give them, in
// time linear in the carry. Returns the text, a new one when the carry lengthens it.
char* addFiveAt(char* digits, std::size_t len, std::size_t j) {
  std::size_t p = len - 1 - j;
  int d = digits[p] - '0' + 5;
  digits[p] = static_cast<char>('0' + d % 10);
  while (d >= 10) {
    if (p == 0) {
      char* longer = static_cast<char*>(checkedMalloc(len + 2));
      longer[0] = '1';
      std::memcpy(longer + 1, digits, len + 1);
      checkedFree(digits);
      return longer;
    }
    --p;
    d = digits[p] - '0' + 1;
    digits[p] = static_cast<char>('0' + d % 10);
  }
  return digits;
}

// power = 10^m at the working precision. For the largest |x| the checked power
// refuses 10^m (m < 0) as lying below the exponent range; the same number is then
// made as the checked power does it, the reciprocal of 10^-m, with its exponent
// wrapped modulo 2^32, and the product with |x| brings it back into range.
void powerOfTen(BigFloat& power, const BigFloat& ten, std::int32_t m) {
  if (bigFloatPowIntChecked(power, ten, m) || m >= 0) return;
  BigFloat q;
  bigFloatPowIntChecked(q, ten, -m);
  doubleDivBigFloat(power, 1.0, q);
}

// The number 10 (mantissa 10, exponent 0), shared by the digit generator and the
// text of e^x; built on first use.
const BigFloat& constantTen() {
  static BigFloat ten;
  static bool made = false;
  if (!made) {
    bigFloatFromInt(ten, 10);
    made = true;
  }
  return ten;
}

}  // namespace

std::int32_t intMax(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

bool bigFloatToDouble(double& out, const BigFloat& x) {
  if (bigFloatIsZero(x)) {
    out = 0.0;
    return true;
  }
  char* text = bigFloatToDecimalString(x, 16);
  double v = 0.0;
  const int values = std::sscanf(text, "%lg", &v);
  checkedFree(text);
  if (values != 1) {
    out = 0.0;
    return false;
  }
  out = v;
  // A value beyond the largest double reads back as an infinity: no double holds it.
  return !std::isinf(v);
}

char* formatDecimalText(const char* digits, std::int32_t k, bool negative, std::int32_t n) {
  if (n <= 0) return copyText("0");
  while (*digits == '0') ++digits;
  const std::size_t len = std::strlen(digits);
  if (len == 0) return copyText("0");

  // Keep the first n digits; q is the decimal exponent of the last one kept.
  std::size_t kept = len < static_cast<std::size_t>(n) ? len : static_cast<std::size_t>(n);
  std::int64_t q = static_cast<std::int64_t>(k) + static_cast<std::int64_t>(len - kept);
  while (digits[kept - 1] == '0') {  // digits[0] is not '0', so kept stays >= 1
    --kept;
    ++q;
  }
  const std::int64_t L = static_cast<std::int64_t>(kept);

  // n + 35 characters hold every layout: at most n digits, a sign, "0." and three
  // zeros, or a point, "e" and an exponent of at most 11 characters.
  char* text = static_cast<char*>(checkedMalloc(static_cast<std::size_t>(n) + 35));
  char* p = text;
  if (negative) *p++ = '-';
  if (q > 3 || q < -L - 3) {
    *p++ = digits[0];
    *p++ = '.';
    p = append(p, digits + 1, kept - 1);
    *p++ = 'e';
    p += std::snprintf(p, 24, "%" PRId64, q + L - 1);
  } else if (q >= 0) {
    p = append(p, digits, kept);
    p = fill(p, '0', q);
  } else if (q > -L) {
    const std::size_t point = kept - static_cast<std::size_t>(-q);
    p = append(p, digits, point);
    *p++ = '.';
    p = append(p, digits + point, kept - point);
  } else {
    *p++ = '0';
    *p++ = '.';
    p = fill(p, '0', -L - q);
    p = append(p, digits, kept);
  }
  *p = '\0';
  return text;
}

namespace {

// The number 10 as the formatter has always built it, from the double 10.0: its text
// reads as mantissa 10, exponent 0 at every precision, so one copy serves every call.
const BigFloat& formatterTen() {
  static BigFloat ten;
  static bool made = false;
  if (!made) {
    bigFloatSetDouble(ten, 10.0);
    made = true;
  }
  return ten;
}

// The decimal exponent estimate of the formatter: floor(ln y / ln 10) at 3 limbs.
// It is floor(log10 y), or one off when y lies within the estimate's error of a
// power of ten.
std::int32_t logarithmExponent(const BigFloat& y, const BigFloat& ten) {
  PrecisionGuard estimate(3);
  BigFloat lnY, lnTen, quotient, floored;
  bigFloatLn(lnY, y);
  bigFloatLn(lnTen, ten);
  bigFloatDiv(quotient, lnY, lnTen);
  bigFloatFloor(floored, quotient);
  return bigFloatToInt(floored);
}

// log10(2) = kLog10TwoHigh + kLog10TwoLow: the high part has 21 significant bits,
// so its product with an integer below 2^32 is exact in a double.
constexpr double kLog10TwoHigh = 0x1.3441300000000p-2;
constexpr double kLog10TwoLow = 0x1.427de7fbcc47cp-24;
// How close to an integer log10 y may come before the quick reading below is not
// trusted. Its own error is below 10^-12; the three-limb logarithm quotient errs by
// less than 10^-15 (about 2^-85 relative, ln y and ln 10 from series at 96 bits, on
// |log10 y| below 2^30). Beyond this distance both floor to floor(log10 y).
constexpr double kExponentMargin = 1e-9;

// floor(log10 y) from the top three limbs of y's mantissa and its exponent, in
// doubles: true with e set when log10 y lies farther than kExponentMargin from
// every integer, so that the logarithm quotient gives the same e. Otherwise false,
// with nearest = the integer near log10 y (when the reading was possible at all:
// reliable is then true).
bool quickExponent(const BigFloat& y, std::int32_t& e, std::int32_t& nearest, bool& reliable) {
  reliable = false;
  const std::uint32_t len = bigIntLength(y.mantissa);
  // A mantissa with a zero top limb (never made by the arithmetic) is left to the
  // logarithms.
  if (len == 0 || y.mantissa.limbs[len - 1] == 0) return false;
  const std::uint32_t taken = len < 3 ? len : 3;
  double top = 0;
  for (std::uint32_t i = 0; i < taken; ++i) top = top * 4294967296.0 + y.mantissa.limbs[len - 1 - i];
  const std::int64_t g = static_cast<std::int64_t>(y.exponent) + 32 * static_cast<std::int64_t>(len - taken);
  if (g <= -(std::int64_t{1} << 32) || g >= (std::int64_t{1} << 32)) return false;
  // log10 y = g log10(2) + log10(top), with g log10(2) split into an exact integer
  // part, an exact fraction and the small low-part product.
  const double gd = static_cast<double>(g);
  const double high = gd * kLog10TwoHigh;  // exact
  const double whole = std::floor(high);
  const double fraction = (high - whole) + gd * kLog10TwoLow + std::log10(top);
  const double extra = std::floor(fraction);
  const double rest = fraction - extra;
  const double exponent = whole + extra;
  if (exponent < INT32_MIN + 2.0 || exponent > INT32_MAX - 2.0) return false;
  reliable = true;
  if (rest > kExponentMargin && rest < 1 - kExponentMargin) {
    e = static_cast<std::int32_t>(exponent);
    return true;
  }
  nearest = static_cast<std::int32_t>(rest < 0.5 ? exponent : exponent + 1);
  return false;
}

// Steps from the decimal exponent estimate e on: z = y 10^-k at P + 1 limbs with
// k = e - n - 1, truncated, its digits rounded half up at the n-th and laid out.
char* formatFromExponent(const BigFloat& y, bool negative, std::int32_t n, std::int32_t e, const BigFloat& ten) {
  const std::int32_t P = workingLimbs;
  // k is the decimal exponent of the last digit of z. It leaves the int range only
  // for an n whose text no buffer could hold.
  const std::int64_t k64 = static_cast<std::int64_t>(e) - n - 1;
  if (k64 <= INT32_MIN) outOfMemory();
  const std::int32_t k = static_cast<std::int32_t>(k64);

  // z = y times 10^-k at P + 1 limbs, truncated to an integer.
  BigFloat z;
  {
    PrecisionGuard scale(P + 1);
    BigFloat power;
    powerOfTen(power, ten, -k);
    bigFloatMul(z, y, power);
  }
  BigInt digitsOf;
  bigFloatToBigInt(digitsOf, z);
  char* digits = bigIntToString(digitsOf);
  const std::int64_t len = static_cast<std::int64_t>(std::strlen(digits));

  // Half a unit of the n-th digit, 5 times 10^(len - n - 1), added to z; a carry
  // may lengthen the digits by one. The sum is made on the digits themselves.
  if (len > n) digits = addFiveAt(digits, static_cast<std::size_t>(len), static_cast<std::size_t>(len - n - 1));
  char* text = formatDecimalText(digits, k, negative, n);
  checkedFree(digits);
  return text;
}

// Up to this many digits at up to this precision, a number near a power of ten is
// written from both exponents the estimate can give there: two scalings cost less
// than the logarithms, and when the texts agree (always, but for a rounding
// boundary at the n-th digit) the logarithms are not needed at all.
constexpr std::int32_t kBothExponentsDigits = 200;
constexpr std::int32_t kBothExponentsLimbs = 40;

}  // namespace

// The decimal exponent estimate is taken, as always, to be floor(ln y / ln 10) at 3
// limbs; only its integer value matters. Where log10 y lies clearly between two
// integers that is floor(log10 y), read off the top limbs in doubles. Near a power
// of ten 10^j the estimate is j or j - 1: for short texts both are tried and, when
// they give the same text, that is the text; otherwise the logarithms decide.
char* bigFloatToDecimalString(const BigFloat& x, std::int32_t n) {
  const BigFloat& ten = formatterTen();
  if (bigFloatIsZero(x) || n <= 0) return copyText("0");

  BigFloat y = bigFloatAbs(x);
  const bool negative = x.mantissa.size < 0;

  std::int32_t e = 0, j = 0;
  bool reliable = false;
  if (quickExponent(y, e, j, reliable)) return formatFromExponent(y, negative, n, e, ten);
  if (reliable && n <= kBothExponentsDigits && workingLimbs <= kBothExponentsLimbs) {
    char* upper = formatFromExponent(y, negative, n, j, ten);
    char* lower = formatFromExponent(y, negative, n, j - 1, ten);
    if (std::strcmp(upper, lower) == 0) {
      checkedFree(lower);
      return upper;
    }
    e = logarithmExponent(y, ten);
    if (e == j || e == j - 1) {
      checkedFree(e == j ? lower : upper);
      return e == j ? upper : lower;
    }
    checkedFree(upper);
    checkedFree(lower);
    return formatFromExponent(y, negative, n, e, ten);
  }
  e = logarithmExponent(y, ten);
  return formatFromExponent(y, negative, n, e, ten);
}

void bigFloatToDecimalStringOut(char*& out, const BigFloat& x, std::int32_t n) { out = bigFloatToDecimalString(x, n); }

char* bigFloatToDigitString(std::int32_t& outExponent, const BigFloat& x, std::int32_t len) {
  static BigFloat W;
  static BigFloat log2Of10;  // log2(10) from the double 3.321928094887362
  static BigInt D;
  static BigFloat half;  // 1/2: mantissa 1, exponent -1
  static bool made = false;
  if (!made) {
    bigFloatFromDouble(log2Of10, 3.321928094887362);
    bigFloatFromInt(half, 1);
    half.exponent = -1;
    made = true;
  }
  const BigFloat& ten = constantTen();

  if (bigFloatIsZero(x) || len <= 0) {
    outExponent = 0;
    return copyText("0");
  }
  bigFloatAssignGrow(W, x);
  const std::int32_t floorLog2 = bigFloatFloorLog2(x);

  // Estimates at one limb (every int has at most 31 bits): the precision of the rest,
  // 3.32 len / 32 + 2 limbs, and e, floor log2 |x| / log2 10 truncated toward zero.
  std::int32_t restLimbs, e;
  {
    PrecisionGuard estimate(intMax((intMax(intBitLength(len), intBitLength(floorLog2)) + 10) / 32, 1));
    BigFloat t;
    bigFloatMulDouble(t, log2Of10, static_cast<double>(len));
    bigFloatDivDouble(t, t, 32.0);
    restLimbs = bigFloatToInt(t) + 2;
    doubleDivBigFloat(t, static_cast<double>(floorLog2), log2Of10);
    e = bigFloatToInt(t);
  }

  PrecisionGuard rest(restLimbs);
  if (W.mantissa.size < 0) W.mantissa.size = -W.mantissa.size;
  // Scale to 10^(len-1) <= W < 10^len; W = |x| 10^c.
  std::int64_t c = static_cast<std::int64_t>(len) - e;
  BigFloat power;
  bigFloatPowInt(power, ten, e);
  bigFloatDiv(W, W, power);
  bigFloatPowInt(power, ten, len);  // 10^len from here on
  bigFloatMul(W, W, power);
  while (bigFloatCompare(W, power) < 0) {
    bigFloatMul(W, W, ten);
    ++c;
  }
  while (bigFloatCompare(W, power) >= 0) {
    bigFloatDiv(W, W, ten);
    --c;
  }

  // Round to an integer and take its digits, least significant first.
  bigFloatAdd(W, W, half);
  bigFloatToBigInt(D, W);
  char* text = static_cast<char*>(checkedMalloc(static_cast<std::size_t>(len) + 3));
  char* p = text;
  if (x.mantissa.size < 0) *p++ = '-';
  char* first = p;
  std::int64_t dropped = 0;
  bool leading = true;  // still among the trailing zeros of the number
  for (std::int64_t count = 0; D.size != 0 && count <= len; ++count) {
    const int digit = bigIntDivSmall(D, D, 10);
    if (leading && digit == 0) {
      ++dropped;
      continue;
    }
    leading = false;
    *p++ = static_cast<char>('0' + digit);
  }
  if (p == first) *p++ = '0';
  *p = '\0';
  for (char *a = first, *b = p - 1; a < b; ++a, --b) {
    const char t = *a;
    *a = *b;
    *b = t;
  }
  outExponent = static_cast<std::int32_t>(dropped - c);
  return text;
}

char* bigFloatExpToDecimalString(const BigFloat& x) {
  if (bigFloatIsZero(x)) return copyText("1");
  const BigFloat& ten = constantTen();

  // x / ln 10 = N + F with N = floor and 0 <= F < 1; e^x = 10^F times 10^N.
  BigFloat L;
  BigFloat lnTen = bigFloatLnValue(ten);
  bigFloatDiv(L, x, lnTen);
  BigFloat N = bigFloatFloorValue(L);
  BigFloat F;
  bigFloatSub(F, L, N);
  BigFloat M = bigFloatPowValue(ten, F);

  char* m = bigFloatToDecimalString(M, outputDigits);
  BigInt whole;
  bigFloatToBigInt(whole, N);
  char* nt = bigIntToString(whole);
  const std::size_t ntLength = std::strlen(nt);

  char* mantissa = m;
  if (!bigFloatIsZero(F)) {
    // The digits of 10^F that the working precision leaves beside those of N, at
    // about 8 digits per limb.
    const std::int64_t c = 8 * static_cast<std::int64_t>(workingLimbs) - static_cast<std::int64_t>(ntLength) +
                           (N.mantissa.size < 0 ? 1 : 0);
    if (c > 1) {
      mantissa = bigFloatToDecimalString(M, static_cast<std::int32_t>(c < INT32_MAX ? c : INT32_MAX));
    } else {
      mantissa = copyText("1");
    }
    checkedFree(m);
  }
  const std::size_t mLength = std::strlen(mantissa);
  char* text = static_cast<char*>(checkedMalloc(mLength + ntLength + 10));
  char* p = append(text, mantissa, mLength);
  *p++ = 'e';
  p = append(p, nt, ntLength);
  *p = '\0';
  checkedFree(mantissa);
  checkedFree(nt);
  return text;
}

std::ostream& bigFloatStreamInsert(std::ostream& os, const BigFloat& x) {
  char* text = bigFloatToDecimalString(x, outputDigits);
  os << text;
  checkedFree(text);
  return os;
}

std::ostream& operator<<(std::ostream& os, const BigFloat& x) { return bigFloatStreamInsert(os, x); }
