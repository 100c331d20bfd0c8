// The comparisons and the integer parts through the built plugin, each scenario in a
// fresh host.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/e2e_runner.h"

namespace {

using namespace tessan_test;

const Script scripts[] = {
    // Comparisons read the stored X: a pending entry is not looked at.
    {"compare_with_zero", "KxCmpxToZero\nKxInput 3\nKxCmpxToZero\nKxEnter\nKxCmpxToZero\nKxChangeSignx\nKxCmpxToZero\n",
     "KxCmpxToZero: 0\nX: 3\nKxCmpxToZero: 0\nX: 3\nKxCmpxToZero: 1\nX: -3\nKxCmpxToZero: -1\n"},
    // Typed characters stay uncommitted: "5" and "0" make the one entry 50.
    {"compare_leaves_typing", "KxType5\nKxCmpxToZero\nKxType0\nKxAdd\n", "KxCmpxToZero: 0\nX: 50\n"},
    // The same value held in different forms compares equal: sqrt(4) against 2 and 2.0.
    {"compare_with_y_equal_forms",
     "KxInput 2\nKxEnter\nKxInput 4\nKxsqrtx\nKxCmpxToy\nKxInput 2.000000000000\nKxEnter\nKxInput 2\nKxStoA\nKxCmpxToy\n",
     "X: 2\nX: 2\nX: 4\nX: 2\nKxCmpxToy: 0\nX: 2.000000000000\nX: 2\nX: 2\nX: 2\nKxCmpxToy: 0\n"},
    {"compare_with_y_order", "KxInput 1\nKxEnter\nKxInput 2\nKxStoA\nKxCmpxToy\nKxInterchangexy\nKxCmpxToy\n",
     "X: 1\nX: 1\nX: 2\nX: 2\nKxCmpxToy: 1\nX: 1\nKxCmpxToy: -1\n"},
    // Registers A to D: X = 2 against 1, 2, 3 and -7.
    {"compare_with_registers",
     "KxInput 1\nKxStoA\nKxInput 2\nKxStoB\nKxInput 3\nKxStoC\nKxInput -7\nKxStoD\nKxInput 2\nKxStoB\n"
     "KxCmpxToA\nKxCmpxToB\nKxCmpxToC\nKxCmpxToD\n",
     "X: 1\nX: 1\nX: 2\nX: 2\nX: 3\nX: 3\nX: -7\nX: -7\nX: 2\nX: 2\n"
     "KxCmpxToA: 1\nKxCmpxToB: 0\nKxCmpxToC: -1\nKxCmpxToD: 1\n"},
    {"compare_zero_registers", "KxCmpxToy\nKxCmpxToA\nKxCmpxToB\nKxCmpxToC\nKxCmpxToD\n",
     "KxCmpxToy: 0\nKxCmpxToA: 0\nKxCmpxToB: 0\nKxCmpxToC: 0\nKxCmpxToD: 0\n"},

    // Integer parts follow the stack discipline: a pending entry lifts after a result.
    {"floor_lifts_entry", "KxInput 7\nKxsqrx\nKxInput 2.5\nKxFloor\nKxRollD\n", "X: 7\nX: 49\nX: 2.5\nX: 2\nX: 49\n"},
    {"floor_of_stored_x", "KxInput 9\nKxEnter\nKxInput 4.75\nKxSubtract\nKxCeil\nKxRollD\n",
     "X: 9\nX: 9\nX: 4.75\nX: 4.25\nX: 5\nX: 0\n"},
    // The results are exact integers, shown here with every digit.
    {"exact_integer_results",
     "KxSetOutputPrecision 40\nKxInput 170141183460469231731687303715884105727.5\nKxFloor\n"
     "KxInput 170141183460469231731687303715884105727.5\nKxRound\n"
     "KxInput -170141183460469231731687303715884105727.5\nKxCeil\n",
     "X: 170141183460469231731687303715884105727.5\nX: 170141183460469231731687303715884105727\n"
     "X: 170141183460469231731687303715884105727.5\nX: 170141183460469231731687303715884105728\n"
     "X: -170141183460469231731687303715884105727.5\nX: -170141183460469231731687303715884105727\n"},
    {"ceil_below_power_of_two_64",
     "KxSetOutputPrecision 25\nKxInput 18446744073709551615.9999999999999999999999999999999999999999\nKxCeil\n",
     "X: 18446744073709551615.9999999999999999999999999999999999999999\nX: 18446744073709551616\n"},
    // The width limit is four bits per digit of the internal precision as last set.
    {"width_follows_internal_precision",
     "KxSetInternalPrecision 10\nKxInput 549755813887\nKxFloor\nKxInput 1099511627776\nKxFloor\n",
     "X: 549755813887\nX: 549755813887\nX: 1099511627776\nmessage: needs higher precision!\nX: 1099511627776\n"},
};

class CompareScript : public ::testing::TestWithParam<Script> {};

TEST_P(CompareScript, PrintsExpectedOutput) {
  const Script& s = GetParam();
  expectScript(s);
}

INSTANTIATE_TEST_SUITE_P(Compare, CompareScript, ::testing::ValuesIn(scripts), NameOfParam());

// One integer-part method on an entry x, then KxChangeSignx: after a result it negates X;
// after the refusal the entry is still pending, so it negates the entry (not the old X, 0).
struct IntegerCase {
  const char* name;
  const char* method;
  const char* x;
  const char* shown;    // the result, or the message line
  const char* negated;  // what KxChangeSignx then shows
};

std::ostream& operator<<(std::ostream& os, const IntegerCase& c) { return os << c.name; }

const char refused[] = "message: needs higher precision!";
const char two127[] = "170141183460469231731687303715884105728";  // 128 bits
const char two128[] = "340282366920938463463374607431768211456";  // 129 bits
const char belowThree[] = "2.999999999999999999999999999999999999999999999999999999999999";
const char aboveThree[] = "3.000000000000000000000000000000000000000000000000000000000001";

const IntegerCase integerCases[] = {
    {"floor_positive", "KxFloor", "1.5", "1", "-1"},
    {"floor_negative_toward_zero", "KxFloor", "-1.5", "-1", "1"},
    {"floor_negative_half", "KxFloor", "-2.5", "-2", "2"},
    {"floor_integer", "KxFloor", "-7", "-7", "7"},
    {"floor_zero", "KxFloor", "0", "0", "0"},
    {"floor_below_one", "KxFloor", "0.999", "0", "0"},
    {"round_half_up", "KxRound", "2.5", "3", "-3"},
    {"round_half_away_negative", "KxRound", "-2.5", "-3", "3"},
    {"round_negative_down", "KxRound", "-2.4", "-2", "2"},
    {"round_below_half", "KxRound", "0.49", "0", "0"},
    {"round_zero", "KxRound", "0", "0", "0"},
    {"round_large", "KxRound", "123456789012.5", "123456789013", "-123456789013"},
    {"ceil_up", "KxCeil", "1.2", "2", "-2"},
    {"ceil_integer", "KxCeil", "3", "3", "-3"},
    {"ceil_negative", "KxCeil", "-1.5", "-1", "1"},
    {"ceil_negative_fraction", "KxCeil", "-2.3", "-2", "2"},
    {"ceil_negative_half", "KxCeil", "-0.5", "0", "0"},
    {"ceil_zero", "KxCeil", "0", "0", "0"},
    {"ceil_small_positive", "KxCeil", "1e-30", "1", "-1"},
    // Just below 2^32 the ceiling is 2^32, not 2^32 + 1 (x + 1 rounded would carry), with
    // the nines ending within the working precision or in the entry's guard limb.
    {"ceil_below_power_of_two_32", "KxCeil", "4294967295.999999999999999999999999999999999999999999999999",
     "4294967296", "-4294967296"},
    {"ceil_below_power_of_two_32_at_guard_limb", "KxCeil",
     "4294967295.9999999999999999999999999999999999999999999999999999", "4294967296", "-4294967296"},
    // Entries that equal 3 at the working precision and differ from it in the guard limb.
    {"ceil_below_three_at_guard_limb", "KxCeil", belowThree, "3", "-3"},
    {"ceil_above_three_at_guard_limb", "KxCeil", aboveThree, "3", "-3"},
    {"floor_below_three_at_guard_limb", "KxFloor", belowThree, "2", "-2"},
    // 2^127 has 128 bits, the most that the internal precision 32 allows; 2^128 is refused.
    {"floor_widest", "KxFloor", two127, "1.701411834604692e38", "-1.701411834604692e38"},
    {"round_widest", "KxRound", two127, "1.701411834604692e38", "-1.701411834604692e38"},
    {"ceil_widest", "KxCeil", two127, "1.701411834604692e38", "-1.701411834604692e38"},
    {"floor_too_wide", "KxFloor", two128, refused, "-3.402823669209385e38"},
    {"round_too_wide", "KxRound", two128, refused, "-3.402823669209385e38"},
    {"ceil_too_wide", "KxCeil", two128, refused, "-3.402823669209385e38"},
    {"floor_too_wide_negative", "KxFloor", "-3.5e38", refused, "3.5e38"},
};

class IntegerScript : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerScript, ShowsResultOrRefuses) {
  const IntegerCase& c = GetParam();
  const std::string entry = std::string("X: ") + c.x + "\n";
  const std::string shown = c.shown;
  const bool refusal = shown == refused;
  const std::string out = hostOutput(std::string("KxInput ") + c.x + "\n" + c.method + "\nKxChangeSignx\n");
  EXPECT_EQ(out, entry + (refusal ? shown + "\n" + entry : "X: " + shown + "\n") + "X: " + c.negated + "\n");
}

INSTANTIATE_TEST_SUITE_P(Integer, IntegerScript, ::testing::ValuesIn(integerCases), NameOfParam());

}  // namespace
