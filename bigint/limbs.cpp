#include "bigint/limbs.h"

int limbsCompare(const Limb* a, const Limb* b, std::size_t n) {
  while (n > 0) {
    --n;
    if (a[n] != b[n]) return a[n] > b[n] ? 1 : -1;
  }
  return 0;
}

Limb limbsAdd(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
  assert(r == a || r + na <= a || a + na <= r);
  assert(r == b || r + na <= b || b + nb <= r);
  assert(na >= nb);
  DoubleLimb carry = 0;
  std::size_t i = 0;
  for (; i < nb; ++i) {
    carry += static_cast<DoubleLimb>(a[i]) + b[i];
    r[i] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  for (; i < na; ++i) {
    carry += a[i];
    r[i] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  return static_cast<Limb>(carry);
}

Limb limbsSub(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
  assert(r == a || r + na <= a || a + na <= r);
  assert(r == b || r + na <= b || b + nb <= r);
  assert(na >= nb);
  Limb borrow = 0;
  std::size_t i = 0;
  for (; i < nb; ++i) {
    DoubleLimb t = static_cast<DoubleLimb>(a[i]) - b[i] - borrow;
    r[i] = static_cast<Limb>(t);
    borrow = static_cast<Limb>(t >> 32) & 1u;
  }
  for (; i < na; ++i) {
    DoubleLimb t = static_cast<DoubleLimb>(a[i]) - borrow;
    r[i] = static_cast<Limb>(t);
    borrow = static_cast<Limb>(t >> 32) & 1u;
  }
  return borrow;
}

Limb limbsMulLimb(Limb* r, const Limb* a, std::size_t n, Limb d) {
  assert(r == a || r + n <= a || a + n <= r);
  DoubleLimb carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    carry += static_cast<DoubleLimb>(a[i]) * d;
    r[i] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  return static_cast<Limb>(carry);
}

Limb limbsAddMulLimb(Limb* r, const Limb* a, std::size_t n, Limb d) {
  assert(n == 0 || r + n <= a || a + n <= r);
  // r[i] + a[i] d + carry <= (2^32-1) + (2^32-1)^2 + (2^32-1) = 2^64 - 1: no overflow.
  DoubleLimb carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    carry += static_cast<DoubleLimb>(a[i]) * d + r[i];
    r[i] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  return static_cast<Limb>(carry);
}

Limb limbsSubMulLimb(Limb* r, const Limb* a, std::size_t n, Limb d) {
  assert(n == 0 || r + n <= a || a + n <= r);
  DoubleLimb carry = 0;  // product carry plus borrow
  for (std::size_t i = 0; i < n; ++i) {
    carry += static_cast<DoubleLimb>(a[i]) * d;
    Limb lo = static_cast<Limb>(carry);
    carry >>= 32;
    Limb ri = r[i];
    r[i] = ri - lo;
    carry += (lo > ri);
  }
  return static_cast<Limb>(carry);
}

Limb limbsShiftLeft(Limb* r, const Limb* a, std::size_t n, unsigned bits) {
  assert(r >= a || r + n <= a);
  assert(bits > 0 && bits < 32);
  if (n == 0) return 0;
  Limb out = a[n - 1] >> (32 - bits);
  for (std::size_t i = n - 1; i > 0; --i) r[i] = (a[i] << bits) | (a[i - 1] >> (32 - bits));
  r[0] = a[0] << bits;
  return out;
}

Limb limbsShiftRight(Limb* r, const Limb* a, std::size_t n, unsigned bits) {
  assert(r <= a || a + n <= r);
  assert(bits > 0 && bits < 32);
  if (n == 0) return 0;
  Limb out = a[0] << (32 - bits);
  for (std::size_t i = 0; i + 1 < n; ++i) r[i] = (a[i] >> bits) | (a[i + 1] << (32 - bits));
  r[n - 1] = a[n - 1] >> bits;
  return out;
}

Limb limbsDivLimb(Limb* q, const Limb* a, std::size_t n, Limb d) {
  assert(q == a || q + n <= a || a + n <= q);
  assert(d != 0);
  DoubleLimb r = 0;
  while (n > 0) {
    --n;
    DoubleLimb t = (r << 32) | a[n];
    q[n] = static_cast<Limb>(t / d);
    r = t % d;
  }
  return static_cast<Limb>(r);
}

unsigned limbLeadingZeros(Limb w) {
  if (w == 0) return 32;
  return static_cast<unsigned>(__builtin_clz(w));
}

void limbsMulAccumulateSplit(DoubleLimb* lo, DoubleLimb* hi, const Limb* a, std::size_t n, Limb d) {
  for (std::size_t i = 0; i < n; ++i) {
    DoubleLimb t = static_cast<DoubleLimb>(a[i]) * d;
    lo[i] += static_cast<Limb>(t);
    hi[i] += t >> 32;
  }
}

Limb limbsResolveColumns(Limb* r, const DoubleLimb* lo, const DoubleLimb* hi, std::size_t n) {
  DoubleLimb carry = 0;
  for (std::size_t k = 0; k < n; ++k) {
    carry += lo[k];
    if (k > 0) carry += hi[k - 1];
    r[k] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  return static_cast<Limb>(carry + (n > 0 ? hi[n - 1] : 0));
}
