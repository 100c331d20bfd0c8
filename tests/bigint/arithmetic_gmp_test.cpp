// BigInt arithmetic against GMP on seeded random operands biased toward long runs of
// 0 and 1 bits, all-ones and all-zero limbs, short lengths and lengths at powers of
// two. TESSAN_SEED picks the seed, TESSAN_ITERS multiplies the number of cases.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bigint/bigint.h"
#include "tests/support/bigint_support.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x7e55a11u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);
constexpr int kMaxFailures = 10;  // per test: enough to see a pattern, not a flood

// GMP promises only the sign of a comparison, not its size. Reducing it to -1, 0 or 1 lets the
// tests compare with ==, which also requires bigIntCompare and bigIntCompareAbs to return exactly
// those three values.
int sign(int c) { return (c > 0) - (c < 0); }

// Random operands shaped to reach carries, borrows, normalising shifts and trial
// digit corrections.
class OperandSource {
 public:
  // Each test passes its own salt, so its operands do not depend on which other tests ran before
  // it. The product wraps modulo 2^64, which is well defined for unsigned values.
  explicit OperandSource(std::uint64_t salt) : rng_(kSeed * 0x9E3779B97F4A7C15ull + salt) {}

  std::uint32_t word() { return static_cast<std::uint32_t>(rng_()); }
  // n must not be 0, since it is the divisor; the result lies in 0 to n - 1.
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }
  bool coin() { return (rng_() & 1) != 0; }

  std::size_t length(std::size_t maxLimbs) {
    std::size_t n;
    switch (below(8)) {
      case 0:
      case 1: n = 1 + below(3); break;                                 // 1, 2, 3
      case 2: n = std::size_t{1} << below(9); break;                   // powers of two
      // The smallest draw is 1 + 0 - 1 = 0 limbs, which is why n is raised to 1 after the switch.
      // The largest is 256 + 2 - 1 = 257, cut to maxLimbs on return.
      case 3: n = (std::size_t{1} << below(9)) + below(3) - 1; break;  // and their neighbours
      default: n = 1 + below(static_cast<std::uint32_t>(maxLimbs));
    }
    if (n == 0) n = 1;
    return n > maxLimbs ? maxLimbs : n;
  }

  // Gives n limbs, least significant first. n must be at least 1, because the top limb v[n - 1] is
  // read whatever pattern was drawn.
  std::vector<std::uint32_t> limbs(std::size_t n) {
    std::vector<std::uint32_t> v(n);
    switch (below(6)) {
      case 0:  // uniform
        for (auto& w : v) w = word();
        break;
      case 1:  // runs of all-ones and all-zero limbs with random limbs between
        for (std::size_t i = 0; i < n;) {
          std::size_t run = 1 + below(12);
          std::uint32_t kind = below(3);
          for (; run > 0 && i < n; --run, ++i) v[i] = kind == 0 ? 0u : kind == 1 ? 0xFFFFFFFFu : word();
        }
        break;
      case 2:  // alternating runs of 0 and 1 bits
      case 3: {
        bool bit = coin();
        std::size_t pos = 0, total = 32 * n;
        while (pos < total) {
          // Half of the runs have 1 to 8 bits and change value within a limb; the others have up
          // to 160 bits and can fill whole limbs.
          std::size_t run = 1 + below(coin() ? 8 : 160);
          for (; run > 0 && pos < total; --run, ++pos)
            if (bit) v[pos / 32] |= 1u << (pos % 32);
          bit = !bit;
        }
        break;
      }
      case 4: {  // 2^k - 1, or 2^k
        // k runs from 32(n - 1) + 1 to 32n, so bit k - 1 always falls in the top limb. With n = 2
        // and a draw of 5, k is 38: either bits 0 to 37 are all set, or bit 37 alone.
        std::size_t k = 32 * (n - 1) + 1 + below(32);
        bool ones = coin();
        for (std::size_t pos = 0; pos < k; ++pos)
          if (ones || pos + 1 == k) v[pos / 32] |= 1u << (pos % 32);
        break;
      }
      default:  // all-ones limbs with a few random limbs, or the top limb small
        for (auto& w : v) w = below(4) == 0 ? word() : 0xFFFFFFFFu;
        // The shift is at most 31, as shifting a 32-bit value by 32 is undefined. It leaves a
        // varying number of leading zeros, and a result of 0 is redrawn below.
        if (coin()) v[n - 1] = word() >> below(32);
    }
    while (v[n - 1] == 0) v[n - 1] = word() >> below(32);
    // The top limb is nonzero here, so the number really has n limbs; lower limbs may still be
    // zero.
    return v;
  }

  // limbs() cannot produce zero, so zero gets its own draw, about one in 40.
  BigInt number(std::size_t maxLimbs) {
    if (below(40) == 0) return BigInt();
    return rawBig(limbs(length(maxLimbs)), coin());
  }

 private:
  std::mt19937_64 rng_;
};

