// Small helpers shared by the BigFloat routines; not part of the library surface.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/exponent_range.h"

// x = 0 with its buffer released and exponent 0.
inline void bigFloatSetZero(BigFloat& x) {
  x.mantissa.size = 0;
  bigIntResize(x.mantissa);
  x.exponent = 0;
}

// x = the integer k exactly, as a double operand gives it (its decimal text is k for
// every k below 10^15): one or two limbs, exponent 0. The buffer only grows.
inline void bigFloatSetSmallInteger(BigFloat& x, std::uint64_t k) {
  const std::uint32_t high = static_cast<std::uint32_t>(k >> 32);
  x.mantissa.size = high != 0 ? 2 : 1;
  bigIntReserve(x.mantissa);
  x.mantissa.limbs[0] = static_cast<std::uint32_t>(k);
  if (high != 0) x.mantissa.limbs[1] = high;
  x.exponent = 0;
}

inline void bigFloatNegateInPlace(BigFloat& x) { x.mantissa.size = -x.mantissa.size; }

// True when x lies below 2^-(16p + 128), p the working precision at the call (taken in
// 64 bits): its square then lies more than 32(p + 4) + 32 bits below x and below 1, so
// with up to four guard limbs a series in x^2 stops after its first term, 1 - x^2 and
// e^x + e^-x round as if x^2 were 0. Above it no square leaves the exponent range
// (for p below 2^25).
inline bool bigFloatIsTiny(const BigFloat& x, std::int64_t p) {
  return x.mantissa.size != 0 && bigFloatFloorLog2Wide(x) < -(16 * p + 128);
}

// The constant 1 as the double 1.0 gives it (one limb, exponent 0).
const BigFloat& bigFloatConstantOne();
