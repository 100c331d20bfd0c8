// Typing, entry, display, stack and register methods, and the precision settings.
#include <cstring>
#include <utility>

#include "bigfloat/operators.h"
#include "calculator/messages.h"
#include "calculator/discipline.h"
#include "calculator/methods.h"
#include "calculator/state.h"
#include "host/host_services.h"

namespace {

// The first character after an idle state empties the buffer, so a new number never continues the
// previous one. Nothing is checked for number syntax here: digits, 'e', '-' and '.' are appended
// in the order they come.
void typeCharacter(char c) {
  if (typingActive == 0) {
    typedChars[0] = '\0';
    typedCount = 0;
    typingActive = 1;
  }
  // Refused characters are counted too, so once the limit is passed each further key in the same
  // run shows the message again and leaves the buffer as it is. Stopping at INT32_MAX keeps the
  // increment from overflowing.
  if (typedCount < INT32_MAX) ++typedCount;
  if (typedCount > typedCharsMax) {
    showError(kTooManyTypedCharacters);
    return;
  }
  // typedCount already includes this character, so the first one (count 1) goes to index 0 and the
  // terminator to index 1. A full buffer therefore needs typedCharsMax + 1 bytes.
  typedChars[typedCount - 1] = c;
  typedChars[typedCount] = '\0';
}

// The pending entry becomes X (after a lift when lift is enabled).
void takePendingEntry() {
  commitTyping();
  // The value is taken before any lift and kept in a local. With no entry pending it is dropped
  // and X stays untouched.
  BigFloat v = fetchXOperand();
  if (entryPending == 1) {
    if (stackLiftDisabled == 0) liftStack();
    regX() = std::move(v);
  }
}

// A store also settles a pending entry: the value becomes X, after a lift if one is due, and the
// register then gets a copy.
void storeTo(BigFloat& reg) {
  commitTyping();
  BigFloat v = fetchXOperand();
  if (liftDue()) liftStack();
  regX() = std::move(v);
  // Copied from X and not from v, because v has just been moved from.
  reg = regX();
  showX();
}

}  // namespace

void TESSAN_HOST_CALL KxType0() { typeCharacter('0'); }
void TESSAN_HOST_CALL KxType1() { typeCharacter('1'); }
void TESSAN_HOST_CALL KxType2() { typeCharacter('2'); }
void TESSAN_HOST_CALL KxType3() { typeCharacter('3'); }
void TESSAN_HOST_CALL KxType4() { typeCharacter('4'); }
void TESSAN_HOST_CALL KxType5() { typeCharacter('5'); }
void TESSAN_HOST_CALL KxType6() { typeCharacter('6'); }
void TESSAN_HOST_CALL KxType7() { typeCharacter('7'); }
void TESSAN_HOST_CALL KxType8() { typeCharacter('8'); }
void TESSAN_HOST_CALL KxType9() { typeCharacter('9'); }
void TESSAN_HOST_CALL KxTypeE() { typeCharacter('e'); }
void TESSAN_HOST_CALL KxTypeMinusSign() { typeCharacter('-'); }
void TESSAN_HOST_CALL KxTypeDecimalPoint() { typeCharacter('.'); }

// Accepts a whole number as text. Success only leaves the text in theNumber and marks it pending:
// the stack does not move until a later method takes the entry. Characters typed before the call
// are committed first, since the text then replaces the contents of theNumber.
void TESSAN_HOST_CALL KxInput(HostString inputString) {
  commitTyping();
  // A text that does not fit the display text with its zero is refused whole, never cut.
  if (!hostReadString(inputString, theNumber, displayTextBytes)) {
    showError(kBadEntryNumber);
    // Two bytes: the digit and its terminating zero, so theNumber is again a complete string after
    // a refused text.
    std::memcpy(theNumber, "0", 2);
    return;
  }
  if (isValidNumberString(theNumber)) {
    entryPending = 1;
  } else {
    showError(kBadEntryNumber);
    std::memcpy(theNumber, "0", 2);
  }
}

// Returns the text in theNumber, not a fresh conversion of X. Committing first brings characters
// still being typed into account. The length passed on leaves out the terminating zero.
HostString TESSAN_HOST_CALL KxOutput() {
  commitTyping();
  return hostBuildString(theNumber, std::strlen(theNumber));
}

// Settles the pending entry in X, then lifts once more so that y holds the value too. With 5
// pending, y becomes 5 and the next number can go into X as the second operand.
void TESSAN_HOST_CALL KxEnter() {
  commitTyping();
  BigFloat v = fetchXOperand();
  if (liftDue()) liftStack();
  regX() = std::move(v);
  liftStack();
  showX();
  // With the flag at 1 the next entry or recall overwrites X without the usual lift. It is set at
  // the end because the lift decision above belongs to the state before this method.
  stackLiftDisabled = 1;
}

