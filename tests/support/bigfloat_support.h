// Helpers shared by the BigFloat tests: numbers built from exact limb patterns and
// comparisons of the stored representation (limbs, sign, exponent), not of text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "tests/support/bigint_support.h"

namespace tessan_test {

// Limbs are written most significant first, as a number is read.
using Limbs = std::vector<std::uint32_t>;

// Fills m with the limbs given (most significant first) exactly as given: a zero top
// limb stays, so that non-normalised mantissas can be built. No limbs gives zero.
inline void setMantissa(BigInt& m, const Limbs& msFirst, bool negative) {
  const std::int32_t n = static_cast<std::int32_t>(msFirst.size());
  m.size = n;
  bigIntResize(m);
  for (std::int32_t i = 0; i < n; ++i) m.limbs[i] = msFirst[static_cast<std::size_t>(n - 1 - i)];
  if (negative) m.size = -m.size;
}

inline BigFloat makeFloat(const Limbs& msFirst, std::int32_t exponent, bool negative = false) {
  BigFloat x;
  setMantissa(x.mantissa, msFirst, negative);
  x.exponent = exponent;
  return x;
}

// v * 2^exponent for a small integer v.
inline BigFloat smallFloat(std::int64_t v, std::int32_t exponent = 0) {
  if (v == 0) return makeFloat({}, exponent);
  const std::uint64_t m = v < 0 ? 0u - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  Limbs l;
  if ((m >> 32) != 0) l.push_back(static_cast<std::uint32_t>(m >> 32));
  l.push_back(static_cast<std::uint32_t>(m));
  return makeFloat(l, exponent, v < 0);
}

inline BigInt makeInt(const Limbs& msFirst, bool negative = false) {
  BigInt n;
  setMantissa(n, msFirst, negative);
  return n;
}

// The mantissa's limbs in use, most significant first.
inline Limbs limbsOf(const BigInt& m) {
  Limbs l;
  for (std::uint32_t i = bigIntLength(m); i > 0; --i) l.push_back(m.limbs[i - 1]);
  return l;
}

inline std::string limbsHex(const Limbs& l, bool negative) {
  std::string s = negative ? "-[" : "[";
  char buf[16];
  for (std::size_t i = 0; i < l.size(); ++i) {
    std::snprintf(buf, sizeof buf, i == 0 ? "%08X" : " %08X", l[i]);
    s += buf;
  }
  return s + "]";
}

// The stored representation of x: "[limbs, most significant first] e<exponent>".
inline std::string hex(const BigFloat& x) {
  return limbsHex(limbsOf(x.mantissa), x.mantissa.size < 0) + " e" + std::to_string(x.exponent);
}

// The stored representation of x is exactly (sign, limbs, exponent).
inline ::testing::AssertionResult hasRepr(const BigFloat& x, const Limbs& msFirst, std::int32_t exponent,
                                          bool negative = false) {
  const bool same = limbsOf(x.mantissa) == msFirst && x.exponent == exponent &&
                    (x.mantissa.size < 0) == (negative && !msFirst.empty());
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << hex(x) << ", expected " << limbsHex(msFirst, negative) << " e"
                                       << exponent;
}

// x and y hold the same representation (limbs, sign and exponent).
inline ::testing::AssertionResult sameRepr(const BigFloat& x, const BigFloat& y) {
  if (x.mantissa.size == y.mantissa.size && limbsOf(x.mantissa) == limbsOf(y.mantissa) && x.exponent == y.exponent)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << hex(x) << " differs from " << hex(y);
}

// x and y are equal in value, compared at a precision wide enough for every
// operand these tests use, so that no rounding takes part.
inline ::testing::AssertionResult sameValue(const BigFloat& x, const BigFloat& y) {
  PrecisionGuard wide(1000);
  if (bigFloatCompare(x, y) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "value of " << hex(x) << " differs from " << hex(y);
}

// The value of a decimal text at the working precision.
inline BigFloat num(const char* text) {
  BigFloat v;
  EXPECT_TRUE(bigFloatSetString(v, text)) << text;
  return v;
}

// The decimal text of x with n significant digits, through the writer.
inline std::string digits(const BigFloat& x, std::int32_t n) {
  char* t = bigFloatToDecimalString(x, n);
  std::string s = t;
  checkedFree(t);
  return s;
}

// a and b hold the same sign, limbs and exponent.
inline bool sameBits(const BigFloat& a, const BigFloat& b) {
  if (a.mantissa.size != b.mantissa.size || a.exponent != b.exponent) return false;
  for (std::uint32_t i = 0; i < bigIntLength(a.mantissa); ++i)
    if (a.mantissa.limbs[i] != b.mantissa.limbs[i]) return false;
  return true;
}

// x and y agree to `bits` bits relative to y (x = y exactly when y is 0), judged at
// 40 limbs above the working precision.
inline ::testing::AssertionResult relativelyClose(const BigFloat& x, const BigFloat& y, std::int32_t bits) {
  PrecisionGuard wide(workingLimbs + 40);
  BigFloat d;
  bigFloatSub(d, x, y);
  if (bigFloatIsZero(d)) return ::testing::AssertionSuccess();
  if (!bigFloatIsZero(y) && bigFloatFloorLog2(d) < bigFloatFloorLog2(y) - bits) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << hex(x) << " and " << hex(y) << " differ by more than 2^-" << bits
                                       << " relative";
}

// Saves the working precision and the output digits before each test and restores
// them after it, so that tests may set either freely.
class PrecisionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLimbs_ = workingLimbs;
    savedDigits_ = outputDigits;
  }
  void TearDown() override {
    workingLimbs = savedLimbs_;
    outputDigits = savedDigits_;
  }

