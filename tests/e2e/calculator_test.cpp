// The calculator through the built plugin: typing and entry, the stack discipline, the
// registers, the settings and the arithmetic methods, each scenario in a fresh host.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"

namespace {

using namespace tessan_test;

// Returns the line n times over, or an empty string when n is zero or less. The line must bring
// its own newline, since none is added between copies. With n = 256 the limit scenario below types
// 255 accepted characters; the 256th "1" and the "2" after it each give one message, so the output
// still shows 255 ones.
std::string repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}

// Each row holds a name, the methods to call one per line, and the whole expected output. Digit
// methods print nothing, while an entry or operation prints the new X. In the first row, typing 1
// and 2 then KxEnter shows 12 and leaves 12 in both X and Y. The typed 3 overwrites X, so KxAdd
// gives 12 + 3 = 15, and KxRollD shows 0 because no second 12 was left on the stack. In the drop
// row, 1 plus seven additions of the duplicated 9 ends at 64.
const Script scripts[] = {
    // Typing and entry.
    {"typed_enter_then_add_overwrites", "KxType1\nKxType2\nKxEnter\nKxType3\nKxAdd\nKxRollD\n", "X: 12\nX: 15\nX: 0\n"},
    {"result_enables_lift", "KxInput 5\nKxChangeSignx\nKxType2\nKxMultiply\nKxRollD\n", "X: 5\nX: -5\nX: -10\nX: 0\n"},
    {"bad_typed_entry_adds_x_to_y", "KxInput 4\nKxEnter\nKxInput 3\nKxAdd\nKxType1\nKxTypeE\nKxAdd\n",
     "X: 4\nX: 4\nX: 3\nX: 7\nmessage: bad entry number!\nX: 7\n"},
    {"output_commits_typing", "KxType4\nKxOutput\nKxType5\nKxOutput\nKxAdd\n", "KxOutput: 4\nKxOutput: 5\nX: 5\n"},
    {"change_sign_commits_entry", "KxType7\nKxChangeSignx\nKxRollD\n", "X: -7\nX: 0\n"},
    {"too_many_typed_characters", repeat("KxType1\n", 256) + "KxType2\nKxOutput\n",
     "message: too many typed characters!\nmessage: too many typed characters!\nKxOutput: " + std::string(255, '1') +
         "\n"},
    {"input_null_and_empty", "KxInput (null)\nKxInput\n",
     "message: bad entry number!\nX: 0\nmessage: bad entry number!\nX: 0\n"},
    {"input_refused_keeps_zero", "KxInput 12abc\nKxOutput\n", "message: bad entry number!\nX: 0\nKxOutput: 0\n"},
    {"input_exponent_out_of_range", "KxInput 1e9999999999\n", "message: bad entry number!\nX: 0\n"},

    // Stack and registers.
    {"recall_replaces_or_pushes", "KxInput 7\nKxStoA\nKxClearx\nKxRclA\nKxRclA\nKxRollD\nKxRollD\n",
     "X: 7\nX: 7\nX: 0\nX: 7\nX: 7\nX: 7\nX: 0\n"},
    {"roll_down_then_up_restores",
     "KxInput 1\nKxEnter\nKxInput 2\nKxEnter\nKxInput 3\nKxRollD\nKxRollU\nKxRollD\nKxRollD\n",
     "X: 1\nX: 1\nX: 2\nX: 2\nX: 3\nX: 2\nX: 3\nX: 2\nX: 1\n"},
    {"drop_duplicates_the_top",
     "KxInput 9\nKxEnter\nKxEnter\nKxEnter\nKxEnter\nKxEnter\nKxEnter\nKxInput 1\nKxAdd\nKxAdd\n"
     "KxAdd\nKxAdd\nKxAdd\nKxAdd\nKxAdd\n",
     "X: 9\nX: 9\nX: 9\nX: 9\nX: 9\nX: 9\nX: 9\nX: 1\nX: 10\nX: 19\nX: 28\nX: 37\nX: 46\nX: 55\nX: 64\n"},
    {"interchange", "KxInput 2\nKxEnter\nKxInput 5\nKxInterchangexy\nKxSubtract\n", "X: 2\nX: 2\nX: 5\nX: 2\nX: 3\n"},

    // Settings.
    {"precision_settings",
     "KxGetInternalPrecision\nKxGetOutputPrecision\nKxSetInternalPrecision 0\nKxSetOutputPrecision 30001\n"
     "KxSetOutputPrecision 0\nKxSetOutputPrecision 30000\nKxGetOutputPrecision\nKxSetInternalPrecision 15\n"
     "KxGetInternalPrecision\n",
     "KxGetInternalPrecision: 32\nKxGetOutputPrecision: 16\nmessage: bad precision!\nmessage: outputPrec<=30000\n"
     "message: bad precision!\nKxGetOutputPrecision: 30000\nKxGetInternalPrecision: 15\n"},
    // The exponents are 32-bit: the precisions at which a number raised to the guard
    // precision of a routine could no longer be stored are refused.
    {"internal_precision_upper_bound",
     "KxSetInternalPrecision 134217719\nKxGetInternalPrecision\nKxSetInternalPrecision 134217720\n"
     "KxSetInternalPrecision 536870896\nKxSetInternalPrecision 2147483647\nKxGetInternalPrecision\n",
     "KxGetInternalPrecision: 134217719\nmessage: bad precision!\nmessage: bad precision!\n"
     "message: bad precision!\nKxGetInternalPrecision: 134217719\n"},
    // Whether a text near the bottom of the exponent range reads depends on the working
    // precision: an entry that no longer reads when it is taken is a bad entry, never a
    // silent 0.
    {"entry_unreadable_after_precision_change",
     "KxInput 1e-646456900\nKxSetInternalPrecision 400\nKxEnter\nKxOutput\nKxInput 1e-646456900\nKxType5\n"
     "KxSetInternalPrecision 32\nKxAdd\n",
     "X: 1e-646456900\nmessage: bad entry number!\nX: 0\nKxOutput: 0\nmessage: bad entry number!\nX: 0\n"
     "X: 5\n"},
    {"output_digits", "KxSetOutputPrecision 5\nKxInput 2\nKxsqrtx\n", "X: 2\nX: 1.4142\n"},

    // Arithmetic.
    {"divide_by_zero_keeps_entry", "KxInput 6\nKxEnter\nKxInput 0\nKxDivide\nKxInput 3\nKxDivide\n",
     "X: 6\nX: 6\nX: 0\nmessage: cannot divide by zero!\nX: 0\nX: 3\nX: 2\n"},
    {"one_over_x", "KxInput 0\nKxoneOverx\nKxInput 4\nKxoneOverx\n",
     "X: 0\nmessage: cannot divide by zero!\nX: 0\nX: 4\nX: 0.25\n"},
    {"square_root", "KxInput -4\nKxsqrtx\nKxInput 2\nKxsqrtx\nKxsqrx\n",
     "X: -4\nmessage: cannot take square root of a negative number!\nX: -4\nX: 2\nX: 1.414213562373095\nX: 2\n"},
    {"logarithms", "KxInput 1\nKxLnx\nKxInput 0\nKxLnx\nKxInput -1\nKxlogTenx\nKxInput 1000\nKxlogTenx\n",
     "X: 1\nX: 0\nX: 0\nmessage: the number must be greater than zero!\nX: 0\nX: -1\n"
     "message: the number must be greater than zero!\nX: -1\nX: 1000\nX: 3\n"},
    {"exponentials", "KxInput 1\nKxeTox\nKxInput 3\nKxTenTox\nKxInput 1488522236\nKxeTox\n",
     "X: 1\nX: 2.718281828459045\nX: 3\nX: 1000\nX: 1488522236\nmessage: would give overflow or underflow!\n"
     "X: 1488522236\n"},
    {"exp_underflow_refused", "KxInput -1488522235\nKxeTox\n",
     "X: -1488522235\nmessage: would give overflow or underflow!\nX: -1488522235\n"},
};

