// tessan-host: a stand-in for the BASIC host. It loads the plugin, hands it a resolver
// with the four host operations, records the methods that the plugin registers, and calls
// them by name.
//
// Usage: tessan-host [options] [method [argument] ...]
//
//   --plugin PATH      the plugin to load (default: the one built with this program)
//   --list             print the registered declarations in registration order
//   --trace            print every call the plugin makes to the host ("host: ..." lines)
//   --no-version       the resolver withholds "RegisterPluginVersion"
//   --no-register      the resolver withholds "PluginRegisterMethod"
//   --no-buildstring   the resolver withholds "REALBuildString"
//   --no-msgbox        the resolver withholds "RuntimeMsgBox"
//
// Methods come from the arguments after the options; a method with a parameter takes the
// next argument as it. Without method arguments (and without --list) they come from
// standard input, one a line: the name, then after blank space the rest of the line as
// its argument. Blank lines and lines starting with '#' are skipped. A terminal gets a
// prompt. A String argument is passed as a host string of its text; the argument "(null)"
// passes a null handle.
//
// Output, on standard output, one line each:
//   X: <text>              after a method without a result that shows X, the display text
//                          read back through KxOutput ("(null)" for a null handle); the
//                          typing methods, the two angle-mode setters and the two precision
//                          setters are not followed by it, since they do not commit typed
//                          characters and reading the display would
//   <Method>: <value>      the result of a method with a result (Integer, Boolean as 0/1,
//                          String as its text, "(null)" for a null handle)
//   message: <text>        a message box, when it is shown
//   host: ...              with --trace: each resolver lookup and host operation call
// Errors (unknown method, bad argument, a fault of the plugin at the interface) go to
// standard error as "error: ..." lines; the exit status is then 1. A plugin that cannot
// be loaded, or a bad option, gives 2.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/plugin_interface.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

#ifndef TESSAN_DEFAULT_PLUGIN
#define TESSAN_DEFAULT_PLUGIN ""
#endif

