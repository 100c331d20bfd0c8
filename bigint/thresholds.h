// Where the core routines switch between equivalent methods. Each switch gives the same
// result on both sides; the thresholds only choose the faster loop. Counts of words are
// in the words of limbs.h (two limbs where the target has 128-bit products, one elsewhere).
#pragma once

#include <cstddef>
#include <cstdint>

// Schoolbook rows on the 32-bit target: from this many limbs in the shorter operand on,
// the rows are accumulated as 64-bit column sums and carried once at the end (no carry
// chain inside a row, so the compiler vectorises it with SSE2); below it, one
// multiply-accumulate pass per row.
inline constexpr std::uint32_t mulColumnSumLimbs = 16;
// Column sums stay below 2^62 while the shorter operand has fewer limbs than this.
inline constexpr std::uint32_t mulColumnSumMaxLimbs = std::uint32_t{1} << 30;

#if defined(__SIZEOF_INT128__)
// Products of up to this many limbs in the shorter operand stay on the limb rows;
// above it the operands are packed into 64-bit words.
inline constexpr std::uint32_t mulWordLimbs = 2;
// Balanced products of n words: schoolbook below mulKaratsubaWords, Karatsuba below
// mulToom3Words, Toom-3 from there on. The same for squares.
inline constexpr std::size_t mulKaratsubaWords = 24;
inline constexpr std::size_t mulToom3Words = 110;
inline constexpr std::size_t sqrKaratsubaWords = 40;
// Squares of at most this many words take the product rows: the halved rows need two
// more passes, which only pay from a few words on.
inline constexpr std::size_t sqrRowsWords = 4;
inline constexpr std::size_t sqrToom3Words = 130;
// Division: quotient blocks of at least this many words (with a divisor at least as
// long) are divided by divide and conquer, shorter ones by schoolbook long division.
inline constexpr std::size_t divDivideConquerWords = 24;
#else
// Here a word is a limb. The schoolbook rows as SSE2 column sums are fast enough that
// the splitting methods pay only from much longer operands on.
inline constexpr std::uint32_t mulWordLimbs = 2;
inline constexpr std::size_t mulKaratsubaWords = 120;
inline constexpr std::size_t mulToom3Words = 300;
inline constexpr std::size_t sqrKaratsubaWords = 120;
inline constexpr std::size_t sqrRowsWords = 4;
inline constexpr std::size_t sqrToom3Words = 300;
inline constexpr std::size_t divDivideConquerWords = 16;
#endif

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
