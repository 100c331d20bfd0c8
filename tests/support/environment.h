// The environment's knobs for the randomized tests: TESSAN_SEED (the seed every
// differential test derives its generator from) and TESSAN_ITERS (a multiplier of
// their iteration counts).
#pragma once

#include <cstdint>
#include <cstdlib>

namespace tessan_test {

// The number in environment variable `name` (decimal, or hex with 0x), else fallback.
inline std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
  const char* s = std::getenv(name);
  if (s == nullptr || *s == '\0') return fallback;
  return std::strtoull(s, nullptr, 0);
}

// The seed of a test program: TESSAN_SEED, or the program's own default.
inline std::uint64_t testSeed(std::uint64_t fallback) { return envNumber("TESSAN_SEED", fallback); }
// The iteration multiplier: TESSAN_ITERS, or 1.
inline std::uint64_t testIterations() { return envNumber("TESSAN_ITERS", 1); }
// `base` rounds scaled by the iteration multiplier, which counts as at least 1.
inline int testRounds(int base) {
  const std::uint64_t k = testIterations();
  return base * static_cast<int>(k < 1 ? 1 : k);
}

}  // namespace tessan_test
