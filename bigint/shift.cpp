// Shifts by a number of bits, and the normalising shift.
#include <cstring>

#include "bigint/allocator.h"
#include "bigint/internal.h"
#include "bigint/limbs.h"

namespace {
std::uint32_t magnitude(std::int32_t n) {
  return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}
}  // namespace

void bigIntShiftLeftBits(BigInt& dest, const BigInt& a, std::uint32_t bits) {
  static BigInt r;
  if (a.size == 0) {
    r.size = 0;
    return bigIntFinish(dest, r, false);
  }
  if (bits == 0) return bigIntAssign(dest, a);
  std::uint32_t q = bits / 32, s = bits % 32;
  std::uint64_t n = bigIntLength(a);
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

void bigIntShiftLeft(BigInt& dest, const BigInt& a, std::int32_t n) { bigIntShiftLeftBits(dest, a, magnitude(n)); }

void bigIntShiftRight(BigInt& dest, const BigInt& a, std::int32_t n) { bigIntShiftRightBits(dest, a, magnitude(n)); }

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
  bigIntShiftLeftBits(x, x, count);
  return static_cast<int>(count);
}
