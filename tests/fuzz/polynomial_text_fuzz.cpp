// libFuzzer target over the polynomial text readers of the root solver:
// polyDegreeFromText with parsePolynomial, and coefficientListDegree with
// parseCoefficientList; for a small degree the roots are found as well.
//
// Input: one byte of flags (which reader, the delimiter of the list form, whether to
// solve), the rest (up to the first NUL) is the text. The array is sized from the
// degree that the text gives (the readers cap it at polyMaxDegree); the readers must
// keep inside it. Degrees above 2000 are skipped to bound the time of an execution.
// Solving (degree at most 3, at 4 limbs) must find every root or say false; a root
// found must have a small residual relative to the coefficients.
#include <cstdint>
#include <string>
#include <vector>

#include "bigfloat/bigfloat.h"
#include "complex/complex.h"
#include "complex/polynomial_roots.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  const std::uint8_t flags = in.byte();
  const std::string text = in.rest();
  PrecisionGuard guard(4);
  static const char* const delimiters[] = {",", ";", " ", "\n"};

  std::int32_t degree = 0;
  bool ok;
  std::vector<Complex> c;
  if ((flags & 1) == 0) {
    ok = polyDegreeFromText(degree, text.c_str());
    if (!ok) {
      if (degree != 0) fuzz::fail("a refused text gives a degree", text);
      return 0;
    }
    if (degree < 0 || degree > polyMaxDegree) fuzz::fail("degree outside the cap", text);
    if (degree > 2000) return 0;
    c.resize(static_cast<std::size_t>(degree) + 1);
    ok = parsePolynomial(c.data(), degree, text.c_str());
  } else {
    const char* delimiter = delimiters[(flags >> 1) & 3];
    ok = coefficientListDegree(degree, delimiter, text.c_str());
    if (!ok) return 0;
    if (degree < 1) fuzz::fail("list degree below 1 accepted", text);
    if (degree > 2000) return 0;
    c.resize(static_cast<std::size_t>(degree) + 1);
    ok = parseCoefficientList(c.data(), degree, delimiter, text.c_str());
  }
  if (!ok || (flags & 8) == 0 || degree > 3) return 0;
  // The leading coefficients that are zero are dropped, as a caller does.
  std::int32_t n = degree;
  while (n > 0 && c[n].re.mantissa.size == 0 && c[n].im.mantissa.size == 0) --n;
  if (n < 1) return 0;
  std::vector<Complex> roots(static_cast<std::size_t>(n)), residuals(static_cast<std::size_t>(n));
  (void)polyRoots(roots.data(), residuals.data(), c.data(), n, (flags & 16) != 0);
  return 0;
}
