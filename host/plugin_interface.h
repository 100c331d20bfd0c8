// The interface between the BASIC host and this plugin, as the plugin uses it.
//
// Both sides include this header: the plugin (host/, calculator/) and the stand-in host
// program (hostapp/). It describes only what passes between them; the host's own records
// may carry more than is shown here.
//
// Calling convention: every function that crosses the boundary (the exported entry, the
// resolver, the four host operations and the 93 methods) uses the C calling convention,
// cdecl on 32-bit Windows (arguments on the stack, pushed right to left, removed by the
// caller; integer and pointer results in EAX, a Boolean result in AL). On 64-bit Linux it
// is the platform's one C convention. TESSAN_HOST_CALL spells it out where it matters.
//
// Word size: in the 32-bit DLL every word below is 32 bits. In the 64-bit Linux build the
// same records use pointer-sized (64-bit) words, so that the entry points and addresses
// they hold keep their full width.
#ifndef TESSAN_HOST_PLUGIN_INTERFACE_H
#define TESSAN_HOST_PLUGIN_INTERFACE_H

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define TESSAN_HOST_CALL __cdecl
#else
#define TESSAN_HOST_CALL
#endif

// One word of a host record: 32 bits in the 32-bit DLL, 64 bits on 64-bit Linux.
using HostWord = std::uintptr_t;

// The untyped entry point of a host operation or of a method. A caller converts it to the
// operation's real type (below) before calling it.
using HostProc = void(TESSAN_HOST_CALL*)();

// The host's resolver: takes the zero-terminated name of a host operation and gives its
// entry point, or null when the host has no operation of that name.
using HostResolver = HostProc(TESSAN_HOST_CALL*)(const char* name);

// A host string as the host lays it out. A HostString is a handle pointing at this record;
// the record's second word points to the string's buffer, and the characters begin at the
// buffer's second byte (buffer[1]). The host's record may go on after these two words; the
// first word and the buffer's first byte belong to the host. A null handle reads as the
// empty text. The plugin never frees or releases a HostString.
struct HostStringRecord {
  HostWord hostWord;  // the host's own use
  char* buffer;       // characters start at buffer[1]
};
using HostString = HostStringRecord*;

// Types of method arguments and results at the boundary.
using HostInteger = std::int32_t;  // Integer: 32-bit signed
using HostBoolean = std::uint8_t;  // Boolean result: one byte, 0 or 1

// The record handed to "PluginRegisterMethod": four words in this order.
struct HostMethodRecord {
  HostProc entry;           // the method's entry point
  HostProc setter;          // a setter's entry point: null in every record
  const char* declaration;  // zero-terminated declaration in the host's syntax
  HostWord flags;           // 4 in every record
};
static_assert(sizeof(HostStringRecord) == 2 * sizeof(void*), "HostString record: two words");
static_assert(sizeof(HostMethodRecord) == 4 * sizeof(void*), "method record: four words");
static_assert(sizeof(HostWord) == sizeof(void*), "a host word is pointer-sized");

// The host operations that the plugin looks up through the resolver, by these names.
#define TESSAN_HOST_REGISTER_VERSION "RegisterPluginVersion"
#define TESSAN_HOST_REGISTER_METHOD "PluginRegisterMethod"
#define TESSAN_HOST_BUILD_STRING "REALBuildString"
#define TESSAN_HOST_MESSAGE_BOX "RuntimeMsgBox"

// "RegisterPluginVersion": told the plugin's interface version once at start-up (9).
using HostRegisterVersionProc = void(TESSAN_HOST_CALL*)(std::int32_t version);
// "PluginRegisterMethod": makes one method callable under its declaration. The record
// stays valid and unchanged for the life of the library. Any result is ignored.
using HostRegisterMethodProc = void(TESSAN_HOST_CALL*)(const HostMethodRecord* record);
// "REALBuildString": a new host string of `length` bytes. The plugin passes null contents
// and then writes exactly `length` characters itself (no terminating zero). May give null.
using HostBuildStringProc = HostString(TESSAN_HOST_CALL*)(const char* contents, std::int32_t length);
// "RuntimeMsgBox": shows the string's text to the user. Any result is ignored.
using HostMessageBoxProc = void(TESSAN_HOST_CALL*)(HostString text);

// The interface version that the plugin registers.
inline constexpr std::int32_t tessanPluginVersion = 9;
// The flags word of every method record.
inline constexpr HostWord tessanMethodFlags = 4;

// The plugin's one export: called once by the host, after loading, with its resolver.
#define TESSAN_PLUGIN_ENTRY_NAME "REALPluginMain"
using PluginMainProc = void(TESSAN_HOST_CALL*)(HostResolver resolver);

#endif
