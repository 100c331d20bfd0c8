#include "complex/polynomial_roots.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "complex/complex_functions.h"
#include "complex/laguerre.h"
#include "exact/text_splitter.h"

namespace {

// An owned heap array of n Complex values, all 0 + 0i, from the checked allocator.
class ComplexArray {
 public:
  explicit ComplexArray(std::size_t n) : n_(n) {
    // Dividing the limit by the element size tests the product without forming it; a wrapped
    // product would give a block too small for the constructor loop.
    if (n > static_cast<std::size_t>(-1) / sizeof(Complex)) outOfMemory();
    p_ = static_cast<Complex*>(checkedMalloc(n * sizeof(Complex)));
    for (std::size_t i = 0; i < n; ++i) new (p_ + i) Complex();
  }
  ComplexArray(const ComplexArray&) = delete;
  ComplexArray& operator=(const ComplexArray&) = delete;
  ~ComplexArray() {
    for (std::size_t i = n_; i > 0; --i) p_[i - 1].~Complex();
    checkedFree(p_);
  }
  Complex& operator[](std::size_t i) { return p_[i]; }
  Complex* data() { return p_; }

 private:
  Complex* p_ = nullptr;
  std::size_t n_;
};

bool isZero(const Complex& z) { return bigFloatIsZero(z.re) && bigFloatIsZero(z.im); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isCoefficientChar(char c) {
  return isDigit(c) || c == ' ' || c == '(' || c == ')' || c == ',' || c == '/' || c == '^' || c == '+' || c == '-' ||
         c == '.' || c == 'e' || c == 'E';
}

bool isPolynomialChar(char c) { return isCoefficientChar(c) || c == '\n' || c == '\r' || c == 'x'; }

bool isSign(char c) { return c == '+' || c == '-'; }

// The conversion "%d" on text[begin .. end): white space, an optional sign, at
// least one digit; the characters after the digits are ignored. A value outside the
// 32-bit range is refused rather than left to the C library.
bool readPercentD(std::int64_t& value, const char* text, std::size_t begin, std::size_t end) {
  std::size_t i = begin;
  while (i < end && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < end && isSign(text[i])) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= end || !isDigit(text[i])) return false;
  std::int64_t v = 0;
  for (; i < end && isDigit(text[i]); ++i) {
    v = v * 10 + (text[i] - '0');
    // Testing after every digit keeps v small enough for the next multiplication by 10. The limit
    // is one above the largest positive value so that -2147483648 still passes; the unsigned form
    // is refused after the sign is applied.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  value = v;
  return true;
}

bool isBlankOrLineEnd(char c) { return c == ' ' || c == '\n' || c == '\r' || (c >= '\t' && c <= '\r'); }

// An exponent text read as "%d" that is a plain integer: nothing but blanks and line
// ends after its digits (so "1e" of "x^1e-5" or "2.5" is refused, not read as 1 or 2).
bool readPlainExponent(std::int64_t& value, const char* text, std::size_t begin, std::size_t end) {
  if (!readPercentD(value, text, begin, end)) return false;
  std::size_t i = begin;
  while (i < end && isBlankOrLineEnd(text[i])) ++i;
  if (i < end && isSign(text[i])) ++i;
  while (i < end && isDigit(text[i])) ++i;
  while (i < end && isBlankOrLineEnd(text[i])) ++i;
  return i == end;
}

// A bare coefficient text (its sign first) that holds a sign followed by more than
// blanks, other than the sign of a decimal exponent: a constant term that is not the
// last term, as in "1+2x". Such a text is refused rather than read as one number
// with the sign dropped (12). A sign at its end, as in the "1+" of "1+x", is not.
bool holdsInnerTerm(const char* coef, std::size_t length) {
  for (std::size_t k = 1; k < length; ++k) {
    if (!isSign(coef[k]) || coef[k - 1] == 'e' || coef[k - 1] == 'E') continue;
    for (std::size_t j = k + 1; j < length; ++j) {
      if (!isBlankOrLineEnd(coef[j])) return true;
    }
  }
  return false;
}

// After an "x" at i: blanks, then a sign (the next term), or the end of the text with
// at most blanks and line ends before it. Anything else, as the 7 of "2x7", is
// refused. Returns false for a refused text; done is set at the end of the text.
bool afterVariable(const char* w, std::size_t length, std::size_t& i, bool& done) {
  std::size_t j = i;
  while (j < length && w[j] == ' ') ++j;
  if (j < length && isSign(w[j])) {
    i = j;
    done = false;
    return true;
  }
  while (j < length && isBlankOrLineEnd(w[j])) ++j;
  done = true;
  return j >= length;
}

// The end of an exponent text that starts at begin: an optional sign, then every
// character up to the next "+" or "-" or the end of the text.
std::size_t exponentEnd(const char* text, std::size_t begin, std::size_t length) {
  std::size_t i = begin;
  // The exponent's own sign is stepped over first, or it would end the text at once. In "x^-2+1"
  // with begin at the minus, the end is the index of the plus.
  if (i < length && isSign(text[i])) ++i;
  while (i < length && !isSign(text[i])) ++i;
  return i;
}

// dest = the fraction text's numerator / denominator; false when it does not split,
// a number does not read or the denominator is zero.
bool readFraction(BigFloat& dest, const char* text) {
  CheckedText numText;
  CheckedText denText;
  const bool split = splitFractionText(numText.ref(), denText.ref(), text);
  if (!split) return false;
  BigFloat num;
  BigFloat den;
  if (!bigFloatSetString(num, numText.get())) return false;
  if (!bigFloatSetString(den, denText.get())) return false;
  if (bigFloatIsZero(den)) return false;
  return bigFloatDiv(dest, num, den);
}

bool anyHigherCoefficient(const Complex* c, std::int32_t degree) {
  // The constant term is left out on purpose: a polynomial with nothing but a constant has no
  // roots to look for.
  for (std::int32_t k = 1; k <= degree; ++k) {
    if (!isZero(c[k])) return true;
  }
  return false;
}

// floor(log2 |v|), 0 for v = 0, widened so that differences cannot overflow.
std::int64_t floorLog2(const BigFloat& v) {
  if (bigFloatIsZero(v)) return 0;
  return bigFloatFloorLog2(v);
}

std::int64_t absDiff(std::int64_t a, std::int64_t b) { return a > b ? a - b : b - a; }

// The residual p0 of a root with one part dropped is no worse than the residual p1
// of the root itself: not larger, or within a factor of about 2 (both at the noise
// of the evaluation). The moduli are compared, so a part whose loss moves P(r) off
// the real or the imaginary axis is kept.
bool residualNoWorse(const Complex& p0, const Complex& p1) {
  const BigFloat m0 = complexAbs(p0), m1 = complexAbs(p1);
  return bigFloatCompare(m0, m1) <= 0 || absDiff(floorLog2(m1), floorLog2(m0)) <= 1;
}

// A polished root may move from its deflated value by at most 2^-kPolishMoveBits of
// its modulus; a larger move would be a jump to another root.
constexpr std::int32_t kPolishMoveBits = 4;

// Each root found on the deflated polynomials is polished by Laguerre's iteration
// (the classical factor 2) on the caller's polynomial, whose trailing zero
// coefficients are divided out first (the shortcut for a zero constant term would
// take every start point for a root); a root 0 of such a polynomial stays. False
// when an iteration fails or jumps away.
bool polishRoots(Complex* roots, const Complex* coefficients, std::int32_t n) {
  std::int32_t low = 0;
  while (low < n && isZero(coefficients[low])) ++low;
  const Complex* q = coefficients + low;
  const std::int32_t degree = n - low;
  const BigFloat factor(2.0);
  Complex x;
  for (std::int32_t i = 0; i < n; ++i) {
    if (isZero(roots[i]) && low > 0) continue;
    if (degree < 1) return false;
    x = roots[i];
    if (!laguerreRoot(q, degree, x, factor)) return false;
    Complex move;
    complexSub(move, x, roots[i]);
    BigFloat limit = complexAbs(roots[i]);
    bigFloatDivPow2(limit, kPolishMoveBits);
    if (bigFloatCompare(complexAbs(move), limit) > 0) return false;
    roots[i] = x;
  }
  return true;
}

}  // namespace

bool polyDegreeFromText(std::int32_t& degree, const char* text) {
  degree = 0;
  if (text == nullptr || text[0] == '\0') return false;
  const std::size_t length = std::strlen(text);
  // A text with no x is a constant and is refused here, before the scan.
  if (std::memchr(text, 'x', length) == nullptr) return false;

  std::int32_t result = 0;
  std::size_t i = 0;
  while (i < length) {
    if (text[i] != 'x') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < length && static_cast<unsigned char>(text[j]) < '!') ++j;
    if (j >= length) {
      if (result < 1) result = 1;
      break;
    }
    if (text[j] != '^') {
      if (result < 1) result = 1;
      // The character after the x and its blanks needs no look of its own: the degree is already
      // at least 1, and only an x^ can raise it.
      i = j + 1;
      continue;
    }
    // "^": an exponent must follow, after blanks.
    std::size_t k = j + 1;
    if (k >= length) return false;
    while (k < length && static_cast<unsigned char>(text[k]) < '!') ++k;
    if (k >= length) return false;
    std::int64_t e = 0;
    if (!readPercentD(e, text, k, exponentEnd(text, k, length))) return false;
    if (e > polyMaxDegree || e < -static_cast<std::int64_t>(polyMaxDegree)) return false;
    // Negative exponents are read but never raise the degree; parsePolynomial is the one that
    // refuses them. "3x^4-x+1" gives 4.
    if (e > result) result = static_cast<std::int32_t>(e);
    // Scanning resumes at the exponent rather than behind it, so an x in its ignored tail still
    // counts: "x^2x^5" gives 5.
    i = k;
  }
  degree = result;
  return true;
}

