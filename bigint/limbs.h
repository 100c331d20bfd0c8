// Limb kernels: the loops under every BigInt operation.
//
// They work on (pointer, length) ranges of 32-bit limbs, least significant first,
// never allocate and never normalise; products and carries go through 64 bits.
// Ranges given as inputs may be the output range itself where stated, never a
// partial overlap.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

using Limb = std::uint32_t;
using DoubleLimb = std::uint64_t;

// Compares two ranges of n limbs from the top down: 1, 0 or -1.
int limbsCompare(const Limb* a, const Limb* b, std::size_t n);

// r[0..na) = a[0..na) + b[0..nb), na >= nb; returns the carry out (0 or 1).
// r may be a or b.
Limb limbsAdd(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb);

// r[0..na) = a[0..na) - b[0..nb), na >= nb; returns the borrow out (0 or 1).
// r may be a or b.
Limb limbsSub(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb);

// r[0..n) = a[0..n) * d; returns the top limb of the product. r may be a.
Limb limbsMulLimb(Limb* r, const Limb* a, std::size_t n, Limb d);

// r[0..n) += a[0..n) * d; returns the carry limb out of r[n-1]. r must not overlap a.
Limb limbsAddMulLimb(Limb* r, const Limb* a, std::size_t n, Limb d);

// r[0..n) -= a[0..n) * d; returns the borrow limb out of r[n-1]. r must not overlap a.
Limb limbsSubMulLimb(Limb* r, const Limb* a, std::size_t n, Limb d);

// r[0..n) = a[0..n) << bits, 0 < bits < 32; returns the bits shifted out at the top.
// r may be a, or lie above a (r >= a).
Limb limbsShiftLeft(Limb* r, const Limb* a, std::size_t n, unsigned bits);

// r[0..n) = a[0..n) >> bits, 0 < bits < 32; returns the bits shifted out at the
// bottom, left-justified in the limb. r may be a, or lie below a (r <= a).
Limb limbsShiftRight(Limb* r, const Limb* a, std::size_t n, unsigned bits);

// q[0..n) = a[0..n) / d (d != 0); returns the remainder. q may be a.
Limb limbsDivLimb(Limb* q, const Limb* a, std::size_t n, Limb d);

// Column sums of a row of products: lo[i] += low half of a[i] d, hi[i] += high half.
// No carries; the caller keeps the sums from overflowing.
void limbsMulAccumulateSplit(DoubleLimb* lo, DoubleLimb* hi, const Limb* a, std::size_t n, Limb d);

// r[0..n) = the number whose column k holds lo[k] + hi[k-1] (a column of weight 2^(32k));
// returns the limb carried out of r[n-1].
Limb limbsResolveColumns(Limb* r, const DoubleLimb* lo, const DoubleLimb* hi, std::size_t n);

// Number of leading zero bits of a non-zero limb (0 to 31); 32 for 0.
unsigned limbLeadingZeros(Limb w);

// ---- word kernels -------------------------------------------------------------------
//
// The subquadratic multiplication and the division run on words of the widest type the
// target multiplies natively: pairs of limbs (64 bits, products in unsigned __int128)
// where the compiler has a 128-bit type, single limbs elsewhere. A word array holds the
// limbs of a number in the same order, so the packing below is a copy on every
// little-endian target. The same contracts as the limb kernels above apply.
#if defined(__SIZEOF_INT128__)
using Word = std::uint64_t;
using DoubleWord = unsigned __int128;
#else
using Word = std::uint32_t;
using DoubleWord = std::uint64_t;
#endif
inline constexpr unsigned wordBits = 8 * sizeof(Word);
inline constexpr std::size_t limbsPerWord = sizeof(Word) / sizeof(Limb);

// Number of words that hold nl limbs.
inline std::size_t wordsForLimbs(std::size_t nl) { return (nl + limbsPerWord - 1) / limbsPerWord; }

// w[0..wordsForLimbs(nl)) = the nl limbs of l (a partial top word is padded with 0).
void wordsFromLimbs(Word* w, const Limb* l, std::size_t nl);
// l[0..nl) = the low nl limbs of the words w.
void wordsToLimbs(Limb* l, const Word* w, std::size_t nl);

int wordsCompare(const Word* a, const Word* b, std::size_t n);
// r[0..na) = a + b, na >= nb; carry out. r may be a or b.
Word wordsAdd(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb);
// r[0..na) = a - b, na >= nb; borrow out. r may be a or b.
Word wordsSub(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb);
// r[0..n) = a + b over n words each; carry out. r may be a or b.
Word wordsAddN(Word* r, const Word* a, const Word* b, std::size_t n);
// r[0..n) = a - b over n words each; borrow out. r may be a or b.
Word wordsSubN(Word* r, const Word* a, const Word* b, std::size_t n);
// Adds c to r[0..n) in place; carry out.
Word wordsIncrement(Word* r, std::size_t n, Word c);
// Subtracts c from r[0..n) in place; borrow out.
Word wordsDecrement(Word* r, std::size_t n, Word c);
// r[0..n) = a * d; top word out. r may be a.
Word wordsMul1(Word* r, const Word* a, std::size_t n, Word d);
// r[0..n) += a * d; carry word out. r must not overlap a.
Word wordsAddMul1(Word* r, const Word* a, std::size_t n, Word d);
// r[0..n) -= a * d; borrow word out. r must not overlap a.
Word wordsSubMul1(Word* r, const Word* a, std::size_t n, Word d);
// r[0..n) = a << bits, 0 < bits < wordBits; bits out at the top. r may be a or lie above it.
Word wordsShiftLeft(Word* r, const Word* a, std::size_t n, unsigned bits);
// r[0..n) = a >> bits, 0 < bits < wordBits; bits out at the bottom, left-justified.
// r may be a or lie below it.
Word wordsShiftRight(Word* r, const Word* a, std::size_t n, unsigned bits);
// floor((hi B + lo) / d) for hi < d, and the remainder in *rem.
Word wordsDivWide(Word hi, Word lo, Word d, Word* rem);
// Leading zero bits of a non-zero word.
unsigned wordLeadingZeros(Word w);
