// The start routine that the exported entry runs once.
#include "calculator/plugin_entry.h"

#include <cstring>

#include "calculator/methods.h"
#include "calculator/state.h"
#include "host/host_services.h"

void setStartUpState() {
  outputPrec = 16;
  KxSetOutputPrecision(16);
  internalPrec = 32;
  KxSetInternalPrecision(32);  // 6 limbs

  zeroCalculatorNumbers();

  // The display text is a buffer of the library's own, present since load, so there is
  // no allocation here that could fail.
  std::memcpy(theNumber, "0", 2);

  stackLiftDisabled = 1;
  entryPending = 0;
  radianMode = 1;
  typingActive = 0;
  typedChars[0] = '\0';
  typedCount = 0;
}

void pluginEntry() {
  for (const HostMethodRecord& record : methodTable) hostRegisterMethod(&record);
  setStartUpState();
  fillMainBernoulliTable();
}
