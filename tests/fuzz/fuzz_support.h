// Shared by the libFuzzer targets: failing a property, and taking texts from the input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bigint/allocator.h"

namespace fuzz {

[[noreturn]] inline void fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "property failed: %s\n  text: \"%s\"\n", what, text.c_str());
  std::abort();
}

// A heap text of the library (checkedMalloc), taken over and freed.
inline std::string take(char* t) {
  if (t == nullptr) return std::string();
  std::string s = t;
  checkedFree(t);
  return s;
}

// Reads the input as a little stream: bytes, small integers and the text that is left
// (up to its first NUL, so every text is a C string as callers give it).
struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  std::string rest() {
    const char* p = reinterpret_cast<const char*>(data);
    std::string s(p, strnlen(p, size));
    data += size;
    size = 0;
    return s;
  }
};

}  // namespace fuzz