// A pending entry is discarded without being fetched, but a lift that is due still happens. With 7
// in X, 3 pending and a lift due, the 7 moves to y and X becomes 0. Lift is then disabled, so the
// next number replaces this zero and does not push it up.
void TESSAN_HOST_CALL KxClearx() {
  commitTyping();
  if (liftDue()) liftStack();
  regX() = BigFloat();
  showX();
  stackLiftDisabled = 1;
}

void TESSAN_HOST_CALL KxStoA() { storeTo(storeRegisters[0]); }
void TESSAN_HOST_CALL KxStoB() { storeTo(storeRegisters[1]); }
void TESSAN_HOST_CALL KxStoC() { storeTo(storeRegisters[2]); }
void TESSAN_HOST_CALL KxStoD() { storeTo(storeRegisters[3]); }
// A recall keeps a pending entry: pushValue stores it in X and lifts again before the recalled
// value goes in. With 5 pending and 9 in the register, X ends as 9 and y as 5.
void TESSAN_HOST_CALL KxRclA() { pushValue(storeRegisters[0]); }
void TESSAN_HOST_CALL KxRclB() { pushValue(storeRegisters[1]); }
void TESSAN_HOST_CALL KxRclC() { pushValue(storeRegisters[2]); }
void TESSAN_HOST_CALL KxRclD() { pushValue(storeRegisters[3]); }

// Rotates all seven levels, after a pending entry has become X and so takes part. The ascending
// swaps carry the old X up to the far end: levels 1 2 3 4 5 6 7, X first, become 2 3 4 5 6 7 1.
// Running the loop downward would roll the other way.
void TESSAN_HOST_CALL KxRollD() {
  takePendingEntry();
  // X goes to S7; every other level moves one down.
  for (int i = 0; i < 6; ++i) std::swap(stackRegisters[i], stackRegisters[i + 1]);
  showX();
}

// The inverse of KxRollD. The descending swaps carry the last level to X: 1 2 3 4 5 6 7 becomes 7
// 1 2 3 4 5 6.
void TESSAN_HOST_CALL KxRollU() {
  takePendingEntry();
  // S7 goes to X; every other level moves one up.
  for (int i = 6; i > 0; --i) std::swap(stackRegisters[i], stackRegisters[i - 1]);
  showX();
}

// A pending entry counts as x here. If it caused a lift, the value it is exchanged with is the
// former X.
void TESSAN_HOST_CALL KxInterchangexy() {
  takePendingEntry();
  std::swap(stackRegisters[0], stackRegisters[1]);
  showX();
}

// Negates the number as a value, unlike KxTypeMinusSign, which appends a character to the text
// being typed. A pending entry is stored in X already negated, after a lift when lift is enabled;
// otherwise X is negated in place.
void TESSAN_HOST_CALL KxChangeSignx() {
  commitTyping();
  if (entryPending == 1) {
    BigFloat v = fetchXOperand();
    if (stackLiftDisabled == 0) liftStack();
    regX() = -v;
  } else {
    regX() = -regX();
  }
  showX();
}

// Converts n decimal digits to 32-bit limbs: one limb per 8 digits, which is 4 bits a digit, plus
// two extra, with the fraction cut off. For n = 100 this is 12.5 + 2 = 14.5, so 14 limbs. A
// refused n leaves both the limb count and internalPrec as they were.
void TESSAN_HOST_CALL KxSetInternalPrecision(HostInteger n) {
  std::int64_t limbs = static_cast<std::int64_t>(static_cast<double>(n) * 0.125 + 2.0);
  if (n <= 0 || limbs > maxWorkingLimbs) {
    showError(kBadPrecision);
    return;
  }
  // Four limbs is the least used: n from 1 to 15 computes to 2 or 3 and is raised, while n = 16
  // reaches 4 by itself.
  if (limbs <= 3) limbs = 4;
  setWorkingLimbs(static_cast<std::int32_t>(limbs));
  // Keeps the digits as asked for, not the rounded limb count. The width check of the integer-part
  // methods depends on it: n = 100 allows integer parts of up to 400 bits.
  internalPrec = n;
}

// Gives back the digits last accepted, so 100 and not the 14 limbs derived from it.
HostInteger TESSAN_HOST_CALL KxGetInternalPrecision() { return internalPrec; }

// Accepts 1 to 30000 digits. Each end has its own message, and both checks come before the
// settings change, so a refused n keeps the previous precision. The working precision of
// calculations is not touched here.
void TESSAN_HOST_CALL KxSetOutputPrecision(HostInteger n) {
  if (n > 30000) {
    showError(kOutputPrecAtMost30000);
    return;
  }
  if (n < 1) {
    showError(kBadPrecision);
    return;
  }
  // The digit setting and outputPrec are changed together, so that KxGetOutputPrecision reports
  // the precision in force.
  setOutputDigits(n);
  outputPrec = n;
}

HostInteger TESSAN_HOST_CALL KxGetOutputPrecision() { return outputPrec; }
