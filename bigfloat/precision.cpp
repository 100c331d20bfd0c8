// Working precision, output digits, storage and the rounding rule.
#include <cstring>

#include "bigfloat/bigfloat.h"
#include "bigint/limbs.h"

// Global limb count read by each rounding, so a change affects all later results until it is set
// back.
std::int32_t workingLimbs = 5;
std::int32_t outputDigits = 16;

std::int32_t setWorkingLimbs(std::int32_t n) {
  workingLimbs = n;
  return n;
}

std::int32_t getWorkingLimbs() { return workingLimbs; }

// 0 restores the default of 16, and a negative count is taken by its magnitude, so -20 gives 20.
void setOutputDigits(std::int32_t n) {
  if (n == 0)
    outputDigits = 16;
  else
    outputDigits = n < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(n)) : n;
}

std::int32_t getOutputDigits() { return outputDigits; }

BigFloat& BigFloat::operator=(const BigFloat& src) {
  bigFloatAssign(*this, src);
  if (mantissa.size == 0) exponent = 0;  // a zero is assigned as all fields zero
  return *this;
}

BigFloat& BigFloat::operator=(BigFloat&& src) noexcept {
  mantissa = static_cast<BigInt&&>(src.mantissa);
  // The test reads this object's new size, because the move may already have changed that of src.
  exponent = mantissa.size == 0 ? 0 : src.exponent;
  return *this;
}

void bigFloatConstruct(BigFloat& x) {
  bigIntClear(x.mantissa);
  x.exponent = 0;
}

void bigFloatDestroy(BigFloat& x) { bigIntFree(x.mantissa); }

// bigIntClear forgets the limb pointer without releasing it, so a number that owns a buffer must
// go through bigFloatDestroy first.
void bigFloatClear(BigFloat& x) {
  bigIntClear(x.mantissa);
  x.exponent = 0;
}

void bigFloatAssign(BigFloat& dest, const BigFloat& src) {
  bigIntAssign(dest.mantissa, src.mantissa);
  dest.exponent = src.exponent;
}

void bigFloatAssignGrow(BigFloat& dest, const BigFloat& src) {
  bigIntAssignGrow(dest.mantissa, src.mantissa);
  dest.exponent = src.exponent;
}

// Rounds in place to the nearest mantissa of workingLimbs limbs, ties away from zero. A mantissa
// that already fits keeps its limbs and is not left-justified.
void bigFloatRoundToPrecision(BigFloat& x) {
  BigInt& m = x.mantissa;
  if (m.size == 0) {
    x.exponent = 0;
    return;
  }
  const bool negative = m.size < 0;
  std::uint32_t n = bigIntLength(m);
  Limb* l = m.limbs;
  while (n > 0 && l[n - 1] == 0) --n;
  if (n == 0) {
    m.size = 0;
    bigIntResize(m);
    x.exponent = 0;
    return;
  }
  auto finish = [&](std::uint32_t len) {
    m.size = negative ? -static_cast<std::int32_t>(len) : static_cast<std::int32_t>(len);
  };
  const std::int64_t p = workingLimbs;
  if (static_cast<std::int64_t>(n) <= p) return finish(n);

  // Left-justify: bit 31 of the top limb set.
  unsigned s = limbLeadingZeros(l[n - 1]);
  // Precision is cut in whole limbs, so without this shift a top limb of 1 would waste 31 bits of
  // the kept part. Only leading zeros leave the top limb, and lowering the exponent by s keeps the
  // value.
  if (s != 0) {
    limbsShiftLeft(l, l, n, s);
    x.exponent = expSub(x.exponent, static_cast<std::int32_t>(s));
  }
  // Exact removal of zero low limbs.
  std::uint32_t z = 0;
  while (l[z] == 0) ++z;
  if (z > 0) {
    std::memmove(l, l + z, static_cast<std::size_t>(n - z) * sizeof(Limb));
    n -= z;
    x.exponent = expFromInt64(static_cast<std::int64_t>(x.exponent) + 32 * static_cast<std::int64_t>(z));
  }
  if (static_cast<std::int64_t>(n) <= p) return finish(n);

  const std::uint32_t d = n - static_cast<std::uint32_t>(p);
  if ((l[d - 1] & 0x80000000u) != 0) {
    bool allOnes = true;
    for (std::uint32_t i = d; i < n; ++i) {
      if (l[i] != 0xFFFFFFFFu) {
        allOnes = false;
        break;
      }
    }
    // A carry would run out of the top limb here. With p = 1, the limbs FFFFFFFF 80000000 (top
    // first) are 2^64 - 2^31 and become mantissa 1 with the exponent raised by 64.
    if (allOnes) {
      // The rounded magnitude is the next power of two.
      x.exponent = expFromInt64(static_cast<std::int64_t>(x.exponent) + 32 * static_cast<std::int64_t>(n));
      l[0] = 1;
      return finish(1);
    }
    // The carry stops before limb n, since at least one kept limb is not all ones.
    for (std::uint32_t i = d; i < n; ++i) {
      if (++l[i] != 0) break;
    }
  }
  std::memmove(l, l + d, static_cast<std::size_t>(n - d) * sizeof(Limb));
  x.exponent = expFromInt64(static_cast<std::int64_t>(x.exponent) + 32 * static_cast<std::int64_t>(d));
  finish(n - d);
}

BigFloat bigFloatAbs(const BigFloat& x) {
  BigFloat r;
  bigFloatAssign(r, x);
  if (r.mantissa.size < 0) r.mantissa.size = -r.mantissa.size;
  return r;
}

void bigFloatFromBigInt(BigFloat& dest, const BigInt& n) {
  bigIntAssign(dest.mantissa, n);
  dest.exponent = 0;
}

// A negative exponent cuts the fraction toward zero: mantissa -7 with exponent -1 gives -3.
void bigFloatToBigInt(BigInt& dest, const BigFloat& x) {
  const std::int32_t e = x.exponent;
  if (e > 0)
    bigIntShiftLeftBits(dest, x.mantissa, static_cast<std::uint32_t>(e));
  else if (e < 0)
    bigIntShiftRightBits(dest, x.mantissa, 0u - static_cast<std::uint32_t>(e));
  else
    bigIntAssign(dest, x.mantissa);
}

int intBitLength(std::int32_t n) {
  if (n == 0 || n == INT32_MIN) return 0;
  std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  return limbBitLength(m);
}

int limbBitLength(std::uint32_t w) { return 32 - static_cast<int>(limbLeadingZeros(w)); }

// Mantissa 5 with exponent 2 is 20: 32 + 2 - 29 - 1 = 4, and 2^4 <= 20 < 2^5. The top limb must be
// non-zero; zero itself gives 0.
std::int32_t bigFloatFloorLog2(const BigFloat& x) {
  if (x.mantissa.size == 0) return 0;
  std::uint32_t n = bigIntLength(x.mantissa);
  std::int64_t v = 32 * static_cast<std::int64_t>(n) + x.exponent -
                   static_cast<std::int64_t>(limbLeadingZeros(x.mantissa.limbs[n - 1])) - 1;
  return expFromInt64(v);
}
