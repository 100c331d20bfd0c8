// Helpers shared by the BigInt core files; not part of the library surface.
#pragma once

#include <cstdint>

#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/limbs.h"

// Sets x's size to n limbs (non-negative) with grow-only sizing; contents undefined.
inline void bigIntReserveLimbs(BigInt& x, std::uint32_t n) {
  x.size = static_cast<std::int32_t>(n);
  bigIntReserve(x);
}

// Length of x's magnitude without zero top limbs (x need not be normalised).
inline std::uint32_t bigIntEffectiveLength(const BigInt& x) {
  std::uint32_t n = bigIntLength(x);
  while (n > 0 && x.limbs[n - 1] == 0) --n;
  return n;
}

// In-place shifts for scratch numbers: the left shift grows the buffer only when it
// must (keeping the contents), the right shift never allocates; a result of zero
// releases the buffer. The value's sign is kept.
void bigIntShiftLeftInPlace(BigInt& x, std::uint32_t bits);
void bigIntShiftRightInPlace(BigInt& x, std::uint32_t bits);

// s = a + b (or a - b with negateB) into a scratch number s that is neither a nor b:
// grow-only sizing, normalised, a zero result releases s's buffer.
void bigIntAddToScratch(BigInt& s, const BigInt& a, const BigInt& b, bool negateB);

// p = a * b into a scratch number p that is neither a nor b: grow-only sizing,
// normalised, a zero result releases p's buffer.
void bigIntMulToScratch(BigInt& p, const BigInt& a, const BigInt& b);

// p = a * b as bigIntMulToScratch, or a product short of its lowest columns when that
// is proven to round to the same keep limbs as the exact product (left-justified, half
// up by the first discarded bit, no sticky bit); otherwise the exact product.
void bigIntMulRoundedToScratch(BigInt& p, const BigInt& a, const BigInt& b, std::uint32_t keep);

// Strips zero top limbs of a non-negative scratch number, gives it the sign
// `negative` asks for and assigns it to dest.
void bigIntFinish(BigInt& dest, BigInt& scratch, bool negative);

// ---- word-level multiplication (limbs.h words) ----------------------------------------

// A grow-only buffer of at least `words` words, kept in a BigInt so that it is
// released at unload; the contents are not kept when it grows.
inline Word* growWords(BigInt& holder, std::size_t words) {
  const std::size_t limbs = words * limbsPerWord;
  if (limbs > static_cast<std::size_t>(INT32_MAX)) outOfMemory();
  if (static_cast<std::size_t>(holder.alloc) < limbs || holder.limbs == nullptr)
    bigIntReserveLimbs(holder, static_cast<std::uint32_t>(limbs));
  return reinterpret_cast<Word*>(holder.limbs);
}

// r[0..na+nb) = a b for na, nb >= 1; r overlaps neither operand. Schoolbook, Karatsuba
// or Toom-3 by the thresholds; the working space is a grow-only buffer of its own.
void wordsMul(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb);
// r[0..2n) = a^2 for n >= 1; r does not overlap a.
void wordsSqr(Word* r, const Word* a, std::size_t n);
// The schoolbook rows alone: r[0..na+nb) = a b for na >= nb >= 1.
void wordsMulBasecase(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb);
// The schoolbook square alone: r[0..2n) = a^2 for n >= 1.
void wordsSqrBasecase(Word* r, const Word* a, std::size_t n);

// ---- word-level division --------------------------------------------------------------

// Long division of a[0..m) by b[0..n), m >= n >= 1, b's top bit set: q[0..m-n) and the
// returned top quotient word (0 or 1); the remainder is left in a[0..n).
Word wordsDivBasecase(Word* q, Word* a, std::size_t m, const Word* b, std::size_t n);
// The same by divide and conquer above the threshold: q[0..m-n] (the top word 0 or 1),
// the remainder in a[0..n). q overlaps neither a nor b.
void wordsDivRem(Word* q, Word* a, std::size_t m, const Word* b, std::size_t n);
