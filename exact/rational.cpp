// Rational: normalisation, the four operations and their mixed forms, comparison,
// powers, text and the conversion to BigFloat.
#include "exact/rational.h"

#include <cmath>
#include <cstring>
#include <iostream>

#include "bigfloat/decimal_in.h"
#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"
#include "bigfloat/bigint_double.h"
#include "bigint/integer_functions.h"
#include "bigint/machine_int.h"
#include "bigfloat/bigint_text.h"
#include "bigint/stream_word.h"

namespace {

// n/1 for the mixed forms.
Rational fromBigInt(const BigInt& n) { return Rational(n); }

// Moves a negative sign from the denominator to the numerator.
void moveSignToNumerator(Rational& r) {
  // A BigInt carries its sign in size, so negating both sizes flips both signs without touching
  // the limbs: 3/-4 becomes -3/4. Comparison reads the sign from num alone and relies on a
  // positive den.
  if (r.den.size < 0) {
    r.den.size = -r.den.size;
    r.num.size = -r.num.size;
  }
}

// Gives exactly 1, 0 or -1, because the comparison operators test for these values rather than for
// a sign.
int signOf(const BigInt& x) { return x.size > 0 ? 1 : (x.size < 0 ? -1 : 0); }

}  // namespace

// ---- construction --------------------------------------------------------------------

Rational::Rational() : num(), den(1) {}

Rational::Rational(const BigInt& n) : num(n), den(1) {}

Rational::Rational(std::int32_t n) : num(n), den(1) {}

// A zero denominator raises no error but leaves den.size at 0, which a caller can test. Otherwise
// the sign is moved and the fraction reduced, so 6/-8 ends as -3/4.
Rational::Rational(const BigInt& n, const BigInt& d) : num(), den() {
  if (d.size == 0) return;  // 0/0
  num = n;
  den = d;
  moveSignToNumerator(*this);
  rationalNormalize(*this);
}

Rational::Rational(std::int32_t n, std::int32_t d) : Rational(BigInt(n), BigInt(d)) {}

// The success flag is dropped here: a text that does not read gives 0/1.
Rational::Rational(const char* text) : num(), den(1) { rationalFromString(*this, text); }

Rational& Rational::operator=(const Rational& src) {
  if (this != &src) {
    num = src.num;
    den = src.den;
  }
  return *this;
}

Rational& Rational::operator=(Rational&& src) noexcept {
  num = static_cast<BigInt&&>(src.num);
  den = static_cast<BigInt&&>(src.den);
  return *this;
}

// The value becomes the integer that bigIntAssignDouble makes of d, over 1, so no fractional part
// is kept in den.
Rational& Rational::operator=(double d) {
  bigIntAssignDouble(num, d);
  den = BigInt(1);
  return *this;
}

// ---- core ---------------------------------------------------------------------------------

void rationalNormalize(Rational& r) {
  if (r.den.size == 1 && r.den.limbs[0] == 1) return;  // gcd(num, 1) = 1
  BigInt g;
  bigIntGcd(g, r.num, r.den);
  // g = 0 only for 0/0, which stays; dividing by 1 changes nothing.
  if (g.size == 0 || (g.size == 1 && g.limbs[0] == 1)) return;
  bigIntDiv(r.num, r.num, g);
  bigIntDiv(r.den, r.den, g);
}

