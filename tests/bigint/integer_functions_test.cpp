// Integer functions on fixed cases: square root, perfect squares, powers, bit
// length, gcd, n-th roots, factorial and binomial coefficients, with their
// refusals, and every routine with its destination equal to an operand.
// Values are hexadecimal.
#include "bigint/integer_functions.h"

#include <cstdint>
#include <functional>
#include <string>

#include "tests/support/bigint_support.h"

using tessan_test::big;
using tessan_test::hex;
using tessan_test::sameBig;

namespace {

// Every destination starts from this non-zero value, so a result of 0 has to be written to pass.
// No case expects 77 as a computed result, so finding it afterwards means the routine left the
// destination alone.
const char* const kUntouched = "77";  // a destination's value that a refusal must leave

// The root is rounded down: hex 18 is 24 and gives 4, since 16 <= 24 < 25, and hex 63 is 99 and
// gives 9. The larger cases sit on or beside squares of values near 2^32 and 2^64, where a carry
// between limbs or a root that is one off would show.
TEST(IntegerFunctionsTest, SquareRoot) {
  struct Case {
    const char* n;
    const char* root;
  } const cases[] = {
      {"0", "0"},
      {"1", "1"},
      {"2", "1"},
      {"3", "1"},
      {"8", "2"},  // one below a square: the iteration alternates between 2 and 3
      {"F", "3"},
      {"10", "4"},
      {"18", "4"},
      {"63", "9"},
      {"1_00000000_00000000", "1_00000000"},
      {"FFFFFFFF_FFFFFFFF", "FFFFFFFF"},
      {"1_00000002_00000000", "1_00000000"},  // (2^32 + 1)^2 - 1
      {"1_00000002_00000001", "1_00000001"},
      {"FFFFFFFF_FFFFFFFF_FFFFFFFF_FFFFFFFF", "FFFFFFFF_FFFFFFFF"},
  };
  for (const Case& c : cases) {
    BigInt r = big(kUntouched);
    bigIntSqrt(r, big(c.n));
    EXPECT_TRUE(sameBig(r, big(c.root))) << "sqrt(" << c.n << ")";
    EXPECT_TRUE(tessan_test::exactlySized(r)) << "sqrt(" << c.n << ")";
    EXPECT_TRUE(sameBig(bigIntSqrtValue(big(c.n)), big(c.root))) << "sqrtValue(" << c.n << ")";
  }
  // A negative operand has no root to write. The destination form reports nothing and keeps the
  // old value, while the value form has no old value to keep and returns 0.
  BigInt r = big(kUntouched);
  bigIntSqrt(r, big("-4"));
  EXPECT_TRUE(sameBig(r, big(kUntouched)));
  EXPECT_TRUE(sameBig(bigIntSqrtValue(big("-4")), big("0")));
}

// A non-square or negative operand must give false and also set the root to 0. This differs from
// bigIntSqrt, which leaves its destination alone on a negative operand, so callers can't rely on
// the old value surviving here.
TEST(IntegerFunctionsTest, PerfectSquare) {
  // FFFFFFFE_00000001 is (2^32 - 1)^2 = 2^64 - 2^33 + 1, the largest square of a one-limb number.
  // The case after it is one higher, so it has the same integer root but must be turned down.
  struct Case {
    const char* n;
    bool square;
    const char* root;
  } const cases[] = {
      {"0", true, "0"},
      {"1", true, "1"},
      {"40", true, "8"},  // 64
      {"100", true, "10"},
      {"240", true, "18"},
      {"90", true, "C"},  // 256, 576, 144
      {"80", false, "0"},
      {"C0", false, "0"},   // 128, 192: the filter
      {"140", false, "0"},  // 320: passes the filter
      {"11", false, "0"},
      {"-4", false, "0"},
      {"-1", false, "0"},
      {"FFFFFFFE_00000001", true, "FFFFFFFF"},
      {"FFFFFFFE_00000002", false, "0"},
      {"1_00000000_00000000_00000000_00000000", true, "1_00000000_00000000"},
      {"40_00000000_00000000", true, "8_00000000"},  // 2^70: a multiple of 64 with bit 7 clear
  };
  for (const Case& c : cases) {
    BigInt root = big(kUntouched);
    EXPECT_EQ(bigIntIsPerfectSquare(root, big(c.n)), c.square) << c.n;
    EXPECT_TRUE(sameBig(root, big(c.root))) << c.n;
  }
}

TEST(IntegerFunctionsTest, Powers) {
  // The flag and the written value are separate expectations: 0^0 returns false yet writes 1, and
  // 0^-1 returns false and writes 0. A negative exponent is not in itself a refusal: 2^-1 is 1/2,
  // truncated to 0 with a true flag. The exponent 2147483647 is the largest an int32 holds, and
  // one multiplication per unit of it would take about two billion steps.
  struct Case {
    const char* x;
    std::int32_t n;
    bool ok;
    const char* want;
  } const cases[] = {
      {"3", 0, true, "1"},
      {"0", 0, false, "1"},
      {"0", -1, false, "0"},
      {"2", -1, true, "0"},
      {"-2", 3, true, "-8"},
      {"-3", 2, true, "9"},
      {"1", -5, true, "1"},
      {"-1", -3, true, "0"},
      {"-1", 4, true, "1"},
      {"-1", 5, true, "-1"},
      {"0", 5, true, "0"},
      {"7", 1, true, "7"},
      {"2", 64, true, "1_00000000_00000000"},
      {"A", 9, true, "3B9ACA00"},
      {"-FFFFFFFF", 2, true, "FFFFFFFE_00000001"},
      {"-1", 2147483647, true, "-1"},
      {"3", 40, true, "A8B8B452_291FE821"},
  };
  for (const Case& c : cases) {
    BigInt r = big(kUntouched);
    EXPECT_EQ(bigIntPow(r, big(c.x), c.n), c.ok) << c.x << "^" << c.n;
    EXPECT_TRUE(sameBig(r, big(c.want))) << c.x << "^" << c.n;
    // The value form has no flag, so a refused power can only be seen as the value written in the
    // refusal: 1 for 0^0 and 0 for 0^-1.
    EXPECT_TRUE(sameBig(bigIntPowValue(big(c.x), c.n), big(c.want))) << c.x << "^" << c.n;
  }
}

// The accepted exponents are symmetric, from -(2^31 - 1) to 2^31 - 1, so -80000000 is refused
// along with 80000000. The base does not matter to that check: 1 to the power 2^32 is refused
// although its value would be 1. Such a refusal leaves the destination alone, unlike 0^0, which
// returns false but writes 1.
TEST(IntegerFunctionsTest, PowersWithBigIntExponents) {
  struct Case {
    const char* x;
    const char* e;
    bool ok;
    const char* want;  // kUntouched where the exponent does not fit an int
  } const cases[] = {
      {"3", "4", true, "51"},
      {"2", "-7FFFFFFF", true, "0"},
      {"1", "7FFFFFFF", true, "1"},
      {"2", "80000000", false, kUntouched},
      {"2", "-80000000", false, kUntouched},
      {"1", "1_00000000", false, kUntouched},
      {"0", "0", false, "1"},
  };
  for (const Case& c : cases) {
    BigInt r = big(kUntouched);
    EXPECT_EQ(bigIntPowBigInt(r, big(c.x), big(c.e)), c.ok) << c.x << "^" << c.e;
    EXPECT_TRUE(sameBig(r, big(c.want))) << c.x << "^" << c.e;
    // Where the destination form would keep its old value, the value form returns 0, so the
    // expectation is translated here. The std::string makes this a comparison of text; two bare
    // char pointers would compare addresses.
    const char* value = std::string(c.want) == kUntouched ? "0" : c.want;
    EXPECT_TRUE(sameBig(bigIntPowBigIntValue(big(c.x), big(c.e)), big(value))) << c.x << "^" << c.e;
  }
}

// The sign is ignored: -5 has magnitude 101 in binary, so 3 bits and a floor log2 of 2. Zero
// counts as one bit long. For the other cases the log is one less than the bit length, also across
// a limb boundary, as with 2^32 at 33 and 32.
TEST(IntegerFunctionsTest, BitLengthAndFloorLog2) {
  struct Case {
    const char* x;
    std::int32_t bits;
    std::int32_t log2;  // unused for 0
  } const cases[] = {
      {"0", 1, 0},
      {"1", 1, 0},
      {"2", 2, 1},
      {"-5", 3, 2},
      {"FFFFFFFF", 32, 31},
      {"1_00000000", 33, 32},
      {"-80000000_00000000_00000000", 96, 95},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bigIntBitLength(big(c.x)), c.bits) << c.x;
    if (std::string(c.x) != "0") {
      EXPECT_EQ(bigIntFloorLog2(big(c.x)), c.log2) << c.x;
    }
  }
}

