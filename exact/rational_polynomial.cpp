// RationalPolynomial: storage, copies, unary minus, the coefficient-list text read
// and written, and the stream operators.
#include "exact/rational_polynomial.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <new>

#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "exact/text_splitter.h"
#include "bigfloat/bigint_text.h"

namespace {

// An array of count coefficients 0/1 from the checked allocator.
Rational* allocateCoefficients(std::int64_t count) {
  if (count <= 0 || static_cast<std::uint64_t>(count) > SIZE_MAX / sizeof(Rational)) outOfMemory();
  auto* c = static_cast<Rational*>(checkedMalloc(static_cast<std::size_t>(count) * sizeof(Rational)));
  for (std::int64_t i = 0; i < count; ++i) new (&c[i]) Rational();
  return c;
}

void copyFrom(RationalPolynomial& dest, const RationalPolynomial& src) {
  dest.coeffs = nullptr;
  dest.degree = src.degree;
  if (src.degree < 0) {
    dest.degree = -1;
    return;
  }
  dest.coeffs = allocateCoefficients(static_cast<std::int64_t>(src.degree) + 1);
  for (std::int32_t i = 0; i <= src.degree; ++i) dest.coeffs[i] = src.coeffs[i];
}

}  // namespace

// ---- storage ------------------------------------------------------------------------------

void ratPolyRelease(RationalPolynomial& p) {
  if (p.coeffs != nullptr) {
    for (std::int32_t i = 0; i <= p.degree; ++i) p.coeffs[i].~Rational();
    checkedFree(p.coeffs);
  }
  p.coeffs = nullptr;
  p.degree = -1;
}

void ratPolyAllocate(RationalPolynomial& p, std::int32_t degree) {
  Rational* c = allocateCoefficients(static_cast<std::int64_t>(degree) + 1);
  ratPolyRelease(p);
  p.coeffs = c;
  p.degree = degree;
}

RationalPolynomial::RationalPolynomial() : coeffs(allocateCoefficients(1)), degree(0) {}

RationalPolynomial::RationalPolynomial(const Rational& c) : coeffs(allocateCoefficients(1)), degree(0) {
  coeffs[0] = c;
}

RationalPolynomial::RationalPolynomial(const BigInt& n) : coeffs(allocateCoefficients(1)), degree(0) {
  coeffs[0] = Rational(n);
}

RationalPolynomial::RationalPolynomial(double d) : coeffs(allocateCoefficients(1)), degree(0) { coeffs[0] = d; }

RationalPolynomial::RationalPolynomial(const char* text) : coeffs(nullptr), degree(-1) {
  RationalPolynomial read;
  if (ratPolyFromText(read, text)) *this = static_cast<RationalPolynomial&&>(read);
}

RationalPolynomial::RationalPolynomial(const RationalPolynomial& src) : coeffs(nullptr), degree(-1) {
  copyFrom(*this, src);
}

RationalPolynomial::RationalPolynomial(RationalPolynomial&& src) noexcept : coeffs(src.coeffs), degree(src.degree) {
  src.coeffs = nullptr;
  src.degree = -1;
}

RationalPolynomial::~RationalPolynomial() { ratPolyRelease(*this); }

RationalPolynomial& RationalPolynomial::operator=(const RationalPolynomial& src) {
  if (this != &src) {
    RationalPolynomial copy(src);
    *this = static_cast<RationalPolynomial&&>(copy);
  }
  return *this;
}

RationalPolynomial& RationalPolynomial::operator=(RationalPolynomial&& src) noexcept {
  if (this != &src) {
    ratPolyRelease(*this);
    coeffs = src.coeffs;
    degree = src.degree;
    src.coeffs = nullptr;
    src.degree = -1;
  }
  return *this;
}

void ratPolyNormalize(RationalPolynomial& p) {
  while (p.degree > 0 && p.coeffs[p.degree].num.size == 0) {
    p.coeffs[p.degree].~Rational();
    --p.degree;
  }
}

RationalPolynomial operator-(const RationalPolynomial& p) {
  RationalPolynomial r(p);
  for (std::int32_t i = 0; i <= r.degree; ++i) r.coeffs[i].num.size = -r.coeffs[i].num.size;
  return r;
}

// ---- text ----------------------------------------------------------------------------------

Rational ratPolyParseCoefficient(const char* text) {
  Rational r;
  if (text == nullptr || text[0] == '\0') return r;
  const char* slash = std::strchr(text, '/');
  const std::size_t head = slash != nullptr ? static_cast<std::size_t>(slash - text) : std::strlen(text);
  char* numText = static_cast<char*>(checkedMalloc(head + 1));
  std::memcpy(numText, text, head);
  numText[head] = '\0';
  bigIntFromString(r.num, numText);  // a refused text leaves 0
  checkedFree(numText);
  if (slash != nullptr && slash[1] != '\0') bigIntFromString(r.den, slash + 1);
  if (r.den.size != 0) {
    rationalNormalize(r);
    if (r.den.size < 0) {
      r.den.size = -r.den.size;
      r.num.size = -r.num.size;
    }
  }
  return r;
}

bool ratPolyFromText(RationalPolynomial& dest, const char* text) {
  if (text == nullptr || text[0] == '\0') return false;
  const std::int32_t n = textFieldCount(text, ",");
  RationalPolynomial read;
  ratPolyAllocate(read, n - 1);
  for (std::int32_t i = 1; i <= n; ++i) {
    char* field = textField(text, ",", i);
    read.coeffs[i - 1] = ratPolyParseCoefficient(field);
    checkedFree(field);
    if (read.coeffs[i - 1].den.size == 0) return false;
  }
  ratPolyNormalize(read);
  dest = static_cast<RationalPolynomial&&>(read);
  return true;
}

void ratPolyToText(char*& out, const RationalPolynomial& p) {
  out = nullptr;
  if (p.degree < 0) return;
  const std::size_t count = static_cast<std::size_t>(p.degree) + 1;
  auto** parts = static_cast<char**>(checkedMalloc(count * sizeof(char*)));
  std::size_t total = 1;
  for (std::size_t i = 0; i < count; ++i) {
    rationalToString(parts[i], p.coeffs[i]);
    total += std::strlen(parts[i]) + (i > 0 ? 2 : 0);
  }
  out = static_cast<char*>(checkedMalloc(total));
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      out[at++] = ',';
      out[at++] = ' ';
    }
    const std::size_t length = std::strlen(parts[i]);
    std::memcpy(out + at, parts[i], length);
    at += length;
    checkedFree(parts[i]);
  }
  out[at] = '\0';
  checkedFree(parts);
}

std::ostream& operator<<(std::ostream& os, const RationalPolynomial& p) {
  char* text = nullptr;
  ratPolyToText(text, p);
  if (text != nullptr) os << text;
  checkedFree(text);
  return os;
}

std::istream& operator>>(std::istream& is, RationalPolynomial& p) {
  char word[256];
  word[0] = '\0';
  is >> std::setw(256) >> word;
  if (!ratPolyFromText(p, word)) std::cerr << "conversion error!" << std::endl;
  return is;
}
