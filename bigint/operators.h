// The operator layer of BigInt: comparisons, arithmetic, remainder, bitwise, shift,
// increment and decrement operators, each a thin wrapper over a core function.
//
// An operator that returns a new value starts from zero and lets the core function
// write it, so a refused operation gives 0: x / 0 and x % 0 are 0, while x /= 0
// leaves x as it was. A double operand becomes a BigInt first, through its "%.14e"
// text truncated toward zero (bigfloat/bigint_double.h): x + 2.7 adds 2, x * 0.5 is 0
// and x / 0.5 is 0. An int operand of + - * / has forms of its own, which give what
// the double forms give for it (a double holds every int exactly) and keep BigInt
// with int unambiguous beside the other number types' converting constructors. The
// remainder is non-negative, modulo abs(m) for a divisor of either sign: -7 % 3 is 2
// and 7 % -3 is 1.
//
// The operators with a double operand are defined with the double conversions in
// bigfloat/bigint_double.cpp (a program that uses them links tessan_bigfloat); the rest
// in tessan_bigint.
#pragma once

#include <cstdint>

#include "bigint/bigint.h"

// ---- comparisons ------------------------------------------------------------------------

bool bigIntEqual(const BigInt& a, const BigInt& b);
inline bool bigIntIsZero(const BigInt& x) { return x.size == 0; }
bool bigIntGreaterInt(const BigInt& x, std::int32_t n);
bool bigIntEqualInt(const BigInt& x, std::int32_t n);
bool bigIntNotEqualInt(const BigInt& x, std::int32_t n);

bool operator>(const BigInt& a, const BigInt& b);
bool operator>=(const BigInt& a, const BigInt& b);
bool operator==(const BigInt& a, const BigInt& b);
bool operator!=(const BigInt& a, const BigInt& b);
bool operator<=(const BigInt& a, const BigInt& b);
bool operator<(const BigInt& a, const BigInt& b);
bool operator>(const BigInt& a, std::int32_t n);
bool operator>=(const BigInt& a, std::int32_t n);
bool operator==(const BigInt& a, std::int32_t n);
bool operator!=(const BigInt& a, std::int32_t n);
// Present so that x < 0 stays unambiguous beside the BigFloat operators.
bool operator<=(const BigInt& a, std::int32_t n);
bool operator<(const BigInt& a, std::int32_t n);
bool operator!(const BigInt& x);  // x is zero

// ---- by-value twins of the core -------------------------------------------------------------

BigInt bigIntAddValue(const BigInt& a, const BigInt& b);
BigInt bigIntSubValue(const BigInt& a, const BigInt& b);
BigInt bigIntMulValue(const BigInt& a, const BigInt& b);
BigInt bigIntDivValue(const BigInt& a, const BigInt& b);  // 0 for b = 0
BigInt bigIntModValue(const BigInt& a, const BigInt& m);  // 0 for m = 0

// ---- arithmetic ---------------------------------------------------------------------------

BigInt operator+(const BigInt& a, const BigInt& b);
BigInt operator-(const BigInt& a, const BigInt& b);
BigInt operator*(const BigInt& a, const BigInt& b);
BigInt operator/(const BigInt& a, const BigInt& b);
BigInt operator%(const BigInt& a, const BigInt& m);
BigInt operator+(const BigInt& a, double b);
BigInt operator-(const BigInt& a, double b);
BigInt operator*(const BigInt& a, double b);
BigInt operator/(const BigInt& a, double b);
BigInt operator%(const BigInt& a, double m);  // 0 for m <= 0 and for 0 < m < 1
BigInt operator+(double a, const BigInt& b);
BigInt operator-(double a, const BigInt& b);
BigInt operator*(double a, const BigInt& b);
BigInt operator/(double a, const BigInt& b);
BigInt operator-(const BigInt& x);
BigInt operator+(const BigInt& a, std::int32_t b);
BigInt operator-(const BigInt& a, std::int32_t b);
BigInt operator*(const BigInt& a, std::int32_t b);
BigInt operator/(const BigInt& a, std::int32_t b);  // 0 for b = 0
BigInt operator%(const BigInt& a, std::int32_t m);  // in 0 .. abs(m) - 1; 0 for m = 0
BigInt operator+(std::int32_t a, const BigInt& b);
BigInt operator-(std::int32_t a, const BigInt& b);
BigInt operator*(std::int32_t a, const BigInt& b);
BigInt operator/(std::int32_t a, const BigInt& b);

BigInt operator&(const BigInt& a, const BigInt& b);
BigInt operator|(const BigInt& a, const BigInt& b);
BigInt operator^(const BigInt& a, const BigInt& b);
BigInt operator&(const BigInt& a, std::int32_t v);
BigInt operator|(const BigInt& a, std::int32_t v);
BigInt operator^(const BigInt& a, std::int32_t v);

// ---- compound operators (the left operand is written and returned) ------------------------

BigInt& operator+=(BigInt& x, const BigInt& y);
BigInt& operator-=(BigInt& x, const BigInt& y);
BigInt& operator*=(BigInt& x, const BigInt& y);
BigInt& operator/=(BigInt& x, const BigInt& y);  // x unchanged for y = 0
BigInt& bigIntAddAssignDouble(BigInt& x, double d);
BigInt& operator+=(BigInt& x, double d);
BigInt& operator-=(BigInt& x, double d);
BigInt& operator*=(BigInt& x, double d);
BigInt& operator/=(BigInt& x, double d);  // x unchanged when d truncates to 0

BigInt& operator&=(BigInt& x, const BigInt& y);
BigInt& operator|=(BigInt& x, const BigInt& y);
BigInt& operator^=(BigInt& x, const BigInt& y);
BigInt& operator&=(BigInt& x, std::int32_t v);
BigInt& operator|=(BigInt& x, std::int32_t v);
BigInt& operator^=(BigInt& x, std::int32_t v);
BigInt& operator<<=(BigInt& x, std::int32_t n);  // by abs(n) bits
BigInt& operator>>=(BigInt& x, std::int32_t n);  // the magnitude by abs(n) bits

// x += 1 and x -= 1 (what 1.0 gives). The postfix forms keep no copy of the old value: they
// return x itself after the change, as the prefix forms do.
BigInt& operator++(BigInt& x);
BigInt& operator++(BigInt& x, int);
BigInt& operator--(BigInt& x);
BigInt& operator--(BigInt& x, int);