namespace {

bool isOne(const BigInt& x) { return x.size == 1 && x.limbs[0] == 1; }

// Both operands keep the invariant as far as the fast forms rely on it: positive
// denominators. The formulas that cancel common factors first give the same reduced
// result as the full products reduced at the end, for reduced operands; any other
// operand (0/0, a zero or negative denominator made by hand) takes the full
// products, as the formulas stand.
bool positiveDenominators(const Rational& a, const Rational& b) { return a.den.size > 0 && b.den.size > 0; }

// a +- b by the full products, reduced once.
void addFull(Rational& dest, const Rational& a, const Rational& b, bool subtract) {
  BigInt p, q, d;
  bigIntMul(p, a.num, b.den);
  bigIntMul(q, b.num, a.den);
  bigIntMul(d, a.den, b.den);
  if (subtract)
    bigIntSub(dest.num, p, q);
  else
    bigIntAdd(dest.num, p, q);
  dest.den = static_cast<BigInt&&>(d);
  rationalNormalize(dest);
}

// a +- b with g = gcd(a.den, b.den) taken out first (for reduced a and b):
// t = a.num (b.den / g) +- b.num (a.den / g); the result is (t / h) / ((a.den / g)
// (b.den / h)) with h = gcd(t, g), already reduced.
void addReduced(Rational& dest, const Rational& a, const Rational& b, bool subtract) {
  BigInt g, p, q, t, d;
  bigIntGcd(g, a.den, b.den);
  if (isOne(g)) {
    bigIntMul(p, a.num, b.den);
    bigIntMul(q, b.num, a.den);
    bigIntMul(d, a.den, b.den);
    if (subtract)
      bigIntSub(dest.num, p, q);
    else
      bigIntAdd(dest.num, p, q);
    dest.den = static_cast<BigInt&&>(d);
    return;
  }
  BigInt ad, bd, h;
  bigIntDiv(ad, a.den, g);
  bigIntDiv(bd, b.den, g);
  bigIntMul(p, a.num, bd);
  bigIntMul(q, b.num, ad);
  if (subtract)
    bigIntSub(t, p, q);
  else
    bigIntAdd(t, p, q);
  bigIntGcd(h, t, g);
  if (!isOne(h)) {
    bigIntDiv(t, t, h);
    bigIntDiv(bd, b.den, h);
  } else {
    bd = b.den;
  }
  bigIntMul(d, ad, bd);
  if (t.size == 0) d = BigInt(1);
  dest.num = static_cast<BigInt&&>(t);
  dest.den = static_cast<BigInt&&>(d);
}

// x / g, or x itself when g is 1.
void divideOut(BigInt& dest, const BigInt& x, const BigInt& g) {
  if (isOne(g))
    dest = x;
  else
    bigIntDiv(dest, x, g);
}

}  // namespace

void rationalAdd(Rational& dest, const Rational& a, const Rational& b) {
  if (positiveDenominators(a, b))
    addReduced(dest, a, b, false);
  else
    addFull(dest, a, b, false);
}

void rationalSub(Rational& dest, const Rational& a, const Rational& b) {
  if (positiveDenominators(a, b))
    addReduced(dest, a, b, true);
  else
    addFull(dest, a, b, true);
}

void rationalMul(Rational& dest, const Rational& a, const Rational& b) {
  BigInt n, d;
  if (positiveDenominators(a, b)) {
    // (a.num / g1)(b.num / g2) over (a.den / g2)(b.den / g1) with g1 = gcd(a.num,
    // b.den), g2 = gcd(b.num, a.den): reduced for reduced operands.
    BigInt g1, g2, x, y;
    bigIntGcd(g1, a.num, b.den);
    bigIntGcd(g2, b.num, a.den);
    divideOut(x, a.num, g1);
    divideOut(y, b.num, g2);
    bigIntMul(n, x, y);
    divideOut(x, a.den, g2);
    divideOut(y, b.den, g1);
    bigIntMul(d, x, y);
    dest.num = static_cast<BigInt&&>(n);
    dest.den = static_cast<BigInt&&>(d);
    return;
  }
  bigIntMul(n, a.num, b.num);
  bigIntMul(d, a.den, b.den);
  dest.num = static_cast<BigInt&&>(n);
  dest.den = static_cast<BigInt&&>(d);
  rationalNormalize(dest);
}

void rationalDiv(Rational& dest, const Rational& a, const Rational& b) {
  if (b.num.size == 0) return;
  BigInt n, d;
  if (positiveDenominators(a, b)) {
    // a * (b.den / b.num): g1 = gcd(a.num, b.num), g2 = gcd(b.den, a.den).
    BigInt g1, g2, x, y;
    bigIntGcd(g1, a.num, b.num);
    bigIntGcd(g2, b.den, a.den);
    divideOut(x, a.num, g1);
    divideOut(y, b.den, g2);
    bigIntMul(n, x, y);
    divideOut(x, a.den, g2);
    divideOut(y, b.num, g1);
    bigIntMul(d, x, y);
    dest.num = static_cast<BigInt&&>(n);
    dest.den = static_cast<BigInt&&>(d);
    moveSignToNumerator(dest);
    if (dest.num.size == 0) dest.den = BigInt(1);
    return;
  }
  bigIntMul(n, a.num, b.den);
  bigIntMul(d, a.den, b.num);
  dest.num = static_cast<BigInt&&>(n);
  dest.den = static_cast<BigInt&&>(d);
  moveSignToNumerator(dest);
  rationalNormalize(dest);
}