// A multiplier of 0 counts as 1, so that the loops cannot pass by running no cases.
std::uint64_t cases(std::uint64_t base) { return base * (kIters == 0 ? 1 : kIters); }

// Checks the value first and the buffer size only if the value is right. The caller must return
// void and have a local `failures`, since the macro leaves the test at the limit. The message is
// evaluated only on failure, so passing cases build no hex strings.
#define TESSAN_EXPECT_SAME(got, want, ...)                     \
  do {                                                         \
    ::testing::AssertionResult ok_ = sameBig(got, want);       \
    if (ok_) ok_ = exactlySized(got);                          \
    if (!ok_) {                                                \
      ADD_FAILURE() << ok_.message() << "\n  " << __VA_ARGS__; \
      if (++failures >= kMaxFailures) return;                  \
    }                                                          \
  } while (0)

#define TESSAN_EXPECT_TRUE(cond, ...)                  \
  do {                                                 \
    if (!(cond)) {                                     \
      ADD_FAILURE() << #cond << "\n  " << __VA_ARGS__; \
      if (++failures >= kMaxFailures) return;          \
    }                                                  \
  } while (0)

TEST(BigIntVersusGmp, CompareAddSubtract) {
  OperandSource src(1);
  int failures = 0;
  for (std::uint64_t i = 0; i < cases(10000); ++i) {
    const BigInt a = src.number(300);
    BigInt b = src.number(300);
    // Independent operands seldom share their leading limbs. Near copies make the comparison look
    // past the top limb and make a subtraction cancel many limbs, or all of them when nothing is
    // changed.
    if (src.below(4) == 0 && a.size != 0) {  // same length, differing in one limb or not at all
      b = rawBig(std::vector<std::uint32_t>(a.limbs, a.limbs + bigIntLength(a)), a.size < 0);
      if (src.coin()) b.limbs[src.below(bigIntLength(b))] ^= 1u << src.below(32);
      if (src.coin()) b.size = -b.size;
      // The flipped bit may have been the only one in the top limb, as bit 2 of a limb 4. Putting
      // 1 there keeps the number free of a leading zero limb.
      if (b.limbs[bigIntLength(b) - 1] == 0) b.limbs[bigIntLength(b) - 1] = 1;
    }
    const Mpz ma(a), mb(b);
    Mpz sum, difference, absA, absB, absSum, absDifference;
    mpz_add(sum.get(), ma.get(), mb.get());
    mpz_sub(difference.get(), ma.get(), mb.get());
    mpz_abs(absA.get(), ma.get());
    mpz_abs(absB.get(), mb.get());
    mpz_add(absSum.get(), absA.get(), absB.get());
    const int cmpAbs = sign(mpz_cmpabs(ma.get(), mb.get()));
    if (cmpAbs >= 0)
      mpz_sub(absDifference.get(), absA.get(), absB.get());
    else
      mpz_sub(absDifference.get(), absB.get(), absA.get());
    const auto operands = [&] { return "a = " + hex(a) + "\n  b = " + hex(b); };

    TESSAN_EXPECT_TRUE(bigIntCompareAbs(a, b) == cmpAbs, "compareAbs: " << operands());
    TESSAN_EXPECT_TRUE(bigIntCompare(a, b) == sign(mpz_cmp(ma.get(), mb.get())), "compare: " << operands());
    // r serves all the operations in turn, so each after the first writes into a destination that
    // still holds an earlier result.
    BigInt r;
    bigIntAdd(r, a, b);
    TESSAN_EXPECT_SAME(r, sum.toBig(), "add: " << operands());
    bigIntSub(r, a, b);
    TESSAN_EXPECT_SAME(r, difference.toBig(), "sub: " << operands());
    bigIntAddAbs(r, a, b);
    TESSAN_EXPECT_SAME(r, absSum.toBig(), "addAbs: " << operands());
    // The larger magnitude goes first, matching the order used for the expected value, so the
    // difference is not negative.
    if (cmpAbs >= 0)
      bigIntSubAbs(r, a, b);
    else
      bigIntSubAbs(r, b, a);
    TESSAN_EXPECT_SAME(r, absDifference.toBig(), "subAbs: " << operands());
  }
}

