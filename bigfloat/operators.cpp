// The value-class layer of BigFloat: constructors and assignments from texts,
// doubles, ints and BigInts, the arithmetic forms with a double operand, the
// scalings by powers of two, stream extraction, comparisons and operators.
#include "bigfloat/operators.h"

#include <cstring>
#include <iostream>

#include "bigfloat/conversions.h"
#include "bigint/stream_word.h"

// ---- constructors and assignments -------------------------------------------------

BigFloat::BigFloat(const char* text) : exponent(0) {
  // The text is parsed into a scratch number first, so a text that does not parse leaves the new
  // number as a fresh zero instead of half-written. The constructor reports nothing; a caller who
  // must know calls the parser directly.
  BigFloat value;
  if (bigFloatParseDecimal(value, text)) bigFloatAssign(*this, value);
}

// The value passes through 15 significant decimal digits, so a large whole double can change:
// 9007199254740992 prints as 9.00719925474099e+15 and is stored as 9007199254740990. An int32 or
// BigInt argument takes a route without that text.
BigFloat::BigFloat(double d) : exponent(0) {
  BigFloat value;
  bigFloatSetDouble(value, d);
  bigFloatAssign(*this, value);
}

BigFloat::BigFloat(std::int32_t n) : exponent(0) { bigFloatFromInt(*this, n); }

BigFloat::BigFloat(const BigInt& n) : exponent(0) { bigFloatFromBigInt(*this, n); }

BigFloat& BigFloat::operator=(const BigInt& n) {
  bigFloatFromBigInt(*this, n);
  return *this;
}

BigFloat& BigFloat::operator=(double d) {
  // Negative zero also compares equal to 0.0 and takes this branch, so it is stored as plain zero.
  // The clear has to follow the destroy, since x must be a usable zero again when the reference is
  // returned.
  if (d == 0.0) {
    bigFloatDestroy(*this);
    bigFloatClear(*this);
    return *this;
  }
  BigFloat value;
  bigFloatSetDouble(value, d);
  bigFloatAssign(*this, value);
  return *this;
}

// ---- forms with a double operand --------------------------------------------------

namespace {

// The double's decimal value, built afresh through its text on every call and kept
// in the calling form's scratch number.
const BigFloat& fromDouble(BigFloat& scratch, double d) {
  // Rebuilding on every call makes the digits follow the working precision in force now: after a
  // change of precision, 0.1 is rounded anew and not reused at its old length. The returned
  // reference is the scratch itself, so it holds its value until the same form runs again.
  BigFloat value;
  bigFloatSetDouble(value, d);
  bigFloatAssignGrow(scratch, value);
  return scratch;
}

}  // namespace

// The scratch is static and shared by all callers, so two threads must not run this form at once;
// the same goes for the seven forms below. dest may be a, as the increments and compound operators
// use it, because the converted double lives apart from both.
void bigFloatAddDouble(BigFloat& dest, const BigFloat& a, double b) {
  static BigFloat s;
  bigFloatAdd(dest, a, fromDouble(s, b));
}

void doubleAddBigFloat(BigFloat& dest, double a, const BigFloat& b) {
  static BigFloat s;
  bigFloatAdd(dest, fromDouble(s, a), b);
}

void bigFloatSubDouble(BigFloat& dest, const BigFloat& a, double b) {
  static BigFloat s;
  bigFloatSub(dest, a, fromDouble(s, b));
}

// The order of operands matters here: the converted double is the left one, so the result is a - b
// and not b - a.
void doubleSubBigFloat(BigFloat& dest, double a, const BigFloat& b) {
  static BigFloat s;
  bigFloatSub(dest, fromDouble(s, a), b);
}

void bigFloatMulDouble(BigFloat& dest, const BigFloat& a, double b) {
  static BigFloat s;
  bigFloatMul(dest, a, fromDouble(s, b));
}

void doubleMulBigFloat(BigFloat& dest, double a, const BigFloat& b) {
  static BigFloat s;
  bigFloatMul(dest, fromDouble(s, a), b);
}

// The result of the division is passed on, so a caller of this form can tell a zero divisor from a
// true quotient, which the operators built on it cannot show.
bool bigFloatDivDouble(BigFloat& dest, const BigFloat& a, double b) {
  static BigFloat s;
  return bigFloatDiv(dest, a, fromDouble(s, b));
}

bool doubleDivBigFloat(BigFloat& dest, double a, const BigFloat& b) {
  static BigFloat s;
  return bigFloatDiv(dest, fromDouble(s, a), b);
}

