// Operands and sizes for the tests of the subquadratic multiplication and the
// divide-and-conquer division: lengths on both sides of every threshold and at it,
// digits biased toward long runs of 0 and 1 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "bigint/bigint.h"
#include "bigint/limbs.h"
#include "bigint/thresholds.h"
#include "tests/support/bigint_support.h"

namespace tessan_test {

class RunSource {
 public:
  explicit RunSource(std::uint64_t seed) : rng_(seed) {}

  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

  // n limbs, the top one non-zero: uniform, bit runs, limb runs or a power of two
  // minus or plus small amounts (carries through whole operands).
  std::vector<std::uint32_t> limbs(std::size_t n) {
    std::vector<std::uint32_t> v(n, 0);
    switch (below(5)) {
      case 0:
        for (auto& w : v) w = static_cast<std::uint32_t>(rng_());
        break;
      case 1: {  // runs of 0 and 1 bits of random lengths up to 200
        std::size_t bit = 0, total = 32 * n;
        bool one = (rng_() & 1) != 0;
        while (bit < total) {
          std::size_t run = 1 + below(200);
          for (; run > 0 && bit < total; --run, ++bit)
            if (one) v[bit / 32] |= std::uint32_t{1} << (bit % 32);
          one = !one;
        }
        break;
      }
      case 2:  // runs of all-ones and all-zero limbs
        for (std::size_t i = 0; i < n;) {
          std::size_t run = 1 + below(40);
          const std::uint32_t kind = below(3);
          for (; run > 0 && i < n; --run, ++i)
            v[i] = kind == 0 ? 0u : kind == 1 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(rng_());
        }
        break;
      case 3:  // all ones: B^n - 1
        for (auto& w : v) w = 0xFFFFFFFFu;
        break;
      default:  // B^(n-1) plus a short tail
        v[0] = static_cast<std::uint32_t>(rng_());
        break;
    }
    if (v[n - 1] == 0) v[n - 1] = n == 1 ? 1u : 1u + below(3);
    return v;
  }

  BigInt big(std::size_t n, bool negative = false) { return rawBig(limbs(n), negative); }

 private:
  std::mt19937_64 rng_;
};

// Limb counts around each word threshold t: t - 1, t, t + 1 words and a few twice and
// three times over, plus odd counts that leave a partial word.
inline std::vector<std::size_t> limbsAroundThresholds() {
  std::vector<std::size_t> out = {1, 2, 3, 5, 7};
  for (std::size_t t :
       {mulKaratsubaWords, mulToom3Words, sqrKaratsubaWords, sqrToom3Words, divDivideConquerWords, sqrRowsWords + 1}) {
    for (std::size_t w : {t - 1, t, t + 1, 2 * t - 1, 2 * t, 2 * t + 1, 3 * t + 2}) {
      out.push_back(w * limbsPerWord);
      out.push_back(w * limbsPerWord + 1);
      if (w * limbsPerWord > 1) out.push_back(w * limbsPerWord - 1);
    }
  }
  return out;
}

}  // namespace tessan_test
