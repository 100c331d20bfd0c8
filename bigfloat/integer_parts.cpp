// Floor, ceiling, the integer and parity tests, the conversion to an int, powers of
// two, the square, the square root and the checked integer power.
#include "bigfloat/internal.h"
#include "bigfloat/integer_parts.h"

#include <cmath>

#include "bigfloat/decimal_in.h"
#include "bigint/integer_functions.h"
#include "bigint/limbs.h"

namespace {

std::uint32_t magnitude(std::int32_t n) {
  return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}

// True when some bit of abs(m) below bit position `bits` is set.
bool lowBitsSet(const BigInt& m, std::uint32_t bits) {
  const std::uint32_t n = bigIntLength(m);
  const std::uint32_t whole = bits / 32;
  for (std::uint32_t i = 0; i < whole && i < n; ++i)
    if (m.limbs[i] != 0) return true;
  if (whole < n && bits % 32 != 0) return (m.limbs[whole] & ((1u << (bits % 32)) - 1u)) != 0;
  return false;
}

// The bit of abs(m) at position `bit` (0 beyond the top).
bool bitSet(const BigInt& m, std::uint32_t bit) {
  const std::uint32_t i = bit / 32;
  return i < bigIntLength(m) && ((m.limbs[i] >> (bit % 32)) & 1u) != 0;
}

// Floor (ceiling false) or ceiling of x into dest. The integer part is the magnitude
// shifted right by -exponent bits; a negative x (floor) or a positive x (ceiling)
// that lost a set bit is then moved by 1, with a rounded addition.
void integerPart(BigFloat& dest, const BigFloat& x, bool ceiling) {
  BigFloat t;
  bigFloatAssign(t, x);
  if (t.exponent < 0) {
    const std::uint32_t bits = 0u - static_cast<std::uint32_t>(t.exponent);
    const bool lost = lowBitsSet(t.mantissa, bits);
    const bool negative = t.mantissa.size < 0;
    bigIntShiftRightBits(t.mantissa, t.mantissa, bits);
    t.exponent = 0;
    if (lost && negative != ceiling) {
      BigFloat one;
      bigFloatFromInt(one, 1);
      if (ceiling)
        bigFloatAdd(t, t, one);
      else
        bigFloatSub(t, t, one);
    }
  }
  bigFloatAssign(dest, t);
}

}  // namespace

void bigFloatFloor(BigFloat& dest, const BigFloat& x) { integerPart(dest, x, false); }

void bigFloatCeil(BigFloat& dest, const BigFloat& x) { integerPart(dest, x, true); }

bool bigFloatIsInteger(const BigFloat& x) {
  BigFloat t;
  bigFloatAssign(t, x);
  bigFloatRoundToPrecision(t);
  if (t.mantissa.size == 0 || t.exponent >= 0) return true;
  // The -exponent lowest bits of the mantissa are the fraction, wherever they lie.
  const std::uint32_t fraction = 0u - static_cast<std::uint32_t>(t.exponent);
  if (static_cast<std::uint64_t>(fraction) >= 32 * static_cast<std::uint64_t>(bigIntLength(t.mantissa)))
    return false;  // 0 < abs(x) < 1
  return !lowBitsSet(t.mantissa, fraction);
}

bool bigFloatIsEven(const BigFloat& x) {
  if (x.exponent > 0) return true;
  // The bit of weight 2^0 stands at position -exponent of the mantissa.
  return !bitSet(x.mantissa, 0u - static_cast<std::uint32_t>(x.exponent));
}

std::int32_t bigFloatToInt(const BigFloat& x) {
  const BigInt& m = x.mantissa;
  const std::uint32_t n = bigIntLength(m);
  if (n == 0) return 0;
  std::uint32_t low = 0;
  if (x.exponent >= 0) {
    // A left shift by 32 bits or more leaves a zero lowest limb.
    if (x.exponent < 32) low = m.limbs[0] << x.exponent;
  } else {
    const std::uint32_t bits = 0u - static_cast<std::uint32_t>(x.exponent);
    const std::uint32_t q = bits / 32, s = bits % 32;
    if (q < n) {
      low = m.limbs[q] >> s;
      if (s != 0 && q + 1 < n) low |= m.limbs[q + 1] << (32 - s);
    }
  }
  return static_cast<std::int32_t>(m.size < 0 ? 0u - low : low);
}

void bigFloatPowerOfTwo(BigFloat& dest, std::int32_t n) {
  static BigInt one;
  if (one.size == 0) bigIntFromInt(one, 1);
  bigIntAssign(dest.mantissa, one);
  dest.exponent = n;
}

void bigFloatSquare(BigFloat& dest, const BigFloat& x) { bigFloatMul(dest, x, x); }

// The mantissa is widened to exactly 2P limbs (unless it is longer) and its exponent
// made even, so the integer square root has P limbs, or P + 1 when the parity shift
// carried into a further limb; it is the truncated root. Since the widened mantissa
// is at least 2^(64P - 32), the root has at least 32P - 16 significant bits.
void bigFloatSqrt(BigFloat& dest, const BigFloat& x) {
  if (x.mantissa.size < 0) return;
  if (x.mantissa.size == 0) return bigFloatSetZero(dest);
  BigFloat t;
  {
    const std::int64_t twoP = 2 * static_cast<std::int64_t>(workingLimbs);
    PrecisionGuard guard(static_cast<std::int32_t>(twoP));
    bigFloatAssign(t, x);
    const std::int64_t size = bigIntLength(t.mantissa);
    if (size < twoP) {
      const std::uint32_t bits = static_cast<std::uint32_t>(32 * (twoP - size));
      bigIntShiftLeftBits(t.mantissa, t.mantissa, bits);
      t.exponent = expSub(t.exponent, static_cast<std::int32_t>(bits));
    }
    if ((static_cast<std::uint32_t>(t.exponent) & 1u) != 0) {
      bigIntShiftLeftBits(t.mantissa, t.mantissa, 1);
      t.exponent = expSub(t.exponent, 1);
    }
    t.exponent /= 2;
    bigIntSqrt(t.mantissa, t.mantissa);
  }
  bigFloatAssign(dest, t);
}

