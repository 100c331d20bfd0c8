// Bit length, integer powers and integer n-th roots.
#include "bigint/integer_functions.h"
#include "bigint/internal.h"
#include "bigint/limbs.h"
#include "bigint/machine_int.h"

// Bit counts are formed in 64 bits; they fit the int result for every number of
// fewer than 2^31 bits (2^26 limbs).
std::int32_t bigIntBitLength(const BigInt& x) {
  const std::uint32_t n = bigIntEffectiveLength(x);
  if (n == 0) return 1;
  const std::int64_t bits = 32 * static_cast<std::int64_t>(n) - limbLeadingZeros(x.limbs[n - 1]);
  return static_cast<std::int32_t>(bits);
}

std::int32_t bigIntFloorLog2(const BigInt& x) {
  const std::uint32_t n = bigIntEffectiveLength(x);
  if (n == 0) return -1;
  const std::int64_t v = 32 * static_cast<std::int64_t>(n) - 1 - limbLeadingZeros(x.limbs[n - 1]);
  return static_cast<std::int32_t>(v);
}

// Left-to-right binary powering over the bits of n from its top set bit down.
bool bigIntPow(BigInt& dest, const BigInt& x, std::int32_t n) {
  static BigInt q;
  const BigInt& one = bigIntConstantOne();
  if (bigIntCompare(x, one) == 0) {
    bigIntAssign(dest, one);
    return true;
  }
  if (n < 0) {
    const bool ok = x.size != 0;
    bigIntSetZero(dest);
    return ok;
  }
  if (n == 0) {
    const bool ok = x.size != 0;  // 0^0 is reported
    bigIntAssign(dest, one);
    return ok;
  }
  // n > 0: move its top set bit to bit 31 and walk down through its bit length.
  std::uint32_t bits = static_cast<std::uint32_t>(n);
  const unsigned lead = limbLeadingZeros(bits);
  bits <<= lead;
  bigIntAssignGrow(q, one);
  for (unsigned count = 32 - lead; count > 0; --count, bits <<= 1) {
    bigIntMul(q, q, q);
    if ((bits & 0x80000000u) != 0) bigIntMul(q, q, x);
  }
  bigIntAssign(dest, q);
  return true;
}

bool bigIntPowBigInt(BigInt& dest, const BigInt& x, const BigInt& e) {
  std::int32_t n = 0;
  if (!bigIntToInt(n, e)) return false;
  return bigIntPow(dest, x, n);
}

BigInt bigIntPowValue(const BigInt& x, std::int32_t n) {
  BigInt r;
  bigIntPow(r, x, n);
  return r;
}

BigInt bigIntPowBigIntValue(const BigInt& x, const BigInt& e) {
  BigInt r;
  bigIntPowBigInt(r, x, e);
  return r;
}

// Newton's iteration q' = q + trunc((p - q^n) / (n q^(n-1))) from q = 2^(floor(log2 p) / n),
// at or below the root. The first step from below lands at or above floor of the
// root, and from above the truncated steps never fall below the real Newton value,
// which stays above the root; so the iterates rise, then fall, and stop when a step
// changes nothing, within a few units of the root. Unit steps then make
// q^n <= p < (q + 1)^n.
void bigIntRoot(BigInt& dest, const BigInt& x, std::int32_t n) {
  static BigInt p, q, s, r, t;
  const BigInt& one = bigIntConstantOne();
  if (n <= 0) {
    dest.size = 0;
    return;
  }
  if (n == 1) {
    bigIntAssign(dest, x);
    return;
  }
  const bool negative = x.size < 0;
  if (negative && (n & 1) == 0) {
    bigIntSetZero(dest);
    return;
  }
  bigIntAssignGrow(p, x);
  if (p.size < 0) p.size = -p.size;
  if (p.size == 0) {
    bigIntSetZero(dest);
    return;
  }
  if (bigIntCompare(p, one) == 0) {
    bigIntAssign(dest, x);
    return;
  }
  // p < 2^n, read from the bit length rather than by forming 2^n: the root is 1.
  if (bigIntBitLength(p) <= n) {
    bigIntAssign(dest, one);
    if (negative) dest.size = -dest.size;
    return;
  }
  bigIntShiftLeft(q, one, bigIntFloorLog2(p) / n);
  for (;;) {
    bigIntPow(s, q, n - 1);
    bigIntMul(t, s, q);
    bigIntSub(r, p, t);
    bigIntMulWord(t, s, static_cast<std::uint32_t>(n));
    bigIntDiv(r, r, t);
    bigIntAdd(r, r, q);
    if (bigIntCompare(r, q) == 0) break;
    bigIntAssignGrow(q, r);
  }
  bigIntPow(t, q, n);
  int c = bigIntCompare(t, p);
  if (c > 0) {
    while (c > 0) {
      bigIntSub(q, q, one);
      bigIntPow(t, q, n);
      c = bigIntCompare(t, p);
    }
  } else if (c < 0) {
    while (c < 0) {
      bigIntAdd(q, q, one);
      bigIntPow(t, q, n);
      c = bigIntCompare(t, p);
    }
    if (c > 0) bigIntSub(q, q, one);
  }
  bigIntAssign(dest, q);
  if (negative) dest.size = -dest.size;
}

BigInt bigIntRootValue(const BigInt& x, std::int32_t n) {
  BigInt r;
  bigIntRoot(r, x, n);
  return r;
}
