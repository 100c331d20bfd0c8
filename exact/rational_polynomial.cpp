// RationalPolynomial: storage, copies, unary minus, the coefficient-list text read
// and written, and the stream operators.
#include "exact/rational_polynomial.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <new>

#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "exact/text_splitter.h"
#include "bigfloat/bigint_text.h"
#include "bigint/stream_word.h"

namespace {

// An array of count coefficients 0/1 from the checked allocator.
Rational* allocateCoefficients(std::int64_t count) {
  // The limit is tested by division because count * sizeof(Rational) could wrap and request too
  // small a block. A count of 0 or less is refused too, so a caller passing degree + 1 needs
  // degree >= 0.
  if (count <= 0 || static_cast<std::uint64_t>(count) > SIZE_MAX / sizeof(Rational)) outOfMemory();
  auto* c = static_cast<Rational*>(checkedMalloc(static_cast<std::size_t>(count) * sizeof(Rational)));
  for (std::int64_t i = 0; i < count; ++i) new (&c[i]) Rational();
  return c;
}

// Overwrites dest's pointer without freeing it, so dest must not own an array yet; the copy
// constructor calls it on a fresh object.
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
    // Exactly the entries up to degree are alive: ratPolyNormalize has already destroyed those it
    // stripped, so this bound must follow p.degree and not the size of the array.
    for (std::int32_t i = 0; i <= p.degree; ++i) p.coeffs[i].~Rational();
    checkedFree(p.coeffs);
  }
  p.coeffs = nullptr;
  p.degree = -1;
}

void ratPolyAllocate(RationalPolynomial& p, std::int32_t degree) {
  // The new array is obtained before the old one is released. The sum is done in 64 bits because
  // degree + 1 would overflow for the largest 32-bit degree.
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

// The members start as no polynomial, and that state stays if the text is refused; an accepted
// text is moved in from the temporary.
RationalPolynomial::RationalPolynomial(const char* text) : coeffs(nullptr), degree(-1) {
  RationalPolynomial read;
  if (ratPolyFromText(read, text)) *this = static_cast<RationalPolynomial&&>(read);
}

RationalPolynomial::RationalPolynomial(const RationalPolynomial& src) : coeffs(nullptr), degree(-1) {
  copyFrom(*this, src);
}

RationalPolynomial::RationalPolynomial(RationalPolynomial&& src) noexcept : coeffs(src.coeffs), degree(src.degree) {
  // The source gives up the array and becomes no polynomial, so its destructor has nothing to
  // free.
  src.coeffs = nullptr;
  src.degree = -1;
}

RationalPolynomial::~RationalPolynomial() { ratPolyRelease(*this); }

RationalPolynomial& RationalPolynomial::operator=(const RationalPolynomial& src) {
  if (this != &src) {
    // The copy is complete before the old coefficients go; the move assignment then releases them
    // and takes over the copy's array.
    RationalPolynomial copy(src);
    *this = static_cast<RationalPolynomial&&>(copy);
  }
  return *this;
}

RationalPolynomial& RationalPolynomial::operator=(RationalPolynomial&& src) noexcept {
  // Without this test a self-move would release the array and then adopt the null pointer left
  // behind.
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
  // Stopping at degree 0 leaves the zero polynomial its single 0/1 entry: coefficients 0, 0, 0 go
  // from degree 2 to degree 0. No polynomial (degree -1) does not enter the loop.
  while (p.degree > 0 && p.coeffs[p.degree].num.size == 0) {
    // Destroyed here because ratPolyRelease will no longer reach this entry once the degree drops.
    p.coeffs[p.degree].~Rational();
    --p.degree;
  }
}

RationalPolynomial operator-(const RationalPolynomial& p) {
  RationalPolynomial r(p);
  // The sign of a BigInt is the sign of its size, so negating the size negates the number, and
  // zero (size 0) stays zero.
  for (std::int32_t i = 0; i <= r.degree; ++i) r.coeffs[i].num.size = -r.coeffs[i].num.size;
  return r;
}

// ---- text ----------------------------------------------------------------------------------

namespace {

// The coefficient text of the n characters at text (a field of the list, not
// NUL-terminated): what ratPolyParseCoefficient reads from that text.
Rational parseCoefficient(const char* text, std::size_t n) {
  Rational r;
  if (n == 0) return r;
  const void* hit = std::memchr(text, '/', n);
  const std::size_t head = hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - text) : n;
  // One buffer of n + 1 bytes serves both halves in turn, since each is at most n characters plus
  // the NUL.
  char* part = static_cast<char*>(checkedMalloc(n + 1));
  std::memcpy(part, text, head);
  part[head] = '\0';
  rationalFromIntegerText(r, part);  // a refused text leaves 0/1
  // False when there is no slash (head is n) and when the slash is last, as in "3/"; the
  // denominator then stays 1. For "-1/2", n is 4 and head is 2, so one character, "2", is copied.
  if (head + 1 < n) {
    std::memcpy(part, text + head + 1, n - head - 1);
    part[n - head - 1] = '\0';
    Rational d;
    rationalFromIntegerText(d, part);  // a refused denominator text leaves 0
    // (r.num / r.den) / (d.num / d.den); both den are positive.
    bigIntMul(r.num, r.num, d.den);
    bigIntMul(r.den, r.den, d.num);
  }
  checkedFree(part);
  // A zero denominator skips the reduction and is returned as it is, which is how ratPolyFromText
  // recognises a coefficient to refuse. For "1/-2" the denominator arrives as -2, and both signs
  // are flipped to give -1/2.
  if (r.den.size != 0) {
    rationalNormalize(r);
    if (r.den.size < 0) {
      r.den.size = -r.den.size;
      r.num.size = -r.num.size;
    }
  }
  return r;
}

}  // namespace

