// The operator layer of BigFloat: arithmetic with a double operand (destination
// first), scaling by powers of two, stream extraction, comparisons and the
// arithmetic operators for BigFloat mixed with BigInt and double.
//
// A double operand d stands for the decimal value of its "%.14e" text rounded to
// workingLimbs limbs (so 0.1 is the decimal 0.1, not the binary value of the
// double). Comparisons hold at the working precision. By-value divisions by zero
// give 0; compound divisions by zero leave the left operand unchanged. Every result
// is rounded as its core routine rounds it; unary minus and the scalings are exact.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"

// ---- destination-first forms with a double operand ----------------------------------

void bigFloatAddDouble(BigFloat& dest, const BigFloat& a, double b);
void doubleAddBigFloat(BigFloat& dest, double a, const BigFloat& b);
void bigFloatSubDouble(BigFloat& dest, const BigFloat& a, double b);
void doubleSubBigFloat(BigFloat& dest, double a, const BigFloat& b);
void bigFloatMulDouble(BigFloat& dest, const BigFloat& a, double b);
void doubleMulBigFloat(BigFloat& dest, double a, const BigFloat& b);
bool bigFloatDivDouble(BigFloat& dest, const BigFloat& a, double b);  // false for b = 0
bool doubleDivBigFloat(BigFloat& dest, double a, const BigFloat& b);  // false for b = 0

// x = x times 2^n (resp. 2^-n) in place, exact; the exponent moves modulo 2^32.
BigFloat& bigFloatMulPow2(BigFloat& x, std::int32_t n);
BigFloat& bigFloatDivPow2(BigFloat& x, std::int32_t n);

// ---- streams --------------------------------------------------------------------------

// Reads one whitespace-delimited word of at most 255 characters and sets x from it
// (rounded to workingLimbs). A word that does not parse writes "conversion error!"
// and an end of line to the standard error stream and leaves x zero.
std::istream& operator>>(std::istream& is, BigFloat& x);

// ---- unary ----------------------------------------------------------------------------

BigFloat operator-(const BigFloat& x);   // exact negated copy
bool operator!(const BigFloat& x);       // x is zero
BigFloat& operator++(BigFloat& x);       // x = x + 1.0
BigFloat& operator++(BigFloat& x, int);  // x = x + 1.0; returns x itself
BigFloat& operator--(BigFloat& x);       // x = x - 1.0
BigFloat& operator--(BigFloat& x, int);  // x = x - 1.0; returns x itself

// ---- comparisons (a BigFloat on the left) ---------------------------------------------

bool operator==(const BigFloat& a, const BigFloat& b);
bool operator!=(const BigFloat& a, const BigFloat& b);
bool operator<(const BigFloat& a, const BigFloat& b);
bool operator<=(const BigFloat& a, const BigFloat& b);
bool operator>(const BigFloat& a, const BigFloat& b);
bool operator>=(const BigFloat& a, const BigFloat& b);
bool operator==(const BigFloat& a, const BigInt& b);
bool operator!=(const BigFloat& a, const BigInt& b);
bool operator<(const BigFloat& a, const BigInt& b);
bool operator<=(const BigFloat& a, const BigInt& b);
bool operator>(const BigFloat& a, const BigInt& b);
bool operator>=(const BigFloat& a, const BigInt& b);
bool operator==(const BigFloat& a, double b);
bool operator!=(const BigFloat& a, double b);
bool operator<(const BigFloat& a, double b);
bool operator<=(const BigFloat& a, double b);
bool operator>(const BigFloat& a, double b);
bool operator>=(const BigFloat& a, double b);

// ---- arithmetic -------------------------------------------------------------------------

BigFloat operator+(const BigFloat& a, const BigFloat& b);
BigFloat operator-(const BigFloat& a, const BigFloat& b);
BigFloat operator*(const BigFloat& a, const BigFloat& b);
BigFloat operator/(const BigFloat& a, const BigFloat& b);
BigFloat operator+(const BigFloat& a, const BigInt& b);
BigFloat operator-(const BigFloat& a, const BigInt& b);
BigFloat operator*(const BigFloat& a, const BigInt& b);
BigFloat operator/(const BigFloat& a, const BigInt& b);
BigFloat operator+(const BigFloat& a, double b);
BigFloat operator-(const BigFloat& a, double b);
BigFloat operator*(const BigFloat& a, double b);
BigFloat operator/(const BigFloat& a, double b);
BigFloat operator+(const BigInt& a, const BigFloat& b);
BigFloat operator-(const BigInt& a, const BigFloat& b);
BigFloat operator*(const BigInt& a, const BigFloat& b);
BigFloat operator/(const BigInt& a, const BigFloat& b);
BigFloat operator+(double a, const BigFloat& b);
BigFloat operator-(double a, const BigFloat& b);
BigFloat operator*(double a, const BigFloat& b);
BigFloat operator/(double a, const BigFloat& b);

BigFloat& operator+=(BigFloat& a, const BigFloat& b);
BigFloat& operator-=(BigFloat& a, const BigFloat& b);
BigFloat& operator*=(BigFloat& a, const BigFloat& b);
BigFloat& operator/=(BigFloat& a, const BigFloat& b);
BigFloat& operator+=(BigFloat& a, const BigInt& b);
BigFloat& operator-=(BigFloat& a, const BigInt& b);
BigFloat& operator*=(BigFloat& a, const BigInt& b);
BigFloat& operator/=(BigFloat& a, const BigInt& b);
BigFloat& operator+=(BigFloat& a, double b);
BigFloat& operator-=(BigFloat& a, double b);
BigFloat& operator*=(BigFloat& a, double b);
BigFloat& operator/=(BigFloat& a, double b);