bool coefficientListDegree(std::int32_t& degree, const char* delimiter, const char* text) {
  const std::int32_t count = textFieldCount(text, delimiter);
  std::int32_t d = count - 1;
  CheckedText last(textField(text, delimiter, count));
  if (last.get()[0] == '\0') d -= 1;
  degree = d;
  return d >= 1;
}

bool parseComplexCoefficient(Complex& coefficient, const char* text) {
  if (text == nullptr) text = "";
  if (text[0] == '\0' || (text[0] == '+' && text[1] == '\0')) {
    coefficient = Complex(BigFloat(1), BigFloat());
    return true;
  }
  if (text[0] == '-' && text[1] == '\0') {
    coefficient = Complex(BigFloat(-1), BigFloat());
    return true;
  }
  for (const char* p = text; *p != '\0'; ++p) {
    if (!isCoefficientChar(*p)) return false;
  }
  CheckedText reText;
  CheckedText imText;
  if (!splitComplexText(reText.ref(), imText.ref(), text)) return false;
  if (!readFraction(coefficient.re, reText.get())) return false;
  return readFraction(coefficient.im, imText.get());
}

bool parsePolynomial(Complex* c, std::int32_t degree, const char* text) {
  if (degree <= 0 || text == nullptr || text[0] == '\0') return false;
  const std::size_t textLength = std::strlen(text);
  for (std::size_t k = 0; k < textLength; ++k) {
    if (!isPolynomialChar(text[k])) return false;
  }

  // The working text: a sign in front when the text has none.
  const bool signed0 = isSign(text[0]);
  const std::size_t length = textLength + (signed0 ? 0 : 1);
  CheckedText wOwner(static_cast<char*>(checkedMalloc(length + 1)));
  char* w = wOwner.ref();
  if (signed0) {
    std::memcpy(w, text, textLength + 1);
  } else {
    w[0] = '+';
    std::memcpy(w + 1, text, textLength + 1);
  }
  // A coefficient text is a piece of w: it never needs more than length + 1 bytes.
  CheckedText coefOwner(static_cast<char*>(checkedMalloc(length + 1)));
  char* coef = coefOwner.ref();

  for (std::int32_t k = 0; k <= degree; ++k) c[k] = Complex();

  Complex value;
  std::size_t i = 0;
  for (;;) {
    std::size_t cl = 0;
    if (i < length && isSign(w[i])) coef[cl++] = w[i++];
    if (i < length && w[i] == '(') {
      const char* close = static_cast<const char*>(std::memchr(w + i + 1, ')', length - i - 1));
      if (close == nullptr) return false;
      const std::size_t end = static_cast<std::size_t>(close - w);
      for (std::size_t k = i + 1; k < end; ++k) coef[cl++] = w[k];
      i = end + 1;
    } else {
      while (i < length && w[i] != 'x' && w[i] != '\n' && w[i] != '\r') coef[cl++] = w[i++];
      if (holdsInnerTerm(coef, cl)) return false;
    }
    coef[cl] = '\0';

    const bool negate = coef[0] == '-';
    if (negate) coef[0] = '+';
    if (!parseComplexCoefficient(value, coef)) return false;
    if (negate) value = -value;

    const char ch = i < length ? w[i] : '\0';
    if (ch != 'x') {
      const bool last = i + 1 >= length;
      if (last || isSign(ch)) complexAdd(c[0], c[0], value);
      if (last) break;
      if (isSign(ch)) continue;
      return false;
    }
    // ch is "x".
    if (i + 1 >= length || w[i + 1] != '^') {
      complexAdd(c[1], c[1], value);
      i += 1;
      bool done = false;
      if (!afterVariable(w, length, i, done)) return false;
      if (done) break;
      continue;
    }
    // "x^exponent"
    const std::size_t expBegin = i + 2;
    if (expBegin >= length) return false;
    const std::size_t expEnd = exponentEnd(w, expBegin, length);
    std::int64_t e = 0;
    if (!readPlainExponent(e, w, expBegin, expEnd)) return false;
    if (e < 0 || e > degree) return false;
    complexAdd(c[e], c[e], value);
    i = expEnd;
    if (i + 1 >= length) break;
  }
  return anyHigherCoefficient(c, degree);
}