namespace {

// ---- Loading the plugin -------------------------------------------------------------

#if defined(_WIN32)
using LibraryHandle = HMODULE;

LibraryHandle openLibrary(const std::string& path) {
  std::string windowsPath = path;
  for (char& c : windowsPath)
    if (c == '/') c = '\\';
  return LoadLibraryA(windowsPath.c_str());
}

HostProc findSymbol(LibraryHandle library, const char* name) {
  return reinterpret_cast<HostProc>(GetProcAddress(library, name));
}

void closeLibrary(LibraryHandle library) { FreeLibrary(library); }

bool stdinIsTerminal() { return _isatty(_fileno(stdin)) != 0; }
#else
using LibraryHandle = void*;

LibraryHandle openLibrary(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

HostProc findSymbol(LibraryHandle library, const char* name) {
  return reinterpret_cast<HostProc>(dlsym(library, name));
}

void closeLibrary(LibraryHandle library) { dlclose(library); }

bool stdinIsTerminal() { return isatty(0) != 0; }
#endif

// ---- Host state ---------------------------------------------------------------------

struct Options {
  std::string pluginPath = TESSAN_DEFAULT_PLUGIN;
  bool list = false;
  bool trace = false;
  bool withholdVersion = false;
  bool withholdRegister = false;
  bool withholdBuildString = false;
  bool withholdMessageBox = false;
};

enum class Parameter { none, string, integer };
enum class Result { none, boolean, integer, string, unsupported };

struct Method {
  HostMethodRecord record;
  std::string name;
  Parameter parameter = Parameter::none;
  Result result = Result::none;
};

// A host string as this host keeps it. The handle given out is &head; the buffer is
// [host byte][length characters][terminating zero][guard byte], so a plugin that writes
// past its characters is caught when the string is read.
struct OwnedString {
  HostStringRecord head{};
  std::size_t length = 0;
  std::vector<char> storage;
};

constexpr char unwrittenChar = '?';  // characters the plugin has not written show as '?'
constexpr char guardByte = '\x5a';

Options options;
std::vector<Method> methods;
std::map<HostString, std::unique_ptr<OwnedString>> liveStrings;
bool failed = false;

void reportError(const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "error: %s\n", text.c_str());
  std::fflush(stderr);
  failed = true;
}

void trace(const std::string& text) {
  if (options.trace) std::printf("host: %s\n", text.c_str());
}

HostString newString(const char* contents, std::size_t length) {
  auto owned = std::make_unique<OwnedString>();
  owned->length = length;
  owned->storage.assign(length + 3, unwrittenChar);
  owned->storage[0] = '\x01';
  if (contents != nullptr && length != 0) std::memcpy(owned->storage.data() + 1, contents, length);
  owned->storage[length + 1] = '\0';
  owned->storage[length + 2] = guardByte;
  owned->head.hostWord = static_cast<HostWord>(length);
  owned->head.buffer = owned->storage.data();
  HostString handle = &owned->head;
  liveStrings[handle] = std::move(owned);
  return handle;
}

// The text of a host string of this host; null for a null handle (or, with an error
// reported, for a handle that this host never gave out or one whose end was overwritten).
const std::string* readString(HostString handle, std::string& text, const char* where) {
  if (handle == nullptr) return nullptr;
  auto found = liveStrings.find(handle);
  if (found == liveStrings.end()) {
    reportError(std::string(where) + " got a string handle that the host never built");
    return nullptr;
  }
  const OwnedString& owned = *found->second;
  if (owned.head.buffer != owned.storage.data() || owned.storage[owned.length + 1] != '\0' ||
      owned.storage[owned.length + 2] != guardByte) {
    reportError(std::string(where) + " got a string written past its end");
    return nullptr;
  }
  text.assign(owned.storage.data() + 1, owned.length);
  return &text;
}

void releaseString(HostString handle) { liveStrings.erase(handle); }

// ---- The host operations ------------------------------------------------------------

void TESSAN_HOST_CALL hostRegisterPluginVersion(std::int32_t version) {
  trace("RegisterPluginVersion " + std::to_string(version));
}

bool equalsIgnoringCase(const std::string& a, const char* b) {
  std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Reads a declaration "Name", "Name(param as Type)", "Name() as Type" into `method`.
void parseDeclaration(Method& method) {
  std::string declaration = method.record.declaration;
  std::size_t open = declaration.find('(');
  method.name = declaration.substr(0, open);
  if (open == std::string::npos) return;
  std::size_t close = declaration.find(')', open);
  if (close == std::string::npos) {
    method.result = Result::unsupported;
    return;
  }
  std::string parameter = declaration.substr(open + 1, close - open - 1);
  std::string rest = declaration.substr(close + 1);
  auto typeAfterAs = [](const std::string& text, std::string& type) {
    std::size_t space = text.rfind(' ');
    if (space == std::string::npos || space < 3) return false;
    if (!equalsIgnoringCase(text.substr(space - 3, 4), " as ")) return false;
    type = text.substr(space + 1);
    return true;
  };
  std::string type;
  if (!parameter.empty()) {
    if (!typeAfterAs(" " + parameter, type))
      method.result = Result::unsupported;
    else if (equalsIgnoringCase(type, "String"))
      method.parameter = Parameter::string;
    else if (equalsIgnoringCase(type, "Integer"))
      method.parameter = Parameter::integer;
    else
      method.result = Result::unsupported;
  }
  if (method.result == Result::unsupported || rest.empty()) return;
  if (!typeAfterAs(rest, type) || method.parameter != Parameter::none)
    method.result = Result::unsupported;
  else if (equalsIgnoringCase(type, "Boolean"))
    method.result = Result::boolean;
  else if (equalsIgnoringCase(type, "Integer"))
    method.result = Result::integer;
  else if (equalsIgnoringCase(type, "String"))
    method.result = Result::string;
  else
    method.result = Result::unsupported;
}

void TESSAN_HOST_CALL hostRegisterMethod(const HostMethodRecord* record) {
  if (record == nullptr) {
    reportError("PluginRegisterMethod got a null record");
    return;
  }
  Method method;
  method.record = *record;
  if (method.record.declaration == nullptr) {
    reportError("PluginRegisterMethod got a record without a declaration");
    return;
  }
  trace(std::string("PluginRegisterMethod setter=") + (record->setter == nullptr ? "0" : "set") +
        " flags=" + std::to_string(record->flags) + " " + record->declaration);
  if (record->entry == nullptr) {
    reportError(std::string("method without an entry point: ") + record->declaration);
    return;
  }
  parseDeclaration(method);
  methods.push_back(method);
}

HostString TESSAN_HOST_CALL hostBuildString(const char* contents, std::int32_t length) {
  trace(std::string("REALBuildString ") + (contents == nullptr ? "null" : "contents") + " " + std::to_string(length));
  if (length < 0) {
    reportError("REALBuildString got a negative length");
    return nullptr;
  }
  return newString(contents, static_cast<std::size_t>(length));
}

void TESSAN_HOST_CALL hostMessageBox(HostString text) {
  trace("RuntimeMsgBox");
  if (text == nullptr) {
    reportError("RuntimeMsgBox got a null string");
    return;
  }
  std::string message;
  if (readString(text, message, "RuntimeMsgBox") == nullptr) return;
  std::printf("message: ");
  std::fwrite(message.data(), 1, message.size(), stdout);
  std::printf("\n");
  releaseString(text);
}

HostProc TESSAN_HOST_CALL hostResolver(const char* name) {
  std::string asked = name != nullptr ? name : "";
  HostProc entry = nullptr;
  if (asked == TESSAN_HOST_REGISTER_VERSION && !options.withholdVersion)
    entry = reinterpret_cast<HostProc>(&hostRegisterPluginVersion);
  else if (asked == TESSAN_HOST_REGISTER_METHOD && !options.withholdRegister)
    entry = reinterpret_cast<HostProc>(&hostRegisterMethod);
  else if (asked == TESSAN_HOST_BUILD_STRING && !options.withholdBuildString)
    entry = reinterpret_cast<HostProc>(&hostBuildString);
  else if (asked == TESSAN_HOST_MESSAGE_BOX && !options.withholdMessageBox)
    entry = reinterpret_cast<HostProc>(&hostMessageBox);
  trace("resolve " + asked + (entry == nullptr ? " -> none" : ""));
  return entry;
}

// ---- Calling methods ----------------------------------------------------------------

const Method* findMethod(const std::string& name) {
  for (const Method& method : methods)
    if (method.name == name) return &method;
  return nullptr;
}

// The methods without a result that do not commit typed characters: the display is not
// read back after them.
bool leavesTypingAlone(const std::string& name) {
  static const char* const names[] = {"KxType0",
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
                                      "KxSetRadianMode",
                                      "KxSetDegreeMode",
                                      "KxSetInternalPrecision",
                                      "KxSetOutputPrecision"};
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// Prints "<label>: <text>" for a string that the plugin returned, then releases it.
void printReturnedString(const std::string& label, HostString handle) {
  std::string text;
  if (handle == nullptr) {
    std::printf("%s: (null)\n", label.c_str());
    return;
  }
  if (readString(handle, text, label.c_str()) == nullptr) return;
  std::printf("%s: ", label.c_str());
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::printf("\n");
  releaseString(handle);
}

void showDisplay() {
  const Method* output = findMethod("KxOutput");
  if (output == nullptr || output->result != Result::string) return;
  HostString text = reinterpret_cast<HostString(TESSAN_HOST_CALL*)()>(output->record.entry)();
  printReturnedString("X", text);
}

bool parseInteger(const std::string& text, std::int32_t& value) {
  if (text.empty()) return false;
  std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return false;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 2147483648LL) return false;
  }
  std::int64_t signedValue = text[0] == '-' ? -magnitude : magnitude;
  if (signedValue > INT32_MAX) return false;
  value = static_cast<std::int32_t>(signedValue);
  return true;
}

// Calls one method; `argument` is null when none was given.
void callMethod(const std::string& name, const std::string* argument) {
  const Method* method = findMethod(name);
  if (method == nullptr) {
    reportError("unknown method " + name);
    return;
  }
  if (method->result == Result::unsupported) {
    reportError(std::string("unsupported declaration ") + method->record.declaration);
    return;
  }
  if (method->parameter == Parameter::none && argument != nullptr && !argument->empty()) {
    reportError(name + " takes no argument");
    return;
  }
  HostProc entry = method->record.entry;
  switch (method->result) {
    case Result::boolean: {
      HostBoolean value = reinterpret_cast<HostBoolean(TESSAN_HOST_CALL*)()>(entry)();
      std::printf("%s: %u\n", name.c_str(), static_cast<unsigned>(value));
      return;
    }
    case Result::integer: {
      HostInteger value = reinterpret_cast<HostInteger(TESSAN_HOST_CALL*)()>(entry)();
      std::printf("%s: %d\n", name.c_str(), static_cast<int>(value));
      return;
    }
    case Result::string: printReturnedString(name, reinterpret_cast<HostString(TESSAN_HOST_CALL*)()>(entry)()); return;
    case Result::none:
    case Result::unsupported: break;
  }
  if (method->parameter == Parameter::string) {
    std::string text = argument != nullptr ? *argument : "";
    HostString handle = text == "(null)" ? nullptr : newString(text.data(), text.size());
    reinterpret_cast<void(TESSAN_HOST_CALL*)(HostString)>(entry)(handle);
    if (handle != nullptr) releaseString(handle);
  } else if (method->parameter == Parameter::integer) {
    std::int32_t value = 0;
    if (argument == nullptr || !parseInteger(*argument, value)) {
      reportError(name + " needs an Integer argument");
      return;
    }
    reinterpret_cast<void(TESSAN_HOST_CALL*)(HostInteger)>(entry)(value);
  } else {
    reinterpret_cast<void(TESSAN_HOST_CALL*)()>(entry)();
  }
  if (!leavesTypingAlone(name)) showDisplay();
}

void runArguments(const std::vector<std::string>& tokens) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Method* method = findMethod(tokens[i]);
    if (method != nullptr && method->parameter != Parameter::none) {
      if (i + 1 == tokens.size()) {
        reportError(tokens[i] + " needs an argument");
        return;
      }
      callMethod(tokens[i], &tokens[i + 1]);
      ++i;
    } else {
      callMethod(tokens[i], nullptr);
    }
  }
}

