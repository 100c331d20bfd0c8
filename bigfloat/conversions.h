// Conversions into BigFloat from ints and doubles, and the exact conversion to an
// int. A double stands for its "%.14e" text (its 15 significant digits). Not
// re-entrant.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// dest holds no limbs: dest = n (one limb, exponent 0). Always true.
bool bigFloatFromInt(BigFloat& dest, std::int32_t n);
// dest holds no limbs: dest = the value of d's "%.14e" text (its 15 significant
// digits) rounded to P limbs. False, with dest zero, for a d that is not finite.
bool bigFloatFromDouble(BigFloat& dest, double d);
// Releases dest's limbs, then bigFloatFromDouble.
bool bigFloatSetDouble(BigFloat& dest, double d);
// True when x is an integer that fits a signed 32-bit int (compared at the working
// precision), with out = that integer; -2^31 is refused. Read out only on true.
bool bigFloatToIntExact(std::int32_t& out, const BigFloat& x);
