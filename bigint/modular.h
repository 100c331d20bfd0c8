// Modular arithmetic on BigInt: the non-negative remainder, modular powers and
// inverses, the extended gcd, and a Miller-Rabin probable-prime test whose bases
// come from the library's generator (bigint/random.h).
//
// Destination first; the destination may be any operand. The routines keep
// function-local scratch numbers and are not re-entrant.
#pragma once

#include <cstdint>

#include "bigint/bigint.h"

// dest = x mod abs(m), in 0 .. abs(m) - 1; dest is not written for m = 0.
void bigIntMod(BigInt& dest, const BigInt& x, const BigInt& m);
// dest = x mod trunc(d) for d >= 1 (d through its "%.14e" text, as bigIntSetDouble
// reads it); dest = 0 for d <= 0 or x = 0; dest is not written for 0 < d < 1.
// Defined with the double conversions in bigfloat/bigint_double.cpp.
void bigIntModDouble(BigInt& dest, const BigInt& x, double d);

// dest = base^(e 2^a) mod m, by squaring and multiplying over every bit of the
// limbs of the exponent, each product reduced by a truncating division: the result
// has the sign of base^(e 2^a) (for a negative base and an odd exponent it lies in
// -(m - 1) .. 0). For a < 0 the exponent is e shifted right by -a bits. e < 0: dest
// is not written; m <= 0, m = 1, base = 0 (with e = 0 too) give 0; e = 0 (with
// base != 0) and base = 1 give 1.
void bigIntPowMod(BigInt& dest, const BigInt& base, const BigInt& e, std::int32_t a, const BigInt& m);
// A static number holding bigIntPowMod of the arguments (0 when e < 0), overwritten
// by the next call.
const BigInt& bigIntPowModRef(const BigInt& base, const BigInt& e, std::int32_t a, const BigInt& m);

// dest = the inverse of abs(a) modulo abs(m), in 0 .. abs(m) - 1 (so 0 for m = 1 or
// -1, whatever a is), by the extended Euclidean algorithm on magnitudes. False when
// gcd(a, m) is not 1 (dest not written); m = 0 gives dest = abs(a) and false.
bool bigIntInvMod(BigInt& dest, const BigInt& a, const BigInt& m);

// g = gcd(a, b) >= 0 with a x + b y = g, by the extended Euclidean algorithm with
// Euclidean division (remainder in 0 .. abs(s) - 1). gcd(a, 0) gives x = 1, y = 0,
// g = a for a >= 0 (x = -1, g = -a for a < 0); gcd(0, 0) gives g = 0. x, y and g
// must be three different numbers; each may be a or b.
void bigIntExtGcd(BigInt& x, BigInt& y, BigInt& g, const BigInt& a, const BigInt& b);

// One Miller-Rabin round for n >= 2 with a random base in 1 .. n - 1: 1 when the
// base proves n composite, 0 otherwise. n < 2 gives 1.
int bigIntMillerRabinRound(const BigInt& n);
// False for n <= 1; otherwise false as soon as one of `rounds` rounds proves n
// composite, else true (rounds <= 0 declares every n >= 2 prime).
bool bigIntIsProbablePrime(const BigInt& n, std::int32_t rounds);
