// Seeded random BigInt operands biased to runs of zero and one bits: whole limbs of
// 0 or 2^32 - 1, limbs made of a few long bit runs, and uniform limbs, with the
// top limb non-zero. Shared by the tests of the decimal text and the square root.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "bigint/bigint.h"
#include "tests/support/bigint_support.h"

namespace tessan_test {

class BitRunSource {
 public:
  explicit BitRunSource(std::uint64_t seed) : rng_(seed) {}

  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

  std::uint32_t limb() {
    switch (below(6)) {
      case 0: return 0;
      case 1: return 0xFFFFFFFFu;
      case 2: {  // a few runs of equal bits
        std::uint32_t w = 0;
        bool one = below(2) == 0;
        for (unsigned bit = 0; bit < 32; one = !one) {
          const unsigned run = 1 + below(16);
          for (unsigned i = 0; i < run && bit < 32; ++i, ++bit)
            if (one) w |= 1u << bit;
        }
        return w;
      }
      default: return static_cast<std::uint32_t>(rng_());
    }
  }

  // A positive number of exactly n limbs (n > 0); runs of whole 0 or 2^32 - 1 limbs
  // are drawn as often as single ones.
  BigInt number(std::size_t n) {
    std::vector<std::uint32_t> limbs(n);
    for (std::size_t i = 0; i < n;) {
      const std::uint32_t kind = below(4);
      std::size_t run = kind < 2 ? 1 + below(12) : 1;
      for (; run > 0 && i < n; --run, ++i) limbs[i] = kind == 0 ? 0 : kind == 1 ? 0xFFFFFFFFu : limb();
    }
    while (limbs[n - 1] == 0) limbs[n - 1] = limb();
    return rawBig(limbs);
  }

 private:
  std::mt19937_64 rng_;
};

}  // namespace tessan_test