bool parseCoefficientList(Complex* c, std::int32_t degree, const char* delimiter, const char* text) {
  if (degree < 0) return false;
  for (std::int32_t i = 0; i <= degree; ++i) {
    CheckedText field(textField(text, delimiter, i + 1));
    if (!parseComplexCoefficient(c[degree - i], field.get())) return false;
  }
  return anyHigherCoefficient(c, degree);
}

bool polyAllRoots(Complex* roots, Complex* coefficients, std::int32_t n) {
  const BigFloat factorOne(1.0);
  const BigFloat factorOneHalf(1.5);
  const BigFloat factorTwo(2.0);
  std::int32_t found = 0;
  Complex x;
  while (n > 0) {
    if (isZero(coefficients[0])) {
      x = Complex();
    } else {
      x = Complex(0.271828, 0.031416);
    }
    bool ok = laguerreRoot(coefficients, n, x, factorOne);
    // A retry with a new factor goes on from the last iterate, since laguerreRoot leaves it in x;
    // only the third attempt gets a fresh start point.
    if (!ok) ok = laguerreRoot(coefficients, n, x, factorOneHalf);
    if (!ok) {
      x = Complex(-0.0271828, 0.0);
      ok = laguerreRoot(coefficients, n, x, factorOne);
    }
    if (!ok) ok = laguerreRoot(coefficients, n, x, factorTwo);
    if (!ok) return false;
    roots[found++] = x;
    // polyDeflate lowers this function's own n, which is what ends the loop. The root is stored
    // first, and the next search sees only the quotient.
    polyDeflate(coefficients, n, x);
  }
  return true;
}

