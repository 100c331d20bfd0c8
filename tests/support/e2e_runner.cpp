/*
 * Runs a program as a child process with its three standard streams tied to files in the current
 * directory, and hands back its exit code and the captured text. runProgram writes the input file,
 * spawn starts the child on it and waits, and both output files are read after that wait and then
 * removed. Because files stand in for pipes, the child cannot stall on a full pipe buffer while
 * the parent is waiting. spawn has one body for Windows and one for POSIX behind the same
 * signature; runHost and hostOutput only add the plugin option and the exit code check.
 */
#include "tests/support/e2e_runner.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

int processId() {
#if defined(_WIN32)
  return static_cast<int>(GetCurrentProcessId());
#else
  return static_cast<int>(getpid());
#endif
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#if defined(_WIN32)
std::string windowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

HANDLE openInherited(const std::string& path, bool forWriting) {
  // TRUE marks the handle as inheritable. The child can use it only because CreateProcessA is also
  // told to inherit handles.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileA(path.c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, &inherit,
                     forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

int spawn(const std::string& program, const std::vector<std::string>& args, const std::string& inPath,
          const std::string& outPath, const std::string& errPath) {
  // Every argument quoted; the arguments of these tests hold no quote characters.
  std::string commandLine;
  commandLine.append(1, '"').append(windowsPath(program)).append(1, '"');
  for (const std::string& arg : args) commandLine.append(" \"").append(arg).append(1, '"');
  HANDLE in = openInherited(inPath, false);
  HANDLE out = openInherited(outPath, true);
  HANDLE err = openInherited(errPath, true);
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  int exitCode = -1;
  // With no application name given, Windows takes the program from the first quoted token of the
  // command line.
  if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) exitCode = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  return exitCode;
}
#else
int spawn(const std::string& program, const std::vector<std::string>& args, const std::string& inPath,
          const std::string& outPath, const std::string& errPath) {
  // The pointers borrow from program and args, which outlive the call; execv needs the closing
  // null pointer.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    int in = open(inPath.c_str(), O_RDONLY);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would run
    // and flush a second time. A failed redirection or execv shows up as exit code 127.
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  // A child ended by a signal has no exit status, so it counts as -1.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
#endif

}  // namespace

namespace tessan_test {

HostRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input) {
  static int runs = 0;
  // The process id separates test programs running in the same directory, the counter separates
  // runs within one: the second run of process 4321 uses e2e-run-4321-2.in.
  std::string stem = "e2e-run-" + std::to_string(processId()) + "-" + std::to_string(++runs);
  std::string inPath = stem + ".in", outPath = stem + ".out", errPath = stem + ".err";
  {
    // The enclosing block closes the stream, and so flushes it, before the child opens the file.
    std::ofstream in(inPath, std::ios::binary);
    in << input;
  }
  HostRun run;
  run.exitCode = spawn(program, args, inPath, outPath, errPath);
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  std::remove(inPath.c_str());
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return run;
}

HostRun runHost(std::vector<std::string> args, const std::string& input) {
  // args is the function's own copy, so the caller's list stays unchanged.
  args.insert(args.begin(), {"--plugin", TESSAN_PLUGIN_FILE});
  return runProgram(TESSAN_HOST_PROGRAM, args, input);
}

std::string hostOutput(const std::string& input) {
  const HostRun run = runHost({}, input);
  // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

}  // namespace tessan_test
