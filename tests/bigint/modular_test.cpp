// Modular arithmetic, the probable-prime test and the generator on fixed cases:
// remainders, modular powers and inverses, the extended gcd, known primes,
// Carmichael numbers and composites, and the generator's sequence for a seed
// against an independent model of it.
#include "bigint/modular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "bigint/integer_functions.h"
#include "bigint/random.h"
#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

// A string that does not parse is reported as a failure, but the test goes on with whatever x
// holds.
BigInt num(const char* decimal) {
  BigInt x;
  EXPECT_TRUE(bigIntFromDigits(x, decimal)) << decimal;
  return x;
}

// The returned buffer belongs to the caller, so it is copied into the string before it is freed.
std::string text(const BigInt& x) {
  char* t = bigIntToString(x);
  std::string s = t;
  checkedFree(t);
  return s;
}

TEST(BigIntModular, Remainder) {
  struct Case {
    const char *x, *m, *want;
  };
  // The result lies in 0 to |m| - 1 whatever the signs: -7 = -3 * 3 + 2. In the row with -(2^64 +
  // 1) the truncated remainder is -1, and adding 2^32 gives 4294967295. In the last row x is
  // shorter than m, so the quotient truncates to 0 and the answer is m - 1.
  const Case cases[] = {
      {"-7", "3", "2"},
      {"7", "-3", "1"},
      {"-6", "3", "0"},
      {"0", "5", "0"},
      {"-18446744073709551616", "4294967296", "0"},
      {"-18446744073709551617", "4294967296", "4294967295"},
      {"-1", "100000000000000000000", "99999999999999999999"},
  };
  for (const Case& c : cases) {
    // The destination starts with a value that is no expected result, so a call that writes
    // nothing is noticed.
    BigInt d = num("99");
    bigIntMod(d, num(c.x), num(c.m));
    EXPECT_EQ(text(d), c.want) << c.x << " mod " << c.m;
    EXPECT_TRUE(exactlySized(d)) << c.x << " mod " << c.m;
  }
  BigInt d = num("99");
  bigIntMod(d, num("5"), BigInt());
  EXPECT_EQ(text(d), "99");  // m = 0: not written
  BigInt x = num("-7");
  bigIntMod(x, x, x);  // destination equal to both operands
  EXPECT_EQ(text(x), "0");
  x = num("-7");
  BigInt m = num("3");
  // The destination is the modulus here. -7 leaves -1 when truncated, and the 3 is still needed to
  // bring that up to 2, so it must not be overwritten too early.
  bigIntMod(m, x, m);
  EXPECT_EQ(text(m), "2");
}

