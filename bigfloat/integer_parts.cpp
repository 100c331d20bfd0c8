// Floor, ceiling, the integer and parity tests and the conversion to an int.
#include "bigfloat/integer_parts.h"

#include "bigfloat/conversions.h"
#include "bigfloat/internal.h"

namespace {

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
