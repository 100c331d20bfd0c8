// Conversions between BigInt and doubles, the natural logarithm of a BigInt as a
// double, and the arithmetic core with an int or a double operand.
//
// Doubles travel through decimal text: a double becomes a BigInt by way of its
// "%.14e" text (its 15 significant digits) read at the working precision and
// truncated toward zero, and a BigInt becomes a double by way of its 16-significant-
// digit text. So 0.9999999999999999 gives 1, -2.5 gives -2, 1e20 gives 10^20
// exactly, and a NaN or an infinity gives 0. Every int is held exactly.
//
// Everything here passes through BigFloat. None of these routines is re-entrant:
// each keeps a static BigFloat or a static scratch number.
#pragma once

#include <cstdint>

#include "bigint/bigint.h"

// ---- from a double ------------------------------------------------------------------

// x = d rounded to 15 significant digits and truncated toward zero; 0.0 releases
// x's limbs.
void bigIntSetDouble(BigInt& x, double d);
// The assignment from a double: the same value in exactly abs(size) limbs; returns x.
BigInt& bigIntAssignDouble(BigInt& x, double d);
// The constructor from a double: the same value in a new number.
BigInt bigIntConstructDouble(double d);

// ---- to a double ----------------------------------------------------------------------

// out = x read back from its 16-significant-digit text; the flag of bigFloatToDouble
// (false with out = the signed infinity beyond the range of doubles).
bool bigIntToDouble(double& out, const BigInt& x);
// out = ln(x) through bigFloatLn at the working precision, for x > 0; out is not
// written for x <= 0.
void bigIntLnToDouble(double& out, const BigInt& x);
// ln(x) for x > 0 (0.0 otherwise).
double bigIntLnToDoubleValue(const BigInt& x);

// ---- the arithmetic core with an int or a double operand ------------------------------
//
// The int or double operand is first made a BigInt (through bigIntConstructDouble,
// or for the quotient with remainder through bigIntSetInt and bigIntSetDouble), then
// the core routine runs with the operands in their written order. The divisions
// return the core routine's flag: false, with the destinations untouched, for a
// divisor that is or truncates to 0 (x / 0.5 is a division by zero).

void bigIntAdd(BigInt& dest, const BigInt& a, std::int32_t b);
void bigIntAdd(BigInt& dest, std::int32_t a, const BigInt& b);
void bigIntAdd(BigInt& dest, const BigInt& a, double b);
void bigIntAdd(BigInt& dest, double a, const BigInt& b);
void bigIntSub(BigInt& dest, const BigInt& a, std::int32_t b);
void bigIntSub(BigInt& dest, std::int32_t a, const BigInt& b);
void bigIntSub(BigInt& dest, const BigInt& a, double b);
void bigIntSub(BigInt& dest, double a, const BigInt& b);
void bigIntMul(BigInt& dest, const BigInt& a, std::int32_t b);
void bigIntMul(BigInt& dest, std::int32_t a, const BigInt& b);
void bigIntMul(BigInt& dest, const BigInt& a, double b);
void bigIntMul(BigInt& dest, double a, const BigInt& b);
bool bigIntDiv(BigInt& dest, const BigInt& a, std::int32_t b);
bool bigIntDiv(BigInt& dest, std::int32_t a, const BigInt& b);
bool bigIntDiv(BigInt& dest, const BigInt& a, double b);
bool bigIntDiv(BigInt& dest, double a, const BigInt& b);
bool bigIntDivMod(BigInt& q, BigInt& r, const BigInt& a, std::int32_t b);
bool bigIntDivMod(BigInt& q, BigInt& r, std::int32_t a, const BigInt& b);
bool bigIntDivMod(BigInt& q, BigInt& r, const BigInt& a, double b);
bool bigIntDivMod(BigInt& q, BigInt& r, double a, const BigInt& b);
