#include "special/euler_expint.h"

#include <cstdint>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "special/gamma.h"
#include "special/incomplete_gamma.h"
#include "bigfloat/conversions.h"

void eulerGammaCompute(BigFloat& result) {
  const std::int32_t m = workingLimbs;
  PrecisionGuard guard(m + m / 4);
  // k = trunc(32m/5) 2.09 / 5, so that h = 10^-k is about 2^-(32m/5 * 2.09 * log2 10 / 5)
  // = 2^-(32P/4) roughly: the fourth power of h meets the rounding error over h.
  const double k = static_cast<double>((32 * m) / 5) * 2.09 / 5.0;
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
