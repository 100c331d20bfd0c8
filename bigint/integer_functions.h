// Integer functions over BigInt: square root, perfect-square test, powers, bit
// length, gcd, n-th roots, factorial and binomial coefficients.
//
// All are destination first; the destination may be any operand, since operands
// are copied (or only read) before it is written. A `...Value` twin builds its
// result in a fresh zero number, so a refused input yields 0 through it.
// The routines keep function-local scratch numbers and are not re-entrant.
#pragma once

#include <cstdint>

#include "bigint/bigint.h"

// dest = floor(sqrt(n)) by Newton's iteration on integers (at most 10000 steps);
// dest is not written for n < 0.
void bigIntSqrt(BigInt& dest, const BigInt& n);
BigInt bigIntSqrtValue(const BigInt& n);  // 0 for n < 0

// True when n is the square of an integer; root = sqrt(n) then, else root = 0.
bool bigIntIsPerfectSquare(BigInt& root, const BigInt& n);

// dest = x^n. Negative n gives 0 (true), except 1^n = 1; 0^n for n < 0 gives 0 and
// false, 0^0 gives 1 and false.
bool bigIntPow(BigInt& dest, const BigInt& x, std::int32_t n);
// As bigIntPow; false with dest untouched when e is outside -(2^31 - 1) .. 2^31 - 1.
bool bigIntPowBigInt(BigInt& dest, const BigInt& x, const BigInt& e);
BigInt bigIntPowValue(const BigInt& x, std::int32_t n);
BigInt bigIntPowBigIntValue(const BigInt& x, const BigInt& e);

// Number of significant bits of abs(x); 1 for 0.
std::int32_t bigIntBitLength(const BigInt& x);
// floor(log2 abs(x)) for x != 0 (-1 for 0, which callers never pass).
std::int32_t bigIntFloorLog2(const BigInt& x);

// dest = gcd(abs(a), abs(b)) by Euclid's algorithm; gcd(a, 0) = abs(a), gcd(0, 0) = 0.
void bigIntGcd(BigInt& dest, const BigInt& a, const BigInt& b);
BigInt bigIntGcdValue(const BigInt& a, const BigInt& b);

// dest = the n-th root of x truncated toward zero: q with q^n <= abs(x) < (q + 1)^n,
// negated for negative x. n <= 0, and even n with negative x, give 0.
void bigIntRoot(BigInt& dest, const BigInt& x, std::int32_t n);
BigInt bigIntRootValue(const BigInt& x, std::int32_t n);

// dest = n!; dest is not written for n < 0.
void bigIntFactorial(BigInt& dest, const BigInt& n);
BigInt bigIntFactorialValue(const BigInt& n);  // 0 for n < 0

// dest = C(n, k) for 0 <= k <= n; otherwise dest = 0 and false.
bool bigIntBinomial(BigInt& dest, const BigInt& n, const BigInt& k);
bool bigIntBinomialInt(BigInt& dest, const BigInt& n, std::int32_t k);
bool intBinomialBigInt(BigInt& dest, std::int32_t n, const BigInt& k);
bool intBinomialInt(BigInt& dest, std::int32_t n, std::int32_t k);
BigInt bigIntBinomialValue(const BigInt& n, const BigInt& k);
BigInt bigIntBinomialIntValue(const BigInt& n, std::int32_t k);
BigInt intBinomialBigIntValue(std::int32_t n, const BigInt& k);
BigInt intBinomialIntValue(std::int32_t n, std::int32_t k);