// The result is never negative, a zero operand gives the magnitude of the other, and gcd(0, 0) is
// 0. The three-limb case follows from gcd(2^m - 1, 2^n - 1) = 2^gcd(m, n) - 1: with 96 and 64 that
// is 2^32 - 1.
TEST(IntegerFunctionsTest, Gcd) {
  struct Case {
    const char* a;
    const char* b;
    const char* g;
  } const cases[] = {
      {"-C", "12", "6"},
      {"0", "-7", "7"},
      {"-7", "0", "7"},
      {"0", "0", "0"},
      {"11", "11", "11"},
      {"1_00000000_00000000", "-1_00000000", "1_00000000"},
      {"FFFFFFFF_FFFFFFFF", "FFFFFFFF", "FFFFFFFF"},
      {"FFFFFFFF_FFFFFFFF_FFFFFFFF", "FFFFFFFF_FFFFFFFF", "FFFFFFFF"},  // 2^96 - 1 and 2^64 - 1
      {"2_00000000_00000003", "3_00000000_00000005", "1"},
  };
  for (const Case& c : cases) {
    BigInt r = big(kUntouched);
    bigIntGcd(r, big(c.a), big(c.b));
    EXPECT_TRUE(sameBig(r, big(c.g))) << "gcd(" << c.a << ", " << c.b << ")";
    // The operands are swapped here, so each row also checks that the order, and which operand is
    // longer, makes no difference.
    EXPECT_TRUE(sameBig(bigIntGcdValue(big(c.b), big(c.a)), big(c.g))) << "gcd(" << c.b << ", " << c.a << ")";
  }
}

