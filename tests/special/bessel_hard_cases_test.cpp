// Hard cases of the Bessel family at 16, 50 and 200 digits (internal precision and
// digits shown alike), from tools/gen_bessel_hard_reference.py: every value computed
// is right to the digits shown, or its routine says false; values beyond the exponent
// range are found unrepresentable; a zero search returns a zero right to the digits
// shown, or false.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "special/bessel_ik.h"
#include "special/bessel_j.h"
#include "special/bessel_y.h"
#include "special/bessel_zeros.h"
#include "tests/special/bessel_test_support.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"

namespace {

using namespace tessan_test;

struct HardCase {
  char kind;  // J Y I K, j y i k (spherical), z w (zeros of J, Y), R (unrepresentable)
  std::int32_t digits;
  const char* nu;
  const char* x;
  const char* value;
};

const HardCase kCases[] = {
#include "tests/special/data/bessel_hard_reference.inc"
};

// The rows whose routine must reach the digits shown (true), at every precision: the
// faults mended, as opposed to rows where a false flag is an honest answer.
const char* const kMustBeTrue[][3] = {
    {"Y", "0", "200"},     {"Y", "1", "1000000"}, {"K", "0", "100"},          {"K", "1", "300"},
    {"K", "5", "1000000"}, {"J", "1001", "1000"}, {"J", "150", "100"},        {"Y", "0", "1000000000"},
    {"K", "0.3", "80"},    {"z", "1", "3.8"},     {"J", "0", "1e-400000000"},
};

bool mustBeTrue(const HardCase& c) {
  for (const auto& row : kMustBeTrue)
    if (row[0][0] == c.kind && std::strcmp(row[1], c.nu) == 0 && std::strcmp(row[2], c.x) == 0) return true;
  return false;
}

using Fn = bool (*)(BigFloat&, const BigFloat&, const BigFloat&);

Fn functionOf(char kind) {
  switch (kind) {
    case 'J':
    case 'j': return besselJ;
    case 'Y':
    case 'y': return besselY;
    case 'I':
    case 'i': return besselI;
    case 'z': return besselJZero;
    case 'w': return besselYZero;
    default: return besselK;
  }
}

BesselKind kindOf(char letter) {
  switch (letter) {
    case 'J':
    case 'j': return BesselKind::J;
    case 'Y':
    case 'y': return BesselKind::Y;
    case 'I':
    case 'i': return BesselKind::I;
    default: return BesselKind::K;
  }
}

std::string name(const HardCase& c) {
  return std::string(1, c.kind) + " nu=" + c.nu + " x=" + std::string(c.x).substr(0, 40) + " at " +
         std::to_string(c.digits);
}

class BesselHardCases : public besseltest::BesselTestBase {};

// |got / exact - 1| as a double, at `limbs` + 8 limbs.
double relativeError(const BigFloat& got, const char* exact, std::int32_t limbs) {
  PrecisionGuard wide(limbs + 8);
  const BigFloat e = num(exact);
  const BigFloat r = bigFloatAbs((got - e) / e);
  if (bigFloatIsZero(r)) return 0;
  return std::exp2(bigFloatLog2Estimate(r));
}

TEST_F(BesselHardCases, RightToTheDigitsShownOrFlagged) {
  for (const HardCase& c : kCases) {
    const std::int32_t limbs = std::max<std::int32_t>(4, static_cast<std::int32_t>(c.digits * 0.125 + 2));
    workingLimbs = limbs;
    outputDigits = c.digits;
    if (c.kind == 'R') {
      const char letter = c.nu[0];
      const bool spherical = letter >= 'a';
      BigFloat order = num(c.nu + 1);
      if (spherical) order = order + 0.5;
      EXPECT_FALSE(besselResultRepresentable(kindOf(letter), order, num(c.x), spherical)) << name(c);
      continue;
    }
    const BigFloat nu = num(c.nu), x = num(c.x);
    const bool spherical = c.kind == 'j' || c.kind == 'y' || c.kind == 'i' || c.kind == 'k';
    if (c.kind != 'z' && c.kind != 'w') {
      EXPECT_TRUE(besselResultRepresentable(kindOf(c.kind), spherical ? nu + 0.5 : nu, x, spherical)) << name(c);
    }
    BigFloat got;
    bool flag = false;
    if (spherical) {
      BigFloat order;
      bigFloatAddDouble(order, nu, 0.5);
      flag = functionOf(c.kind)(got, order, x);
      got = got * bigFloatSqrtValue((bigFloatPiValue() / x) / BigFloat(std::int32_t{2}));
    } else {
      flag = functionOf(c.kind)(got, nu, x);
    }
    EXPECT_EQ(workingLimbs, limbs) << name(c);
    if (std::strcmp(c.value, "false") == 0) {
      EXPECT_FALSE(flag) << name(c);
      continue;
    }
    if (mustBeTrue(c)) {
      EXPECT_TRUE(flag) << name(c);
    }
    if (!flag) continue;
    // Half a unit in the last digit shown, relative to a leading digit of at most 9.99.
    const double rel = relativeError(got, c.value, limbs);
    EXPECT_LE(rel, 0.5 * std::pow(10.0, -c.digits)) << name(c) << " got " << bigFloatToDecimalString(got, c.digits + 5);
  }
}

}  // namespace
