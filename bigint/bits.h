// Bit operations on BigInt, and the same small operations on 32-bit words.
//
// AND, OR and XOR work on sign-magnitude numbers: a negative operand takes part
// through its two's-complement image over a width of whole limbs, the length of
// the longer operand, and every result is read back as a non-negative number
// (-1 AND -1 is 2^32 - 1; 2^32 AND -1 is 2^32, the width being two limbs). Bit
// tests, the population count and the parity test look at the magnitude alone.
//
// Every result is a new number in exactly its own limbs. The routines use the
// scratch numbers of the arithmetic core and are not re-entrant.
#pragma once

#include <cstdint>

#include "bigint/bigint.h"

// Zero for x zero; else 2^(32 w) - abs(x) with w = max(n, len(x)) limbs.
BigInt bigIntComplement(const BigInt& x, std::int32_t n);
BigInt bigIntComplement(const BigInt& x);  // w = len(x)

BigInt bigIntAnd(const BigInt& x, const BigInt& y);
BigInt bigIntOr(const BigInt& x, const BigInt& y);
BigInt bigIntXor(const BigInt& x, const BigInt& y);
// With an int v: a negative v is the BigInt of v; a positive v meets the lowest limb
// of x's image over len(x) limbs only.
BigInt bigIntAnd(const BigInt& x, std::int32_t v);
BigInt bigIntOr(const BigInt& x, std::int32_t v);
BigInt bigIntXor(const BigInt& x, std::int32_t v);

// Bit n of abs(x); false for x zero, n < 0 or n beyond the bit length.
bool bigIntTestBit(const BigInt& x, std::int32_t n);
// x OR 2^n, x XOR 2^n, and x with bit n cleared (through the image for a negative x;
// a negative x whose image has bit n clear comes back unchanged). n < 0 gives x.
BigInt bigIntSetBit(const BigInt& x, std::int32_t n);
BigInt bigIntClearBit(const BigInt& x, std::int32_t n);
BigInt bigIntToggleBit(const BigInt& x, std::int32_t n);
// Number of positions from..to at which bigIntTestBit agrees for x and y; 0 when
// from < 0 or to < from. The count reaches 2^31 over the whole int range, so it is
// 64 bits wide; it is taken a limb at a time, and every position above both bit
// lengths agrees (both bits 0).
std::int64_t bigIntEqualBitCount(const BigInt& x, const BigInt& y, std::int32_t from, std::int32_t to);
// Number of set bits of abs(x).
std::int32_t bigIntPopCount(const BigInt& x);
// True for zero or an even abs(x).
bool bigIntIsEven(const BigInt& x);

// ---- 32-bit words ---------------------------------------------------------------------

std::int32_t popCount32(std::uint32_t w);
// Positions 0 to min(count, 31) at which a and b agree; a negative count looks at
// position 0 only.
std::int32_t equalBitCount32(std::uint32_t a, std::uint32_t b, std::int32_t count);
// Bit n of w; false for n outside 0..31.
bool testBit32(std::uint32_t w, std::int32_t n);
// w with bit n set or cleared; w itself for n outside 0..31.
std::uint32_t setBit32(std::uint32_t w, std::int32_t n);
std::uint32_t clearBit32(std::uint32_t w, std::int32_t n);