TEST(BigIntModular, PowMod) {
  struct Case {
    const char* base;
    const char* e;
    std::int32_t a;
    const char* m;
    const char* want;
  };
  // The exponent is e 2^a, rounded down: 20 with a = -1 is 10, and 2^10 = 1024 leaves 24; 1 with a
  // = -1 is 0 and gives 1. A negative base keeps the sign of its power, so (-2)^3 = -8 leaves -3
  // modulo 5, while (-2)^2 leaves 4. 0^0 gives 0, and a zero modulus writes 0 instead of leaving
  // the 99.
  const Case cases[] = {
      {"4", "13", 0, "497", "445"},  {"2", "10", 0, "1000", "24"}, {"2", "5", 1, "1000", "24"},
      {"2", "20", -1, "1000", "24"}, {"2", "1", -1, "1000", "1"},  {"3", "0", 0, "7", "1"},
      {"0", "0", 0, "7", "0"},       {"5", "3", 0, "1", "0"},      {"-2", "1", 0, "5", "-2"},
      {"-2", "3", 0, "5", "-3"},     {"-2", "2", 0, "5", "4"},     {"0", "5", 0, "7", "0"},
      {"1", "5", -40, "7", "1"},     {"7", "5", 0, "-7", "0"},     {"7", "5", 0, "0", "0"},
      {"14", "5", 0, "7", "0"},
  };
  for (const Case& c : cases) {
    BigInt d = num("99");
    bigIntPowMod(d, num(c.base), num(c.e), c.a, num(c.m));
    EXPECT_EQ(text(d), c.want) << c.base << "^(" << c.e << " 2^" << c.a << ") mod " << c.m;
    // The form that returns its result must agree with the one that writes to a destination on the
    // whole table.
    EXPECT_EQ(text(bigIntPowModRef(num(c.base), num(c.e), c.a, num(c.m))), c.want);
  }
  // Squaring a times: 3^(2^64) mod p equals 3^(2^64 mod (p - 1)) mod p for the prime p.
  BigInt viaA, viaE;
  // The exponent 2^64 is far larger than p - 1, so by Fermat's little theorem it can be reduced
  // modulo p - 1. The second call reaches the same power with a = 0 and thus checks the shifted
  // exponent independently.
  bigIntPowMod(viaA, num("3"), num("1"), 64, num("1000000007"));
  bigIntPowMod(viaE, num("3"), num("29087838"), 0, num("1000000007"));  // 2^64 mod 1000000006
  EXPECT_EQ(text(viaA), text(viaE));
  // e < 0: not written; the reference form gives 0.
  BigInt d = num("99");
  bigIntPowMod(d, num("3"), num("-1"), 0, num("7"));
  EXPECT_EQ(text(d), "99");
  // A successful call goes first, with 3^2 mod 7 = 2. Should anything of its result survive into
  // the next call, that would show 2 instead of 0.
  bigIntPowModRef(num("3"), num("2"), 0, num("7"));
  EXPECT_EQ(text(bigIntPowModRef(num("3"), num("-1"), 0, num("7"))), "0");
  // Destination equal to the operands.
  BigInt x = num("4");
  // One object is base, exponent and destination, so writing the result too early would change the
  // exponent bits still to be read.
  bigIntPowMod(x, x, x, 0, num("5"));  // 4^4 mod 5
  EXPECT_EQ(text(x), "1");
}

TEST(BigIntModular, Inverse) {
  struct Case {
    const char *a, *m;
    bool ok;
    const char* want;  // dest afterwards ("99": not written)
  };
  // Signs are ignored on both sides: -3 is treated as 3, and 3 * 5 = 15 = 2 * 7 + 1 gives 5.
  // Modulo 1 all numbers are congruent, so even 0 succeeds, with inverse 0. With m = 0 the call
  // fails yet writes |a|, unlike the other failures, which leave the 99.
  const Case cases[] = {
      {"3", "7", true, "5"},  {"-3", "7", true, "5"}, {"3", "-7", true, "5"},  {"2", "4", false, "99"},
      {"5", "1", true, "0"},  {"5", "0", false, "5"}, {"-5", "0", false, "5"}, {"0", "7", false, "99"},
      {"1", "7", true, "1"},  {"10", "7", true, "5"}, {"1", "1", true, "0"},   {"-1", "-1", true, "0"},
      {"1", "-1", true, "0"}, {"0", "1", true, "0"},
  };
  for (const Case& c : cases) {
    BigInt d = num("99");
    EXPECT_EQ(bigIntInvMod(d, num(c.a), num(c.m)), c.ok) << c.a << " mod " << c.m;
    EXPECT_EQ(text(d), c.want) << c.a << " mod " << c.m;
  }
  BigInt inv;
  const BigInt a = num("12345678901234567890"), m = num("1000000000000000000000007");
  // The checks below mean nothing without an inverse, so a failure here ends the test.
  ASSERT_TRUE(bigIntInvMod(inv, a, m));
  BigInt prod, q, r;
  // Confirms the inverse by its definition, with no expected digits: a * inv must leave 1 modulo
  // m. The last check then pins it to the range 1 to m - 1.
  bigIntMul(prod, a, inv);
  bigIntDivMod(q, r, prod, m);
  EXPECT_EQ(text(r), "1");
  EXPECT_TRUE(bigIntCompare(inv, m) < 0 && inv.size > 0);
}

