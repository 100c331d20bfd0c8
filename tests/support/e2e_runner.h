// The end-to-end harness: tessan-host run as a child process with the built plugin,
// one fresh process per call (under Wine in the Windows build), and the script tables
// the e2e tests are written as.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tessan_test {

struct HostRun {
  int exitCode = -1;  // -1 when the program could not be run or did not exit normally
  std::string out;    // its standard output
  std::string err;    // its standard error
};

// Runs `program` with `args`, `input` as its standard input.
HostRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input);

// Runs tessan-host with the built plugin ("--plugin <file>" before `args`).
HostRun runHost(std::vector<std::string> args, const std::string& input);

// tessan-host's standard output for `input`, with no options; a non-zero exit code
// fails the test, with its standard error shown.
std::string hostOutput(const std::string& input);

// One script: its name, tessan-host's standard input (one method a line, its argument
// after a blank) and the standard output it must print.
struct Script {
  const char* name;
  std::string input;
  std::string expected;
};

inline std::ostream& operator<<(std::ostream& os, const Script& s) { return os << s.name; }

// The script, run: exit code 0 and exactly the expected output.
inline void expectScript(const Script& s) {
  const HostRun run = runHost({}, s.input);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, s.expected);
}

// Names each instance of a parameterised test after its parameter's `name`.
struct NameOfParam {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace tessan_test
