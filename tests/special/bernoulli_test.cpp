// The filled Bernoulli table at the start-up precision.
#include <gtest/gtest.h>

#include "bigfloat/decimal_in.h"
#include "special/bernoulli.h"
#include "tests/support/bigfloat_support.h"

TEST(BernoulliTable, FilledAtWorkingPrecision) {
  PrecisionGuard guard(6);
  static BigFloat num[bernoulliTableEntries], den[bernoulliTableEntries];
  fillBernoulliTable(num, den);
  struct Case {
    int entry;
    const char* numerator;
    const char* denominator;
  } cases[] = {{0, "1", "1"}, {1, "1", "6"}, {2, "-1", "30"}, {6, "-691", "2730"}, {10, "-174611", "330"}};
  for (const Case& c : cases) {
    EXPECT_EQ(bigFloatCompare(num[c.entry], tessan_test::num(c.numerator)), 0) << c.entry;
    EXPECT_EQ(bigFloatCompare(den[c.entry], tessan_test::num(c.denominator)), 0) << c.entry;
  }
  // B1000: the 1779-digit numerator is kept to 6 limbs; the denominator is exact.
  EXPECT_LE(bigIntLength(num[500].mantissa), 6u);
  EXPECT_LT(num[500].mantissa.size, 0);
  EXPECT_EQ(bigFloatCompare(den[500], tessan_test::num("342999030")), 0);
  EXPECT_EQ(bigFloatFloorLog2(num[500]), bigFloatFloorLog2(tessan_test::num(bernoulliNumeratorText(500))));
}

// An entry read at a higher precision than the table's keeps that precision: B1000's
// 1779-digit numerator at 200 limbs holds 200 limbs, and at 6 limbs it equals the table's.
TEST(BernoulliTable, EntryReadAtTheCallersPrecision) {
  BigFloat num, den;
  {
    PrecisionGuard guard(200);
    readBernoulliEntry(num, den, 500);
    EXPECT_GT(bigIntLength(num.mantissa), 6u);
    EXPECT_LE(bigIntLength(num.mantissa), 201u);
    EXPECT_EQ(bigFloatCompare(den, tessan_test::num("342999030")), 0);
    EXPECT_EQ(bigFloatCompare(num, tessan_test::num(bernoulliNumeratorText(500))), 0);
  }
  PrecisionGuard guard(6);
  static BigFloat tableNum[bernoulliTableEntries], tableDen[bernoulliTableEntries];
  fillBernoulliTable(tableNum, tableDen);
  readBernoulliEntry(num, den, 500);
  EXPECT_EQ(bigFloatCompare(num, tableNum[500]), 0);
  EXPECT_EQ(bigFloatCompare(den, tableDen[500]), 0);
}
