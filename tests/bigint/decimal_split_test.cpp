// The split decimal methods against the one-chunk-at-a-time methods they fall back
// to, on numbers biased to runs of zero and one bits, on both sides of the split
// thresholds: the texts and the values read must be the same. Needs no peer library,
// so it runs in every build.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"
#include "bigint/thresholds.h"
#include "tests/support/bigint_support.h"
#include "tests/support/bit_run_source.h"

namespace {

using namespace tessan_test;

std::string take(char* t) {
  std::string s = t;
  checkedFree(t);
  return s;
}

TEST(DecimalSplit, WriterGivesTheChunkMethodsText) {
  BitRunSource src(0x77e1);
  const std::size_t t = decimalOutSplitLimbs;
  for (std::size_t n : {std::size_t{1}, t - 1, t, t + 1, 2 * t, std::size_t{61}, std::size_t{121}, std::size_t{241},
                        std::size_t{480}, std::size_t{1200}}) {
    for (int r = 0; r < 4; ++r) {
      BigInt x = src.number(n);
      if (r % 2 == 1) x.size = -x.size;
      EXPECT_EQ(take(bigIntToString(x)), take(bigIntToStringByChunks(x))) << n << " limbs: " << hex(x);
    }
  }
}

TEST(DecimalSplit, ReaderGivesTheChunkMethodsValue) {
  BitRunSource src(0x77e2);
  const std::size_t t = decimalInSplitChunks;
  for (std::size_t chunks : {std::size_t{1}, t - 1, t, t + 1, 2 * t, std::size_t{129}, std::size_t{700}}) {
    for (std::size_t d : {9 * chunks - 8, 9 * chunks}) {
      for (int r = 0; r < 3; ++r) {
        std::string text(d, '0');
        for (std::size_t i = 0; i < d;) {
          const std::uint32_t kind = src.below(3);
          for (std::size_t run = 1 + src.below(40); run > 0 && i < d; --run, ++i)
            text[i] = kind == 0 ? '0' : kind == 1 ? '9' : static_cast<char>('0' + src.below(10));
        }
        if (text[0] == '0') text[0] = '5';
        BigInt x, want;
        ASSERT_TRUE(bigIntFromDigits(x, text.c_str()));
        bigIntFromDigitsByChunks(want, text.c_str(), text.size());
        EXPECT_TRUE(sameBig(x, want)) << d << " digits: " << text.substr(0, 50);
        EXPECT_TRUE(exactlySized(x));
        // And back: the text read is the text written.
        EXPECT_EQ(take(bigIntToString(x)), text);
      }
    }
  }
}

TEST(DecimalSplit, HexToDecimalOfLongStrings) {
  // Sixteen hex digits F then 0s: 2^(4k) - 1 and 2^(4k) at lengths past the writer's
  // threshold, against the chunk writer's text of the same limbs.
  for (std::size_t k : {std::size_t{8}, std::size_t{320}, std::size_t{321}, std::size_t{2000}}) {
    for (char digit : {'F', 'f', '0'}) {
      std::string s(k, digit);
      if (digit == '0') s[0] = '1';
      BigInt x = big(s);
      std::string copy = s;
      EXPECT_EQ(take(hexToDecString(copy.data())), take(bigIntToStringByChunks(x))) << k << " " << digit;
    }
  }
}

}  // namespace
