// The BigInt operators that need no double; those with a double operand are in
// bigfloat/bigint_double.cpp.
#include "bigint/operators.h"

#include "bigint/bits.h"
#include "bigint/modular.h"

// Turns operator syntax on BigInt into calls to the core functions. The comparisons come down to
// the result of bigIntCompare, with an int operand first built into a temporary BigInt by this
// constructor. The value-returning + - * / % run through by-value twins that fill a fresh result,
// while the arithmetic compound forms hand the left operand to the core as both source and
// destination. The bitwise operators take results by value and assign them back in their compound
// forms.
BigInt::BigInt(std::int32_t n) : alloc(0), size(0), limbs(nullptr) { bigIntFromInt(*this, n); }

// ---- comparisons ------------------------------------------------------------------------

bool bigIntEqual(const BigInt& a, const BigInt& b) { return bigIntCompare(a, b) == 0; }
// The int as a BigInt holds its value exactly, as the double conversion does.
bool bigIntGreaterInt(const BigInt& x, std::int32_t n) { return bigIntCompare(x, BigInt(n)) == 1; }
bool bigIntEqualInt(const BigInt& x, std::int32_t n) { return bigIntCompare(x, BigInt(n)) == 0; }
bool bigIntNotEqualInt(const BigInt& x, std::int32_t n) { return bigIntCompare(x, BigInt(n)) != 0; }

// These tests rely on bigIntCompare returning exactly -1, 0 or 1. A core that returned 2 for
// "greater" would make > false while >= stayed true.
bool operator>(const BigInt& a, const BigInt& b) { return bigIntCompare(a, b) == 1; }
bool operator>=(const BigInt& a, const BigInt& b) { return bigIntCompare(a, b) != -1; }
bool operator==(const BigInt& a, const BigInt& b) { return bigIntEqual(a, b); }
bool operator!=(const BigInt& a, const BigInt& b) { return bigIntCompare(a, b) != 0; }
bool operator<=(const BigInt& a, const BigInt& b) { return bigIntCompare(a, b) != 1; }
bool operator<(const BigInt& a, const BigInt& b) { return bigIntCompare(a, b) == -1; }
bool operator>(const BigInt& a, std::int32_t n) { return bigIntGreaterInt(a, n); }
bool operator>=(const BigInt& a, std::int32_t n) { return bigIntCompare(a, BigInt(n)) != -1; }
bool operator==(const BigInt& a, std::int32_t n) { return bigIntEqualInt(a, n); }
bool operator!=(const BigInt& a, std::int32_t n) { return bigIntNotEqualInt(a, n); }
bool operator<=(const BigInt& a, std::int32_t n) { return bigIntCompare(a, BigInt(n)) != 1; }
bool operator<(const BigInt& a, std::int32_t n) { return bigIntCompare(a, BigInt(n)) == -1; }
// Looks at size alone, so a number with a non-zero size whose limbs are all zero does not count as
// zero here.
bool operator!(const BigInt& x) { return bigIntIsZero(x); }

// ---- by-value twins ---------------------------------------------------------------------------

BigInt bigIntAddValue(const BigInt& a, const BigInt& b) {
  BigInt r;
  bigIntAdd(r, a, b);
  return r;
}

BigInt bigIntSubValue(const BigInt& a, const BigInt& b) {
  BigInt r;
  bigIntSub(r, a, b);
  return r;
}

BigInt bigIntMulValue(const BigInt& a, const BigInt& b) {
  BigInt r;
  bigIntMul(r, a, b);
  return r;
}

BigInt bigIntDivValue(const BigInt& a, const BigInt& b) {
  // The 0 for a zero divisor comes from r: bigIntDiv leaves its destination as it was, and r has
  // not been written yet. Reusing an object that already holds a value would return that value
  // instead.
  BigInt r;
  bigIntDiv(r, a, b);
  return r;
}

BigInt bigIntModValue(const BigInt& a, const BigInt& m) {
  // The quotient truncates but the remainder is non-negative, so (a / m) * m + a % m need not give
  // a back: for -7 and 3 it is -2 * 3 + 2 = -4.
  BigInt r;
  bigIntMod(r, a, m);
  return r;
}

// ---- arithmetic ---------------------------------------------------------------------------