TEST(BigIntModular, ExtendedGcd) {
  struct Case {
    const char *a, *b, *g;
  };
  // g is never negative here, whatever the signs, and gcd(0, 0) is 0. 2^64 leaves 1 modulo 2^32 +
  // 1, so that pair is coprime; in the last row 2^64 divides 2^128 and is itself the gcd.
  const Case cases[] = {
      {"240", "46", "2"},
      {"46", "240", "2"},
      {"17", "0", "17"},
      {"0", "17", "17"},
      {"0", "0", "0"},
      {"-240", "46", "2"},
      {"240", "-46", "2"},
      {"-240", "-46", "2"},
      {"-17", "0", "17"},
      {"0", "-17", "17"},
      {"-46", "23", "23"},
      {"12", "-4", "4"},
      {"18446744073709551616", "4294967297", "1"},
      {"-340282366920938463463374607431768211456", "18446744073709551616", "18446744073709551616"},
  };
  for (const Case& c : cases) {
    const BigInt a = num(c.a), b = num(c.b);
    BigInt x, y, g;
    bigIntExtGcd(x, y, g, a, b);
    EXPECT_EQ(text(g), c.g) << c.a << ", " << c.b;
    // The coefficients are not unique: 240 * (-9) + 46 * 47 and 240 * 14 + 46 * (-73) are both 2.
    // So the sum is checked and not the pair.
    BigInt ax, by, sum;
    bigIntMul(ax, a, x);
    bigIntMul(by, b, y);
    bigIntAdd(sum, ax, by);
    EXPECT_EQ(text(sum), c.g) << c.a << " x + " << c.b << " y with x = " << text(x) << ", y = " << text(y);
  }
  BigInt x, y, g;
  bigIntExtGcd(x, y, g, num("17"), num("0"));
  // With b = 0 the sum says nothing about y, so this case fixes the exact pair.
  EXPECT_EQ(text(x) + " " + text(y), "1 0");
  // Outputs equal to the operands.
  BigInt a = num("240"), b = num("46");
  // a and b are replaced by the coefficients, which is why the check below uses the literals 240
  // and 46.
  bigIntExtGcd(a, b, g, a, b);
  EXPECT_EQ(text(g), "2");
  EXPECT_EQ(240 * std::stoll(text(a)) + 46 * std::stoll(text(b)), 2);
}

TEST(BigIntPrimality, KnownNumbers) {
  // The test draws random bases; a fixed seed makes the outcome the same on each run.
  randomSeed(12345);
  // Besides small primes, these are the largest primes below 2^32 and 2^64, the Mersenne primes
  // 2^61 - 1, 2^89 - 1 and 2^127 - 1, and 65537, where n - 1 is a pure power of two and all the
  // work lies in the squarings.
  const char* primes[] = {"2",
                          "3",
                          "5",
                          "7",
                          "97",
                          "65537",
                          "4294967291",
                          "2305843009213693951",
                          "618970019642690137449562111",
                          "170141183460469231731687303715884105727",
                          "18446744073709551557"};
  for (const char* p : primes) EXPECT_TRUE(bigIntIsProbablePrime(num(p), 20)) << p;
  // These pass the Fermat check for each base coprime to n; looking for square roots of 1 other
  // than 1 and -1 exposes them. For 561 and base 2 the squarings run 263, 166, 67, 1, and 67 is
  // such a root.
  const char* carmichael[] = {"561",   "1105",   "1729",      "2465",       "2821",         "6601",         "8911",
                              "41041", "825265", "321197185", "5394826801", "232250619601", "9746347772161"};
  for (const char* n : carmichael) EXPECT_FALSE(bigIntIsProbablePrime(num(n), 20)) << n;
  // Covers even numbers, prime squares and the Fermat numbers 2^32 + 1, 2^64 + 1 and 2^128 + 1,
  // which base 2 alone would not expose.
  const char* composites[] = {"4",
                              "9",
                              "15",
                              "25",
                              "4294967297",
                              "18446744073709551617",
                              "340282366920938463463374607431768211457",  // 2^128 + 1
                              "4611686014132420609"};                     // (2^31 - 1)^2
  for (const char* n : composites) EXPECT_FALSE(bigIntIsProbablePrime(num(n), 20)) << n;
  // Numbers below 2 are not prime, and a negative number is not judged by its magnitude: -7 and -2
  // are rejected.
  for (const char* n : {"1", "0", "-7", "-2"}) EXPECT_FALSE(bigIntIsProbablePrime(num(n), 20)) << n;
  // rounds <= 0 declares every n >= 2 prime.
  EXPECT_TRUE(bigIntIsProbablePrime(num("561"), 0));
}

