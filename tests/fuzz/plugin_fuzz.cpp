// libFuzzer target that plays the host to the calculator: the resolver and the four host
// operations, as tessan-host provides them, with the calculator and the host services
// linked in statically. REALPluginMain runs once; every input then starts from the
// state after start-up and calls up to 24 of the 93 methods, chosen by the input, with
// String arguments (number-like texts, huge exponents, long digit runs, embedded NUL
// bytes, raw bytes, the null handle) and Integer arguments (0, negatives, 30000, 30001,
// INT32_MAX, INT32_MIN, the precision limits, small values).
//
// After every call:
//   - the display text is a number text (it passes the syntax check and reads at the
//     smallest working precision; whether a text near the bottom of the exponent range
//     reads at a larger one depends on it, and is checked where the entry is taken);
//   - KxOutput gives exactly the display text, in a string the host built;
//   - every message is one the method may show: none for the angle modes, getters and
//     comparisons; only its own for the typing methods and the precision setters;
//     "bad entry number!" (first, once) for every method that takes the entry, followed
//     by at most one message of the computation;
//   - KxiBeta and KxExpInt, whose continued fractions are capped: a result shown without
//     the precision message agrees with the same call at a higher precision to the
//     digits shown (so a capped fraction always shows its message). With the
//     environment variable TESSAN_FUZZ_HONEST set, every computing method is checked so.
// ASan catches reads of freed memory and leaks, UBSan undefined behaviour.
//
// Time: the fuzzer sets internal precisions up to 600 digits (and the refused ones
// beyond the upper bound) and output precisions up to 2000 digits (and 30000, 30001), so
// that one call stays within seconds. The methods whose cost grows fast with the
// precision or with the size of an operand's exponent (slowMethods) are called only at
// up to 10 limbs and with operands between 2^-4096 and 2^4096 in magnitude.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/operators.h"
#include "calculator/methods.h"
#include "calculator/plugin_entry.h"
#include "calculator/state.h"
#include "host/plugin_interface.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" void TESSAN_HOST_CALL REALPluginMain(HostResolver resolver);

