// Shared by the tests that hold the error functions, the hypergeometric series, the
// exponential integral and the incomplete Beta function to the digits the calculator
// shows: one entry point per function, the precision the calculator sets for a
// number of shown digits, and the check that a value is right to those digits.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "special/beta.h"
#include "special/erf.h"
#include "special/euler_expint.h"
#include "special/hypergeometric.h"
#include "tests/support/bigfloat_support.h"

namespace honesty {

using tessan_test::digits;
using tessan_test::num;

enum class Fn { Erf, Erfc, Kummer, Gauss, ExpInt, IncBeta, Beta };

inline const char* name(Fn f) {
  switch (f) {
    case Fn::Erf: return "erf";
    case Fn::Erfc: return "erfc";
    case Fn::Kummer: return "1F1";
    case Fn::Gauss: return "2F1";
    case Fn::ExpInt: return "E_n";
    case Fn::IncBeta: return "B_x";
    case Fn::Beta: return "B";
  }
  return "?";
}

// The calculator's setting for d shown digits: trunc(d / 8 + 2) limbs, at least 4.
class ShownDigits {
 public:
  explicit ShownDigits(std::int32_t d) : savedDigits_(outputDigits), guard_(d / 8 + 2 < 4 ? 4 : d / 8 + 2) {
    outputDigits = d;
  }
  ~ShownDigits() { outputDigits = savedDigits_; }
  ShownDigits(const ShownDigits&) = delete;
  ShownDigits& operator=(const ShownDigits&) = delete;

 private:
  std::int32_t savedDigits_;
  PrecisionGuard guard_;
};

// The routine of f on the operands in the order the function is written: erf(x),
// M(a, b, z), 2F1(a, b; c; z), E_n(x) as (n, x), B_x(a, b) as (a, b, x), B(a, b).
inline bool evaluate(Fn f, const char* const* args, BigFloat& result) {
  switch (f) {
    case Fn::Erf: return erf(result, num(args[0]));
    case Fn::Erfc: return erfc(result, num(args[0]));
    case Fn::Kummer: return kummerM(result, num(args[0]), num(args[1]), num(args[2]));
    case Fn::Gauss: return hypergeometric2F1(result, num(args[0]), num(args[1]), num(args[2]), num(args[3]));
    case Fn::ExpInt: return expIntegralE(result, num(args[0]), num(args[1]));
    case Fn::IncBeta: return incompleteBeta(result, num(args[0]), num(args[1]), num(args[2]));
    case Fn::Beta: return betaFunction(result, num(args[0]), num(args[1]));
  }
  return false;
}

inline std::string call(Fn f, const char* const* args, int count) {
  std::string s = std::string(name(f)) + "(";
  for (int i = 0; i < count && args[i] != nullptr && args[i][0] != 0; ++i) s += (i ? ", " : "") + std::string(args[i]);
  return s + ")";
}

// The text the calculator shows: outputDigits significant digits.
inline std::string shown(const BigFloat& x) { return digits(x, outputDigits); }

// Right to the d digits shown: |got - exact| <= 10^-(d + 1) |exact| (a tenth of a
// unit of the last digit shown, relative to its leading digit), computed well above
// the working precision. An exact value of zero needs a zero result.
inline ::testing::AssertionResult rightToShownDigits(const BigFloat& got, const char* exact, std::int32_t d) {
  PrecisionGuard wide(workingLimbs + d / 8 + 8);
  const BigFloat e = num(exact);
  if (bigFloatIsZero(e)) {
    if (bigFloatIsZero(got)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << shown(got) << ", exact 0";
  }
  BigFloat tol;
  bigFloatPowInt(tol, BigFloat(std::int32_t{10}), -(d + 1));
  const BigFloat err = bigFloatAbs(got - e);
  if (bigFloatCompare(err, tol * bigFloatAbs(e)) <= 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << shown(got) << ", exact " << exact;
}

}  // namespace honesty