bool bigFloatPowIntChecked(BigFloat& dest, const BigFloat& x, std::int32_t n) {
  static BigFloat one, q;
  if (one.mantissa.size == 0) bigFloatFromDouble(one, 1.0);
  if (bigFloatCompare(x, one) == 0) {
    bigFloatAssign(dest, one);
    return true;
  }
  if (x.mantissa.size == 0) {
    bigFloatSetZero(dest);
    return true;
  }
  if (n == 0) {
    bigFloatAssign(dest, one);
    return true;
  }
  const std::uint32_t m = magnitude(n);
  const int bits = limbBitLength(m);
  std::uint32_t word = m << ((32 - bits) % 32);
  bigFloatAssignGrow(q, one);
  for (int i = 0; i < bits; ++i) {
    bigFloatMul(q, q, q);
    if ((word & 0x80000000u) != 0) bigFloatMul(q, q, x);
    word <<= 1;
  }
  if (n < 0) bigFloatDiv(q, one, q);
  // The exponent sums above wrap modulo 2^32; the true exponent follows from the
  // size of the result, n log2 abs(x).
  const double estimate = static_cast<double>(n) * bigFloatLog2Estimate(x);
  if (!bigFloatFitExponent(q, bigFloatUnwrappedExponent(q, estimate))) return false;
  bigFloatAssign(dest, q);
  return true;
}

// ---- by-value forms ------------------------------------------------------------------

BigFloat bigFloatFloorValue(const BigFloat& x) {
  BigFloat r;
  bigFloatFloor(r, x);
  return r;
}

BigFloat bigFloatCeilValue(const BigFloat& x) {
  BigFloat r;
  bigFloatCeil(r, x);
  return r;
}

BigFloat bigFloatPowerOfTwoValue(std::int32_t n) {
  BigFloat r;
  bigFloatPowerOfTwo(r, n);
  return r;
}

BigFloat bigFloatSquareValue(const BigFloat& x) {
  BigFloat r;
  bigFloatSquare(r, x);
  return r;
}

BigFloat bigFloatSqrtValue(const BigFloat& x) {
  BigFloat r;
  bigFloatSqrt(r, x);
  return r;
}

BigFloat bigFloatPowIntCheckedValue(const BigFloat& x, std::int32_t n) {
  BigFloat r;
  bigFloatPowIntChecked(r, x, n);
  return r;
}

// ---- exponent range -----------------------------------------------------------------------

std::int64_t bigFloatFloorLog2Wide(const BigFloat& x) {
  const std::uint32_t n = bigIntLength(x.mantissa);
  if (n == 0) return 0;
  return 32 * static_cast<std::int64_t>(n) + x.exponent -
         static_cast<std::int64_t>(limbLeadingZeros(x.mantissa.limbs[n - 1])) - 1;
}

double bigFloatLog2Estimate(const BigFloat& x) {
  const std::uint32_t n = bigIntLength(x.mantissa);
  const Limb* l = x.mantissa.limbs;
  // The top 64 bits, left-justified: hi, then as much of the next limbs as fits.
  const unsigned lz = limbLeadingZeros(l[n - 1]);
  std::uint64_t top = static_cast<std::uint64_t>(l[n - 1]) << 32;
  if (n >= 2) top |= l[n - 2];
  if (lz != 0) {
    top <<= lz;
    if (n >= 3) top |= l[n - 3] >> (32 - lz);
  }
  // top / 2^63 lies in [1, 2).
  return static_cast<double>(bigFloatFloorLog2Wide(x)) + std::log2(static_cast<double>(top)) - 63.0;
}

std::int64_t bigFloatUnwrappedExponent(const BigFloat& r, double floorLog2Estimate) {
  const std::int64_t stored = bigFloatFloorLog2Wide(r);
  const double turns = std::nearbyint((floorLog2Estimate - static_cast<double>(stored)) / 4294967296.0);
  return static_cast<std::int64_t>(r.exponent) + static_cast<std::int64_t>(turns) * 4294967296LL;
}

bool bigFloatFitExponent(BigFloat& r, std::int64_t e) {
  if (e > INT32_MAX) {
    // floor log2 of r, from the true exponent and the mantissa's bit length.
    const std::int64_t top = e + (bigFloatFloorLog2Wide(r) - r.exponent);
    return top < 4294967296LL;
  }
  if (e >= INT32_MIN) return true;
  // Below the range: only trailing zero bits can be given up without changing r.
  const std::uint64_t need = static_cast<std::uint64_t>(static_cast<std::int64_t>(INT32_MIN) - e);
  const BigInt& m = r.mantissa;
  const std::uint32_t n = bigIntLength(m);
  std::uint64_t zeros = 0;
  std::uint32_t i = 0;
  while (i < n && m.limbs[i] == 0) {
    zeros += 32;
    ++i;
  }
  if (i < n) zeros += static_cast<std::uint64_t>(__builtin_ctz(m.limbs[i]));
  if (zeros < need) return false;
  bigIntShiftRightBits(r.mantissa, r.mantissa, static_cast<std::uint32_t>(need));
  r.exponent = INT32_MIN;
  return true;
}
