#include "calculator/discipline.h"

#include <cstdint>

#include "calculator/state.h"
#include "host/host_services.h"

StackOperands beginComputingMethod(BigFloat& x) {
  commitTyping();
  x = fetchXOperand();
  const int base = liftDue() ? 0 : 1;
  return StackOperands{{&stackRegisters[base], &stackRegisters[base + 1], &stackRegisters[base + 2]}};
}

void finishComputingMethod(BigFloat& result, int stackOperands, const Outcome& outcome) {
  if (outcome.refusal != nullptr) {
    showError(outcome.refusal);
    return;
  }
  if (liftDue()) liftStack();
  regX() = static_cast<BigFloat&&>(result);
  for (int i = 0; i < stackOperands; ++i) dropStack();
  if (outcome.precisionLoss != nullptr) showError(outcome.precisionLoss);
  showX();
}

void pushValue(const BigFloat& value) {
  commitTyping();
  BigFloat v = fetchXOperand();
  BigFloat copy = value;  // value may be a stack level
  if (stackLiftDisabled == 0) liftStack();
  if (entryPending == 1) {
    regX() = v;
    liftStack();
  }
  regX() = copy;
  showX();
}

bool resultExponentOutOfRange(std::int64_t lo, std::int64_t hi) {
  // A stored result of at most P limbs has its exponent in [L + 1 - 32P, L]; keep both
  // ends, and L, inside the 32-bit range with a little room for the rounding carry.
  const std::int64_t top = INT32_MAX - 64;
  const std::int64_t bottom = static_cast<std::int64_t>(INT32_MIN) + 32 * (static_cast<std::int64_t>(workingLimbs) + 2);
  return hi > top || lo < bottom;
}
