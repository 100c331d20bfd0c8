// The front-end's start routine, run once by the exported entry after the resolver is kept
// and the interface version is registered.
#ifndef TESSAN_CALCULATOR_PLUGIN_ENTRY_H
#define TESSAN_CALCULATOR_PLUGIN_ENTRY_H

void pluginEntry();

#endif
