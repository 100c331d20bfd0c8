#include "special/euler_expint.h"

#include <cstdint>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "special/gamma.h"
#include "special/incomplete_gamma.h"
#include "bigfloat/conversions.h"

namespace {

// The five-point central difference at the size of m limbs: P = m + floor(m/4) limbs,
// h = 10^-k with k = trunc(32m/5) 2.09 / 5, so that h is about 2^-(32P/4) roughly and
// the fourth power of h meets the rounding error over h. The rounding errors of the
// four Gamma values, divided by h, leave about 24m correct bits of the 32m.
void eulerGammaDifference(BigFloat& result, std::int32_t m) {
  PrecisionGuard guard(m + m / 4);
  // 32m in 64 bits: no overflow at any precision.
  const double k = static_cast<double>((32 * static_cast<std::int64_t>(m)) / 5) * 2.09 / 5.0;
  BigFloat kf;
  bigFloatSetDouble(kf, k);
  const BigFloat h = bigFloatPowValue(BigFloat(10), -kf);
  const BigFloat one(1);
  const BigFloat twoH = BigFloat(2) * h;
  const BigFloat c = gammaFunctionValue(one + h) - gammaFunctionValue(one - h);
  const BigFloat r = (-gammaFunctionValue(one + twoH) / BigFloat(8)) + (gammaFunctionValue(one - twoH) / BigFloat(8));
  const BigFloat s = c + r;
  result = (BigFloat(-2) * s) / (BigFloat(3) * h);
}

// Up to 7 limbs the difference at m itself keeps the 32(m - 2) bits that the working
// precision carries over the digits asked for (24m >= 32m - 64). Above, it runs at
// m + floor(m/3) + 1 limbs, whose 24 bits a limb cover 32m + 24 bits.
constexpr std::int32_t kDifferenceAtOwnSizeUpTo = 7;

}  // namespace

void eulerGammaCompute(BigFloat& result) {
  const std::int32_t m = workingLimbs;
  if (m <= kDifferenceAtOwnSizeUpTo) {
    eulerGammaDifference(result, m);
  } else {
    eulerGammaDifference(result, m + m / 3 + 1);
  }
}

void eulerGammaCached(BigFloat& result) {
  static BigFloat cached;
  static std::int32_t stamp = 0;
  const std::int32_t m = workingLimbs;
  if (m > stamp) {
    stamp = m;
    eulerGammaCompute(result);
    bigFloatAssign(cached, result);
    return;
  }
  bigFloatAssign(result, cached);
  bigFloatRoundToPrecision(result);
}

BigFloat eulerGamma() {
  BigFloat result;
  eulerGammaCached(result);
  return result;
}

bool expIntegralE(BigFloat& result, const BigFloat& n, const BigFloat& x) {
  result = 0.0;
  const BigFloat zero(0), one(1);
  if (x < zero) return false;
  if (bigFloatIsZero(x)) {
    if (n <= one) return false;
    result = one / (n - one);
    return true;
  }
  BigFloat g;
  const bool settled = upperIncompleteGamma(g, one - n, x);
  const BigFloat s = bigFloatPowValue(x, n - one);
  result = g * s;
  return settled;
}
