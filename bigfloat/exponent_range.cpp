// The binary exponent range: floor log2 in 64 bits, log2 estimates, and the
// recovery of exponents that wrapped modulo 2^32.
#include "bigfloat/exponent_range.h"

#include <cmath>

#include "bigint/limbs.h"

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
