#include "special/bessel_zeros.h"

#include <cstdint>

#include "special/bessel_j.h"
#include "special/bessel_y.h"
#include "bigfloat/integer_parts.h"

namespace {

using BesselFunction = bool (*)(BigFloat&, const BigFloat&, const BigFloat&);

// The corrections made before the search gives up.
constexpr std::int32_t kMaxCorrections = 100;

// Newton's method on F_nu from guess, at m + 1 limbs. A correction is the last one when
// it is below 2^-(besselShownBits(m) + 4) of the corrected x and both values of F came
// with a true flag: Newton's method then has the zero to the square of that, far below
// the digits shown. An absolute test on |F| would accept any x where F is merely small
// (J_100 near 1), and a rounded value of F below the rounding level of x proves nothing.
bool newtonZero(BesselFunction bessel, BigFloat& result, const BigFloat& nu, const BigFloat& guess) {
  static BigFloat x, nu1, f, f1, d, step, bound;
  static const BigFloat zero;
  // A guess <= 0 lies outside the domain that the derivative formula and the Bessel
  // routines serve.
  if (bigFloatCompare(guess, zero) <= 0) return false;
  const std::int32_t m = workingLimbs;
  const std::int64_t shown = besselShownBits(m) + 4;
  PrecisionGuard guard(m + 1);
  bigFloatAssignGrow(x, guess);
  bigFloatAdd(nu1, nu, BigFloat(1));
  for (std::int32_t count = 0;;) {
    const bool flag = bessel(f, nu, x);
    const bool flag1 = bessel(f1, nu1, x);
    // d = ((f nu) / x) - f1, x > 0
    bigFloatMul(d, f, nu);
    bigFloatDiv(d, d, x);
    bigFloatSub(d, d, f1);
    if (bigFloatIsZero(d)) return false;
    bigFloatDiv(step, f, d);
    bigFloatSub(x, x, step);
    ++count;
    if (bigFloatCompare(x, zero) <= 0) {
      bigFloatAssign(result, x);
      return false;
    }
    const bool small = bigFloatIsZero(step) || bigFloatFloorLog2Wide(step) < bigFloatFloorLog2Wide(x) - shown;
    if (small && flag && flag1) {
      bigFloatAssign(result, x);
      return true;
    }
    if (count > kMaxCorrections) {
      bigFloatAssign(result, x);
      return false;
    }
  }
}

}  // namespace

bool besselJZero(BigFloat& result, const BigFloat& nu, const BigFloat& guess) {
  return newtonZero(besselJ, result, nu, guess);
}

bool besselYZero(BigFloat& result, const BigFloat& nu, const BigFloat& guess) {
  return newtonZero(besselY, result, nu, guess);
}
