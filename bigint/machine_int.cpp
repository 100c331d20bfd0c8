// Conversions between BigInt and machine integers, with range checks on the way out.
#include "bigint/machine_int.h"

#include "bigint/internal.h"

namespace {
// The magnitude's limbs in use, ignoring zero top limbs.
std::uint32_t limbCount(const BigInt& x) { return bigIntEffectiveLength(x); }

// The value of a one-limb magnitude no larger than `negLimit` when x is negative
// and below `negLimit` when it is positive (the signed 8- and 16-bit ranges).
template <typename T>
bool toSignedSmall(T& out, const BigInt& x, std::uint32_t negLimit) {
  out = 0;
  std::uint32_t n = limbCount(x);
  if (n == 0) return true;
  if (n > 1) return false;
  std::uint32_t m = x.limbs[0];
  bool negative = x.size < 0;
  if (m > negLimit || (!negative && m == negLimit)) return false;
  // -m fits T because m <= negLimit = 2^(bits - 1).
  out = negative ? static_cast<T>(-static_cast<std::int32_t>(m)) : static_cast<T>(m);
  return true;
}

template <typename T>
bool toUnsignedSmall(T& out, const BigInt& x, std::uint32_t limit) {
  out = 0;
  std::uint32_t n = limbCount(x);
  if (n == 0) return true;
  if (n > 1 || x.size < 0 || x.limbs[0] >= limit) return false;
  out = static_cast<T>(x.limbs[0]);
  return true;
}

// x = the magnitude m (not 0: one fresh limb) with the sign asked for; zero keeps the buffer.
void setLimb(BigInt& x, std::uint32_t m, bool negative) {
  if (m == 0) {
    x.size = 0;
    return;
  }
  x.size = 1;
  bigIntResize(x);
  x.limbs[0] = m;
  if (negative) x.size = -1;
}
}  // namespace

bool bigIntToUChar(std::uint8_t& out, const BigInt& x) { return toUnsignedSmall(out, x, 256u); }
bool bigIntToChar(std::int8_t& out, const BigInt& x) { return toSignedSmall(out, x, 128u); }
bool bigIntToUShort(std::uint16_t& out, const BigInt& x) { return toUnsignedSmall(out, x, 65536u); }
bool bigIntToShort(std::int16_t& out, const BigInt& x) { return toSignedSmall(out, x, 32768u); }

bool bigIntToUInt(std::uint32_t& out, const BigInt& x) {
  out = 0;
  std::uint32_t n = limbCount(x);
  if (n == 0) return true;
  if (n > 1 || x.size < 0) return false;
  out = x.limbs[0];
  return true;
}

bool bigIntToInt(std::int32_t& out, const BigInt& x) {
  out = 0;
  std::uint32_t n = limbCount(x);
  if (n == 0) return true;
  if (n > 1 || (x.limbs[0] & 0x80000000u) != 0) return false;
  std::int32_t m = static_cast<std::int32_t>(x.limbs[0]);
  out = x.size < 0 ? -m : m;
  return true;
}

bool bigIntToUInt64(std::uint64_t& out, const BigInt& x) {
  out = 0;
  std::uint32_t n = limbCount(x);
  if (n == 0) return true;
  if (n > 2 || x.size < 0) return false;
  std::uint64_t m = x.limbs[0];
  if (n == 2) m |= static_cast<std::uint64_t>(x.limbs[1]) << 32;
  out = m;
  return true;
}

bool bigIntToInt64(std::int64_t& out, const BigInt& x) {
  out = 0;
  std::uint32_t n = limbCount(x);
  if (n == 0) return true;
  if (n > 2 || (n == 2 && (x.limbs[1] & 0x80000000u) != 0)) return false;
  std::uint64_t m = x.limbs[0];
  if (n == 2) m |= static_cast<std::uint64_t>(x.limbs[1]) << 32;
  // m < 2^63, so both m and -m are int64 values.
  std::int64_t v = static_cast<std::int64_t>(m);
  out = x.size < 0 ? -v : v;
  return true;
}

void bigIntSetUInt(BigInt& x, std::uint32_t v) { setLimb(x, v, false); }

void bigIntSetInt(BigInt& x, std::int32_t n) {
  std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  setLimb(x, m, n < 0);
}

void bigIntSetUChar(BigInt& x, std::uint8_t v) { bigIntSetUInt(x, v); }
void bigIntSetChar(BigInt& x, std::int8_t v) { bigIntSetInt(x, v); }
void bigIntSetUShort(BigInt& x, std::uint16_t v) { bigIntSetUInt(x, v); }
void bigIntSetShort(BigInt& x, std::int16_t v) { bigIntSetInt(x, v); }

void bigIntSetUInt64(BigInt& x, std::uint64_t v) {
  if (v == 0) {
    x.size = 0;
    return;
  }
  // Two fresh limbs, low word first; normalising leaves one in use when the high word is 0.
  x.size = 2;
  bigIntResize(x);
  x.limbs[0] = static_cast<std::uint32_t>(v);
  x.limbs[1] = static_cast<std::uint32_t>(v >> 32);
  bigIntNormalize(x);
}

void bigIntSetInt64(BigInt& x, std::int64_t v) {
  std::uint64_t m = v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  bigIntSetUInt64(x, m);
  if (v < 0) x.size = -x.size;
}