Rational ratPolyParseCoefficient(const char* text) {
  if (text == nullptr) return Rational();
  return parseCoefficient(text, std::strlen(text));
}

bool ratPolyFromText(RationalPolynomial& dest, const char* text) {
  if (text == nullptr || text[0] == '\0') return false;
  // The fields of a one-character delimiter are the runs between the commas
  // (textFieldCount and textField give the same), taken in one pass.
  const std::size_t length = std::strlen(text);
  std::size_t commas = 0;
  for (const char* p = text; (p = static_cast<const char*>(std::memchr(p, ',', length - (p - text)))) != nullptr; ++p)
    ++commas;
  if (commas > 0x7FFFFFFEu) return false;  // the degree is a 32-bit int
  RationalPolynomial read;
  ratPolyAllocate(read, static_cast<std::int32_t>(commas));
  std::size_t start = 0;
  for (std::size_t i = 0; i <= commas; ++i) {
    // After a trailing comma start equals length, so the search covers 0 bytes and the last field
    // is empty: "1," has the fields "1" and "", read as 1 and 0.
    const void* hit = std::memchr(text + start, ',', length - start);
    const std::size_t end = hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - text) : length;
    read.coeffs[i] = parseCoefficient(text + start, end - start);
    // dest has not been touched at this point, and the destructor of read frees the coefficients
    // parsed so far.
    if (read.coeffs[i].den.size == 0) return false;
    start = end + 1;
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
  // Starts at 1 for the closing NUL. For "-1/2, 0, 1" the sum is 1 + 4 + (2 + 1) + (2 + 1) = 11,
  // which is 10 characters and the NUL.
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
    // Each piece belongs to this function once rationalToString has set it, and is released as
    // soon as it is copied.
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
  // The length n is kept because ratPolyFromText measures the word with strlen and would not
  // notice characters after an embedded NUL.
  const std::size_t n = readStreamWord(is, word, 255);
  // A word with a NUL inside would read only up to it: refused as a whole.
  if (std::memchr(word, '\0', n) != nullptr || !ratPolyFromText(p, word)) std::cerr << "conversion error!" << std::endl;
  return is;
}