// The mixed forms widen the integer to a temporary n/1 and call the form for two Rationals, so
// aliasing and a zero divisor behave as they do there.
void rationalAdd(Rational& dest, const Rational& a, const BigInt& b) { rationalAdd(dest, a, fromBigInt(b)); }
void rationalAdd(Rational& dest, const BigInt& a, const Rational& b) { rationalAdd(dest, fromBigInt(a), b); }
void rationalAdd(Rational& dest, const Rational& a, std::int32_t b) { rationalAdd(dest, a, Rational(b)); }
void rationalAdd(Rational& dest, std::int32_t a, const Rational& b) { rationalAdd(dest, Rational(a), b); }
void rationalSub(Rational& dest, const Rational& a, const BigInt& b) { rationalSub(dest, a, fromBigInt(b)); }
void rationalSub(Rational& dest, const BigInt& a, const Rational& b) { rationalSub(dest, fromBigInt(a), b); }
void rationalSub(Rational& dest, const Rational& a, std::int32_t b) { rationalSub(dest, a, Rational(b)); }
void rationalSub(Rational& dest, std::int32_t a, const Rational& b) { rationalSub(dest, Rational(a), b); }
void rationalMul(Rational& dest, const Rational& a, const BigInt& b) { rationalMul(dest, a, fromBigInt(b)); }
void rationalMul(Rational& dest, const BigInt& a, const Rational& b) { rationalMul(dest, fromBigInt(a), b); }
void rationalMul(Rational& dest, const Rational& a, std::int32_t b) { rationalMul(dest, a, Rational(b)); }
void rationalMul(Rational& dest, std::int32_t a, const Rational& b) { rationalMul(dest, Rational(a), b); }
void rationalDiv(Rational& dest, const Rational& a, const BigInt& b) { rationalDiv(dest, a, fromBigInt(b)); }
void rationalDiv(Rational& dest, const BigInt& a, const Rational& b) { rationalDiv(dest, fromBigInt(a), b); }
void rationalDiv(Rational& dest, const Rational& a, std::int32_t b) { rationalDiv(dest, a, Rational(b)); }
void rationalDiv(Rational& dest, std::int32_t a, const Rational& b) { rationalDiv(dest, Rational(a), b); }

namespace {

// x = t 2^shiftOf(x) + (less than 2^shiftOf(x)) with t = the top 64 bits of abs(x)
// (all of it when shorter); leading(x) is t as a double. x is not zero.
std::int64_t shiftOf(const BigInt& x) {
  const std::int64_t bits = bigIntBitLength(x);
  return bits > 64 ? bits - 64 : 0;
}

double leading(const BigInt& x) {
  const std::uint32_t n = bigIntLength(x);
  const std::int64_t shift = shiftOf(x);
  const std::uint32_t w = static_cast<std::uint32_t>(shift / 32), o = static_cast<std::uint32_t>(shift % 32);
  auto limb = [&](std::uint32_t i) -> std::uint64_t { return i < n ? x.limbs[i] : 0u; };
  std::uint64_t t = (limb(w) | limb(w + 1) << 32) >> o;
  if (o != 0) t |= limb(w + 2) << (64 - o);
  return static_cast<double>(t);
}

// The sign of an bd - bn ad, the comparison of an/ad with bn/bd for positive ad, bd,
// by the cross products; the signs and the bit lengths decide first where they can
// (a product of numbers of i and j bits has i + j - 1 or i + j bits).
int crossCompare(const BigInt& an, const BigInt& ad, const BigInt& bn, const BigInt& bd) {
  const int sa = signOf(an), sb = signOf(bn);
  if (sa != sb) return sa > sb ? 1 : -1;
  if (sa == 0) return 0;
  const std::int64_t left = static_cast<std::int64_t>(bigIntBitLength(an)) + bigIntBitLength(bd);
  const std::int64_t right = static_cast<std::int64_t>(bigIntBitLength(bn)) + bigIntBitLength(ad);
  if (left >= right + 2) return sa;
  if (right >= left + 2) return -sa;
  // The leading bits: each factor as t 2^e with t its top 64 bits (cut off: relative
  // error below 2^-63), t rounded to a double (2^-53), the two products and their
  // ratio in doubles (2^-53 each): the ratio is known within 2^-50, so one that
  // differs from 1 by more than 2^-40 decides.
  const double ratio = std::ldexp(leading(an) * leading(bd) / (leading(bn) * leading(ad)),
                                  static_cast<int>(shiftOf(an) + shiftOf(bd) - shiftOf(bn) - shiftOf(ad)));
  if (ratio > 1.0 + 0x1p-40) return sa;
  if (ratio < 1.0 - 0x1p-40) return -sa;
  BigInt p, q;
  bigIntMul(p, an, bd);
  bigIntMul(q, bn, ad);
  return bigIntCompare(p, q);
}

}  // namespace

