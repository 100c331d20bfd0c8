// Complex numbers over BigFloat: construction, text, comparison and the four
// arithmetic operations with Complex, BigFloat, BigInt and double operands.
#include "complex/complex.h"

#include <cstring>
#include <ostream>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "bigfloat/conversions.h"
#include "bigfloat/exponent_range.h"

namespace {

// The common result of a failed parse and of a division by zero: both parts become a default
// BigFloat, which is 0.
void setZero(Complex& z) {
  z.re = BigFloat();
  z.im = BigFloat();
}

// An exact negated copy.
BigFloat negated(const BigFloat& x) { return -x; }

// (r, 0) for each kind of real operand.
Complex fromReal(const BigFloat& r) {
  Complex z;
  complexFromBigFloat(z, r);
  return z;
}
Complex fromReal(const BigInt& r) {
  Complex z;
  complexFromBigInt(z, r);
  return z;
}
Complex fromReal(double r) {
  Complex z;
  complexFromDouble(z, r);
  return z;
}

// One overload for each kind of real operand, so that divideParts can test its divisor before it
// knows the type. A BigInt is zero when its size is 0; for a double, -0.0 counts as zero too.
bool realIsZero(const BigFloat& r) { return bigFloatIsZero(r); }
bool realIsZero(const BigInt& r) { return r.size == 0; }
bool realIsZero(double r) { return r == 0.0; }

// Each part times, or divided by, a real operand, into fresh numbers.
BigFloat partMul(const BigFloat& x, const BigFloat& r) {
  // The product goes into a new number, never into x or r, so scaleParts can still read both
  // operands for its second product.
  BigFloat t;
  bigFloatMul(t, x, r);
  return t;
}
BigFloat partMul(const BigFloat& x, const BigInt& r) {
  BigFloat t;
  bigFloatMulBigInt(t, x, r);
  return t;
}
BigFloat partMul(const BigFloat& x, double r) {
  BigFloat t;
  bigFloatMulDouble(t, x, r);
  return t;
}
BigFloat partDiv(const BigFloat& x, const BigFloat& r) {
  BigFloat t;
  bigFloatDiv(t, x, r);
  return t;
}
BigFloat partDiv(const BigFloat& x, const BigInt& r) {
  BigFloat t;
  bigFloatDivBigInt(t, x, r);
  return t;
}
BigFloat partDiv(const BigFloat& x, double r) {
  BigFloat t;
  bigFloatDivDouble(t, x, r);
  return t;
}

template <typename Real>
void complexMulReal(Complex& dest, const Complex& a, const Real& r) {
  BigFloat re = partMul(a.re, r);
  BigFloat im = partMul(a.im, r);
  dest.re = static_cast<BigFloat&&>(re);
  dest.im = static_cast<BigFloat&&>(im);
}

// r b: the real factor on the left, the same two products.
template <typename Real>
void realMulComplex(Complex& dest, const Real& r, const Complex& b) {
  complexMulReal(dest, b, r);
}

// a / r part by part; a zero r gives 0 + 0i.
template <typename Real>
void complexDivReal(Complex& dest, const Complex& a, const Real& r) {
  if (realIsZero(r)) {
    setZero(dest);
    return;
  }
  BigFloat re = partDiv(a.re, r);
  BigFloat im = partDiv(a.im, r);
  dest.re = static_cast<BigFloat&&>(re);
  dest.im = static_cast<BigFloat&&>(im);
}

// r / b: a zero b gives 0 + 0i, otherwise the Complex quotient of (r, 0) and b.
template <typename Real>
void realDivComplex(Complex& dest, const Real& r, const Complex& b) {
  if (!b) {
    setZero(dest);
    return;
  }
  complexDivide(dest, fromReal(r), b);
}

}  // namespace

// ---- value class -----------------------------------------------------------------------

Complex::Complex(const char* reText, const char* imText) {
  // complexParseParts can fail with the real part already stored, so both parts are cleared here
  // and no half-read value remains.
  if (!complexParseParts(*this, reText, imText)) setZero(*this);
}