namespace {

// ---- the host -----------------------------------------------------------------------

struct OwnedString {
  HostStringRecord head{};
  std::size_t length = 0;
  std::vector<char> storage;  // [host byte][characters][zero][guard]
};
constexpr char guardByte = '\x5a';

std::vector<std::unique_ptr<OwnedString>> strings;  // released at the end of each input
std::vector<HostMethodRecord> registered;
std::vector<std::string> messages;  // shown during the current call
std::string currentCall;

HostString newString(const char* contents, std::size_t length) {
  auto owned = std::make_unique<OwnedString>();
  owned->length = length;
  owned->storage.assign(length + 3, '?');
  owned->storage[0] = '\x01';
  if (contents != nullptr && length != 0) std::memcpy(owned->storage.data() + 1, contents, length);
  owned->storage[length + 1] = '\0';
  owned->storage[length + 2] = guardByte;
  owned->head.hostWord = static_cast<HostWord>(length);
  owned->head.buffer = owned->storage.data();
  HostString handle = &owned->head;
  strings.push_back(std::move(owned));
  return handle;
}

std::string readString(HostString handle) {
  if (handle == nullptr) return "(null)";
  for (const auto& owned : strings) {
    if (&owned->head != handle) continue;
    if (owned->head.buffer != owned->storage.data() || owned->storage[owned->length + 1] != '\0' ||
        owned->storage[owned->length + 2] != guardByte)
      fuzz::fail("a host string written past its end", currentCall);
    return std::string(owned->storage.data() + 1, owned->length);
  }
  fuzz::fail("a string handle that the host never built", currentCall);
}

void TESSAN_HOST_CALL hostRegisterVersion(std::int32_t) {}
void TESSAN_HOST_CALL hostRegisterMethod(const HostMethodRecord* record) { registered.push_back(*record); }
HostString TESSAN_HOST_CALL hostBuildString(const char* contents, std::int32_t length) {
  if (length < 0) fuzz::fail("REALBuildString with a negative length", currentCall);
  return newString(contents, static_cast<std::size_t>(length));
}
void TESSAN_HOST_CALL hostMessageBox(HostString text) { messages.push_back(readString(text)); }

HostProc TESSAN_HOST_CALL resolve(const char* name) {
  if (std::strcmp(name, TESSAN_HOST_REGISTER_VERSION) == 0) return reinterpret_cast<HostProc>(&hostRegisterVersion);
  if (std::strcmp(name, TESSAN_HOST_REGISTER_METHOD) == 0) return reinterpret_cast<HostProc>(&hostRegisterMethod);
  if (std::strcmp(name, TESSAN_HOST_BUILD_STRING) == 0) return reinterpret_cast<HostProc>(&hostBuildString);
  if (std::strcmp(name, TESSAN_HOST_MESSAGE_BOX) == 0) return reinterpret_cast<HostProc>(&hostMessageBox);
  return nullptr;
}

// ---- the methods --------------------------------------------------------------------

enum class Kind { plain, string, integer, integerResult, booleanResult, stringResult };
enum class Messages { none, typing, internalPrecision, outputPrecision, entry, computing };

struct MethodInfo {
  std::string name;
  Kind kind = Kind::plain;
  Messages messages = Messages::computing;
};
std::vector<MethodInfo> info;

const std::set<std::string> slowMethods = {"KxxFactorial",
                                           "KxBeta",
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
                                           "Kxerf",
                                           "Kxerfc",
                                           "KxFresnelS",
                                           "KxFresnelC",
                                           "KxyTox",
                                           "KxeTox",
                                           "KxTenTox",
                                           "Kxsinh",
                                           "Kxcosh",
                                           "Kxtanh",
                                           "Kxsin",
                                           "Kxcos",
                                           "Kxtan"};

void describeMethods() {
  for (const HostMethodRecord& r : registered) {
    MethodInfo m;
    std::string d = r.declaration;
    m.name = d.substr(0, d.find('('));
    if (d.find("as String)") != std::string::npos)
      m.kind = Kind::string;
    else if (d.find("as Integer)") != std::string::npos)
      m.kind = Kind::integer;
    else if (d.find(") As Boolean") != std::string::npos)
      m.kind = Kind::booleanResult;
    else if (d.find(") as Integer") != std::string::npos || d.find(") As Integer") != std::string::npos)
      m.kind = Kind::integerResult;
    else if (d.find(") as String") != std::string::npos)
      m.kind = Kind::stringResult;
    const std::string& n = m.name;
    if (n.rfind("KxType", 0) == 0)
      m.messages = Messages::typing;
    else if (n == "KxSetInternalPrecision")
      m.messages = Messages::internalPrecision;
    else if (n == "KxSetOutputPrecision")
      m.messages = Messages::outputPrecision;
    else if (n == "KxSetRadianMode" || n == "KxSetDegreeMode" || n == "KxIsItRadianMode" || n.rfind("KxGet", 0) == 0 ||
             n.rfind("KxCmpx", 0) == 0)
      m.messages = Messages::none;
    else if (n == "KxInput" || n == "KxOutput" || n == "KxEnter" || n == "KxClearx" || n.rfind("KxSto", 0) == 0 ||
             n.rfind("KxRcl", 0) == 0 || n.rfind("KxRoll", 0) == 0 || n == "KxInterchangexy" || n == "KxChangeSignx" ||
             n == "Kxpi")
      m.messages = Messages::entry;
    info.push_back(m);
  }
}

void startPlugin() {
  static bool started = false;
  if (started) return;
  started = true;
  REALPluginMain(&resolve);
  if (registered.size() != 93) fuzz::fail("the plugin did not register 93 methods", "");
  describeMethods();
}

// The state after start-up (the Bernoulli table, filled once, stays).
void resetCalculator() {
  setStartUpState();
  messages.clear();
}

// ---- arguments ----------------------------------------------------------------------

std::string numberText(fuzz::Input& in) {
  static const char* const texts[] = {"0",
                                      "1",
                                      "-1",
                                      "0.5",
                                      "2",
                                      "3.25",
                                      "-7",
                                      "1e10",
                                      "1e-10",
                                      "12345678901234567890",
                                      "1e646456992",
                                      "1e646456993",
                                      "1e-646456992",
                                      "1e-646456900",
                                      "1e-646457000",
                                      "2147483647",
                                      "2147483648",
                                      "-2147483648",
                                      "1e2147483647",
                                      "1e-2147483648",
                                      "5.",
                                      ".5",
                                      "+",
                                      "-",
                                      ".",
                                      "1e",
                                      "1ee5",
                                      "2.e5",
                                      "9.999999999999999999e99",
                                      "0.0000000000000000000001",
                                      "1e999999999999",
                                      "3e+2",
                                      "-0",
                                      "1488522236",
                                      "-1488522235",
                                      "4096",
                                      "1000",
                                      "1001",
                                      "30000",
                                      "0.999999999999999999"};
  const std::uint8_t k = in.byte();
  switch (k % 8) {
    case 0:
    case 1:
    case 2: return texts[in.byte() % (sizeof texts / sizeof texts[0])];
    case 3: {  // a long digit run
      std::string s(1 + static_cast<std::size_t>(in.byte()) * 130, static_cast<char>('0' + in.byte() % 10));
      if ((k & 8) != 0) s.insert(s.size() / 2, ".");
      if ((k & 16) != 0) s += "e-" + std::to_string(in.byte() * 3000000);
      return s;
    }
    case 4: {  // a mantissa with a big exponent
      std::string s = texts[in.byte() % 10];
      const std::int64_t e =
          (static_cast<std::int64_t>(in.byte()) << 24 | in.byte() << 16 | in.byte() << 8 | in.byte()) -
          (std::int64_t{1} << 31);
      return s + "e" + std::to_string(e);
    }
    default: {  // raw bytes, NUL included
      const std::size_t n = in.byte() % 48;
      std::string s;
      for (std::size_t i = 0; i < n && in.size > 0; ++i) s += static_cast<char>(in.byte());
      return s;
    }
  }
}

std::int32_t integerArgument(fuzz::Input& in, const std::string& method) {
  static const std::int32_t values[] = {0,     -1,        -5,        1,         4,         15,        16,   23,
                                        24,    31,        32,        50,        100,       400,       600,  30000,
                                        30001, INT32_MAX, INT32_MIN, 134217719, 134217720, 536870896, 2000, 1999};
  const std::uint8_t k = in.byte();
  std::int32_t v = k < 128 ? values[k % (sizeof values / sizeof values[0])] : static_cast<std::int32_t>(in.byte()) - 16;
  if (method == "KxSetInternalPrecision" && v > 600 && v <= 134217719) v = 600;
  if (method == "KxSetOutputPrecision" && v > 2000 && v < 30000) v = 2000;
  return v;
}

// ---- checks -------------------------------------------------------------------------

void checkDisplay() {
  const std::size_t n = strnlen(theNumber, displayTextBytes);
  if (n == displayTextBytes) fuzz::fail("display text without its terminating zero", currentCall);
  if (!checkNumberSyntax(theNumber))
    fuzz::fail("display text fails the syntax check", currentCall + " -> " + theNumber);
  PrecisionGuard smallest(4);
  BigFloat v;
  if (!bigFloatParseDecimal(v, theNumber)) fuzz::fail("display text does not read", currentCall + " -> " + theNumber);
}

bool isPrecisionMessage(const std::string& m) {
  return m == "precision may be less then requested!" || m == "needs higher precision!";
}

void checkMessages(const MethodInfo& m) {
  for (const std::string& text : messages) {
    if (text.empty() || text.size() > 80) fuzz::fail("a message of odd length", currentCall);
    for (char c : text)
      if (c < 32 || c > 126) fuzz::fail("a message with a byte that is not printable", currentCall);
  }
  auto only = [&](std::initializer_list<const char*> allowed) {
    for (const std::string& text : messages) {
      bool ok = false;
      for (const char* a : allowed) ok = ok || text == a;
      if (!ok) fuzz::fail(("a message the method does not own: " + text).c_str(), currentCall);
    }
  };
  switch (m.messages) {
    case Messages::none: only({}); break;
    case Messages::typing: only({"too many typed characters!"}); break;
    case Messages::internalPrecision: only({"bad precision!"}); break;
    case Messages::outputPrecision: only({"bad precision!", "outputPrec<=30000"}); break;
    case Messages::entry:
      only({"bad entry number!"});
      // KxInput commits typed characters first: both may be bad entries.
      if (messages.size() > (m.name == "KxInput" ? 2u : 1u)) fuzz::fail("more than one message", currentCall);
      break;
    case Messages::computing: {
      std::size_t i = 0;
      if (!messages.empty() && messages[0] == "bad entry number!") i = 1;
      if (messages.size() > i + 1) fuzz::fail("more than one message of the computation", currentCall);
      for (; i < messages.size(); ++i)
        if (messages[i] == "bad entry number!" || messages[i] == "bad precision!" ||
            messages[i] == "outputPrec<=30000" || messages[i] == "too many typed characters!")
          fuzz::fail(("a message the method does not own: " + messages[i]).c_str(), currentCall);
      break;
    }
  }
}

// ---- the state, saved and restored for the second run of a call -----------------------

struct Snapshot {
  BigFloat stack[7], store[4];
  std::string display, typed;
  std::uint8_t lift, pending, typing, radians;
  std::int32_t count, limbs, internal, output;
  void save() {
    for (int i = 0; i < 7; ++i) stack[i] = stackRegisters[i];
    for (int i = 0; i < 4; ++i) store[i] = storeRegisters[i];
    display = theNumber;
    typed = typedChars;
    lift = stackLiftDisabled, pending = entryPending, typing = typingActive, radians = radianMode;
    count = typedCount, limbs = workingLimbs, internal = internalPrec, output = outputPrec;
  }
  void restore() const {
    for (int i = 0; i < 7; ++i) stackRegisters[i] = stack[i];
    for (int i = 0; i < 4; ++i) storeRegisters[i] = store[i];
    std::memcpy(theNumber, display.c_str(), display.size() + 1);
    std::memcpy(typedChars, typed.c_str(), typed.size() + 1);
    stackLiftDisabled = lift, entryPending = pending, typingActive = typing, radianMode = radians;
    typedCount = count, internalPrec = internal, outputPrec = output;
    setWorkingLimbs(limbs);
    setOutputDigits(output);
  }
};

// Digits shown by the first run agree with a second run at a higher precision: their
// difference is at most two units of the last digit shown.
void checkHonest(const std::string& shown, const std::string& better) {
  PrecisionGuard wide(workingLimbs + 4);
  BigFloat a, b;
  if (!bigFloatParseDecimal(a, shown.c_str()) || !bigFloatParseDecimal(b, better.c_str())) return;
  if (bigFloatIsZero(b)) {
    if (!bigFloatIsZero(a))
      fuzz::fail("a result shown without the precision message is wrong",
                 currentCall + " -> " + shown + " vs " + better);
    return;
  }
  BigFloat diff = bigFloatAbs(a - b);
  if (bigFloatIsZero(diff)) return;
  // |a - b| <= 2 10^(1 - digits) |b|, compared through floor(log2): 10^(1-d) < 2^(-3.32 (d - 1) + 1).
  const double allowed = static_cast<double>(bigFloatFloorLog2(b)) - 3.3219 * (outputPrec - 1) + 2.0;
  if (static_cast<double>(bigFloatFloorLog2(diff)) > allowed)
    fuzz::fail("a result shown without the precision message is wrong", currentCall + " -> " + shown + " vs " + better);
}

void callMethod(const MethodInfo& m, void (*entry)(), fuzz::Input& in, std::string& log) {
  HostString argument = nullptr;
  std::int32_t integer = 0;
  currentCall = log + m.name;
  if (m.kind == Kind::string) {
    if (in.byte() % 16 != 0) {
      const std::string t = numberText(in);
      argument = newString(t.data(), t.size());
      currentCall += " \"" + t + "\"";
    } else {
      currentCall += " (null)";
    }
  } else if (m.kind == Kind::integer) {
    integer = integerArgument(in, m.name);
    currentCall += " " + std::to_string(integer);
  }
  log = currentCall + "; ";

  // The slow methods run only at up to 10 limbs and on operands within 2^-4096 to
  // 2^4096 in magnitude (or 0): beyond, their cost grows with the precision or the
  // operand's exponent (the reduction of a trigonometric argument, series whose terms
  // fall slowly) and a call may legitimately take minutes.
  if (slowMethods.count(m.name) != 0) {
    if (workingLimbs > 10) return;
    auto outside = [](const BigFloat& v) {
      if (bigFloatIsZero(v)) return false;
      const std::int32_t e = bigFloatFloorLog2(v);
      return e > 4096 || e < -4096;
    };
    for (int i = 0; i < 4; ++i)
      if (outside(stackRegisters[i])) return;
    if (entryPending == 1 || typingActive == 1) {
      BigFloat v;
      PrecisionGuard smallest(4);
      if (bigFloatParseDecimal(v, typingActive == 1 ? typedChars : theNumber) && outside(v)) return;
    }
  }

  // TESSAN_FUZZ_HONEST=all runs the second-run check on every computing method.
  static const bool honestAll = std::getenv("TESSAN_FUZZ_HONEST") != nullptr;
  const bool honest = (m.name == "KxiBeta" || m.name == "KxExpInt" ||
                       (honestAll && m.messages == Messages::computing && m.kind == Kind::plain)) &&
                      outputPrec + 2 <= internalPrec;
  Snapshot before;
  if (honest) before.save();

  static const bool tracing = std::getenv("TESSAN_FUZZ_TRACE") != nullptr;
  if (tracing) std::fprintf(stderr, "call: %s (limbs %d)\n", currentCall.c_str(), static_cast<int>(workingLimbs));
  messages.clear();
  switch (m.kind) {
    case Kind::plain: entry(); break;
    case Kind::string: reinterpret_cast<void(TESSAN_HOST_CALL*)(HostString)>(entry)(argument); break;
    case Kind::integer: reinterpret_cast<void(TESSAN_HOST_CALL*)(HostInteger)>(entry)(integer); break;
    case Kind::integerResult: (void)reinterpret_cast<HostInteger(TESSAN_HOST_CALL*)()>(entry)(); break;
    case Kind::booleanResult: {
      const HostBoolean b = reinterpret_cast<HostBoolean(TESSAN_HOST_CALL*)()>(entry)();
      if (b > 1) fuzz::fail("a Boolean result other than 0 and 1", currentCall);
      break;
    }
    case Kind::stringResult: {
      HostString s = reinterpret_cast<HostString(TESSAN_HOST_CALL*)()>(entry)();
      if (readString(s) != theNumber) fuzz::fail("KxOutput differs from the display text", currentCall);
      break;
    }
  }
  checkMessages(m);
  checkDisplay();

  if (honest && messages.empty() && entryPending == 0) {
    const std::string shown = theNumber;
    Snapshot after;
    after.save();
    before.restore();
    setWorkingLimbs(workingLimbs + workingLimbs / 2 + 2);
    messages.clear();
    entry();
    const bool clean = messages.empty();
    const std::string better = theNumber;
    after.restore();
    messages.clear();
    if (std::getenv("TESSAN_FUZZ_TRACE") != nullptr)
      std::fprintf(stderr, "second run at %d limbs: %s (shown: %s)\n",
                   static_cast<int>(before.limbs + before.limbs / 2 + 2), better.c_str(), shown.c_str());
    if (clean) checkHonest(shown, better);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  startPlugin();
  resetCalculator();
  fuzz::Input in{data, size};
  std::string log;
  for (int calls = 0; calls < 24 && in.size > 0; ++calls) {
    const std::size_t k = in.byte() % info.size();
    callMethod(info[k], registered[k].entry, in, log);
  }
  strings.clear();
  return 0;
}