int rationalCompare(const Rational& a, const Rational& b) {
  if (positiveDenominators(a, b)) return crossCompare(a.num, a.den, b.num, b.den);
  Rational d;
  rationalSub(d, a, b);
  return signOf(d.num);
}

int rationalCompare(const Rational& a, const BigInt& b) {
  if (a.den.size > 0) return crossCompare(a.num, a.den, b, BigInt(1));
  Rational d;
  rationalSub(d, a, b);
  return signOf(d.num);
}

int rationalCompare(const Rational& a, std::int32_t b) {
  if (a.den.size > 0) return crossCompare(a.num, a.den, BigInt(b), BigInt(1));
  Rational d;
  rationalSub(d, a, b);
  return signOf(d.num);
}

bool rationalPow(Rational& dest, const Rational& x, std::int32_t n) {
  // A zero x stays out of this branch, because its reciprocal would have denominator 0. For
  // (-2/3)^-3 the reciprocal 3/-2 becomes -3/2, and its cube is -27/8. r is a separate copy, so
  // dest may be x.
  if (n < 0 && x.num.size != 0) {
    // The reciprocal power: (den/num)^abs(n), the sign moved to the numerator.
    Rational r;
    r.num = x.den;
    r.den = x.num;
    moveSignToNumerator(r);
    if (n == INT32_MIN) {
      // abs(n) = 2^31 does not fit an int: the square of the 2^30-th power.
      Rational h;
      rationalPow(h, r, 0x40000000);
      rationalMul(dest, h, h);
      return true;
    }
    return rationalPow(dest, r, -n);
  }
  // No reduction follows, since powers of two numbers without a common factor have none either.
  // num is handled before den, so dest is not a usable value when the second call returns false.
  if (!bigIntPow(dest.num, x.num, n)) return false;
  return bigIntPow(dest.den, x.den, n);
}

bool rationalPowBigInt(Rational& dest, const Rational& x, const BigInt& e) {
  std::int32_t n = 0;
  // An exponent that does not convert to a 32-bit int gives false and leaves dest as it was.
  if (!bigIntToInt(n, e)) return false;
  return rationalPow(dest, x, n);
}

// ---- text ---------------------------------------------------------------------------------

namespace {

// The largest decimal exponent (after the fraction digits are counted) that an
// exponent form may carry: 10^1000000 has some 3.3 million bits, and its exact
// power is formed in a second or so. A larger one is refused rather than built.
constexpr std::int64_t kMaxExactDecimalExponent = 1000000;

// The exponent field after "e": an optional sign and digits only.
bool readExponent(const char* p, std::int64_t& value) {
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (*p < '0' || *p > '9') return false;
  std::int64_t v = 0;
  for (; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
    if (v <= kMaxExactDecimalExponent) v = v * 10 + (*p - '0');
  }
  value = negative ? -v : v;
  return true;
}

// dest = m 10^e for an exponent form (a text with "e" or "E" that passes the decimal
// number syntax check): the digits with the point removed are read exactly as m, and
// e is the exponent field less the number of fraction digits.
bool exactExponentForm(Rational& dest, const char* text) {
  if (!checkNumberSyntax(text)) return false;
  const std::size_t length = std::strlen(text);
  char* digits = static_cast<char*>(checkedMalloc(length + 1));
  std::size_t n = 0;
  std::int64_t e = 0;
  bool ok = true;
  bool fraction = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == 'e' || *p == 'E') {
      std::int64_t field = 0;
      ok = readExponent(p + 1, field);
      e += field;
      break;
    }
    if (*p == '.') {
      fraction = true;
    } else {
      digits[n++] = *p;
      if (fraction) --e;
    }
  }
  digits[n] = '\0';
  ok = ok && e >= -kMaxExactDecimalExponent && e <= kMaxExactDecimalExponent && bigIntFromString(dest.num, digits);
  checkedFree(digits);
  if (!ok) return false;
  BigInt ten(10), power;
  bigIntPow(power, ten, static_cast<std::int32_t>(e < 0 ? -e : e));
  if (e >= 0) {
    bigIntMul(dest.num, dest.num, power);
    dest.den = BigInt(1);
  } else {
    dest.den = static_cast<BigInt&&>(power);
  }
  return true;
}

}  // namespace

