// Shared by the Bessel Y, I and K tests: the reference-table row, text and hex helpers,
// bit-for-bit comparison, the absolute error, and a fixture that restores the working
// precision and fills the cache of pi above every precision the tests use.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"

namespace besseltest {

struct Reference {
  char kind;
  std::int32_t limbs;
  const char* nu;
  const char* x;
  const char* value;
  double bound;  // on the absolute error
};

inline BigFloat num(const char* text) {
  BigFloat v;
  bigFloatSetString(v, text);
  return v;
}

inline std::string hex(const BigFloat& x) {
  std::string s = x.mantissa.size < 0 ? "-[" : "[";
  char buf[16];
  for (std::uint32_t i = bigIntLength(x.mantissa); i > 0; --i) {
    std::snprintf(buf, sizeof buf, "%08X ", x.mantissa.limbs[i - 1]);
    s += buf;
  }
  return s + "] e" + std::to_string(x.exponent);
}

inline bool sameBits(const BigFloat& a, const BigFloat& b) {
  if (a.mantissa.size != b.mantissa.size || a.exponent != b.exponent) return false;
  for (std::uint32_t i = 0; i < bigIntLength(a.mantissa); ++i)
    if (a.mantissa.limbs[i] != b.mantissa.limbs[i]) return false;
  return true;
}

// |got - exact| as a double, at `limbs` + 4 limbs.
inline double absoluteError(const BigFloat& got, const BigFloat& exact, std::int32_t limbs) {
  PrecisionGuard wide(limbs + 4);
  const BigFloat d = bigFloatAbs(got - exact);
  double out = 0;
  bigFloatToDouble(out, d);
  return out;
}

class BesselTestBase : public ::testing::Test {
 protected:
  // Fill the cache of pi once above every precision used here, so that bit-for-bit
  // comparisons do not depend on the order in which tests run.
  void SetUp() override {
    saved_ = workingLimbs;
    PrecisionGuard high(40);
    BigFloat pi;
    bigFloatPi(pi);
  }
  void TearDown() override { workingLimbs = saved_; }
  std::int32_t saved_ = 0;
};

}  // namespace besseltest
