// The front-end's start routine, run once by the exported entry after the resolver is kept
// and the interface version is registered.
#ifndef TESSAN_CALCULATOR_PLUGIN_ENTRY_H
#define TESSAN_CALCULATOR_PLUGIN_ENTRY_H

void pluginEntry();

// The settings, numbers, display and flags that the start routine gives the calculator
// (everything but the method registration and the Bernoulli table).
void setStartUpState();

#endif