Complex::Complex(const char* text) {
  // A text that cannot be read gives 0 + 0i with no sign of the failure. Call complexParse
  // directly where the caller must tell a bad text from a real zero.
  if (!complexParse(*this, text)) setZero(*this);
}

Complex::Complex(const BigFloat& reValue, const BigFloat& imValue) : re(reValue), im(imValue) {}

Complex::Complex(double d) { complexFromDouble(*this, d); }

Complex::Complex(double d1, double d2) { complexFromDoubleParts(*this, d1, d2); }

Complex& Complex::operator=(const Complex& src) {
  re = src.re;
  im = src.im;
  return *this;
}

Complex& Complex::operator=(Complex&& src) noexcept {
  re = static_cast<BigFloat&&>(src.re);
  im = static_cast<BigFloat&&>(src.im);
  return *this;
}

Complex& Complex::operator=(const char* text) {
  // The old value is not kept when the text is bad: the target becomes 0 + 0i, as in the
  // constructor from text.
  if (!complexParse(*this, text)) setZero(*this);
  return *this;
}

Complex& Complex::operator=(const BigFloat& x) {
  complexFromBigFloat(*this, x);
  return *this;
}

Complex& Complex::operator=(const BigInt& n) {
  complexFromBigInt(*this, n);
  return *this;
}

Complex& Complex::operator=(double d) {
  complexFromDouble(*this, d);
  return *this;
}

// ---- construction and setting ------------------------------------------------------------

bool complexClear(Complex& z) {
  bigFloatClear(z.re);
  bigFloatClear(z.im);
  return true;
}

void complexAssign(Complex& dest, const Complex& z) { dest = z; }

void complexFromParts(Complex& dest, const BigFloat& re, const BigFloat& im) {
  // Both values are copied first because they may be dest's own parts. For z = 1 + 2i,
  // complexFromParts(z, z.im, z.re) gives 2 + 1i; without the copies both parts would end up 2.
  BigFloat r = re;
  BigFloat i = im;
  dest.re = static_cast<BigFloat&&>(r);
  dest.im = static_cast<BigFloat&&>(i);
}

void complexFromBigIntParts(Complex& dest, const BigInt& re, const BigInt& im) {
  // The integers are copied before either part of dest is written, so an argument that shares
  // storage with dest is still read whole.
  BigInt r = re;
  BigInt i = im;
  dest.re = r;
  dest.im = i;
}

void complexFromDoubleParts(Complex& dest, double re, double im) {
  dest.re = re;
  dest.im = im;
}

void complexFromBigFloat(Complex& dest, const BigFloat& x) {
  // x may be dest.im, which is cleared below. For z = 1 + 2i, passing z.im gives 2 + 0i.
  BigFloat r = x;
  dest.re = static_cast<BigFloat&&>(r);
  dest.im = BigFloat();
}

void complexFromBigInt(Complex& dest, const BigInt& n) {
  BigInt r = n;
  dest.re = r;
  dest.im = BigFloat();
}

void complexFromDouble(Complex& dest, double d) {
  dest.re = d;
  dest.im = BigFloat();
}

// ---- text ------------------------------------------------------------------------------

bool complexParse(Complex& dest, const char* text) {
  if (text == nullptr || text[0] == '\0') {
    setZero(dest);
    return false;
  }
  const std::size_t length = std::strlen(text);
  CheckedText copy(length);
  char* s = copy.get();
  std::size_t n = 0;
  for (std::size_t i = 0; i < length; ++i)
    if (text[i] != '(' && text[i] != ')') s[n++] = text[i];
  s[n] = '\0';

  char* comma = std::strchr(s, ',');
  if (comma == nullptr) {
    dest.im = BigFloat();
    return bigFloatParseDecimal(dest.re, s);
  }
  *comma = '\0';
  if (!bigFloatParseDecimal(dest.re, s) || !bigFloatParseDecimal(dest.im, comma + 1)) {
    setZero(dest);
    return false;
  }
  return true;
}