// Roots are truncated toward zero, so -28 (hex -1C) has cube root -3, not -4. An index of 0 or
// below, or an even index with a negative operand, gives 0.
TEST(IntegerFunctionsTest, Roots) {
  struct Case {
    const char* x;
    std::int32_t n;
    const char* want;
  } const cases[] = {
      {"1B", 3, "3"},
      {"1A", 3, "2"},
      {"1C", 3, "3"},
      {"-1B", 3, "-3"},
      {"-1C", 3, "-3"},
      {"-10", 2, "0"},
      {"0", 3, "0"},
      {"1", 5, "1"},
      {"-1", 3, "-1"},
      {"1F", 5, "1"},
      {"-1F", 5, "-1"},
      {"20", 5, "2"},
      {"5", 0, "0"},
      {"5", -2, "0"},
      {"5", 1, "5"},
      {"-5", 1, "-5"},
      {"-5", 2, "0"},
      {"10", 2, "4"},
      {"F", 2, "3"},
      {"5", 2147483647, "1"},  // the root of anything below 2^n is 1, found without forming 2^n
      {"1_00000000_00000000", 64, "2"},
      {"FFFFFFFF_FFFFFFFF", 64, "1"},
      {"FFFFFFFF_FFFFFFFF", 2, "FFFFFFFF"},
      {"1_00000000_00000000", 3, "285145"},             // 2^64: cube root 2642245.95
      {"-FFFFFFFD_00000002_FFFFFFFE", 3, "-FFFFFFFE"},  // -((2^32 - 1)^3 - 1)
      {"FFFFFFFD_00000002_FFFFFFFF", 3, "FFFFFFFF"},    // (2^32 - 1)^3
  };
  for (const Case& c : cases) {
    // No flag is returned, and unlike bigIntSqrt a refused root does overwrite the destination,
    // with 0. The starting value would expose a refusal that merely returned.
    BigInt r = big(kUntouched);
    bigIntRoot(r, big(c.x), c.n);
    EXPECT_TRUE(sameBig(r, big(c.want))) << "root(" << c.x << ", " << c.n << ")";
    EXPECT_TRUE(sameBig(bigIntRootValue(big(c.x), c.n), big(c.want))) << "root(" << c.x << ", " << c.n << ")";
  }
}

