// The calculator state and the steps shared by every method.
#include <cstring>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "bigint/integer_functions.h"
#include "calculator/messages.h"
#include "calculator/state.h"
#include "host/host_services.h"
#include "special/bernoulli.h"

// State, with its values at load.
char theNumber[displayTextBytes] = "0";
BigFloat stackRegisters[7];
BigFloat storeRegisters[4];
BigFloat bernoulliNumerators[bernoulliEntries];
BigFloat bernoulliDenominators[bernoulliEntries];
std::int32_t internalPrec = 0;
std::int32_t outputPrec = 0;
std::uint8_t radianMode = 1;
std::uint8_t stackLiftDisabled = 1;
std::uint8_t entryPending = 0;
std::uint8_t typingActive = 0;
char typedChars[typedCharsMax + 1] = "";
std::int32_t typedCount = 0;

namespace {

void setDisplayText(const char* text, std::size_t length) {
  // Cuts over-long text to 31999 characters, which leaves room for the terminating zero.
  if (length >= displayTextBytes) length = displayTextBytes - 1;
  std::memmove(theNumber, text, length);
  theNumber[length] = '\0';
}
}  // namespace

void zeroCalculatorNumbers() {
  BigFloat zero;
  for (BigFloat& level : stackRegisters) level = zero;
  for (BigFloat& reg : storeRegisters) reg = zero;
}

std::int32_t bernoulliTableLimbs = 0;

void fillMainBernoulliTable() {
  fillBernoulliTable(bernoulliNumerators, bernoulliDenominators);
  // KxBernoulli compares workingLimbs with this to choose between the table and a fresh read of
  // the entry, so it must change whenever the table is refilled.
  bernoulliTableLimbs = workingLimbs;
}

bool isValidNumberString(const char* text) {
  BigFloat value;
  // The parsed value is dropped; fetchXOperand parses the text again at the precision then in
  // force.
  return bigFloatParseDecimal(value, text);
}

void enterDisplayText(const char* text) {
  setDisplayText(text, std::strlen(text));
  // Tests the stored copy, not the argument, because the copy may have been cut and is what
  // fetchXOperand reads later.
  if (isValidNumberString(theNumber)) {
    entryPending = 1;
  } else {
    showError(kBadEntryNumber);
    setDisplayText("0", 1);
  }
}

void commitTyping() {
  if (typingActive == 0) return;
  typingActive = 0;
  enterDisplayText(typedChars);
}

BigFloat fetchXOperand() {
  if (entryPending == 0) return regX();
  BigFloat v;
  if (!bigFloatParseDecimal(v, theNumber)) {
    // The entry was read when it was committed, but whether a text near the ends of the
    // exponent range reads depends on the working precision, which may have changed
    // since. Treated as a bad entry: shown, and the entry becomes "0".
    showError(kBadEntryNumber);
    // entryPending stays 1, so the "0" still counts as an entry and liftDue answers as before.
    setDisplayText("0", 1);
    v = BigFloat();
  }
  return v;
}

bool liftDue() { return stackLiftDisabled == 0 && entryPending == 1; }

void liftStack() {
  // Runs from the top down so that each level is copied before it is overwritten. The old S7 is
  // lost, and X stays in place, equal to Y.
  for (int i = 6; i > 0; --i) stackRegisters[i] = stackRegisters[i - 1];
}

void dropStack() {
  // Starts at Y and leaves X alone; S7 keeps its value. Levels 1 2 3 4 5 6 7 become 1 3 4 5 6 7 7.
  for (int i = 1; i < 6; ++i) stackRegisters[i] = stackRegisters[i + 1];
}

void showX() {
  char* text = bigFloatToDecimalString(regX(), outputPrec);
  setDisplayText(text, std::strlen(text));
  checkedFree(text);
  stackLiftDisabled = 0;
  entryPending = 0;
}

bool isSmallInteger(const BigFloat& x, std::int32_t& n) {
  n = 0;
  if (bigFloatIsZero(x)) return true;
  if (!bigFloatIsInteger(x)) return false;
  // The bound is symmetric, so -2^31 is refused although it fits the type; n is then 0.
  if (bigFloatCompareAbs(x, BigFloat(std::int32_t{2147483647})) > 0) return false;
  n = bigFloatToInt(x);
  return true;
}

std::int64_t integerPartBits(const BigFloat& x) {
  // Mantissa 5 with exponent -4 (0.3125) gives 3 - 4 = -1. The 64-bit sum cannot overflow.
  std::int64_t bits = bigFloatIsZero(x) ? 1 : bigIntBitLength(x.mantissa);
  return bits + x.exponent;
}

BigFloat gammaSizeEstimate(const BigFloat& v) {
  BigFloat a = bigFloatAbs(v);
  double fl2 = static_cast<double>(bigFloatFloorLog2(a));
  // 1.443 is about 1/ln 2, so for positive v this approximates log2 of (v/e)^v, the bit size of
  // Gamma. For v = 1024: 1024 * 10 - 1477.632 = 8762.368.
  return bigFloatAbs(v * fl2 - 1.443 * a);
}
