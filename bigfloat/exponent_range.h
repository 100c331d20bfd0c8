// The binary exponent range of BigFloat: floor log2 in 64 bits, log2 estimates, and
// the recovery of exponents that wrapped modulo 2^32 (shared by the exponential, the
// powers and the parser).
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// floor(log2 abs(x)) computed in 64 bits from the stored exponent, so that it is exact
// for every stored number; 0 for x = 0.
std::int64_t bigFloatFloorLog2Wide(const BigFloat& x);

// The true (unwrapped) binary exponent of r, a number computed with exponents taken
// modulo 2^32, given an estimate of floor(log2 abs(r)) that is off by far less than
// 2^31: the stored exponent plus the multiple of 2^32 that brings floor(log2) nearest
// to the estimate. r is not zero.
std::int64_t bigFloatUnwrappedExponent(const BigFloat& r, double floorLog2Estimate);
// Readies r, whose true exponent is e, to be returned: true when e lies in the
// 32-bit range; or when r lies above the range with floor(log2 abs(r)) below 2^32, so
// that a product by a number of the range can bring it back (r keeps its exponent
// wrapped modulo 2^32); or when e lies below the range by no more than the trailing
// zero bits of r's mantissa (they are dropped, exactly, and the exponent becomes
// -2^31). Otherwise false: r cannot be represented.
bool bigFloatFitExponent(BigFloat& r, std::int64_t e);
// log2 abs(x) as a double from the top 64 bits of the mantissa and the exponent taken
// in 64 bits; x is not zero.
double bigFloatLog2Estimate(const BigFloat& x);