void sortRoots(Complex* roots, std::int32_t n) {
  if (n < 2) return;
  const std::size_t count = static_cast<std::size_t>(n);
  // Selection by largest real part; the earliest wins among equal real parts.
  ComplexArray rest(count);
  ComplexArray order(count);
  for (std::size_t i = 0; i < count; ++i) rest[i] = static_cast<Complex&&>(roots[i]);
  std::size_t remaining = count;
  for (std::size_t out = 0; out < count; ++out) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < remaining; ++i) {
      // The strict comparison keeps the earliest of equal real parts.
      if (bigFloatCompare(rest[i].re, rest[best].re) > 0) best = i;
    }
    order[out] = static_cast<Complex&&>(rest[best]);
    // The tail moves down by one instead of swapping the last entry into the gap, so the remaining
    // roots keep their order and the sort stays stable.
    for (std::size_t i = best; i + 1 < remaining; ++i) rest[i] = static_cast<Complex&&>(rest[i + 1]);
    --remaining;
  }
  // Neighbours with equal real parts: the larger imaginary part first.
  std::size_t p = 0;
  while (p + 1 < count) {
    if (bigFloatCompare(order[p].re, order[p + 1].re) != 0) {
      p += 1;
      continue;
    }
    if (bigFloatCompare(order[p].im, order[p + 1].im) < 0) {
      Complex t(static_cast<Complex&&>(order[p]));
      order[p] = static_cast<Complex&&>(order[p + 1]);
      order[p + 1] = static_cast<Complex&&>(t);
    }
    // Both members of a matched pair are passed over, so pairs never overlap. 1 - 2i followed by 1
    // + 2i comes out as 1 + 2i, 1 - 2i.
    p += 2;
  }
  for (std::size_t i = 0; i < count; ++i) roots[i] = static_cast<Complex&&>(order[i]);
}

