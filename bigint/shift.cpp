// Shifts by a number of bits, and the normalising shift.
#include <cstring>

#include "bigint/allocator.h"
#include "bigint/internal.h"
#include "bigint/limbs.h"

namespace {
// For INT32_MIN the unsigned subtraction gives 2^31, where negating the signed value would
// overflow.
std::uint32_t magnitude(std::int32_t n) {
  return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}
}  // namespace

// The result is built in the static r and reaches dest only at the end, so dest may be the same
// number as a. The shared r also means that two calls must not run at once.
void bigIntShiftLeftBits(BigInt& dest, const BigInt& a, std::uint32_t bits) {
  static BigInt r;
  if (a.size == 0) {
    r.size = 0;
    return bigIntFinish(dest, r, false);
  }
  if (bits == 0) return bigIntAssign(dest, a);
  std::uint32_t q = bits / 32, s = bits % 32;
  std::uint64_t n = bigIntLength(a);
  // A count that is not a multiple of 32 reserves a limb for the bits pushed out of the top one,
  // even if they turn out to be zero. With bits = 70, q = 2 and s = 6, so a one-limb number takes
  // 1 + 2 + 1 = 4 limbs.
  std::uint64_t total = n + q + (s != 0 ? 1 : 0);
  if (total > INT32_MAX) outOfMemory();  // no BigInt can hold it
  bigIntReserveLimbs(r, static_cast<std::uint32_t>(total));
  std::memset(r.limbs, 0, static_cast<std::size_t>(q) * sizeof(Limb));
  if (s == 0) {
    std::memcpy(r.limbs + q, a.limbs, static_cast<std::size_t>(n) * sizeof(Limb));
  } else {
    r.limbs[q + n] = limbsShiftLeft(r.limbs + q, a.limbs, static_cast<std::size_t>(n), s);
  }
  bigIntFinish(dest, r, a.size < 0);
}

void bigIntShiftRightBits(BigInt& dest, const BigInt& a, std::uint32_t bits) {
  static BigInt r;
  if (a.size == 0) {
    r.size = 0;
    return bigIntFinish(dest, r, false);
  }
  if (bits == 0) return bigIntAssign(dest, a);
  std::uint32_t q = bits / 32, s = bits % 32;
  std::uint32_t n = bigIntLength(a);
  // Every limb is shifted out, so the result is zero, for a negative number too.
  if (q >= n) {
    r.size = 0;
    return bigIntFinish(dest, r, false);
  }
  std::uint32_t c = n - q;
  bigIntReserveLimbs(r, c);
  if (s == 0)
    std::memcpy(r.limbs, a.limbs + q, static_cast<std::size_t>(c) * sizeof(Limb));
  else
    limbsShiftRight(r.limbs, a.limbs + q, c, s);
  bigIntFinish(dest, r, a.size < 0);
}

// The sign of n is ignored and does not reverse the direction: n = -3 also shifts left by 3.
void bigIntShiftLeft(BigInt& dest, const BigInt& a, std::int32_t n) { bigIntShiftLeftBits(dest, a, magnitude(n)); }

void bigIntShiftRight(BigInt& dest, const BigInt& a, std::int32_t n) { bigIntShiftRightBits(dest, a, magnitude(n)); }

void bigIntShiftLeftInPlace(BigInt& x, std::uint32_t bits) {
  if (x.size == 0 || bits == 0) return;
  const bool negative = x.size < 0;
  const std::uint32_t q = bits / 32, s = bits % 32;
  const std::uint64_t n = bigIntLength(x);
  // The exact length of the result: one limb more only when bits leave the top limb.
  const bool carry = s != 0 && (x.limbs[n - 1] >> (32 - s)) != 0;
  // The carry test keeps a buffer that already fits from being replaced: 0x40000000 shifted by 1
  // stays in one limb, 0x80000000 needs two. It tests s != 0 first because a shift by 32 - 0 would
  // be undefined.
  const std::uint64_t total = n + q + (carry ? 1 : 0);
  if (total > INT32_MAX) outOfMemory();  // no BigInt can hold it
  if (static_cast<std::uint64_t>(x.alloc) < total) {
    // The limbs are copied before the old buffer is freed, since it is their only source.
    Limb* grown = limbAlloc(static_cast<std::size_t>(total));
    std::memcpy(grown, x.limbs, static_cast<std::size_t>(n) * sizeof(Limb));
    checkedFree(x.limbs);
    x.limbs = grown;
    x.alloc = static_cast<std::int32_t>(total);
  }
  Limb* l = x.limbs;
  if (s == 0) {
    std::memmove(l + q, l, static_cast<std::size_t>(n) * sizeof(Limb));
  } else {
    // The destination may overlap the source from above, so the limbs have to be processed from
    // the top down.
    Limb out = limbsShiftLeft(l + q, l, static_cast<std::size_t>(n), s);
    if (carry) l[q + n] = out;
  }
  // The low q limbs can be cleared only after the move, because until then they still hold part of
  // the number.
  std::memset(l, 0, static_cast<std::size_t>(q) * sizeof(Limb));
  std::uint32_t len = static_cast<std::uint32_t>(total);
  while (l[len - 1] == 0) --len;  // only for a number that came with zero top limbs
  x.size = negative ? -static_cast<std::int32_t>(len) : static_cast<std::int32_t>(len);
}

// Shifts the magnitude and keeps the sign, so a negative number is cut towards zero: -5 shifted by
// 1 gives -2. The buffer keeps its capacity unless the result is zero.
void bigIntShiftRightInPlace(BigInt& x, std::uint32_t bits) {
  if (x.size == 0 || bits == 0) return;
  const bool negative = x.size < 0;
  const std::uint32_t q = bits / 32, s = bits % 32;
  const std::uint32_t n = bigIntLength(x);
  std::uint32_t len = q >= n ? 0 : n - q;
  Limb* l = x.limbs;
  if (len > 0) {
    if (s == 0)
      std::memmove(l, l + q, static_cast<std::size_t>(len) * sizeof(Limb));
    else
      limbsShiftRight(l, l + q, len, s);
    while (len > 0 && l[len - 1] == 0) --len;
  }
  if (len == 0) {
    // The size must be zero before bigIntResize, which then frees the buffer and allocates
    // nothing.
    x.size = 0;
    bigIntResize(x);
    return;
  }
  x.size = negative ? -static_cast<std::int32_t>(len) : static_cast<std::int32_t>(len);
}

// Moves the highest set bit to bit 31 of the top limb in use and returns the distance, which a
// caller needs to undo the shift. Zero top limbs count 32 each and are filled, so the length stays
// the same: limbs {1, 0} give 32 + 31 = 63 and become {0, 0x80000000}. A return of 0 means either
// zero or already in place.
int bigIntNormalizeShift(BigInt& x) {
  std::uint32_t n = bigIntLength(x);
  std::uint32_t count = 0;
  std::uint32_t i = n;
  while (i > 0 && x.limbs[i - 1] == 0) {
    count += 32;
    --i;
  }
  if (i == 0) return 0;  // zero (with or without zero limbs)
  count += limbLeadingZeros(x.limbs[i - 1]);
  bigIntShiftLeftInPlace(x, count);
  return static_cast<int>(count);
}
