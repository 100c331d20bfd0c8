// libFuzzer target over the RationalPolynomial text reader, ratPolyFromText, its
// coefficient reader and its writer.
//
// Input: the text (up to the first NUL). An accepted text gives a polynomial whose
// leading coefficient is non-zero (unless it is the constant 0) and whose written text
// reads back to the same text; a refused text leaves the destination untouched.
// Exponent forms, whose integers may legitimately have billions of bits, are skipped.
#include <cstdint>
#include <string>

#include "bigint/bigint.h"
#include "exact/rational.h"
#include "exact/rational_polynomial.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  const std::string text = in.rest();
  if (text.find_first_of("eE") != std::string::npos) return 0;

  Rational c = ratPolyParseCoefficient(text.c_str());
  (void)c;

  RationalPolynomial p{Rational(7)};
  const bool ok = ratPolyFromText(p, text.c_str());
  if (!ok) {
    if (p.degree != 0 || rationalCompare(p.coeffs[0], 7) != 0)
      fuzz::fail("a refused text changes the destination", text);
    return 0;
  }
  if (p.degree < 0) fuzz::fail("accepted text without a polynomial", text);
  if (p.degree > 0 && p.coeffs[p.degree].num.size == 0) fuzz::fail("zero leading coefficient", text);
  for (std::int32_t i = 0; i <= p.degree; ++i)
    if (p.coeffs[i].den.size <= 0) fuzz::fail("coefficient denominator not positive", text);

  char* out = nullptr;
  ratPolyToText(out, p);
  const std::string written = fuzz::take(out);
  RationalPolynomial back;
  if (!ratPolyFromText(back, written.c_str())) fuzz::fail("the written text does not read", text);
  if (back.degree != p.degree) fuzz::fail("round trip changes the degree", text);
  for (std::int32_t i = 0; i <= p.degree; ++i)
    if (rationalCompare(back.coeffs[i], p.coeffs[i]) != 0) fuzz::fail("round trip changes a coefficient", text);
  ratPolyToText(out, back);
  if (fuzz::take(out) != written) fuzz::fail("round trip changes the text", text);
  return 0;
}