bool rationalFromIntegerText(Rational& dest, const char* text) {
  if (text == nullptr) text = "";
  if (std::strchr(text, 'e') != nullptr || std::strchr(text, 'E') != nullptr) {
    if (exactExponentForm(dest, text)) return true;
    dest.num = BigInt();
    dest.den = BigInt(1);
    return false;
  }
  dest.den = BigInt(1);
  return bigIntFromString(dest.num, text);
}

bool rationalFromString(Rational& dest, const char* text) {
  if (text == nullptr) text = "";
  const std::size_t length = std::strlen(text);
  bool ok = length > 0 && text[0] != '/';
  if (ok) {
    const char* slash = std::strchr(text, '/');
    const std::size_t head = slash != nullptr ? static_cast<std::size_t>(slash - text) : length;
    char* numText = static_cast<char*>(checkedMalloc(head + 1));
    std::memcpy(numText, text, head);
    numText[head] = '\0';
    Rational n;
    ok = rationalFromIntegerText(n, numText);
    checkedFree(numText);
    if (ok) {
      if (slash == nullptr) {
        dest.num = static_cast<BigInt&&>(n.num);
        dest.den = static_cast<BigInt&&>(n.den);
        rationalNormalize(dest);
      } else {
        const char* denText = slash + 1;
        Rational d;
        ok = denText[0] != '\0' && rationalFromIntegerText(d, denText) && d.num.size != 0;
        if (ok) {
          // (n.num / n.den) / (d.num / d.den); both den are positive.
          bigIntMul(dest.num, n.num, d.den);
          bigIntMul(dest.den, n.den, d.num);
          rationalNormalize(dest);
          moveSignToNumerator(dest);
        }
      }
    }
  }
  if (!ok) {
    dest.num = BigInt();
    dest.den = BigInt(1);
  }
  return ok;
}

void rationalToString(char*& out, const Rational& x) {
  char* numText = bigIntToString(x.num);
  // A whole number is written without "/1", and numText itself is handed over. On both paths the
  // caller frees out with checkedFree.
  if (x.den.size == 1 && x.den.limbs[0] == 1) {
    out = numText;
    return;
  }
  char* denText = bigIntToString(x.den);
  const std::size_t a = std::strlen(numText);
  const std::size_t b = std::strlen(denText);
  // The 2 covers the slash and the NUL, which comes over with the b + 1 characters of denText.
  out = static_cast<char*>(checkedMalloc(a + b + 2));
  std::memcpy(out, numText, a);
  out[a] = '/';
  std::memcpy(out + a + 1, denText, b + 1);
  checkedFree(numText);
  checkedFree(denText);
}

void rationalToBigFloat(BigFloat& dest, const Rational& x) {
  BigFloat n;
  BigFloat d;
  n = x.num;
  d = x.den;
  // The fraction is exact up to here; a quotient such as 1/3 is rounded by this division.
  bigFloatDiv(dest, n, d);
}

// ---- value layer ------------------------------------------------------------------------

Rational operator-(const Rational& x) {
  // Flipping num alone keeps den positive, and a zero size stays zero, so there is no negative
  // zero.
  Rational r(x);
  r.num.size = -r.num.size;
  return r;
}

bool operator!(const Rational& x) { return x.num.size == 0; }

