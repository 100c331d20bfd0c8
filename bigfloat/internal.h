// The tiny-argument test shared by the BigFloat functions; not part of the library surface.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "bigfloat/exponent_range.h"

// True when x lies below 2^-(16p + 128), p the working precision at the call (taken in
// 64 bits): its square then lies more than 32(p + 4) + 32 bits below x and below 1, so
// with up to four guard limbs a series in x^2 stops after its first term, 1 - x^2 and
// e^x + e^-x round as if x^2 were 0. Above it no square leaves the exponent range
// (for p below 2^25).
inline bool bigFloatIsTiny(const BigFloat& x, std::int64_t p) {
  return x.mantissa.size != 0 && bigFloatFloorLog2Wide(x) < -(16 * p + 128);
}