bool polyRoots(Complex* roots, Complex* residuals, const Complex* coefficients, std::int32_t n, bool clean) {
  if (n < 1) return false;
  // A vanishing leading coefficient leaves fewer than n roots: refused.
  if (isZero(coefficients[n])) return false;

  const std::size_t count = static_cast<std::size_t>(n) + 1;
  ComplexArray a(count);
  for (std::size_t k = 0; k < count; ++k) a[k] = coefficients[k];

  // Scaling of the variable, x = d y, when the constant term is large.
  bool scaled = false;
  BigFloat d;
  {
    const BigFloat a0 = complexAbs(a[0]);
    if (a0 > BigFloat(1e20)) {
      scaled = true;
      bigFloatPow(d, a0, BigFloat(1) / BigFloat(n));
      const BigFloat inverse = BigFloat(1) / d;
      BigFloat power(inverse);
      for (std::int32_t k = n - 1; k >= 0; --k) {
        complexMultiply(a[static_cast<std::size_t>(k)], a[static_cast<std::size_t>(k)], power);
        if (k > 0) bigFloatMul(power, power, inverse);
      }
    }
  }

  if (!polyAllRoots(roots, a.data(), n)) return false;
  if (scaled) {
    for (std::int32_t i = 0; i < n; ++i) complexMultiply(roots[i], roots[i], d);
  }
  if (!polishRoots(roots, coefficients, n)) return false;

  if (clean) {
    Complex p0;
    Complex p1;
    for (std::int32_t i = 0; i < n; ++i) {
      Complex& r = roots[i];
      if (floorLog2(r.re) - floorLog2(r.im) > 56) {
        polyEval(p1, coefficients, n, r);
        polyEval(p0, coefficients, n, Complex(r.re, BigFloat()));
        if (residualNoWorse(p0, p1)) r.im = BigFloat();
      }
      if (floorLog2(r.im) - floorLog2(r.re) > 56) {
        polyEval(p1, coefficients, n, r);
        polyEval(p0, coefficients, n, Complex(BigFloat(), r.im));
        if (residualNoWorse(p0, p1)) r.re = BigFloat();
      }
    }
  }

  sortRoots(roots, n);
  for (std::int32_t i = 0; i < n; ++i) polyEval(residuals[i], coefficients, n, roots[i]);
  return true;
}