bool complexParseParts(Complex& dest, const char* reText, const char* imText) {
  // Unlike complexParse, the texts go to the parser as they are, with parentheses kept, and
  // nothing is cleared on failure. When only the imaginary text is bad, dest.re already holds the
  // new real part.
  if (!bigFloatParseDecimal(dest.re, reText)) return false;
  return bigFloatParseDecimal(dest.im, imText);
}

char* complexFormat(const Complex& z, std::int32_t digits) {
  // The result is a new block that the caller owns and must release with checkedFree. The 6 extra
  // bytes are two parentheses, the three characters " , " and the terminator: parts "1" and "2"
  // give "(1 , 2)", 7 characters in 8 bytes.
  char* re = bigFloatToDecimalString(z.re, digits);
  char* im = bigFloatToDecimalString(z.im, digits);
  const std::size_t lr = std::strlen(re);
  const std::size_t li = std::strlen(im);
  // "(" re " , " im ")" and the NUL.
  char* out = static_cast<char*>(checkedMalloc(lr + li + 6));
  char* p = out;
  *p++ = '(';
  std::memcpy(p, re, lr);
  p += lr;
  std::memcpy(p, " , ", 3);
  p += 3;
  std::memcpy(p, im, li);
  p += li;
  *p++ = ')';
  *p = '\0';
  checkedFree(re);
  checkedFree(im);
  return out;
}

// ---- addition and subtraction ---------------------------------------------------------

void complexAdd(Complex& dest, const Complex& a, const Complex& b) {
  // The sums are built in locals and moved at the end, so dest may be a, b or both, which
  // operator+= relies on.
  BigFloat re, im;
  bigFloatAdd(re, a.re, b.re);
  bigFloatAdd(im, a.im, b.im);
  dest.re = static_cast<BigFloat&&>(re);
  dest.im = static_cast<BigFloat&&>(im);
}

void complexSub(Complex& dest, const Complex& a, const Complex& b) {
  // Same pattern as complexAdd: both differences are complete before dest, which may be a or b, is
  // written.
  BigFloat re, im;
  bigFloatSub(re, a.re, b.re);
  bigFloatSub(im, a.im, b.im);
  dest.re = static_cast<BigFloat&&>(re);
  dest.im = static_cast<BigFloat&&>(im);
}

// ---- multiplication ----------------------------------------------------------------------

void complexMultiply(Complex& dest, const Complex& a, const Complex& b) {
  // These are references into a and b, either of which may be dest. Nothing may be stored in dest
  // until the last product has been read from them.
  const BigFloat &x = a.re, &y = a.im, &u = b.re, &v = b.im;
  BigFloat re, im;
  if (!bigFloatIsZero(x) && !bigFloatIsZero(y) && !bigFloatIsZero(u) && !bigFloatIsZero(v)) {
    // Three products: xu, yv and (x + y)(u + v).
    BigFloat t1, t2, s, w, m;
    // The imaginary part xv + yu is taken as (x + y)(u + v) - xu - yv, which saves a fourth
    // product. For (1 + 2i)(3 + 4i): t1 = 3, t2 = 8, m = 3 * 7 = 21, so im = 21 - 3 - 8 = 10 and
    // re = 3 - 8 = -5.
    bigFloatMul(t1, x, u);
    bigFloatMul(t2, y, v);
    bigFloatAdd(s, x, y);
    bigFloatAdd(w, u, v);
    bigFloatMul(m, s, w);
    bigFloatSub(m, m, t1);
    bigFloatSub(im, m, t2);
    bigFloatSub(re, t1, t2);
  } else if (bigFloatIsZero(x)) {
    // With x = 0 the product is yi(u + vi) = -yv + yui, two products: 2i(3 + 4i) = -8 + 6i. A zero
    // a also comes here.
    bigFloatMul(re, negated(y), v);
    bigFloatMul(im, y, u);
  } else if (bigFloatIsZero(y)) {
    bigFloatMul(re, x, u);
    bigFloatMul(im, x, v);
  } else if (!bigFloatIsZero(u)) {
    // x, y and u are nonzero at this point, so it is v that is zero and b is real.
    bigFloatMul(re, x, u);
    bigFloatMul(im, y, u);
  } else {
    // Here u = 0, so b is vi or 0 and the product is -yv + xvi: (1 + 2i) * 4i = -8 + 4i.
    bigFloatMul(re, negated(y), v);
    bigFloatMul(im, x, v);
  }
  dest.re = static_cast<BigFloat&&>(re);
  dest.im = static_cast<BigFloat&&>(im);
}