TEST(BigIntVersusGmp, Multiply) {
  OperandSource src(2);
  int failures = 0;
  for (std::uint64_t i = 0; i < cases(4000); ++i) {
    const BigInt a = src.number(300), b = src.number(src.coin() ? 300 : 8);
    // A plain word is uniform and may be 0; one from limbs(1) is nonzero and often has long runs
    // of equal bits.
    const std::uint32_t w = src.coin() ? src.word() : src.limbs(1)[0];
    const Mpz ma(a), mb(b);
    Mpz product, productWord;
    mpz_mul(product.get(), ma.get(), mb.get());
    mpz_mul_ui(productWord.get(), ma.get(), w);
    const auto operands = [&] { return "a = " + hex(a) + "\n  b = " + hex(b); };
    BigInt r;
    bigIntMul(r, a, b);
    TESSAN_EXPECT_SAME(r, product.toBig(), "mul: " << operands());
    bigIntMulWord(r, a, w);
    TESSAN_EXPECT_SAME(r, productWord.toBig(), "mulWord: a = " << hex(a) << "\n  w = " << std::hex << w);
  }
}

// Quotient and remainder: agreement with truncating division, and the identity
// a = q b + r with abs(r) < abs(b) and r zero or of the sign of a.
TEST(BigIntVersusGmp, Divide) {
  OperandSource src(3);
  int failures = 0;
  for (std::uint64_t i = 0; i < cases(10000); ++i) {
    BigInt a, b;
    do b = src.number(src.coin() ? 200 : 4);
    while (b.size == 0);
    const Mpz mb(b);
    if (src.below(3) == 0) {
      // a = q b + r with a chosen quotient (often all-ones limbs) and remainder.
      const BigInt q = src.number(120), r = src.number(200);
      Mpz ma, mr;
      // The remainder is reduced below abs(b) and then given the sign of q b, so that truncating
      // division returns the chosen q. For q = -2, b = 5, r = 13 it becomes 3, then -3, and a =
      // -10 - 3 = -13, which divides to -2 remainder -3. With +3, a would be -7 and the quotient
      // -1.
      mpz_tdiv_r(mr.get(), Mpz(r).get(), mb.get());
      mpz_abs(mr.get(), mr.get());
      mpz_mul(ma.get(), Mpz(q).get(), mb.get());
      if (mpz_sgn(ma.get()) < 0) mpz_neg(mr.get(), mr.get());
      mpz_add(ma.get(), ma.get(), mr.get());
      a = ma.toBig();
    } else {
      a = src.number(400);
    }
    const Mpz ma(a);
    Mpz q, r;
    mpz_tdiv_qr(q.get(), r.get(), ma.get(), mb.get());
    const auto operands = [&] { return "a = " + hex(a) + "\n  b = " + hex(b); };

    BigInt d;
    TESSAN_EXPECT_TRUE(bigIntDiv(d, a, b), "div: " << operands());
    TESSAN_EXPECT_SAME(d, q.toBig(), "div: " << operands());

    BigInt dq, dr;
    TESSAN_EXPECT_TRUE(bigIntDivMod(dq, dr, a, b), "divMod: " << operands());
    TESSAN_EXPECT_TRUE(sameBig(dq, q.toBig()), "divMod quotient " << hex(dq) << ": " << operands());
    TESSAN_EXPECT_TRUE(sameBig(dr, r.toBig()), "divMod remainder " << hex(dr) << ": " << operands());
    const Mpz gq(dq), gr(dr);
    Mpz back;
    // The identity is rebuilt from the quotient and remainder of bigIntDivMod, so it does not rely
    // on GMP's own division.
    mpz_mul(back.get(), gq.get(), mb.get());
    mpz_add(back.get(), back.get(), gr.get());
    TESSAN_EXPECT_TRUE(mpz_cmp(back.get(), ma.get()) == 0, "a != q b + r: " << operands());
    TESSAN_EXPECT_TRUE(mpz_cmpabs(gr.get(), mb.get()) < 0, "abs(r) >= abs(b): " << operands());
    TESSAN_EXPECT_TRUE(mpz_sgn(gr.get()) == 0 || mpz_sgn(gr.get()) == mpz_sgn(ma.get()), "sign of r: " << operands());

    if (bigIntLength(b) == 1) {
      BigInt lq;
      const std::uint32_t rem = bigIntDivLimb(lq, a, b);
      TESSAN_EXPECT_SAME(lq, q.toBig(), "divLimb: " << operands());
      // mpz_get_ui ignores the sign, so bigIntDivLimb is expected to return the magnitude of the
      // remainder: 1 for -7 divided by 2.
      TESSAN_EXPECT_TRUE(rem == mpz_get_ui(r.get()), "divLimb remainder " << rem << ": " << operands());
    }
  }
}

