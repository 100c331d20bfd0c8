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