class CalculatorScript : public ::testing::TestWithParam<Script> {};

TEST_P(CalculatorScript, PrintsExpectedOutput) {
  const Script& s = GetParam();
  expectScript(s);
}

INSTANTIATE_TEST_SUITE_P(Calculator, CalculatorScript, ::testing::ValuesIn(scripts), NameOfParam());

// y^x: every outcome of the power, settled before the stack moves.
struct PowerCase {
  const char* name;
  // Entered first and pushed by KxEnter. The test expects the display to echo this text unchanged,
  // so write it in the form the calculator shows.
  const char* y;
  // Still a pending entry when KxyTox runs, and echoed unchanged like y: "1e300" must show as "X:
  // 1e300".
  const char* x;
  // A full output line. The prefix "message:" marks a refusal and changes how many lines the test
  // expects, so a result has to start with "X: " instead.
  const char* expected;  // the shown result, or the message
};

// Lets googletest print a failing case by its name; without it the struct would be dumped as raw
// bytes. It has to sit in the same namespace as PowerCase to be found by argument-dependent
// lookup.
std::ostream& operator<<(std::ostream& os, const PowerCase& c) { return os << c.name; }

// The overflow rows reach the limit in different ways. 2147483648 is 2^31, one more than a signed
// 32-bit integer holds. The exponent 2e9 does fit, but 3^2e9 is about 2^(3.17e9), so there it is
// the result that is too large. 1.5^1e10 is about 2^(5.85e9), and 0.5^3e9 is 2^(-3e9), which fails
// at the small end.
const PowerCase powerCases[] = {
    {"zero_to_zero", "0", "0", "message: undefined!"},
    {"zero_to_minus_one", "0", "-1", "message: undefined!"},
    {"zero_to_positive", "0", "2.5", "X: 0"},
    {"one_to_anything", "1", "1e300", "X: 1"},
    {"negative_base_fraction", "-8", "0.5", "message: y cannot be negative if x is not an integer!"},
    {"negative_base_integer", "-2", "3", "X: -8"},
    {"negative_exponent", "2", "-2", "X: 0.25"},
    {"negative_base_huge_integer", "-2", "3e9", "message: y cannot be negative if x is not an integer!"},
    {"two_beyond_32_bits", "2", "2147483648", "message: would give overflow or underflow!"},
    {"half_to_huge", "0.5", "3e9", "message: would give overflow or underflow!"},
    {"three_to_two_billion", "3", "2e9", "message: would give overflow or underflow!"},
    {"near_one_to_huge", "1.5", "1e10", "message: would give overflow or underflow!"},
    {"real_power", "2", "0.5", "X: 1.414213562373095"},
};

