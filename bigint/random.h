// The library's pseudo-random generator and random BigInts.
//
// The generator is additive lagged Fibonacci on 64-bit values,
// X(k) = X(k - 55) + X(k - 24) mod 2^64, its 55 starting values made by a 32-bit
// shift register (feedback from bits 27 and 30) from a seed. It is seeded from the
// local time on first use unless randomSeed was called; the same seed gives the
// same sequence. The state is one unguarded static; nothing here is re-entrant.
#pragma once

#include <cstdint>

#include "bigint/bigint.h"

// Seeds the generator; 0 seeds it from the local time.
void randomSeed(std::int32_t seed);
// The next value scaled by 2^-64 and rounded once to the nearest double: in [0, 1].
double randomUniform();
// trunc(randomUniform() n + 1): in 1 .. n for n >= 1.
std::int32_t randomInt(std::int32_t n);

// ---- bits of limbs in use (l below abs(size); below alloc for the setters) ------------

// Non-zero when bit b (0..31) of limb l of x's magnitude is set.
int bigIntLimbBitTest(const BigInt& x, std::int32_t b, std::int32_t l);
// Sets bit b of limb l when flag is non-zero, else clears it.
void bigIntLimbBitSet(BigInt& x, int flag, std::int32_t b, std::int32_t l);
// Every bit from bit b of limb l down to bit 0 of limb 0 becomes a random bit,
// drawn in that order with randomInt(2).
void bigIntRandomizeBits(BigInt& x, std::int32_t b, std::int32_t l);

// ---- random BigInts --------------------------------------------------------------------

// dest = a random value in 0 .. bound - 1; false with dest not written for bound <= 0.
// Each set bit of bound, from the top, is kept or cleared with probability 1/2; the
// first cleared one leaves random bits below it; a draw that keeps them all is
// repeated. The values are equally likely only when the set bits of bound run from
// its top bit down without a gap (such as 3, 6, 7 or 12).
bool bigIntRandomBelow(BigInt& dest, const BigInt& bound);
// dest = a random value of exactly nbits significant bits, in exactly its limbs;
// false with dest not written for nbits <= 0.
bool bigIntRandomBits(BigInt& dest, std::int32_t nbits);
