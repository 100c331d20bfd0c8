/*
 * Manages the limb buffer behind a BigInt: the sign of size is the number's sign, its absolute
 * value the limb count, and alloc the limbs allocated. Copies set size first, get a buffer to fit
 * it, then copy the limbs. Zero is size 0 with no buffer.
 */
#include <cstring>

#include "bigint/allocator.h"
#include "bigint/bigint.h"

namespace {
void releaseBuffer(BigInt& x) {
  if (x.alloc != 0 && x.limbs != nullptr) checkedFree(x.limbs);
  x.alloc = 0;
  x.limbs = nullptr;
}

void copyLimbs(BigInt& dst, const BigInt& src) {
  std::uint32_t n = bigIntLength(src);
  if (n != 0) std::memcpy(dst.limbs, src.limbs, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
}
}  // namespace

BigInt::BigInt(const BigInt& src) : alloc(0), size(0), limbs(nullptr) { bigIntCopyConstruct(*this, src); }

BigInt::~BigInt() { bigIntFree(*this); }

BigInt& BigInt::operator=(const BigInt& src) {
  bigIntAssign(*this, src);
  return *this;
}

BigInt& BigInt::operator=(BigInt&& src) noexcept {
  // Moving an object onto itself would otherwise release the very buffer it is about to take.
  if (this != &src) {
    releaseBuffer(*this);
    alloc = src.alloc;
    size = src.size;
    limbs = src.limbs;
    src.alloc = 0;
    src.size = 0;
    src.limbs = nullptr;
  }
  return *this;
}

void bigIntClear(BigInt& x) {
  x.alloc = 0;
  x.size = 0;
  x.limbs = nullptr;
}

// The fields keep their old values, so x must not be used or freed again until bigIntClear or a
// constructing routine has reset it.
void bigIntFree(BigInt& x) {
  if (x.alloc != 0 && x.limbs != nullptr) checkedFree(x.limbs);
}

// The caller sets size first. A larger buffer is kept, so alloc may exceed the length: size 3 with
// alloc 5 changes nothing. When the buffer is too short, its old limbs are dropped, not carried
// over.
void bigIntReserve(BigInt& x) {
  if (x.size == 0) {
    releaseBuffer(x);
    return;
  }
  std::uint32_t n = bigIntLength(x);
  if (static_cast<std::uint32_t>(x.alloc) < n || x.limbs == nullptr) {
    releaseBuffer(x);
    x.limbs = limbAlloc(n);
    x.alloc = static_cast<std::int32_t>(n);
  }
}

const BigInt& bigIntConstantOne() {
  static const BigInt one = [] {
    BigInt x;
    bigIntFromInt(x, 1);
    return x;
  }();
  return one;
}

void bigIntSetZero(BigInt& x) {
  x.size = 0;
  bigIntResize(x);
}

// Replaces the buffer even when the old one would fit, so the old limbs are lost and alloc equals
// the length exactly.
void bigIntResize(BigInt& x) {
  releaseBuffer(x);
  if (x.size == 0) return;
  std::uint32_t n = bigIntLength(x);
  x.limbs = limbAlloc(n);
  x.alloc = static_cast<std::int32_t>(n);
}

void bigIntAssignGrow(BigInt& dst, const BigInt& src) {
  if (&dst == &src) return;
  dst.size = src.size;
  bigIntReserve(dst);
  copyLimbs(dst, src);
}

void bigIntAssign(BigInt& dst, const BigInt& src) {
  if (&dst == &src) return;
  dst.size = src.size;
  // A buffer of exactly the right length is as good as a new one.
  if (dst.size == 0 || dst.limbs == nullptr || static_cast<std::uint32_t>(dst.alloc) != bigIntLength(dst))
    bigIntResize(dst);
  copyLimbs(dst, src);
}

// Drops zero limbs from the top and keeps the sign: limbs 7, 0, 0 with size -3 become size -1. The
// buffer and alloc stay as they are unless every limb is zero.
void bigIntNormalize(BigInt& x) {
  if (x.size == 0) return;
  bool negative = x.size < 0;
  std::uint32_t n = bigIntLength(x);
  while (n > 0 && x.limbs[n - 1] == 0) --n;
  if (n == 0) {
    x.size = 0;
    bigIntResize(x);
    return;
  }
  x.size = negative ? -static_cast<std::int32_t>(n) : static_cast<std::int32_t>(n);
}

// Overwrites the fields of dst without releasing anything, so dst must not own a buffer.
void bigIntCopyConstruct(BigInt& dst, const BigInt& src) {
  if (src.size == 0) {
    bigIntClear(dst);
    return;
  }
  std::uint32_t n = bigIntLength(src);
  dst.size = src.size;
  dst.alloc = static_cast<std::int32_t>(n);
  dst.limbs = limbAlloc(n);
  copyLimbs(dst, src);
}

bool bigIntFromInt(BigInt& x, std::int32_t n) {
  if (n == 0) {
    bigIntClear(x);
    return true;
  }
  x.alloc = 1;
  x.limbs = limbAlloc(1);
  // Negating in unsigned arithmetic avoids signed overflow: n = -2147483648 gives the limb
  // 2147483648.
  x.limbs[0] = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  x.size = n < 0 ? -1 : 1;
  return true;
}

BigInt bigIntAbs(const BigInt& x) {
  BigInt r;
  bigIntAssign(r, x);
  if (r.size < 0) r.size = -r.size;
  return r;
}

BigInt bigIntNegateValue(const BigInt& x) {
  BigInt r;
  bigIntAssign(r, x);
  r.size = -r.size;
  return r;
}