// ---- division ------------------------------------------------------------------------------

namespace {

// The general quotient: d = u^2 + v^2; the imaginary numerator yu - xv as
// (x + y)(u - v) - xu + yv.
void generalQuotient(BigFloat& re, BigFloat& im, const BigFloat& x, const BigFloat& y, const BigFloat& u,
                     const BigFloat& v) {
  BigFloat d, t, p, q, s, w;
  bigFloatMul(d, u, u);
  bigFloatMul(t, v, v);
  bigFloatAdd(d, d, t);
  bigFloatMul(p, x, u);
  bigFloatMul(q, y, v);
  bigFloatAdd(s, x, y);
  bigFloatSub(w, u, v);
  bigFloatMul(t, s, w);
  bigFloatSub(t, t, p);
  bigFloatAdd(t, t, q);
  bigFloatDiv(im, t, d);
  bigFloatAdd(t, p, q);
  bigFloatDiv(re, t, d);
}

// Parts whose binary exponents lie beyond this bound are scaled before they are
// squared, so that u^2 + v^2 stays inside the 32-bit exponent range.
constexpr std::int64_t kSquareSafeLog2 = std::int64_t{1} << 29;

bool extremeParts(const Complex& z) {
  for (const BigFloat* p : {&z.re, &z.im}) {
    if (bigFloatIsZero(*p)) continue;
    const std::int64_t e = bigFloatFloorLog2Wide(*p);
    if (e > kSquareSafeLog2 || e < -kSquareSafeLog2) return true;
  }
  return false;
}

// The larger floor(log2) of the nonzero parts (z is not zero).
std::int64_t topLog2(const Complex& z) {
  if (bigFloatIsZero(z.re)) return bigFloatFloorLog2Wide(z.im);
  if (bigFloatIsZero(z.im)) return bigFloatFloorLog2Wide(z.re);
  const std::int64_t a = bigFloatFloorLog2Wide(z.re), b = bigFloatFloorLog2Wide(z.im);
  return a > b ? a : b;
}

// z 2^-top, exactly; a part more than the working precision and a guard below the
// other does not reach the rounded quotient and is left out, so that it cannot leave
// the range.
Complex scaledParts(const Complex& z, std::int64_t top) {
  const std::int64_t reach = 32 * static_cast<std::int64_t>(workingLimbs) + 64;
  Complex r;
  for (int k = 0; k < 2; ++k) {
    const BigFloat& p = k == 0 ? z.re : z.im;
    if (bigFloatIsZero(p) || bigFloatFloorLog2Wide(p) < top - reach) continue;
    BigFloat q(p);
    bigFloatMulPow2(q, static_cast<std::int32_t>(-top));
    (k == 0 ? r.re : r.im) = static_cast<BigFloat&&>(q);
  }
  return r;
}

}  // namespace

