// Helpers for the BigInt tests: building numbers from hexadecimal text and from limb
// lists without going through the code under test, and checking limbs and sizing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"

namespace tessan_test {

// A number holding exactly these limbs (least significant first) in a buffer of
// `alloc` limbs (at least limbs.size()); top zero limbs stay in use. Spare limbs are
// filled with a marker so that reading them shows up in the results.
inline BigInt rawBig(const std::vector<std::uint32_t>& limbs, bool negative = false, std::size_t alloc = 0) {
  BigInt x;
  if (alloc < limbs.size()) alloc = limbs.size();
  if (alloc == 0) return x;
  x.limbs = limbAlloc(alloc);
  x.alloc = static_cast<std::int32_t>(alloc);
  for (std::size_t i = 0; i < alloc; ++i) x.limbs[i] = i < limbs.size() ? limbs[i] : 0xDEADBEEFu;
  std::int32_t n = static_cast<std::int32_t>(limbs.size());
  x.size = negative ? -n : n;
  return x;
}

// Limbs of a hexadecimal text: optional '-', then hex digits in groups separated by
// '_', each group one limb ("1_0" is 2^32); a group of more than 8 digits is split
// into limbs from the right. Top zero limbs are dropped, so the limbs are in normal form.
inline std::vector<std::uint32_t> hexLimbs(std::string_view text, bool* negative = nullptr) {
  bool neg = !text.empty() && text.front() == '-';
  if (neg) text.remove_prefix(1);
  std::vector<std::string_view> groups;
  for (std::size_t at; (at = text.find('_')) != std::string_view::npos; text.remove_prefix(at + 1))
    groups.push_back(text.substr(0, at));
  groups.push_back(text);
  std::vector<std::uint32_t> limbs;
  for (std::size_t g = groups.size(); g-- > 0;) {
    std::string_view digits = groups[g];
    do {
      std::size_t take = digits.size() < 8 ? digits.size() : 8;
      std::uint32_t w = 0;
      for (char c : digits.substr(digits.size() - take))
        w = w << 4 |
            (c <= '9' ? static_cast<std::uint32_t>(c - '0') : static_cast<std::uint32_t>((c | 0x20) - 'a' + 10));
      limbs.push_back(w);
      digits.remove_suffix(take);
    } while (!digits.empty());
  }
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  if (negative != nullptr) *negative = neg && !limbs.empty();
  return limbs;
}

// A normalised number from hexadecimal text, holding exactly its limbs, or
// `alloc` limbs when that is larger.
inline BigInt big(std::string_view text, std::size_t alloc = 0) {
  bool neg = false;
  std::vector<std::uint32_t> limbs = hexLimbs(text, &neg);
  return rawBig(limbs, neg, alloc);
}

// A zero (size 0) that still holds a buffer of n limbs.
inline BigInt zeroWithBuffer(std::size_t n) {
  BigInt x = rawBig(std::vector<std::uint32_t>(n, 0));
  x.size = 0;
  return x;
}

// The limbs in use, as hexadecimal text with '_' between limbs (top zero limbs shown).
inline std::string hex(const BigInt& x) {
  std::uint32_t n = bigIntLength(x);
  if (n == 0) return "0";
  std::string s = x.size < 0 ? "-" : "";
  char buf[16];
  for (std::uint32_t i = n; i-- > 0;) {
    std::snprintf(buf, sizeof buf, i + 1 == n ? "%X" : "_%08X", static_cast<unsigned>(x.limbs[i]));
    s += buf;
  }
  return s;
}

// Same signed size and the same limbs in use.
inline ::testing::AssertionResult sameBig(const BigInt& got, const BigInt& want) {
  bool same = got.size == want.size &&
              (got.size == 0 || std::memcmp(got.limbs, want.limbs, bigIntLength(got) * sizeof(std::uint32_t)) == 0);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << hex(got) << " (size " << got.size << "), want " << hex(want)
                                       << " (size " << want.size << ")";
}

// Normal form with exact sizing: zero holds no buffer; otherwise the buffer has
// exactly abs(size) limbs and the top one is non-zero.
inline ::testing::AssertionResult exactlySized(const BigInt& x) {
  if (x.size == 0 ? x.alloc == 0 && x.limbs == nullptr
                  : x.limbs != nullptr && static_cast<std::uint32_t>(x.alloc) == bigIntLength(x) &&
                        x.limbs[bigIntLength(x) - 1] != 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "size " << x.size << ", alloc " << x.alloc
                                       << (x.limbs == nullptr ? ", no buffer" : ", buffer") << ", value " << hex(x);
}

// A text the library allocated, as a string; its buffer is released.
inline std::string take(char* p) {
  std::string s = p;
  checkedFree(p);
  return s;
}

// The decimal text of x, through the writer.
inline std::string text(const BigInt& x) {
  char* t = bigIntToString(x);
  std::string s = t;
  checkedFree(t);
  return s;
}

}  // namespace tessan_test