class PowerScript : public ::testing::TestWithParam<PowerCase> {};

// Splits output at newlines and drops them. A final newline adds no empty element, so "X: 7\nX:
// 0\n" gives two lines, whereas an empty line in the middle is kept. Empty output gives an empty
// vector.
std::vector<std::string> lines(const std::string& out) {
  std::vector<std::string> v;
  std::size_t at = 0;
  while (at < out.size()) {
    std::size_t nl = out.find('\n', at);
    // Text after the last newline still counts as a line; at then moves past the end and the loop
    // stops.
    if (nl == std::string::npos) nl = out.size();
    v.push_back(out.substr(at, nl - at));
    at = nl + 1;
  }
  return v;
}

TEST_P(PowerScript, SettlesTheOutcome) {
  const PowerCase& c = GetParam();
  std::string script = std::string("KxInput ") + c.y + "\nKxEnter\nKxInput " + c.x + "\nKxyTox\nKxRollD\n";
  HostRun run = runHost({}, script);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> out = lines(run.out);
  const std::string expected = c.expected;
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  const bool refused = expected.rfind("message:", 0) == 0;
  // This must be an ASSERT: it ends the test on a wrong count, before the indexing below could
  // read past the end of the vector.
  ASSERT_EQ(out.size(), refused ? 6u : 5u) << run.out;
  EXPECT_EQ(out[0], std::string("X: ") + c.y);
  EXPECT_EQ(out[2], std::string("X: ") + c.x);
  EXPECT_EQ(out[3], expected);
  if (refused) {
    // Nothing moved: the entry is still shown, then taken into X, and Y still holds y.
    EXPECT_EQ(out[4], std::string("X: ") + c.x);
    // KxRollD brings Y into X. Comparing with the line KxEnter printed, not with c.y, checks that
    // the same stored value comes back in the same display form.
    EXPECT_EQ(out[5], out[1]);
  } else {
    // For y = -2 and x = 3, X becomes -8 and the old -2 must be gone from Y. If the power left y
    // on the stack, this line would read "X: -2".
    EXPECT_EQ(out[4], "X: 0");  // one drop: Y came from the empty Z
  }
}

// The prefix may repeat the one used above because the suite name is part of the full test name,
// which keeps the two sets apart.
INSTANTIATE_TEST_SUITE_P(Calculator, PowerScript, ::testing::ValuesIn(powerCases), NameOfParam());

}  // namespace