// The value is mantissa times 2^exponent, so the limbs stay as they are: mantissa 3 with exponent
// 0 and n = 2 becomes exponent 2, that is 12. For a zero x the exponent moves too, and x is still
// zero because its mantissa is.
BigFloat& bigFloatMulPow2(BigFloat& x, std::int32_t n) {
  x.exponent = expAdd(x.exponent, n);
  return x;
}

BigFloat& bigFloatDivPow2(BigFloat& x, std::int32_t n) {
  // Subtracting n directly avoids forming -n, which overflows for the least int32.
  x.exponent = expSub(x.exponent, n);
  return x;
}

// ---- stream extraction ---------------------------------------------------------------

std::istream& operator>>(std::istream& is, BigFloat& x) {
  // 255 characters plus the closing NUL fill the buffer, so the limit passed to the reader must
  // stay one below the array size.
  char word[256];
  const std::size_t n = readStreamWord(is, word, 255);
  // A word with a NUL inside is refused whole, never read up to the NUL.
  if (std::strlen(word) != n || !bigFloatSetString(x, word)) {
    // This branch does not touch the state of the stream, so a test of the stream alone does not
    // reveal the refused word; x is zero, as it also is after reading a valid 0.
    std::cerr << "conversion error!" << std::endl;
    bigFloatDestroy(x);
    bigFloatClear(x);
  }
  return is;
}

// ---- unary ----------------------------------------------------------------------------

BigFloat operator-(const BigFloat& x) {
  BigFloat r;
  bigFloatAssign(r, x);
  // The sign of the number is the sign of the limb count, so this flips it without touching limbs
  // or exponent. A zero has size 0 and stays an ordinary zero.
  r.mantissa.size = -r.mantissa.size;
  return r;
}

bool operator!(const BigFloat& x) { return x.mantissa.size == 0; }

BigFloat& operator++(BigFloat& x) {
  // The sum is rounded, so once x is large enough for 1 to fall below its last kept digit, x can
  // come back unchanged and a loop counting with it stops advancing.
  bigFloatAddDouble(x, x, 1.0);
  return x;
}

BigFloat& operator++(BigFloat& x, int) {
  bigFloatAddDouble(x, x, 1.0);
  return x;
}

BigFloat& operator--(BigFloat& x) {
  bigFloatSubDouble(x, x, 1.0);
  return x;
}

BigFloat& operator--(BigFloat& x, int) {
  bigFloatSubDouble(x, x, 1.0);
  return x;
}

// ---- comparisons ----------------------------------------------------------------------

namespace {

// The integer is converted on each comparison into a local number, so no scratch is shared between
// calls here.
int compareBigInt(const BigFloat& a, const BigInt& b) {
  BigFloat t;
  bigFloatFromBigInt(t, b);
  return bigFloatCompare(a, t);
}

// b is compared by its 15-digit decimal value, so doubles that differ only beyond it act alike:
// 0.1 + 0.2 and 0.3 both convert to 3.00000000000000e-01 and give the same answer.
int compareDouble(const BigFloat& a, double b) {
  BigFloat t;
  bigFloatSetDouble(t, b);
  return bigFloatCompare(a, t);
}

}  // namespace

// These tests rely on the comparison returning exactly -1, 0 or 1; any other positive or negative
// number would make < and > fail and <= and >= wrongly hold.
bool operator==(const BigFloat& a, const BigFloat& b) { return bigFloatCompare(a, b) == 0; }
bool operator!=(const BigFloat& a, const BigFloat& b) { return bigFloatCompare(a, b) != 0; }
bool operator<(const BigFloat& a, const BigFloat& b) { return bigFloatCompare(a, b) == -1; }
bool operator<=(const BigFloat& a, const BigFloat& b) { return bigFloatCompare(a, b) != 1; }
bool operator>(const BigFloat& a, const BigFloat& b) { return bigFloatCompare(a, b) == 1; }
bool operator>=(const BigFloat& a, const BigFloat& b) { return bigFloatCompare(a, b) != -1; }
bool operator==(const BigFloat& a, const BigInt& b) { return compareBigInt(a, b) == 0; }
bool operator!=(const BigFloat& a, const BigInt& b) { return compareBigInt(a, b) != 0; }
bool operator<(const BigFloat& a, const BigInt& b) { return compareBigInt(a, b) == -1; }
bool operator<=(const BigFloat& a, const BigInt& b) { return compareBigInt(a, b) != 1; }
bool operator>(const BigFloat& a, const BigInt& b) { return compareBigInt(a, b) == 1; }
bool operator>=(const BigFloat& a, const BigInt& b) { return compareBigInt(a, b) != -1; }
bool operator==(const BigFloat& a, double b) { return compareDouble(a, b) == 0; }
bool operator!=(const BigFloat& a, double b) { return compareDouble(a, b) != 0; }
bool operator<(const BigFloat& a, double b) { return compareDouble(a, b) == -1; }
bool operator<=(const BigFloat& a, double b) { return compareDouble(a, b) != 1; }
bool operator>(const BigFloat& a, double b) { return compareDouble(a, b) == 1; }
bool operator>=(const BigFloat& a, double b) { return compareDouble(a, b) != -1; }