TEST(IntegerFunctionsTest, Factorial) {
  // The arguments are hexadecimal too, so "14" is 20 and "22" is 34. 34! contains 17 + 8 + 4 + 2 +
  // 1 = 32 factors of two, which is why its lowest limb is exactly zero and the next one is odd.
  struct Case {
    const char* n;
    const char* want;
  } const cases[] = {
      {"0", "1"},
      {"1", "1"},
      {"2", "2"},
      {"5", "78"},
      {"14", "21C3677C_82B40000"},                    // 20!
      {"22", "DE1BC4D1_9EFCAC82_445DA75B_00000000"},  // 34!
  };
  for (const Case& c : cases) {
    BigInt r = big(kUntouched);
    bigIntFactorial(r, big(c.n));
    EXPECT_TRUE(sameBig(r, big(c.want))) << c.n << "!";
    EXPECT_TRUE(sameBig(bigIntFactorialValue(big(c.n)), big(c.want))) << c.n << "!";
  }
  // As with the square root, a negative argument leaves the destination unchanged and the value
  // form returns 0.
  BigInt r = big(kUntouched);
  bigIntFactorial(r, big("-1"));
  EXPECT_TRUE(sameBig(r, big(kUntouched)));
  EXPECT_TRUE(sameBig(bigIntFactorialValue(big("-1")), big("0")));
}

TEST(IntegerFunctionsTest, Binomial) {
  // Only 0 <= k <= n is accepted; otherwise the flag is false and 0 is written. The pair (-3, -5)
  // satisfies k <= n, so it must be refused for its sign and not by the comparison alone.
  struct Case {
    std::int32_t n, k;
    bool ok;
    const char* want;
  } const cases[] = {
      {5, 2, true, "A"},
      {5, 0, true, "1"},
      {5, 5, true, "1"},
      {5, 4, true, "5"},
      {0, 0, true, "1"},
      {2, 5, false, "0"},
      {-1, 0, false, "0"},
      {5, -1, false, "0"},
      {-3, -5, false, "0"},
      {100, 50, true, "1_45FF5D3B_1070380D_C8085568"},
      {64, 32, true, "196EC9F2_4FB04246"},  // C(64, 32) = 1832624140942590534
  };
  for (const Case& c : cases) {
    // The same pair is passed as BigInt and as int, because the four entry points differ in which
    // arguments are which. All of them must agree on flag and value.
    BigInt n, k;
    bigIntFromInt(n, c.n);
    bigIntFromInt(k, c.k);
    const std::string what = "C(" + std::to_string(c.n) + ", " + std::to_string(c.k) + ")";
    BigInt r = big(kUntouched);
    EXPECT_EQ(bigIntBinomial(r, n, k), c.ok) << what;
    EXPECT_TRUE(sameBig(r, big(c.want))) << what;
    // The destination is reset before each variant; otherwise the correct result left by the
    // previous call could hide one that writes nothing.
    r = big(kUntouched);
    EXPECT_EQ(bigIntBinomialInt(r, n, c.k), c.ok) << what;
    EXPECT_TRUE(sameBig(r, big(c.want))) << what;
    r = big(kUntouched);
    EXPECT_EQ(intBinomialBigInt(r, c.n, k), c.ok) << what;
    EXPECT_TRUE(sameBig(r, big(c.want))) << what;
    r = big(kUntouched);
    EXPECT_EQ(intBinomialInt(r, c.n, c.k), c.ok) << what;
    EXPECT_TRUE(sameBig(r, big(c.want))) << what;
    EXPECT_TRUE(sameBig(bigIntBinomialValue(n, k), big(c.want))) << what;
    EXPECT_TRUE(sameBig(bigIntBinomialIntValue(n, c.k), big(c.want))) << what;
    EXPECT_TRUE(sameBig(intBinomialBigIntValue(c.n, k), big(c.want))) << what;
    EXPECT_TRUE(sameBig(intBinomialIntValue(c.n, c.k), big(c.want))) << what;
  }
}

