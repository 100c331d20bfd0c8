// libFuzzer target over the complex text readers: complexParse, complexParseParts and
// the coefficient reader of the root solver, parseComplexCoefficient.
//
// Input: one byte picks the working precision (1 to 8 limbs, as the decimal reader's
// target), the rest (up to the first NUL) is the text. Properties: complexParse of
// "re,im" agrees with complexParseParts of the two parts and with the decimal parser
// on each part; an accepted text is formatted by complexFormat (with the digits that
// P limbs hold, at most 20) and its parts read back within the rounding of the format.
#include <cstdint>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "complex/complex.h"
#include "complex/polynomial_roots.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string withoutParentheses(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != '(' && c != ')') r += c;
  return r;
}

bool sameValue(const BigFloat& a, const BigFloat& b) {
  PrecisionGuard wide(static_cast<std::int32_t>(bigIntLength(a.mantissa) + bigIntLength(b.mantissa) + 2));
  return bigFloatCompare(a, b) == 0;
}

// A part written with d significant digits reads back within 10^(1 - d) of its value
// relative to it (taken as 2^(4 - 3.32 d); the reader's rounding is far below that).
void checkReadBack(const std::string& part, const BigFloat& value, std::int32_t d, const std::string& text) {
  BigFloat back;
  if (!bigFloatParseDecimal(back, part.c_str())) fuzz::fail("a part written by complexFormat does not read", text);
  if (bigFloatIsZero(value)) {
    if (!bigFloatIsZero(back)) fuzz::fail("a zero part reads back as another value", text);
    return;
  }
  BigFloat diff;
  {
    PrecisionGuard wide(static_cast<std::int32_t>(bigIntLength(value.mantissa) + bigIntLength(back.mantissa) + 4));
    bigFloatSub(diff, back, value);
  }
  if (bigFloatIsZero(diff)) return;
  if (static_cast<std::int64_t>(bigFloatFloorLog2(diff)) >
      static_cast<std::int64_t>(bigFloatFloorLog2(value)) + 4 - (332 * static_cast<std::int64_t>(d)) / 100)
    fuzz::fail("a part written by complexFormat reads back as another value", text + " -> " + part);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  const std::int32_t p = 1 + in.byte() % 8;
  const std::string text = in.rest();
  PrecisionGuard guard(p);

  Complex z;
  const bool ok = complexParse(z, text.c_str());
  const std::string bare = withoutParentheses(text);
  const std::size_t comma = bare.find(',');
  if (comma != std::string::npos) {
    const std::string re = bare.substr(0, comma), im = bare.substr(comma + 1);
    Complex w;
    const bool partsOk = complexParseParts(w, re.c_str(), im.c_str());
    if (ok != partsOk) fuzz::fail("complexParse and complexParseParts disagree", text);
    if (ok && (!sameValue(z.re, w.re) || !sameValue(z.im, w.im))) fuzz::fail("the two readers give other values", text);
    if (!ok && (z.re.mantissa.size != 0 || z.im.mantissa.size != 0))
      fuzz::fail("a refused text leaves a non-zero value", text);
  } else if (!bare.empty()) {
    BigFloat x;
    const bool single = bigFloatParseDecimal(x, bare.c_str());
    if (ok != single) fuzz::fail("a real text and the decimal parser disagree", text);
    if (ok && (!sameValue(z.re, x) || z.im.mantissa.size != 0)) fuzz::fail("a real text gives another value", text);
  }
  if (ok) {
    const std::int32_t digits = p >= 3 ? 20 : 9 * p - 2;  // what P limbs hold, at most 20
    const std::string shown = fuzz::take(complexFormat(z, digits));
    const std::size_t sep = shown.find(" , ");
    if (shown.size() < 7 || shown.front() != '(' || shown.back() != ')' || sep == std::string::npos)
      fuzz::fail("complexFormat's form", text);
    checkReadBack(shown.substr(1, sep - 1), z.re, digits, text);
    checkReadBack(shown.substr(sep + 3, shown.size() - sep - 4), z.im, digits, text);
  }

  // The root solver's coefficient reader: no fault, and a refusal is a refusal.
  if (text.size() <= 256) {
    Complex c;
    (void)parseComplexCoefficient(c, text.c_str());
  }
  return 0;
}
