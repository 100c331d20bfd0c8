// The host operations as the rest of the plugin uses them: the kept resolver, method
// registration, host strings in and out, and the message box.
//
// Each looked-up operation is resolved on first use and its entry point kept. When the
// resolver has no such operation (or there is no resolver yet), the operation does nothing
// (building a string gives a null handle) and the lookup is tried again on the next use.
#ifndef TESSAN_HOST_HOST_SERVICES_H
#define TESSAN_HOST_HOST_SERVICES_H

#include <cstddef>

#include "host/plugin_interface.h"

// Keeps `resolver` for the life of the library and forgets every entry point looked up
// through an earlier one. A null resolver supplies no operation.
void hostSetResolver(HostResolver resolver);

// Looks up "RegisterPluginVersion" (without keeping it) and calls it with `version`;
// does nothing when the resolver has no such operation.
void hostRegisterPluginVersion(std::int32_t version);

// Hands one method record to "PluginRegisterMethod"; does nothing when it is missing.
void hostRegisterMethod(const HostMethodRecord* record);

// Builds a host string of exactly `length` bytes through "REALBuildString" (null, length)
// and copies `bytes` into its characters; no terminating zero is written. Gives null,
// writing nothing, when the operation is missing, when it gives a null handle or a record
// without a buffer, or when `length` does not fit a 32-bit Integer.
HostString hostBuildString(const char* bytes, std::size_t length);

// Copies the characters of `text` up to its first zero byte, and that zero, into `dest`.
// Reads at most `capacity` bytes of the host's buffer. A null handle (or a record without
// a buffer) reads as the empty text. When the text with its terminating zero does not fit
// in `capacity` bytes, gives false and leaves `dest` as it was; `capacity` 0 always fails.
bool hostReadString(HostString text, char* dest, std::size_t capacity);

// Shows a zero-terminated text in the host's message box: builds a host string of its bytes
// (without the terminating zero) and passes it to "RuntimeMsgBox". Nothing is shown when
// either operation is missing or the string cannot be built; no null handle is passed on.
void showError(const char* text);

#endif
