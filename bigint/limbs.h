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