void runStandardInput() {
  bool prompt = stdinIsTerminal();
  std::string line;
  for (;;) {
    if (prompt) {
      std::printf("tessan> ");
      std::fflush(stdout);
    }
    line.clear();
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    if (c == EOF && line.empty()) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t start = line.find_first_not_of(" \t");
    if (start != std::string::npos && line[start] != '#') {
      std::size_t end = line.find_first_of(" \t", start);
      std::string name = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
      std::string argument;
      if (end != std::string::npos) {
        std::size_t argumentStart = line.find_first_not_of(" \t", end);
        if (argumentStart != std::string::npos) argument = line.substr(argumentStart);
      }
      const Method* method = findMethod(name);
      bool hasArgument = end != std::string::npos && !argument.empty();
      if (method != nullptr && method->parameter == Parameter::integer && !hasArgument)
        reportError(name + " needs an argument");
      else
        callMethod(name,
                   hasArgument || (method != nullptr && method->parameter == Parameter::string) ? &argument : nullptr);
    }
    std::fflush(stdout);
    if (c == EOF) break;
  }
  if (prompt) std::printf("\n");
}

int usage() {
  std::fprintf(stderr,
               "usage: tessan-host [--plugin PATH] [--list] [--trace] [--no-version] [--no-register]\n"
               "                   [--no-buildstring] [--no-msgbox] [method [argument] ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  // The same bytes on standard output as natively: no carriage returns added.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::vector<std::string> tokens;
  int i = 1;
  for (; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg.rfind("--", 0) != 0) break;
    if (arg == "--plugin" && i + 1 < argc)
      options.pluginPath = argv[++i];
    else if (arg == "--list")
      options.list = true;
    else if (arg == "--trace")
      options.trace = true;
    else if (arg == "--no-version")
      options.withholdVersion = true;
    else if (arg == "--no-register")
      options.withholdRegister = true;
    else if (arg == "--no-buildstring")
      options.withholdBuildString = true;
    else if (arg == "--no-msgbox")
      options.withholdMessageBox = true;
    else
      return usage();
  }
  for (; i < argc; ++i) tokens.push_back(argv[i]);

  LibraryHandle library = openLibrary(options.pluginPath);
  if (library == nullptr) {
    std::fprintf(stderr, "error: cannot load the plugin %s\n", options.pluginPath.c_str());
    return 2;
  }
  auto pluginMain = reinterpret_cast<PluginMainProc>(findSymbol(library, TESSAN_PLUGIN_ENTRY_NAME));
  if (pluginMain == nullptr) {
    std::fprintf(stderr, "error: the plugin %s has no %s\n", options.pluginPath.c_str(), TESSAN_PLUGIN_ENTRY_NAME);
    closeLibrary(library);
    return 2;
  }
  pluginMain(&hostResolver);

  if (options.list)
    for (const Method& method : methods) std::printf("%s\n", method.record.declaration);

  if (!tokens.empty())
    runArguments(tokens);
  else if (!options.list)
    runStandardInput();

  std::fflush(stdout);
  closeLibrary(library);
  liveStrings.clear();
  return failed ? 1 : 0;
}
