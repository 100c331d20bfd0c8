/*
 * Wraps malloc and realloc so that a failure ends the process and a success is counted.
 */
#include "bigint/allocator.h"

#include <cstdint>
#include <cstdlib>

namespace {
std::uint64_t allocCount = 0;
}  // namespace

void outOfMemory() { std::_Exit(1); }

void* checkedMalloc(std::size_t bytes) {
  void* p = std::malloc(bytes == 0 ? 1 : bytes);
  if (p == nullptr) outOfMemory();
  ++allocCount;
  return p;
}

void* checkedRealloc(void* p, std::size_t bytes) {
  // At least 1 byte is requested, since realloc to 0 bytes may return null, which would pass for a
  // failure.
  void* q = std::realloc(p, bytes == 0 ? 1 : bytes);
  if (q == nullptr) outOfMemory();
  ++allocCount;
  return q;
}

void checkedFree(void* p) noexcept { std::free(p); }

std::uint64_t checkedAllocCount() noexcept { return allocCount; }

std::uint32_t* limbAlloc(std::size_t n) {
  if (n > SIZE_MAX / sizeof(std::uint32_t)) outOfMemory();
  return static_cast<std::uint32_t*>(checkedMalloc(n * sizeof(std::uint32_t)));
}
