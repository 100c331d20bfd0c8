// libFuzzer target over the Rational text reader, rationalFromString, and its writer.
//
// Input: the text (up to the first NUL). An accepted text gives a reduced value with a
// positive denominator whose text reads back to the same value and the same text; a
// refused text leaves 0/1. Digit runs are kept to a few thousand characters by the
// maximum input length, exponent forms (read by the integer reader) to integers of at
// most 2^16 bits.
#include <cstdint>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigint/bigint.h"
#include "bigint/integer_functions.h"
#include "exact/rational.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Texts whose integers the reader would build with more than 2^16 bits are skipped: an
// exponent form "1e600000000" is a legitimate integer of two billion bits.
bool smallIntegers(const std::string& text) {
  if (text.find_first_of("eE") == std::string::npos) return true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = text.find('/', start);
    const std::string part = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    BigFloat v;
    if (bigFloatSetString(v, part.c_str()) && v.mantissa.size != 0 && bigFloatFloorLog2(v) >= (1 << 16)) return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  const std::string text = in.rest();
  PrecisionGuard guard(4);
  if (!smallIntegers(text)) return 0;

  Rational r;
  const bool ok = rationalFromString(r, text.c_str());
  if (!ok) {
    if (r.num.size != 0 || bigIntCompare(r.den, BigInt(1)) != 0) fuzz::fail("a refused text leaves 0/1", text);
    return 0;
  }
  if (r.den.size <= 0) fuzz::fail("denominator not positive", text);
  BigInt g;
  bigIntGcd(g, r.num, r.den);
  if (r.num.size != 0 && bigIntCompare(g, BigInt(1)) != 0) fuzz::fail("value not reduced", text);

  char* out = nullptr;
  rationalToString(out, r);
  const std::string written = fuzz::take(out);
  Rational back;
  if (!rationalFromString(back, written.c_str())) fuzz::fail("the written text does not read", text);
  if (rationalCompare(back, r) != 0) fuzz::fail("round trip changes the value", text);
  rationalToString(out, back);
  if (fuzz::take(out) != written) fuzz::fail("round trip changes the text", text);
  return 0;
}
