// The plugin's only export. Compiled into the plugin itself (not into a static library), so
// that the linker keeps it; plugin.def and plugin.map keep every other symbol
// out of the export table.
#include "host/host_services.h"
#include "calculator/plugin_entry.h"

#if defined(_WIN32)
#define TESSAN_PLUGIN_EXPORT __declspec(dllexport)
#else
#define TESSAN_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

// Keeps the host's resolver, registers the interface version (skipped when the host has no
// "RegisterPluginVersion") and runs the start routine. The host calls it once.
extern "C" TESSAN_PLUGIN_EXPORT void TESSAN_HOST_CALL REALPluginMain(HostResolver resolver) {
  hostSetResolver(resolver);
  hostRegisterPluginVersion(tessanPluginVersion);
  pluginEntry();
}
