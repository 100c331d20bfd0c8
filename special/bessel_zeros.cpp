#include "special/bessel_zeros.h"

#include <cstdint>

#include "special/bessel_j.h"
#include "special/bessel_y.h"

namespace {

using BesselFunction = bool (*)(BigFloat&, const BigFloat&, const BigFloat&);

// The corrections made before the search gives up.
constexpr std::int32_t kMaxCorrections = 100;

// Newton's method on F_nu from guess, at m + 1 limbs.
bool newtonZero(BesselFunction bessel, BigFloat& result, const BigFloat& nu, const BigFloat& guess) {
  static BigFloat tol, ten, x, nu1, f, f1, d, step;
  static const BigFloat zero;
  // A guess <= 0 lies outside the domain that the derivative formula and the Bessel
  // routines serve.
  if (bigFloatCompare(guess, zero) <= 0) return false;
  PrecisionGuard guard(workingLimbs + 1);
  // tol = 10^-d, the power formed at m + 1 limbs
  if (ten.mantissa.size == 0) ten = BigFloat(10);
  bigFloatPowInt(tol, ten, -outputDigits);
  bigFloatAssignGrow(x, guess);
  bigFloatAdd(nu1, nu, BigFloat(1));
  for (std::int32_t count = 0;;) {
    bessel(f, nu, x);  // its precision flag is not used
    if (bigFloatCompareAbs(f, tol) < 0) {
      bigFloatAssign(result, x);
      return true;
    }
    bessel(f1, nu1, x);
    // d = ((f nu) / x) - f1, x > 0
    bigFloatMul(d, f, nu);
    bigFloatDiv(d, d, x);
    bigFloatSub(d, d, f1);
    if (bigFloatIsZero(d)) return false;
    bigFloatDiv(step, f, d);
    bigFloatSub(x, x, step);
    ++count;
    if (count > kMaxCorrections || bigFloatCompare(x, zero) <= 0) {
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
