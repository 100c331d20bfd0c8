// The checked allocator: a failed allocation ends the process with status 1 and no
// message; and the hot paths allocate nothing once their scratch numbers have grown.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "tests/support/bigint_support.h"

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer a request that cannot be met must come back as null (instead
// of a sanitizer report), so that the allocator's own check is what runs. The
// sanitizer still notes the refused request in one line of its own.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
constexpr const char* kMallocNote = "(==[0-9]+==WARNING: AddressSanitizer failed to allocate 0x[0-9a-f]+ bytes\n)?";
#else
constexpr const char* kMallocNote = "";
#endif

namespace {

using namespace tessan_test;

constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max() - 15;

TEST(CheckedAllocatorDeathTest, FailedAllocationExitsWithStatusOneSilently) {
  struct Case {
    const char* name;
    void (*request)();
    bool reachesMalloc;
  };
  const Case cases[] = {
      {"checkedMalloc", [] { (void)checkedMalloc(kHuge); }, true},
      {"checkedRealloc", [] { (void)checkedRealloc(checkedMalloc(16), kHuge); }, true},
      {"limbAlloc, byte count overflows", [] { (void)limbAlloc(std::numeric_limits<std::size_t>::max() / 4 + 1); },
       false},
      {"outOfMemory", [] { outOfMemory(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing on stderr (but the sanitizer's own note, in that build).
    EXPECT_EXIT(c.request(), ::testing::ExitedWithCode(1), ::testing::MatchesRegex(c.reachesMalloc ? kMallocNote : ""));
  }
}

// Once the scratch numbers have grown, a repeated operation on operands of the same
// lengths into a destination that already holds a buffer of exactly the result's
// length allocates nothing.
TEST(CheckedAllocator, HotPathsAllocateNothingOnceGrown) {
  using Binary = void (*)(BigInt&, const BigInt&, const BigInt&);
  const Binary add = [](BigInt& d, const BigInt& a, const BigInt& b) { bigIntAdd(d, a, b); };
  const Binary mul = [](BigInt& d, const BigInt& a, const BigInt& b) { bigIntMul(d, a, b); };
  const Binary div = [](BigInt& d, const BigInt& a, const BigInt& b) { (void)bigIntDiv(d, a, b); };
  struct Case {
    const char* name;
    Binary op;
    const char* a;
    const char* b;
  };
  const Case cases[] = {
      {"add with a carry out", add, "FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF", "1_2_3_4"},
      {"add of opposite signs", add, "-5_00000000_00000000_00000000", "1_2_3_4"},
      {"mul 5 by 5 limbs", mul, "-1_2_3_4_5", "FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF"},
      {"mul 1 by 8 limbs", mul, "9", "1_2_3_4_5_6_7_8"},
      {"div, equal normalising shifts", div, "FFFFFFFF_12345678_9ABCDEF0_11111111_22222222",
       "80000000_00000001_00000002"},
      {"div, divisor shifted back", div, "80000000_00000000_00000000_00000005", "2_00000001_00000007"},
      {"div, quotient shifted back", div, "1_FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF", "80000000_00000000_00000001"},
      {"div by one limb", div, "-1_2_3_4", "12345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BigInt a = big(c.a), b = big(c.b);
    BigInt dest;
    c.op(dest, a, b);
    c.op(dest, a, b);
    ASSERT_TRUE(exactlySized(dest));
    const std::uint64_t before = checkedAllocCount();
    for (int i = 0; i < 4; ++i) c.op(dest, a, b);
    EXPECT_EQ(checkedAllocCount() - before, 0u);
  }
}

}  // namespace