TEST(BigIntVersusGmp, Shifts) {
  OperandSource src(4);
  int failures = 0;
  for (std::uint64_t i = 0; i < cases(10000); ++i) {
    const BigInt a = src.number(300);
    // A quarter of the shifts are whole limbs, from 0 to 11. The rest reach almost two limbs past
    // the length of a, so that right shifts also run down to zero.
    const std::uint32_t bits = src.below(4) == 0 ? 32 * src.below(12) : src.below(32 * (bigIntLength(a) + 2));
    // The expected values use only `bits`, so both shift functions must ignore the sign of n: a
    // left shift by -5 has to equal one by 5.
    const std::int32_t n = src.coin() ? -static_cast<std::int32_t>(bits) : static_cast<std::int32_t>(bits);
    Mpz mag, left, right;
    mpz_abs(mag.get(), Mpz(a).get());
    mpz_mul_2exp(left.get(), mag.get(), bits);
    // Shifting the magnitude and restoring the sign afterwards rounds toward zero: -5 shifted
    // right by 1 gives -2, not -3.
    mpz_tdiv_q_2exp(right.get(), mag.get(), bits);
    if (a.size < 0) {
      mpz_neg(left.get(), left.get());
      mpz_neg(right.get(), right.get());
    }
    BigInt r;
    bigIntShiftLeft(r, a, n);
    TESSAN_EXPECT_SAME(r, left.toBig(), "shiftLeft by " << n << ": a = " << hex(a));
    bigIntShiftRight(r, a, n);
    TESSAN_EXPECT_SAME(r, right.toBig(), "shiftRight by " << n << ": a = " << hex(a));

    // The normalising shift moves the top bit to bit 31 of the top limb.
    BigInt x(a);
    const int count = bigIntNormalizeShift(x);
    // Zero is handled apart because mpz_sizeinbase reports 1 digit for it. Otherwise the count is
    // the leading zeros of the top limb: two limbs with a top limb of 1 hold 33 bits, so 64 - 33 =
    // 31.
    const int want = a.size == 0 ? 0 : static_cast<int>(32 * bigIntLength(a) - mpz_sizeinbase(mag.get(), 2));
    Mpz shifted;
    mpz_mul_2exp(shifted.get(), Mpz(a).get(), static_cast<mp_bitcnt_t>(want));
    TESSAN_EXPECT_TRUE(count == want, "normalizeShift gave " << count << ": a = " << hex(a));
    TESSAN_EXPECT_SAME(x, shifted.toBig(), "normalizeShift: a = " << hex(a));
  }
}

}  // namespace