 private:
  std::int32_t savedLimbs_ = 0;
  std::int32_t savedDigits_ = 0;
};

// A positive mantissa of exactly `limbs` random limbs, about a quarter of them all
// zeros and a quarter all ones, with its top bit set.
inline BigInt randomBiasedMantissa(std::mt19937_64& rng, std::int32_t limbs) {
  BigInt m;
  m.size = limbs;
  bigIntReserve(m);
  for (std::int32_t i = 0; i < limbs; ++i) {
    std::uint32_t w = static_cast<std::uint32_t>(rng());
    switch (rng() % 4) {
      case 0: w = 0; break;
      case 1: w = 0xFFFFFFFFu; break;
      default: break;
    }
    m.limbs[i] = w;
  }
  m.limbs[limbs - 1] |= 0x80000000u;
  return m;
}

// A random positive number in [lo, hi) from `limbs` random limbs (randomBiasedMantissa),
// formed at the working precision.
inline BigFloat randomIn(std::mt19937_64& rng, double lo, double hi, std::int32_t limbs) {
  BigInt m = randomBiasedMantissa(rng, limbs);
  BigFloat u;
  u.mantissa = m;
  u.exponent = -32 * limbs;  // u in [1/2, 1)
  return BigFloat(lo) + (BigFloat(hi) - BigFloat(lo)) * u;
}

// Sets the working precision and the output digits for a scope and restores both.
class ScopedSettings {
 public:
  ScopedSettings(std::int32_t limbs, std::int32_t digits) : limbs_(workingLimbs), digits_(outputDigits) {
    workingLimbs = limbs;
    outputDigits = digits;
  }
  ~ScopedSettings() {
    workingLimbs = limbs_;
    outputDigits = digits_;
  }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  std::int32_t limbs_, digits_;
};

// PrecisionFixture that starts every test at `Limbs` limbs.
template <std::int32_t Limbs>
class FixedPrecisionFixture : public PrecisionFixture {
 protected:
  void SetUp() override {
    PrecisionFixture::SetUp();
    workingLimbs = Limbs;
  }
};

// A 32-bit exponent computed in 64 bits and reduced modulo 2^32, as the library does.
inline std::int32_t wrap(std::int64_t e) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(e)); }

}  // namespace tessan_test