TEST(BigIntPrimality, RoundOnFourDependsOnItsBase) {
  // The round draws its base as bigIntRandomBelow(n - 1) + 1; replaying the seed
  // shows which base it drew: 1 never finds a witness, 2 and 3 always do.
  bool sawOne = false, sawOther = false;
  for (std::int32_t seed = 1; seed <= 60; ++seed) {
    randomSeed(seed);
    BigInt b;
    // The bound is n - 1 = 3, so b is 0, 1 or 2 and the base is b + 1. Seeding again before the
    // round makes it repeat this very draw.
    ASSERT_TRUE(bigIntRandomBelow(b, num("3")));
    randomSeed(seed);
    const int r = bigIntMillerRabinRound(num("4"));
    // Here n - 1 is 3: 1^3 is 1, but 2^3 leaves 0 and 3^3 leaves 3 modulo 4. A result of 1 means
    // that a witness was found.
    EXPECT_EQ(r, b.size == 0 ? 0 : 1) << "seed " << seed << " base " << text(b) << " + 1";
    (b.size == 0 ? sawOne : sawOther) = true;
  }
  // Without this the loop could pass while having tried only one kind of base.
  EXPECT_TRUE(sawOne && sawOther);
  // 2 and 3 are prime, so no base is a witness: for 2 the only base is 1, and for 3 the bases are
  // 1 and 2, with 2^2 = 4 leaving 1.
  for (std::int32_t seed = 1; seed <= 20; ++seed) {
    randomSeed(seed);
    EXPECT_EQ(bigIntMillerRabinRound(num("2")), 0);
    EXPECT_EQ(bigIntMillerRabinRound(num("3")), 0);
  }
}

// An independent model of the generator: shift-register seeding, then
// X(k) = X(k - 55) + X(k - 24) mod 2^64 over the updated pairs.
std::vector<double> modelSequence(std::uint32_t seed, int count) {
  // 55 pairs of 32-bit words, four 16-bit halves to a pair.
  std::uint32_t h[220];
  for (int k = 0; k < 220; ++k) {
    // The new low bit is the XOR of bits 27 and 30. Sixteen steps move the low half into the high
    // half, so the first entry is simply the low 16 bits of the seed.
    for (int step = 0; step < 16; ++step) seed = seed << 1 | (((seed >> 27) ^ (seed >> 30)) & 1u);
    h[k] = seed >> 16;
  }
  std::vector<std::uint64_t> x;
  for (int p = 54; p >= 0; --p) {  // pair p holds words 2p and 2p + 1; pair 54 is updated first
    // The lower half of a word comes first: pair 54 takes its high word from h[216] and h[217] and
    // its low word from h[218] and h[219].
    const std::uint32_t hi = h[4 * p] + 65536u * h[4 * p + 1];
    const std::uint32_t lo = h[4 * p + 2] + 65536u * h[4 * p + 3];
    x.push_back(static_cast<std::uint64_t>(hi) << 32 | lo);
  }
  std::vector<double> out;
  for (int k = 0; k < count; ++k) {
    const std::size_t n = x.size();
    // The first output adds x[0] and x[31], which are pairs 54 and 23. The unsigned addition wraps
    // modulo 2^64 as the recurrence asks.
    const std::uint64_t v = x[n - 55] + x[n - 24];
    x.push_back(v);
    // Scaling by a power of two is exact, so rounding happens once, in the conversion to double.
    // This lets the test compare with plain equality.
    out.push_back(std::ldexp(static_cast<double>(v), -64));
  }
  return out;
}

TEST(RandomGenerator, SequenceForASeed) {
  for (std::int32_t seed : {1, 2, -5, 20240601}) {
    // 400 outputs go round the 55 stored pairs more than seven times, so updated pairs are used as
    // inputs too. A negative seed enters the model by its bit pattern.
    const std::vector<double> want = modelSequence(static_cast<std::uint32_t>(seed), 400);
    randomSeed(seed);
    for (std::size_t k = 0; k < want.size(); ++k) ASSERT_EQ(randomUniform(), want[k]) << "seed " << seed << " k " << k;
    randomSeed(seed);  // seeding again restarts the sequence
    EXPECT_EQ(randomUniform(), want[0]);
  }
  randomSeed(1);
  const double a = randomUniform();
  randomSeed(2);
  EXPECT_NE(randomUniform(), a);
  randomSeed(7);
  for (int k = 0; k < 2000; ++k) {
    // The range runs from 1 to n, both included, not from 0.
    const std::int32_t v = randomInt(6);
    ASSERT_TRUE(v >= 1 && v <= 6) << v;
  }
}