bool operator>(const Rational& a, const Rational& b) { return rationalCompare(a, b) == 1; }
bool operator>=(const Rational& a, const Rational& b) { return rationalCompare(a, b) != -1; }
bool operator==(const Rational& a, const Rational& b) { return rationalCompare(a, b) == 0; }
bool operator!=(const Rational& a, const Rational& b) { return rationalCompare(a, b) != 0; }
bool operator<=(const Rational& a, const Rational& b) { return rationalCompare(a, b) != 1; }
bool operator<(const Rational& a, const Rational& b) { return rationalCompare(a, b) == -1; }
bool operator>(const Rational& a, const BigInt& b) { return rationalCompare(a, b) == 1; }
bool operator>=(const Rational& a, const BigInt& b) { return rationalCompare(a, b) != -1; }
bool operator==(const Rational& a, const BigInt& b) { return rationalCompare(a, b) == 0; }
bool operator!=(const Rational& a, const BigInt& b) { return rationalCompare(a, b) != 0; }
bool operator<=(const Rational& a, const BigInt& b) { return rationalCompare(a, b) != 1; }
bool operator<(const Rational& a, const BigInt& b) { return rationalCompare(a, b) == -1; }
bool operator>(const Rational& a, std::int32_t b) { return rationalCompare(a, b) == 1; }
bool operator>=(const Rational& a, std::int32_t b) { return rationalCompare(a, b) != -1; }
bool operator==(const Rational& a, std::int32_t b) { return rationalCompare(a, b) == 0; }
bool operator!=(const Rational& a, std::int32_t b) { return rationalCompare(a, b) != 0; }

#define TESSAN_RATIONAL_BINARY(OP, FN, LEFT, RIGHT) \
  Rational operator OP(LEFT a, RIGHT b) {           \
    Rational r;                                     \
    FN(r, a, b);                                    \
    return r;                                       \
  }
#define TESSAN_RATIONAL_ALL_PAIRS(OP, FN)                          \
  TESSAN_RATIONAL_BINARY(OP, FN, const Rational&, const Rational&) \
  TESSAN_RATIONAL_BINARY(OP, FN, const Rational&, const BigInt&)   \
  TESSAN_RATIONAL_BINARY(OP, FN, const BigInt&, const Rational&)   \
  TESSAN_RATIONAL_BINARY(OP, FN, const Rational&, std::int32_t)    \
  TESSAN_RATIONAL_BINARY(OP, FN, std::int32_t, const Rational&)

TESSAN_RATIONAL_ALL_PAIRS(+, rationalAdd)
TESSAN_RATIONAL_ALL_PAIRS(-, rationalSub)
TESSAN_RATIONAL_ALL_PAIRS(*, rationalMul)
TESSAN_RATIONAL_ALL_PAIRS(/, rationalDiv)

#undef TESSAN_RATIONAL_ALL_PAIRS
#undef TESSAN_RATIONAL_BINARY

Rational& operator+=(Rational& a, const Rational& b) {
  rationalAdd(a, a, b);
  return a;
}
Rational& operator-=(Rational& a, const Rational& b) {
  rationalSub(a, a, b);
  return a;
}
Rational& operator*=(Rational& a, const Rational& b) {
  rationalMul(a, a, b);
  return a;
}
Rational& operator/=(Rational& a, const Rational& b) {
  rationalDiv(a, a, b);
  return a;
}
Rational& operator+=(Rational& a, const BigInt& b) {
  rationalAdd(a, a, b);
  return a;
}
Rational& operator-=(Rational& a, const BigInt& b) {
  rationalSub(a, a, b);
  return a;
}
Rational& operator*=(Rational& a, const BigInt& b) {
  rationalMul(a, a, b);
  return a;
}
Rational& operator/=(Rational& a, const BigInt& b) {
  rationalDiv(a, a, b);
  return a;
}

std::ostream& operator<<(std::ostream& os, const Rational& x) {
  char* text = nullptr;
  rationalToString(text, x);
  // Written as one string, so a field width set on os covers numerator, slash and denominator
  // together.
  os << text;
  checkedFree(text);
  return os;
}

std::istream& operator>>(std::istream& is, Rational& x) {
  char word[512];
  const std::size_t n = readStreamWord(is, word, 511);
  // A word with a NUL inside would read only up to it: refused as a whole.
  const bool read = std::memchr(word, '\0', n) == nullptr && rationalFromString(x, word);
  if (!read) {
    x.num = BigInt();
    x.den = BigInt(1);
    std::cerr << "conversion error!" << std::endl;
  }
  return is;
}
