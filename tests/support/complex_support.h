// Helpers shared by the Complex tests: small exact values, exact comparison, the stored
// representation of both parts, and a fixture at the precision most of them use.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bigfloat/bigfloat.h"
#include "complex/complex.h"
#include "tests/support/bigfloat_support.h"

namespace tessan_test {

// re + i im for small integers, exactly.
inline Complex ci(std::int32_t re, std::int32_t im = 0) { return Complex(BigFloat(re), BigFloat(im)); }

// Both parts equal in value.
inline bool exactlyEqual(const Complex& a, const Complex& b) {
  return bigFloatCompare(a.re, b.re) == 0 && bigFloatCompare(a.im, b.im) == 0;
}

// The stored representation of both parts: "(re, im)", each as hex(BigFloat).
// (Built piece by piece: a chain of + here trips a false -Wrestrict in some GCCs.)
inline std::string hex(const Complex& z) {
  std::string s = "(";
  s += hex(z.re);
  s += ", ";
  s += hex(z.im);
  s += ")";
  return s;
}

// PrecisionFixture that starts every test at 6 limbs and 16 output digits.
class ComplexFixture : public PrecisionFixture {
 protected:
  void SetUp() override {
    PrecisionFixture::SetUp();
    workingLimbs = 6;
    outputDigits = 16;
  }
};

}  // namespace tessan_test
