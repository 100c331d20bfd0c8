// Shared by the Bessel tests: the reference-table row, the absolute error, and a
// fixture that restores the settings and fills the cache of pi above every precision
// the tests use.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "tests/support/bigfloat_support.h"

namespace besseltest {

struct Reference {
  char kind;
  std::int32_t limbs;
  const char* nu;
  const char* x;
  const char* value;
  double bound;  // on the absolute error
};

// |got - exact| as a double, at `limbs` + 4 limbs.
inline double absoluteError(const BigFloat& got, const BigFloat& exact, std::int32_t limbs) {
  PrecisionGuard wide(limbs + 4);
  const BigFloat d = bigFloatAbs(got - exact);
  double out = 0;
  bigFloatToDouble(out, d);
  return out;
}

// The same, the exact value read from its text at `limbs` + 4 limbs.
inline double absoluteError(const BigFloat& got, const char* exact, std::int32_t limbs) {
  PrecisionGuard wide(limbs + 4);
  return absoluteError(got, tessan_test::num(exact), limbs);
}

// pi computed by its series at P may differ in the last bit from the cached pi of a
// higher precision rounded to P; the cache is filled once well above every P used
// here, so that bit-for-bit comparisons do not depend on which test ran first.
class BesselTestBase : public tessan_test::PrecisionFixture {
 protected:
  void SetUp() override {
    PrecisionFixture::SetUp();
    PrecisionGuard high(40);
    BigFloat pi;
    bigFloatPi(pi);
  }
};

}  // namespace besseltest
