// Where the core routines switch between equivalent methods. Each switch gives the same
// result on both sides; the thresholds only choose the faster loop.
#pragma once

#include <cstdint>

// bigIntMul: from this many limbs in the shorter operand on, the schoolbook rows are
// accumulated as 64-bit column sums and carried once at the end (no carry chain inside
// a row, so the compiler can vectorise it); below it, one multiply-accumulate pass per row.
inline constexpr std::uint32_t mulColumnSumLimbs = 16;
// Column sums stay below 2^62 while the shorter operand has fewer limbs than this.
inline constexpr std::uint32_t mulColumnSumMaxLimbs = std::uint32_t{1} << 30;

// ---- decimal text and the integer square root ------------------------------------------

// bigIntToString: from this many limbs on, the number is split in two by a power
// 10^(9 2^j) and each part written on its own (the same digits); below it, one
// division by 10^9 per nine digits.
inline constexpr std::uint32_t decimalOutSplitLimbs = 40;
// bigIntFromDigits: from this many nine-digit chunks on, the digit string is split
// and the two halves joined as high 10^(9 2^j) + low; below it, one multiplication
// by 10^9 per chunk.
inline constexpr std::uint32_t decimalInSplitChunks = 48;
// bigIntSqrt: from this many limbs on, the recursive square root with remainder;
// below it Newton's iteration, and below 2^64 the corrected root of a double (all
// give floor(sqrt(n))).
inline constexpr std::uint32_t bigIntSqrtRecursiveLimbs = 3;
