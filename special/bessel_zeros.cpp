#include "special/bessel_zeros.h"

#include <cmath>
#include <cstdint>

#include "special/bessel_j.h"
#include "special/bessel_y.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/exponent_range.h"

namespace {

using BesselFunction = bool (*)(BigFloat&, const BigFloat&, const BigFloat&);

// The corrections made before the search gives up.
constexpr std::int32_t kMaxCorrections = 100;

// Whether a Newton correction at x, formed at the most limbs L <= m at which both values
// of F come with a true flag, L holding at least the shown bits plus 20, is below
// 2^-shown of x.
bool confirmAtFewerLimbs(BesselFunction bessel, const BigFloat& nu, const BigFloat& nu1, const BigFloat& x,
                         std::int32_t m, std::int64_t shown) {
  static BigFloat f, f1, d, step;
  const std::int64_t least = (shown + 20 + 31) / 32;
  for (std::int32_t L = m; L >= least && L >= 2; --L) {
    PrecisionGuard guard(L);
    const bool flag = bessel(f, nu, x);
    const bool flag1 = bessel(f1, nu1, x);
    if (!flag || !flag1) continue;
    bigFloatMul(d, f, nu);
    bigFloatDiv(d, d, x);
    bigFloatSub(d, d, f1);
    if (bigFloatIsZero(d)) return false;
    bigFloatDiv(step, f, d);
    return bigFloatIsZero(step) || bigFloatFloorLog2Wide(step) < bigFloatFloorLog2Wide(x) - shown;
  }
  return false;
}

// For Y_nu, nu >= 8, at x <= nu/2 (below its first zero, which lies above nu): whether
// `left` corrections cannot bring x to nu/2. There Y is negative and rising, and a
// correction moves x right by -Y/Y', which stays below 2x / sqrt(nu^2 - x^2) (the
// step of the minimal ratio Y_(nu+1)/Y_nu = (nu + sqrt(nu^2 - x^2))/x, doubled for
// safety); the bound is followed in doubles.
bool cannotReachHalfTheOrder(const BigFloat& nu, const BigFloat& x, std::int32_t left) {
  double v = 0, t = 0;
  if (!bigFloatToDouble(v, nu) || v < 8.0) return false;
  if (bigFloatLog2Estimate(x) < -1000.0) {
    t = 0x1p-1000;
  } else if (!bigFloatToDouble(t, x)) {
    return false;
  }
  if (t > v / 2) return false;
  for (std::int32_t k = 0; k < left; ++k) {
    t *= 1.0 + 2.0 / std::sqrt((v / t) * (v / t) - 1.0);
    if (t > v / 2) return false;
  }
  return true;
}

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
  // Newton's method needs F to the rounding level of its envelope, not beyond.
  BesselAbsoluteAccuracy absolute;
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
    // Below x = nu >= 0, J_nu has no zero and rises (its first zero and the first zero
    // of its derivative lie above nu): a correction that moves left there keeps moving
    // left for ever, and the search ends now rather than after 100 more evaluations.
    if (bessel == besselJ && step.mantissa.size > 0 && nu.mantissa.size >= 0 && bigFloatCompare(x, nu) < 0) {
      bigFloatAssign(result, x);
      return false;
    }
    if (bessel == besselY && cannotReachHalfTheOrder(nu, x, kMaxCorrections + 1 - count)) {
      bigFloatAssign(result, x);
      return false;
    }
    const bool small = bigFloatIsZero(step) || bigFloatFloorLog2Wide(step) < bigFloatFloorLog2Wide(x) - shown;
    if (small && flag && flag1) {
      bigFloatAssign(result, x);
      return true;
    }
    if (small) {
      // Converged, but F was flagged (an asymptotic series that does not settle at this
      // precision, though it may at fewer limbs): the zero stands if a correction formed
      // at the most limbs that give true flags, and that still hold the digits shown, is
      // small too; otherwise no further step can help.
      const bool confirmed = confirmAtFewerLimbs(bessel, nu, nu1, x, m, shown);
      bigFloatAssign(result, x);
      return confirmed;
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
