// Hard cases of the error functions, Kummer's and Gauss's series, the exponential
// integral E_n and the incomplete Beta function at 16, 50 and 200 shown digits
// (tests/special/data/special_hard_a.inc, from tools/gen_special_hard_a.py): each
// value is right to the digits shown, or its routine returns false, which makes the
// calculator show its precision message. Rows marked so must also settle.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/special/special_honesty_support.h"

namespace {

using honesty::Fn;

struct Hard {
  Fn fn;
  std::int32_t digits;
  const char* args[4];
  const char* value;
  bool mustSettle;
};

const Hard kHard[] = {
#include "data/special_hard_a.inc"
};

void checkRows(Fn fn) {
  for (const Hard& h : kHard) {
    if (h.fn != fn) continue;
    honesty::ShownDigits setting(h.digits);
    BigFloat result;
    const bool flag = honesty::evaluate(h.fn, h.args, result);
    const std::string what = honesty::call(h.fn, h.args, 4) + " at " + std::to_string(h.digits) + " digits";
    if (h.mustSettle) {
      EXPECT_TRUE(flag) << what;
    }
    if (flag) {
      EXPECT_TRUE(honesty::rightToShownDigits(result, h.value, h.digits)) << what;
    }
  }
}

TEST(SpecialHardA, ErrorFunctions) {
  checkRows(Fn::Erf);
  checkRows(Fn::Erfc);
}
TEST(SpecialHardA, Kummer) { checkRows(Fn::Kummer); }
TEST(SpecialHardA, Gauss) { checkRows(Fn::Gauss); }
TEST(SpecialHardA, ExponentialIntegral) { checkRows(Fn::ExpInt); }
TEST(SpecialHardA, IncompleteBeta) { checkRows(Fn::IncBeta); }

}  // namespace