TEST(RandomGenerator, RandomBits) {
  randomSeed(3);
  BigInt d = num("99");
  EXPECT_FALSE(bigIntRandomBits(d, 0));
  EXPECT_FALSE(bigIntRandomBits(d, -4));
  EXPECT_EQ(text(d), "99");
  // The top requested bit is set in each result, so one bit can only give 1.
  ASSERT_TRUE(bigIntRandomBits(d, 1));
  EXPECT_EQ(text(d), "1");
  for (int k = 0; k < 50; ++k) {
    // 32 bits fill one limb with its top bit set; 33 bits need a second limb that holds exactly 1.
    ASSERT_TRUE(bigIntRandomBits(d, 32));
    EXPECT_EQ(d.size, 1);
    EXPECT_GE(d.limbs[0], 0x80000000u);
    ASSERT_TRUE(bigIntRandomBits(d, 33));
    EXPECT_EQ(d.size, 2);
    EXPECT_EQ(d.limbs[1], 1u);
    // Lengths run from 1 to 638 in steps of 13, which has no factor in common with 32, so the top
    // bit lands on each position within a limb at least once.
    const std::int32_t n = 1 + k * 13;
    ASSERT_TRUE(bigIntRandomBits(d, n));
    EXPECT_EQ(bigIntBitLength(d), n);
    EXPECT_TRUE(exactlySized(d));
  }
}

TEST(RandomGenerator, RandomBelow) {
  randomSeed(4);
  BigInt d = num("99");
  EXPECT_FALSE(bigIntRandomBelow(d, BigInt()));
  EXPECT_FALSE(bigIntRandomBelow(d, num("-5")));
  EXPECT_EQ(text(d), "99");
  ASSERT_TRUE(bigIntRandomBelow(d, num("1")));
  EXPECT_EQ(text(d), "0");
  // A bound of 5: 0 to 3 with probability 1/6 each, 4 with 1/3.
  int counts[5] = {};
  // At 60000 draws the expected counts are 10000 and 20000. The margin of 600 is more than five
  // standard deviations, yet a uniform generator, with 12000 for each value, would fail.
  const int draws = 60000;
  for (int k = 0; k < draws; ++k) {
    ASSERT_TRUE(bigIntRandomBelow(d, num("5")));
    ASSERT_TRUE(d.size == 0 || (d.size == 1 && d.limbs[0] < 5)) << text(d);
    ++counts[d.size == 0 ? 0 : d.limbs[0]];
  }
  for (int v = 0; v < 4; ++v) EXPECT_NEAR(counts[v], draws / 6.0, 600) << v;
  EXPECT_NEAR(counts[4], draws / 3.0, 600);
  int two[2] = {};
  for (int k = 0; k < 2000; ++k) {
    ASSERT_TRUE(bigIntRandomBelow(d, num("2")));
    ++two[d.size == 0 ? 0 : d.limbs[0]];
  }
  // About 1000 of each are expected, so 800 leaves ample room for chance.
  EXPECT_GT(two[0], 800);
  EXPECT_GT(two[1], 800);
  // Multi-limb bounds, including powers of two and the destination as the bound.
  for (const char* b :
       {"4294967296", "18446744073709551616", "18446744073709551617", "340282366920938463463374607431768211455"}) {
    // Below 2^32 a result needs at most one limb although the bound has two, so the size must
    // follow the value drawn and not the bound.
    const BigInt bound = num(b);
    for (int k = 0; k < 200; ++k) {
      ASSERT_TRUE(bigIntRandomBelow(d, bound));
      ASSERT_LT(bigIntCompare(d, bound), 0) << text(d);
      ASSERT_GE(d.size, 0);
      ASSERT_TRUE(exactlySized(d));
    }
  }
  BigInt self = num("1000");
  ASSERT_TRUE(bigIntRandomBelow(self, self));
  EXPECT_LT(bigIntCompare(self, num("1000")), 0);
}

}  // namespace