// ---- arithmetic -------------------------------------------------------------------------

// Each by-value operator builds its result in a fresh zero, so a division by zero,
// which leaves the destination untouched, gives 0.
#define TESSAN_BY_VALUE(op, Left, Right, core) \
  BigFloat operator op(Left a, Right b) {      \
    BigFloat r;                                \
    core(r, a, b);                             \
    return r;                                  \
  }

// The result of the core is dropped here, so 1.0 / x with x zero yields 0 with no other sign of
// it. Operands reach the core in written order, which is why mixed types need a core for each
// side. Every step of a chain such as a + b + c is rounded on its own.
TESSAN_BY_VALUE(+, const BigFloat&, const BigFloat&, bigFloatAdd)
TESSAN_BY_VALUE(-, const BigFloat&, const BigFloat&, bigFloatSub)
TESSAN_BY_VALUE(*, const BigFloat&, const BigFloat&, bigFloatMul)
TESSAN_BY_VALUE(/, const BigFloat&, const BigFloat&, bigFloatDiv)
TESSAN_BY_VALUE(+, const BigFloat&, const BigInt&, bigFloatAddBigInt)
TESSAN_BY_VALUE(-, const BigFloat&, const BigInt&, bigFloatSubBigInt)
TESSAN_BY_VALUE(*, const BigFloat&, const BigInt&, bigFloatMulBigInt)
TESSAN_BY_VALUE(/, const BigFloat&, const BigInt&, bigFloatDivBigInt)
TESSAN_BY_VALUE(+, const BigFloat&, double, bigFloatAddDouble)
TESSAN_BY_VALUE(-, const BigFloat&, double, bigFloatSubDouble)
TESSAN_BY_VALUE(*, const BigFloat&, double, bigFloatMulDouble)
TESSAN_BY_VALUE(/, const BigFloat&, double, bigFloatDivDouble)
TESSAN_BY_VALUE(+, const BigInt&, const BigFloat&, bigIntAddBigFloat)
TESSAN_BY_VALUE(-, const BigInt&, const BigFloat&, bigIntSubBigFloat)
TESSAN_BY_VALUE(*, const BigInt&, const BigFloat&, bigIntMulBigFloat)
TESSAN_BY_VALUE(/, const BigInt&, const BigFloat&, bigIntDivBigFloat)
TESSAN_BY_VALUE(+, double, const BigFloat&, doubleAddBigFloat)
TESSAN_BY_VALUE(-, double, const BigFloat&, doubleSubBigFloat)
TESSAN_BY_VALUE(*, double, const BigFloat&, doubleMulBigFloat)
TESSAN_BY_VALUE(/, double, const BigFloat&, doubleDivBigFloat)

#undef TESSAN_BY_VALUE

// Each compound operator writes through its left operand; a division by zero leaves
// it unchanged.
#define TESSAN_COMPOUND(op, Right, core)        \
  BigFloat& operator op(BigFloat& a, Right b) { \
    core(a, a, b);                              \
    return a;                                   \
  }

TESSAN_COMPOUND(+=, const BigFloat&, bigFloatAdd)
TESSAN_COMPOUND(-=, const BigFloat&, bigFloatSub)
TESSAN_COMPOUND(*=, const BigFloat&, bigFloatMul)
TESSAN_COMPOUND(/=, const BigFloat&, bigFloatDiv)
TESSAN_COMPOUND(+=, const BigInt&, bigFloatAddBigInt)
TESSAN_COMPOUND(-=, const BigInt&, bigFloatSubBigInt)
TESSAN_COMPOUND(*=, const BigInt&, bigFloatMulBigInt)
TESSAN_COMPOUND(/=, const BigInt&, bigFloatDivBigInt)
TESSAN_COMPOUND(+=, double, bigFloatAddDouble)
TESSAN_COMPOUND(-=, double, bigFloatSubDouble)
TESSAN_COMPOUND(*=, double, bigFloatMulDouble)
TESSAN_COMPOUND(/=, double, bigFloatDivDouble)

#undef TESSAN_COMPOUND