void complexDivide(Complex& dest, const Complex& a, const Complex& b) {
  const BigFloat &x = a.re, &y = a.im, &u = b.re, &v = b.im;
  const bool x0 = bigFloatIsZero(x), y0 = bigFloatIsZero(y), u0 = bigFloatIsZero(u), v0 = bigFloatIsZero(v);
  if (u0 && v0) {
    setZero(dest);
    return;
  }
  BigFloat re, im;
  if (bigFloatCompare(x, u) == 0 && bigFloatCompare(y, v) == 0) {
    bigFloatFromInt(re, 1);
  } else if (y0 && v0) {
    bigFloatDiv(re, x, u);
  } else if (x0 && u0) {
    bigFloatDiv(re, y, v);
  } else if (x0 && v0) {
    bigFloatDiv(im, y, u);
  } else if (y0 && u0) {
    bigFloatDiv(im, negated(x), v);
  } else if (!extremeParts(a) && !extremeParts(b)) {
    generalQuotient(re, im, x, y, u, v);
  } else {
    // At the ends of the exponent range u^2 + v^2 would wrap: both operands are
    // scaled by powers of two (exactly) to parts of about 1 first.
    const std::int64_t sa = topLog2(a), sb = topLog2(b);
    const Complex as = scaledParts(a, sa), bs = scaledParts(b, sb);
    generalQuotient(re, im, as.re, as.im, bs.re, bs.im);
    const std::int32_t back = expFromInt64(sa - sb);
    if (!bigFloatIsZero(re)) bigFloatMulPow2(re, back);
    if (!bigFloatIsZero(im)) bigFloatMulPow2(im, back);
  }
  dest.re = static_cast<BigFloat&&>(re);
  dest.im = static_cast<BigFloat&&>(im);
}

// ---- mixed forms ---------------------------------------------------------------------------

// A real operand r enters as the Complex (r, 0), converted once, and the (Complex,
// Complex) form does the work. A zero part added or subtracted is an exact copy, so
// the sums keep the other operand's imaginary part as it is (negated for r - b).
#define TESSAN_COMPLEX_MIXED(core, Real)                                             \
  void core(Complex& dest, const Complex& a, Real r) { core(dest, a, fromReal(r)); } \
  void core(Complex& dest, Real r, const Complex& b) { core(dest, fromReal(r), b); }

TESSAN_COMPLEX_MIXED(complexAdd, const BigFloat&)
TESSAN_COMPLEX_MIXED(complexAdd, const BigInt&)
TESSAN_COMPLEX_MIXED(complexAdd, double)
TESSAN_COMPLEX_MIXED(complexSub, const BigFloat&)
TESSAN_COMPLEX_MIXED(complexSub, const BigInt&)
TESSAN_COMPLEX_MIXED(complexSub, double)
TESSAN_COMPLEX_MIXED(complexMultiply, const BigFloat&)
TESSAN_COMPLEX_MIXED(complexMultiply, const BigInt&)
TESSAN_COMPLEX_MIXED(complexMultiply, double)
TESSAN_COMPLEX_MIXED(complexDivide, const BigFloat&)
TESSAN_COMPLEX_MIXED(complexDivide, const BigInt&)
TESSAN_COMPLEX_MIXED(complexDivide, double)

#undef TESSAN_COMPLEX_MIXED

// ---- operators --------------------------------------------------------------------------

Complex operator-(const Complex& z) {
  Complex r;
  r.re = negated(z.re);
  r.im = negated(z.im);
  return r;
}

// True when both parts are zero, so !z reads as "z is zero". divideReal uses it to catch a zero
// divisor.
bool operator!(const Complex& z) { return bigFloatIsZero(z.re) && bigFloatIsZero(z.im); }

bool operator==(const Complex& a, const Complex& b) {
  return bigFloatCompare(a.re, b.re) == 0 && bigFloatCompare(a.im, b.im) == 0;
}
bool operator!=(const Complex& a, const Complex& b) { return !(a == b); }
bool operator==(const Complex& a, const BigFloat& x) { return a.re == x && bigFloatIsZero(a.im); }
bool operator!=(const Complex& a, const BigFloat& x) { return !(a == x); }
bool operator==(const Complex& a, const BigInt& n) { return a.re == n && bigFloatIsZero(a.im); }
bool operator!=(const Complex& a, const BigInt& n) { return !(a == n); }
bool operator==(const Complex& a, double d) { return a.re == d && bigFloatIsZero(a.im); }
bool operator!=(const Complex& a, double d) { return !(a == d); }

