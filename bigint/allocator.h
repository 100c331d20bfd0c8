// The library's one checked allocator.
//
// Every limb buffer and every text the library returns comes from here. A failed
// allocation ends the process at once with exit status 1 and no message, so no
// caller ever sees a null result and nothing needs to unwind.
#pragma once

#include <cstddef>
#include <cstdint>

// malloc that never returns null (a request of 0 bytes still yields a unique block).
void* checkedMalloc(std::size_t bytes);
// realloc with the same guarantee.
void* checkedRealloc(void* p, std::size_t bytes);
// Releases a block from checkedMalloc/checkedRealloc; null is allowed.
void checkedFree(void* p) noexcept;

// Ends the process as a failed allocation does (for sizes no buffer can hold).
[[noreturn]] void outOfMemory();

// Number of successful checkedMalloc/checkedRealloc calls so far (for tests
// that show a hot path allocates nothing).
std::uint64_t checkedAllocCount() noexcept;

// A buffer of n limbs; n is a size_t so that callers never form it in 32 bits.
std::uint32_t* limbAlloc(std::size_t n);

// Owns a NUL-terminated text from the checked allocator for the length of a scope.
class CheckedText {
 public:
  CheckedText() = default;
  explicit CheckedText(char* text) noexcept : p_(text) {}
  // A fresh buffer for capacity characters and the terminating zero, holding "".
  explicit CheckedText(std::size_t capacity) : p_(static_cast<char*>(checkedMalloc(capacity + 1))) { p_[0] = '\0'; }
  CheckedText(const CheckedText&) = delete;
  CheckedText& operator=(const CheckedText&) = delete;
  ~CheckedText() { checkedFree(p_); }
  char* get() const { return p_; }
  // The owned pointer itself, for routines that write a new text through a reference.
  char*& ref() { return p_; }
  // Gives up ownership.
  char* release() {
    char* t = p_;
    p_ = nullptr;
    return t;
  }

 private:
  char* p_ = nullptr;
};
