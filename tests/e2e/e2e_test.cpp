// End-to-end tests: each scenario loads the built plugin in a fresh tessan-host process,
// which calls REALPluginMain with its resolver and then the methods of the script.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"

namespace {

using namespace tessan_test;

// The declarations that the plugin must register, in order, byte for byte.
const char* const expectedDeclarations[] = {
    "KxSetRadianMode",
    "KxSetDegreeMode",
    "KxIsItRadianMode() As Boolean",
    "KxEnter",
    "KxAdd",
    "KxSubtract",
    "KxMultiply",
    "KxDivide",
    "KxInput(inputString as String)",
    "KxType0",
    "KxType1",
    "KxType2",
    "KxType3",
    "KxType4",
    "KxType5",
    "KxType6",
    "KxType7",
    "KxType8",
    "KxType9",
    "KxTypeE",
    "KxTypeMinusSign",
    "KxTypeDecimalPoint",
    "KxOutput() as String",
    "KxStoA",
    "KxRclA",
    "KxStoB",
    "KxRclB",
    "KxStoC",
    "KxRclC",
    "KxStoD",
    "KxRclD",
    "KxRollD",
    "KxRollU",
    "KxClearx",
    "KxChangeSignx",
    "KxSetInternalPrecision(internalPrec as Integer)",
    "KxGetInternalPrecision() as Integer",
    "KxSetOutputPrecision(internalPrec as Integer)",
    "KxGetOutputPrecision() as Integer",
    "KxInterchangexy",
    "Kxsqrtx",
    "Kxsqrx",
    "KxyTox",
    "KxoneOverx",
    "KxeTox",
    "Kxsin",
    "Kxcos",
    "Kxtan",
    "KxLnx",
    "KxAsin",
    "KxAcos",
    "KxAtan",
    "KxxFactorial",
    "Kxpi",
    "KxEuler",
    "KxBeta",
    "Kxerf",
    "Kxerfc",
    "KxFresnelS",
    "KxFresnelC",
    "KxTenTox",
    "Kxsinh",
    "Kxcosh",
    "Kxtanh",
    "KxlogTenx",
    "KxAsinh",
    "KxAcosh",
    "KxAtanh",
    "KxLnxFactorial",
    "KxiBeta",
    "KxBesselJ",
    "KxBesselY",
    "KxBesselI",
    "KxBesselK",
    "KxSphericalBesselj",
    "KxSphericalBessely",
    "KxSphericalBesseli",
    "KxSphericalBesselk",
    "KxZeroBesselJ",
    "KxZeroBesselY",
    "KxKummer",
    "KxHypergeometric",
    "KxExpInt",
    "KxBernoulli",
    "KxCmpxToZero() As Integer",
    "KxCmpxToy() As Integer",
    "KxCmpxToA() As Integer",
    "KxCmpxToB() As Integer",
    "KxCmpxToC() As Integer",
    "KxCmpxToD() As Integer",
    "KxFloor",
    "KxRound",
    "KxCeil",
};
// Ties the table to the literal 93 in startupTrace, which counts the lookups made when
// registration is withheld. Adding or removing a declaration means changing both numbers.
static_assert(sizeof(expectedDeclarations) / sizeof(expectedDeclarations[0]) == 93);

// Matches a whole argument by content, so a longer argument that merely includes the option does
// not count.
bool contains(const std::vector<std::string>& args, const char* option) {
  for (const std::string& arg : args)
    if (arg == option) return true;
  return false;
}

// What tessan-host --trace prints while the plugin starts: the version registration
// (skipped when withheld), then the 93 records, the method registration looked up once
// (or asked again for every record when withheld).
std::string startupTrace(const std::vector<std::string>& args) {
  // Built in the order the host must print it, since the tests compare the whole text: the version
  // part comes first, then the methods.
  std::string trace;
  if (contains(args, "--no-version")) {
    trace += "host: resolve RegisterPluginVersion -> none\n";
  } else {
    trace += "host: resolve RegisterPluginVersion\nhost: RegisterPluginVersion 9\n";
  }
  if (contains(args, "--no-register")) {
    // With no function to call, no record is printed, just the same failed lookup 93 times.
    for (int i = 0; i < 93; ++i) trace += "host: resolve PluginRegisterMethod -> none\n";
  } else {
    trace += "host: resolve PluginRegisterMethod\n";
    // The table order is the expected registration order, so moving an entry there changes what
    // the tests demand.
    for (const char* declaration : expectedDeclarations)
      trace += std::string("host: PluginRegisterMethod setter=0 flags=4 ") + declaration + "\n";
  }
  return trace;
}

// One scenario: tessan-host's options and method arguments, its standard input, and what
// it must print. With `trace`, --trace is added and the start-up trace (startupTrace) is
// expected before `out`. `errContains` null: standard error must be empty.
struct Scenario {
  const char* name;
  // May mix options with method names; a method given here runs without any script, as in
  // methods_as_arguments.
  std::vector<std::string> args;
  const char* script;
  const char* out;
  // The defaults below let an ordinary row end after out. Initialization is positional, so a row
  // that only needs trace must still spell out 0 and nullptr before true.
  int exitCode = 0;
  // When set, a fragment that standard error has to contain, not its full text.
  const char* errContains = nullptr;
  bool trace = false;
};

// The host carries on after its own errors: in unknown_method, KxBogus is reported and sets exit
// code 1, yet the following KxOutput still prints 0. The two REALBuildString trace rows differ in
// the lookup. A found function is resolved once for two calls, while a missing one is looked up
// again on each call. In no_register_asks_every_time no method gets registered, so even KxOutput
// is unknown and nothing follows the start-up trace.
const Scenario scenarios[] = {
    // Start-up state and the boundary types.
    {"display_after_startup", {}, "KxOutput\n", "KxOutput: 0\n"},
    {"radians_after_startup", {}, "KxIsItRadianMode\n", "KxIsItRadianMode: 1\n"},
    {"enter_shows_x", {}, "KxEnter\n", "X: 0\n"},
    {"methods_as_arguments", {"KxIsItRadianMode", "KxOutput"}, "", "KxIsItRadianMode: 1\nKxOutput: 0\n"},
    // Host variants.
    {"no_msgbox_is_silent",
     {"--no-msgbox"},
     "KxSetInternalPrecision 0\nKxSetOutputPrecision 30001\nKxOutput\n",
     "KxOutput: 0\n"},
    {"no_buildstring_gives_null",
     {"--no-buildstring"},
     "KxOutput\nKxEnter\nKxIsItRadianMode\n",
     "KxOutput: (null)\nX: (null)\nKxIsItRadianMode: 1\n"},
    {"no_buildstring_asked_again",
     {"--no-buildstring"},
     "KxOutput\nKxOutput\n",
     "host: resolve REALBuildString -> none\nKxOutput: (null)\n"
     "host: resolve REALBuildString -> none\nKxOutput: (null)\n",
     0,
     nullptr,
     true},
    {"buildstring_kept",
     {},
     "KxOutput\nKxOutput\n",
     "host: resolve REALBuildString\nhost: REALBuildString null 1\nKxOutput: 0\n"
     "host: REALBuildString null 1\nKxOutput: 0\n",
     0,
     nullptr,
     true},
    {"no_version_is_skipped",
     {"--no-version"},
     "KxOutput\n",
     "host: resolve REALBuildString\nhost: REALBuildString null 1\nKxOutput: 0\n",
     0,
     nullptr,
     true},
    {"no_register_asks_every_time", {"--no-register"}, "KxOutput\n", "", 1, "unknown method KxOutput", true},
    // The host's own errors.
    {"unknown_method", {}, "KxBogus\nKxOutput\n", "KxOutput: 0\n", 1, "unknown method KxBogus"},
    {"integer_argument_required",
     {},
     "KxSetOutputPrecision x\nKxOutput\n",
     "KxOutput: 0\n",
     1,
     "KxSetOutputPrecision needs an Integer argument"},
};

// Googletest's own printing hook, found through the namespace of Scenario, so that a failure shows
// the scenario name and not the bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* os) { *os << scenario.name; }

class HostScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(HostScenario, PrintsExpectedOutput) {
  const Scenario& scenario = GetParam();
  // Copied because the parameter is const and --trace may have to be added.
  std::vector<std::string> args = scenario.args;
  std::string expected = scenario.out;
  if (scenario.trace) {
    // Goes in front so that it precedes any method names among the arguments.
    args.insert(args.begin(), "--trace");
    // The added --trace matches neither option that startupTrace looks for, so passing the
    // extended list does not alter the result. The scenario's own withheld functions still do.
    expected = startupTrace(args) + expected;
  }
  HostRun run = runHost(args, scenario.script);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.exitCode, scenario.exitCode);
  // Without an expected error the stream must be completely empty, so a stray warning fails the
  // scenario even when the output and exit code are right.
  if (scenario.errContains == nullptr) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_NE(run.err.find(scenario.errContains), std::string::npos) << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, HostScenario, ::testing::ValuesIn(scenarios), NameOfParam());

// With an empty script no method is called, so the output has to end with the last registration
// record. Passing no options to startupTrace selects the case where both registration functions
// are found.
TEST(Registration, RecordsInOrderAfterVersion) {
  HostRun run = runHost({"--trace"}, "");
  EXPECT_EQ(run.out, startupTrace({}));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
}

// Here --trace is absent, so the output is the bare declarations, one per line. The comparison
// covers order, spelling and letter case, including the mix of "As" and "as" in the table.
TEST(Registration, ListGivesDeclarationsByteForByte) {
  HostRun run = runHost({"--list"}, "");
  std::string expected;
  for (const char* declaration : expectedDeclarations) expected += std::string(declaration) + "\n";
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