BigInt operator+(const BigInt& a, const BigInt& b) { return bigIntAddValue(a, b); }
BigInt operator-(const BigInt& a, const BigInt& b) { return bigIntSubValue(a, b); }
BigInt operator*(const BigInt& a, const BigInt& b) { return bigIntMulValue(a, b); }
BigInt operator/(const BigInt& a, const BigInt& b) { return bigIntDivValue(a, b); }
BigInt operator%(const BigInt& a, const BigInt& m) { return bigIntModValue(a, m); }
BigInt operator-(const BigInt& x) { return bigIntNegateValue(x); }
BigInt operator+(const BigInt& a, std::int32_t b) { return bigIntAddValue(a, BigInt(b)); }
BigInt operator-(const BigInt& a, std::int32_t b) { return bigIntSubValue(a, BigInt(b)); }
BigInt operator*(const BigInt& a, std::int32_t b) { return bigIntMulValue(a, BigInt(b)); }
BigInt operator/(const BigInt& a, std::int32_t b) { return bigIntDivValue(a, BigInt(b)); }
BigInt operator%(const BigInt& a, std::int32_t m) { return bigIntModValue(a, BigInt(m)); }
BigInt operator+(std::int32_t a, const BigInt& b) { return bigIntAddValue(BigInt(a), b); }
// The int is converted in its own place, not swapped to the right, because order matters for - and
// /: 3 - x with x = 5 is -2.
BigInt operator-(std::int32_t a, const BigInt& b) { return bigIntSubValue(BigInt(a), b); }
BigInt operator*(std::int32_t a, const BigInt& b) { return bigIntMulValue(BigInt(a), b); }
BigInt operator/(std::int32_t a, const BigInt& b) { return bigIntDivValue(BigInt(a), b); }

BigInt operator&(const BigInt& a, const BigInt& b) { return bigIntAnd(a, b); }
BigInt operator|(const BigInt& a, const BigInt& b) { return bigIntOr(a, b); }
BigInt operator^(const BigInt& a, const BigInt& b) { return bigIntXor(a, b); }
// The int is passed on as it is, with no BigInt built here, so the treatment of a negative v is
// settled in the bitwise function.
BigInt operator&(const BigInt& a, std::int32_t v) { return bigIntAnd(a, v); }
BigInt operator|(const BigInt& a, std::int32_t v) { return bigIntOr(a, v); }
BigInt operator^(const BigInt& a, std::int32_t v) { return bigIntXor(a, v); }

// ---- compound operators ---------------------------------------------------------------------

BigInt& operator+=(BigInt& x, const BigInt& y) {
  // The destination is also an operand, and for x += x all three arguments are one object, so the
  // core must accept such overlap.
  bigIntAdd(x, x, y);
  return x;
}

BigInt& operator-=(BigInt& x, const BigInt& y) {
  bigIntSub(x, x, y);
  return x;
}

BigInt& operator*=(BigInt& x, const BigInt& y) {
  bigIntMul(x, x, y);
  return x;
}

BigInt& operator/=(BigInt& x, const BigInt& y) {
  bigIntDiv(x, x, y);
  return x;
}

// The result is complete before x is assigned, so x is still intact while it is read, even when y
// is x.
BigInt& operator&=(BigInt& x, const BigInt& y) { return x = bigIntAnd(x, y); }
BigInt& operator|=(BigInt& x, const BigInt& y) { return x = bigIntOr(x, y); }
BigInt& operator^=(BigInt& x, const BigInt& y) { return x = bigIntXor(x, y); }
BigInt& operator&=(BigInt& x, std::int32_t v) { return x = bigIntAnd(x, v); }
BigInt& operator|=(BigInt& x, std::int32_t v) { return x = bigIntOr(x, v); }
BigInt& operator^=(BigInt& x, std::int32_t v) { return x = bigIntXor(x, v); }

BigInt& operator<<=(BigInt& x, std::int32_t n) {
  // The sign of n does not reverse the direction: x <<= -3 multiplies by 8, as x <<= 3 does.
  bigIntShiftLeft(x, x, n);
  return x;
}

BigInt& operator>>=(BigInt& x, std::int32_t n) {
  // Shifting the magnitude rounds toward zero: -5 >>= 1 gives -2, where an arithmetic shift would
  // give -3.
  bigIntShiftRight(x, x, n);
  return x;
}

// 1.0 as a double operand is the integer 1 exactly, so these add and subtract 1.
BigInt& operator++(BigInt& x) {
  bigIntAdd(x, x, bigIntConstantOne());
  return x;
}
// With x = 4, y = x++ leaves both at 5.
BigInt& operator++(BigInt& x, int) { return ++x; }
BigInt& operator--(BigInt& x) {
  bigIntSub(x, x, bigIntConstantOne());
  return x;
}
// A loop on x-- > 0 starting from 3 runs its body twice, not three times as with an int, because
// the test sees the reduced value.
BigInt& operator--(BigInt& x, int) { return --x; }
