// libFuzzer target over the decimal text readers: checkNumberSyntax,
// bigFloatParseDecimal, bigIntFromString, decToHexString and hexToDecString.
//
// Input: the first byte picks the working precision (1 to 8 limbs), the rest (up to
// the first NUL) is the text. Besides running clean under ASan and UBSan, every
// accepted text must give a value that is written and read back to the same value:
//   - a BigInt read from the text is written with bigIntToString and read again;
//   - a parsed BigFloat M 2^E is rendered exactly in decimal (the digits of M 2^E
//     for E >= 0; the digits of M 5^k with the exponent -k for E = -k < 0) and that
//     text is parsed again. For E >= 0 the parse is exact at a precision that holds
//     the integer and must give the same value; for E < 0 the second parse rounds
//     and must lie within its own bound (4k + 4) 2^-N of the value, N = 32 (P + 1).
//     (Once a BigFloat formatter exists, its text can be read back here as well.)
//   - the digit-string conversions invert each other.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"
#include "bigfloat/bigint_text.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "property failed: %s\n  text: \"%s\"\n", what, text.c_str());
  std::abort();
}

std::string takeText(char* t) {
  std::string s = t;
  checkedFree(t);
  return s;
}

bool allDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string withoutLeadingZeros(const std::string& s) {
  const std::size_t i = s.find_first_not_of('0');
  return i == std::string::npos ? "0" : s.substr(i);
}

std::int32_t lengthOf(const BigInt& x) { return static_cast<std::int32_t>(bigIntLength(x)); }

// Values equal exactly: compared at a precision that rounds neither.
bool sameValue(const BigFloat& a, const BigFloat& b) {
  PrecisionGuard wide(lengthOf(a.mantissa) + lengthOf(b.mantissa) + 2);
  return bigFloatCompare(a, b) == 0;
}

void checkBigIntRoundTrip(const BigInt& x, const std::string& text) {
  const std::string written = takeText(bigIntToString(x));
  BigInt y;
  if (!bigIntFromString(y, written.c_str())) fail("BigInt text of a value does not read", text);
  if (bigIntCompare(x, y) != 0 || takeText(bigIntToString(y)) != written) fail("BigInt round trip", text);
}

void checkBigFloatRoundTrip(const BigFloat& x, std::int32_t p, const std::string& text) {
  if (x.mantissa.size == 0) return;
  const std::int64_t e = x.exponent;
  if (e > 20000 || e < -20000) return;  // keep the exact rendering small
  BigInt scaled;
  std::string rendering;
  if (e >= 0) {
    bigIntShiftLeft(scaled, x.mantissa, static_cast<std::int32_t>(e));
    rendering = takeText(bigIntToString(scaled));
  } else {
    BigInt five, power;
    bigIntFromInt(five, 5);
    bigIntFromInt(power, 1);
    for (std::int64_t k = -e, bit = 1; k != 0; k >>= 1, bigIntMul(five, five, five))
      if ((k & bit) != 0) bigIntMul(power, power, five);
    bigIntMul(scaled, x.mantissa, power);
    rendering = takeText(bigIntToString(scaled)) + "e" + std::to_string(e);
  }
  BigFloat y;
  if (e >= 0) {
    // Digits within P' + 1 limbs and a zero exponent: exact.
    PrecisionGuard fits(lengthOf(scaled));
    if (!bigFloatParseDecimal(y, rendering.c_str())) fail("exact rendering refused", text);
    if (!sameValue(x, y)) fail("exact rendering read back differently", text);
    return;
  }
  {
    PrecisionGuard same(p);
    if (!bigFloatParseDecimal(y, rendering.c_str())) fail("rendering refused", text);
  }
  // |y - x| <= (4k + 4) 2^-N |x|: compare floorLog2 of the exact difference.
  BigFloat diff;
  {
    const std::int64_t gap = (x.exponent > y.exponent ? x.exponent - y.exponent : y.exponent - x.exponent) / 32;
    PrecisionGuard exact(static_cast<std::int32_t>(lengthOf(x.mantissa) + lengthOf(y.mantissa) + gap + 4));
    bigFloatSub(diff, y, x);
  }
  if (diff.mantissa.size == 0) return;
  const std::int64_t k = -e;
  int slack = 0;
  while ((std::int64_t{1} << slack) < 4 * k + 4) ++slack;
  const std::int64_t n = 32 * (static_cast<std::int64_t>(p) + 1);
  if (static_cast<std::int64_t>(bigFloatFloorLog2(diff)) > bigFloatFloorLog2(x) - n + slack + 1)
    fail("rendering read back outside the bound of the parse", text);
}

void checkDigitStrings(const std::string& text) {
  std::vector<char> buf(text.begin(), text.end());
  buf.push_back('\0');
  const bool ok = decToHexString(buf.data());
  if (ok != allDigits(text)) fail("decToHexString accepts exactly the digit strings", text);
  if (ok) {
    if (std::strlen(buf.data()) > text.size()) fail("hexadecimal form longer than the input", text);
    char* dec = hexToDecString(buf.data());
    if (withoutLeadingZeros(takeText(dec)) != withoutLeadingZeros(text)) fail("hex and back", text);
  } else if (std::string(buf.data()) != text) {
    fail("a refused text is changed", text);
  }

  std::vector<char> hex(text.begin(), text.end());
  hex.push_back('\0');
  const std::string dec = takeText(hexToDecString(hex.data()));
  if (!dec.empty()) {
    if (!allDigits(dec)) fail("hexToDecString writes digits only", text);
    std::vector<char> back(dec.begin(), dec.end());
    back.push_back('\0');
    if (!decToHexString(back.data())) fail("decimal form refused", text);
    std::string upper = withoutLeadingZeros(text);
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    if (withoutLeadingZeros(back.data()) != upper) fail("decimal and back", text);
  } else if (!text.empty() && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos) {
    fail("hexToDecString refuses a hexadecimal string", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::int32_t p = 1 + data[0] % 8;
  const std::string text(reinterpret_cast<const char*>(data + 1),
                         strnlen(reinterpret_cast<const char*>(data + 1), size - 1));
  PrecisionGuard guard(p);

  const bool syntax = checkNumberSyntax(text.c_str());
  BigFloat x;
  const bool parsed = bigFloatParseDecimal(x, text.c_str());
  if (parsed && !syntax) fail("parse accepts a text that the check refuses", text);
  if (parsed) checkBigFloatRoundTrip(x, p, text);

  // The BigInt reader truncates exponent forms to an integer that may have up to
  // 2^31 bits; keep to values whose integers stay small.
  bool small = text.find_first_of("eE") == std::string::npos;
  if (!small) {
    BigFloat v;
    small = !bigFloatSetString(v, text.c_str()) || v.mantissa.size == 0 || bigFloatFloorLog2(v) < (1 << 16);
  }
  if (small) {
    BigInt n;
    if (bigIntFromString(n, text.c_str())) {
      checkBigIntRoundTrip(n, text);
    } else if (n.size != 0) {
      fail("a refused text leaves a non-zero BigInt", text);
    }
  }

  if (text.size() <= 1000) checkDigitStrings(text);
  return 0;
}
