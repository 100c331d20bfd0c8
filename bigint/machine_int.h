// Conversions between BigInt and the machine integers of 8, 16, 32 and 64 bits.
//
// To a machine integer: each conversion writes through its first argument and
// returns whether x fits the target type. Zero gives 0 and true; a value that does
// not fit stores 0 and returns false. The signed 32- and 64-bit conversions accept
// magnitudes below 2^31 and 2^63 only, so their most negative values are refused.
//
// From a machine integer: a zero value sets x's size to 0 and keeps its buffer;
// any other value gives x a fresh buffer of exactly the limbs it needs (two for
// the 64-bit setters, whose top limb may then be out of use).
#pragma once

#include <cstdint>

#include "bigint/bigint.h"

bool bigIntToUChar(std::uint8_t& out, const BigInt& x);    // 0 .. 255
bool bigIntToChar(std::int8_t& out, const BigInt& x);      // -128 .. 127
bool bigIntToUShort(std::uint16_t& out, const BigInt& x);  // 0 .. 65535
bool bigIntToShort(std::int16_t& out, const BigInt& x);    // -32768 .. 32767
bool bigIntToUInt(std::uint32_t& out, const BigInt& x);    // 0 .. 2^32 - 1
bool bigIntToInt(std::int32_t& out, const BigInt& x);      // -(2^31 - 1) .. 2^31 - 1
bool bigIntToUInt64(std::uint64_t& out, const BigInt& x);  // 0 .. 2^64 - 1
bool bigIntToInt64(std::int64_t& out, const BigInt& x);    // -(2^63 - 1) .. 2^63 - 1

void bigIntSetUChar(BigInt& x, std::uint8_t v);
void bigIntSetChar(BigInt& x, std::int8_t v);
void bigIntSetUShort(BigInt& x, std::uint16_t v);
void bigIntSetShort(BigInt& x, std::int16_t v);
void bigIntSetUInt(BigInt& x, std::uint32_t v);
void bigIntSetInt(BigInt& x, std::int32_t n);  // -2^31 gives the limb 2^31, size -1
void bigIntSetUInt64(BigInt& x, std::uint64_t v);
void bigIntSetInt64(BigInt& x, std::int64_t v);  // -2^63 gives the limbs (0, 2^31), size -2