// Each routine with its destination equal to one of its operands gives the result
// it gives into a separate destination (for one-operand routines the second case
// is a plain separate destination).
TEST(IntegerFunctionsTest, DestinationMayBeAnOperand) {
  // The operands are chosen so that the result differs from them. For gcd they are -15 (3 * 2^64 +
  // 2) and 20 (3 * 2^64 + 2), giving 5 (3 * 2^64 + 2).
  struct Case {
    const char* what;
    const char* a;
    const char* b;
    // Computes into dest from a and b (given by reference, so dest may be either).
    std::function<void(BigInt& dest, const BigInt& a, const BigInt& b)> f;
  } const cases[] = {
      {"sqrt", "1234_56789ABC_DEF01234", "0", [](BigInt& d, const BigInt& a, const BigInt&) { bigIntSqrt(d, a); }},
      {"square", "FFFFFFFE_00000001", "0",
       [](BigInt& d, const BigInt& a, const BigInt&) { bigIntIsPerfectSquare(d, a); }},
      {"pow", "-1234_56789ABC", "0", [](BigInt& d, const BigInt& a, const BigInt&) { bigIntPow(d, a, 7); }},
      {"powBigInt", "-3", "1B", [](BigInt& d, const BigInt& a, const BigInt& b) { bigIntPowBigInt(d, a, b); }},
      {"gcd", "-2D_00000000_0000001E", "3C_00000000_00000028",
       [](BigInt& d, const BigInt& a, const BigInt& b) { bigIntGcd(d, a, b); }},
      {"root", "-1234_56789ABC_DEF01234_56789ABC", "0",
       [](BigInt& d, const BigInt& a, const BigInt&) { bigIntRoot(d, a, 5); }},
      {"factorial", "1E", "0", [](BigInt& d, const BigInt& a, const BigInt&) { bigIntFactorial(d, a); }},
      {"binomial", "3E8", "1F4", [](BigInt& d, const BigInt& a, const BigInt& b) { bigIntBinomial(d, a, b); }},
  };
  for (const Case& c : cases) {
    BigInt want;
    // The reference result is computed with fresh temporaries as operands, so nothing overlaps the
    // destination.
    c.f(want, big(c.a), big(c.b));
    BigInt a = big(c.a), b = big(c.b);
    // Here dest and the first operand are one object, so a routine that wrote to dest before it
    // had finished reading the operand would spoil its own input.
    c.f(a, a, b);
    EXPECT_TRUE(sameBig(a, want)) << c.what << " into its first operand";
    // The first operand now holds a result and has to be rebuilt. The second was only passed as a
    // const reference and still has its value.
    a = big(c.a);
    c.f(b, a, b);
    EXPECT_TRUE(sameBig(b, want)) << c.what << " into its second operand";
  }
}

}  // namespace
