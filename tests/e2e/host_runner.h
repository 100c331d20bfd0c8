// Runs tessan-host as a child process, one fresh process per call.
#ifndef TESSAN_TESTS_E2E_HOST_RUNNER_H
#define TESSAN_TESTS_E2E_HOST_RUNNER_H

#include <string>
#include <vector>

struct HostRun {
  int exitCode = -1;  // -1 when the program could not be run or did not exit normally
  std::string out;    // its standard output
  std::string err;    // its standard error
};

// Runs `program` with `args`, `input` as its standard input.
HostRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input);

#endif