// Each by-value operator builds its result in a fresh 0 + 0i and calls one core form.
#define TESSAN_COMPLEX_BY_VALUE(op, Left, Right, core) \
  Complex operator op(Left a, Right b) {               \
    Complex r;                                         \
    core(r, a, b);                                     \
    return r;                                          \
  }
// The same core form for the three real operand types.
#define TESSAN_COMPLEX_BY_VALUE_REAL(op, core, coreReversed)                 \
  TESSAN_COMPLEX_BY_VALUE(op, const Complex&, const BigFloat&, core)         \
  TESSAN_COMPLEX_BY_VALUE(op, const Complex&, const BigInt&, core)           \
  TESSAN_COMPLEX_BY_VALUE(op, const Complex&, double, core)                  \
  TESSAN_COMPLEX_BY_VALUE(op, const BigFloat&, const Complex&, coreReversed) \
  TESSAN_COMPLEX_BY_VALUE(op, const BigInt&, const Complex&, coreReversed)   \
  TESSAN_COMPLEX_BY_VALUE(op, double, const Complex&, coreReversed)

TESSAN_COMPLEX_BY_VALUE(+, const Complex&, const Complex&, complexAdd)
TESSAN_COMPLEX_BY_VALUE(-, const Complex&, const Complex&, complexSub)
TESSAN_COMPLEX_BY_VALUE(*, const Complex&, const Complex&, complexMultiply)
TESSAN_COMPLEX_BY_VALUE(/, const Complex&, const Complex&, complexDivide)
TESSAN_COMPLEX_BY_VALUE_REAL(+, complexAdd, complexAdd)
TESSAN_COMPLEX_BY_VALUE_REAL(-, complexSub, complexSub)
TESSAN_COMPLEX_BY_VALUE_REAL(*, complexMulReal, realMulComplex)
TESSAN_COMPLEX_BY_VALUE_REAL(/, complexDivReal, realDivComplex)

#undef TESSAN_COMPLEX_BY_VALUE_REAL
#undef TESSAN_COMPLEX_BY_VALUE

// Each compound operator writes through its left operand.
#define TESSAN_COMPLEX_COMPOUND(op, Right, core) \
  Complex& operator op(Complex& a, Right b) {    \
    core(a, a, b);                               \
    return a;                                    \
  }
#define TESSAN_COMPLEX_COMPOUND_ALL(op, core, coreReal)  \
  TESSAN_COMPLEX_COMPOUND(op, const Complex&, core)      \
  TESSAN_COMPLEX_COMPOUND(op, const BigFloat&, coreReal) \
  TESSAN_COMPLEX_COMPOUND(op, const BigInt&, coreReal)   \
  TESSAN_COMPLEX_COMPOUND(op, double, coreReal)

TESSAN_COMPLEX_COMPOUND_ALL(+=, complexAdd, complexAdd)
TESSAN_COMPLEX_COMPOUND_ALL(-=, complexSub, complexSub)
TESSAN_COMPLEX_COMPOUND_ALL(*=, complexMultiply, complexMulReal)
TESSAN_COMPLEX_COMPOUND_ALL(/=, complexDivide, complexDivReal)

#undef TESSAN_COMPLEX_COMPOUND_ALL
#undef TESSAN_COMPLEX_COMPOUND

std::ostream& operator<<(std::ostream& os, const Complex& z) {
  // The number of digits comes from the shared outputDigits, not from the stream's precision. The
  // separator is ", ", where complexFormat writes " , ". Both strings belong to this function and
  // are freed once they have been written.
  char* re = bigFloatToDecimalString(z.re, outputDigits);
  char* im = bigFloatToDecimalString(z.im, outputDigits);
  os << '(' << re << ", " << im << ')';
  checkedFree(re);
  checkedFree(im);
  return os;
}
