// Conversions into BigFloat from ints and doubles (a double through its "%.14e"
// text), and the exact conversion to an int.
#include "bigfloat/conversions.h"

#include <cstdio>
#include <cstring>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exponent_range.h"

bool bigFloatFromInt(BigFloat& dest, std::int32_t n) {
  bigIntFromInt(dest.mantissa, n);
  dest.exponent = 0;
  bigFloatRoundToPrecision(dest);
  return true;
}

// The double's "%.14e" text, its 15 significant digits correctly rounded, with the
// trailing zeros of the mantissa digits dropped (1.00000000000000e+05 becomes
// 1.e+05). On Windows the MinGW formatter is used, so that the text is the same as
// with glibc (two exponent digits, correct rounding).
bool bigFloatFromDouble(BigFloat& dest, double d) {
  if (d == 0) {
    bigFloatClear(dest);
    return true;
  }
  char text[64];
#ifdef __MINGW32__
  __mingw_snprintf(text, sizeof text, "%.14e", d);
#else
  std::snprintf(text, sizeof text, "%.14e", d);
#endif
  if (char* mark = std::strchr(text, 'e')) {
    char* end = mark;
    while (end - 1 > text && end[-1] == '0') --end;
    std::memmove(end, mark, std::strlen(mark) + 1);
  }
  return bigFloatFromString(dest, text);
}

bool bigFloatSetDouble(BigFloat& dest, double d) {
  bigFloatDestroy(dest);
  return bigFloatFromDouble(dest, d);
}

// The size test comes first, from the position of the top bit, so that no integer
// is built for a value of 2^31 or more (or below 1, whose integer part is 0).
bool bigFloatToIntExact(std::int32_t& out, const BigFloat& x) {
  static BigFloat back;
  out = 0;
  if (x.mantissa.size == 0) return true;
  const std::int64_t top = bigFloatFloorLog2Wide(x) + 1;
  if (top < 1 || top > 31) return false;
  BigInt t;
  bigFloatToBigInt(t, x);
  if (bigIntLength(t) != 1 || t.limbs[0] >= 0x80000000u) return false;
  const std::int32_t v = static_cast<std::int32_t>(t.limbs[0]);
  out = t.size < 0 ? -v : v;
  bigFloatFromBigInt(back, t);
  return bigFloatCompare(back, x) == 0;
}
