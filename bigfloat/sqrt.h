// The square root of a BigFloat. Not re-entrant.
#pragma once

#include "bigfloat/bigfloat.h"

// dest = sqrt(x), truncated: the integer square root of the mantissa widened to
// 2P limbs, so at least 32P - 16 significant bits; at P or P + 1 limbs, not rounded
// to P. dest is not written for x < 0.
void bigFloatSqrt(BigFloat& dest, const BigFloat& x);
BigFloat bigFloatSqrtValue(const BigFloat& x);  // 0 for x < 0
