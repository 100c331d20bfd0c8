// The constant caches: a precision above every earlier one computes the constant
// by its series; any other precision gets the cached value rounded. The caches are
// process-wide, so the tests of this file run in the order written with precisions
// that only go up where they expect a new computation.
#include <gtest/gtest.h>

#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "tests/support/bigfloat_support.h"
#include "bigfloat/conversions.h"

using tessan_test::hasRepr;
using tessan_test::hex;
using tessan_test::sameRepr;

namespace {

using Getter = void (*)(BigFloat&);

struct Constant {
  const char* name;
  Getter cached;
  Getter series;  // the same computation without the cache
};

void ln10Series(BigFloat& d) {
  BigFloat ten;
  bigFloatSetDouble(ten, 10.0);
  bigFloatLn(d, ten);
}

// Each constant first at `low`, then at `high` > low (computed anew), then at `low`
// again (the high value rounded, no computation). Between the constants the
// precisions rise, so that each `high` is above every precision used before.
TEST(BigFloatConstants, ComputedWhenThePrecisionGrowsElseRounded) {
  const Constant constants[] = {
      {"e", bigFloatE, bigFloatESeries},
      {"pi", bigFloatPi, bigFloatPiSeries},
      {"ln 2", bigFloatLn2, bigFloatLn2Series},
  };
  std::int32_t low = 6, high = 10;
  for (const Constant& c : constants) {
    SCOPED_TRACE(c.name);
    BigFloat atLow, atHigh, again, fresh;
    {
      PrecisionGuard g(low);
      c.cached(atLow);
      c.series(fresh);
      EXPECT_TRUE(sameRepr(atLow, fresh));
    }
    {
      PrecisionGuard g(high);
      c.cached(atHigh);
      c.series(fresh);
      EXPECT_TRUE(sameRepr(atHigh, fresh));  // recomputed at the higher precision
    }
    {
      PrecisionGuard g(low);
      c.cached(again);
      BigFloat rounded = atHigh;
      bigFloatRoundToPrecision(rounded);
      EXPECT_TRUE(sameRepr(again, rounded));  // the cached value, rounded
      EXPECT_EQ(bigIntLength(again.mantissa), static_cast<std::uint32_t>(low));
    }
    low += 10;
    high += 10;
  }
}

// ln 10 is ln of the number 10 at P, cached the same way; the ln 2 cache beneath it
// serves the rounded value too.
TEST(BigFloatConstants, Ln10) {
  BigFloat atHigh, again;
  {
    PrecisionGuard g(40);
    bigFloatLn10(atHigh);
    BigFloat fresh;
    ln10Series(fresh);
    EXPECT_TRUE(sameRepr(atHigh, fresh));
  }
  PrecisionGuard g(33);
  bigFloatLn10(again);
  BigFloat rounded = atHigh;
  bigFloatRoundToPrecision(rounded);
  EXPECT_TRUE(sameRepr(again, rounded));
}

// pi computed first at 52 limbs and asked for at 48 equals pi computed directly at
// 48 limbs within the error of the series there (a few units of the last limb).
TEST(BigFloatConstants, PiAskedLowerMatchesADirectComputation) {
  BigFloat cached, direct, d;
  {
    PrecisionGuard g(52);
    bigFloatPi(cached);
  }
  PrecisionGuard g(48);
  bigFloatPi(cached);
  bigFloatPiSeries(direct);
  EXPECT_EQ(bigIntLength(cached.mantissa), 48u);
  bigFloatSub(d, cached, direct);
  if (d.mantissa.size != 0) {
    EXPECT_LT(bigFloatFloorLog2(d), bigFloatFloorLog2(direct) - 32 * 48 + 1 + 10) << hex(d);
  }
  EXPECT_TRUE(sameRepr(bigFloatPiValue(), cached));
}

// The series divide by the integers k (and the logarithm multiplies ln 2 by abs(i))
// as double operands, which enter through their decimal text; for an integer k
// below 2^32 that text gives the number k in one limb with exponent 0, the form the
// series use directly.
TEST(BigFloatConstants, IntegerDoublesEnterAsOneLimbWithExponentZero) {
  PrecisionGuard g(4);
  for (double k : {2.0, 3.0, 10.0, 100.0, 1000.0, 1200.0, 123456789.0, 2147483648.0, 4294967295.0}) {
    BigFloat x;
    ASSERT_TRUE(bigFloatSetDouble(x, k));
    EXPECT_TRUE(hasRepr(x, {static_cast<std::uint32_t>(k)}, 0)) << k << ": " << hex(x);
  }
}

}  // namespace
