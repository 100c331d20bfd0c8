// Conversions between BigInt and machine integers: the range limits of all eight
// types in both directions, the sizing of the setters, and exhaustive round trips
// for the 8- and 16-bit types.
#include "bigint/machine_int.h"

#include <cstdint>
#include <limits>

#include "tests/support/bigint_support.h"

using tessan_test::big;
using tessan_test::hex;
using tessan_test::rawBig;

namespace {

// One conversion of a hexadecimal value: whether it fits and the value stored.
struct ToCase {
  // Text read by big(): hexadecimal limbs, most significant first, with '_' between them and an
  // optional leading minus.
  const char* x;
  // When false, the want beside it is not read: the check then expects 0 whatever the row says.
  bool ok;
  std::int64_t want;  // for the unsigned 64-bit type the bit pattern
};

// Each row checks the returned flag, the stored value and that the operand still prints as it did.
// T is named explicitly at each call so that the converter's output type and the casts here agree.
template <typename T>
void checkTo(bool (*convert)(T&, const BigInt&), const char* name, std::initializer_list<ToCase> cases) {
  for (const ToCase& c : cases) {
    BigInt x = big(c.x);
    // 0x5A is 90, which fits even the signed 8-bit type and is not zero, so an output left
    // unwritten is told apart from a stored 0, both on refusal and on converting zero.
    T out = static_cast<T>(0x5A);  // a refusal must overwrite this with 0
    bool ok = convert(out, x);
    EXPECT_EQ(ok, c.ok) << name << "(" << c.x << ")";
    // The cast turns a row's signed want into T's own value: -1 becomes 2^64 - 1 for the unsigned
    // 64-bit type.
    EXPECT_EQ(out, c.ok ? static_cast<T>(c.want) : T{0}) << name << "(" << c.x << ")";
    EXPECT_EQ(hex(x), hex(big(c.x))) << name << " changed its operand";
  }
}

TEST(MachineIntTest, ToMachineIntegersAtTheirRangeLimits) {
  // 1_00000005 has a lowest limb of 5, which would fit by itself, so the row passes only if the
  // upper limb counts too. -FF has a magnitude in range and is refused for its sign.
  checkTo<std::uint8_t>(bigIntToUChar, "bigIntToUChar",
                        {{"0", true, 0},
                         {"FF", true, 255},
                         {"100", false, 0},
                         {"-1", false, 0},
                         {"1_00000005", false, 0},
                         {"-FF", false, 0}});
  // The range is lopsided: magnitude 80 is accepted with a minus sign, as -128, and refused
  // without one.
  checkTo<std::int8_t>(bigIntToChar, "bigIntToChar",
                       {{"0", true, 0},
                        {"7F", true, 127},
                        {"-80", true, -128},
                        {"-7F", true, -127},
                        {"80", false, 0},
                        {"-81", false, 0},
                        {"1_00000001", false, 0},
                        {"-1_00000001", false, 0}});
  checkTo<std::uint16_t>(
      bigIntToUShort, "bigIntToUShort",
      {{"0", true, 0}, {"FFFF", true, 65535}, {"10000", false, 0}, {"-1", false, 0}, {"1_00000005", false, 0}});
  checkTo<std::int16_t>(bigIntToShort, "bigIntToShort",
                        {{"0", true, 0},
                         {"7FFF", true, 32767},
                         {"-8000", true, -32768},
                         {"8000", false, 0},
                         {"-8001", false, 0},
                         {"1_00000001", false, 0}});
  // The lowest limb of 1_00000000 is 0, the same value a refusal stores, so only the returned flag
  // tells this refusal from a converted zero.
  checkTo<std::uint32_t>(bigIntToUInt, "bigIntToUInt",
                         {{"0", true, 0},
                          {"FFFFFFFF", true, 0xFFFFFFFF},
                          {"1_00000000", false, 0},
                          {"-1", false, 0},
                          {"-FFFFFFFF", false, 0}});
  // Unlike the 8- and 16-bit types, the accepted range here is symmetric: -7FFFFFFF converts and
  // -80000000 is refused. FFFFFFFF must be refused as 4294967295, not reinterpreted as the bit
  // pattern of -1.
  checkTo<std::int32_t>(bigIntToInt, "bigIntToInt",
                        {{"0", true, 0},
                         {"7FFFFFFF", true, 2147483647},
                         {"-7FFFFFFF", true, -2147483647},
                         {"-1", true, -1},
                         {"80000000", false, 0},
                         {"-80000000", false, 0},
                         {"FFFFFFFF", false, 0},
                         {"1_00000001", false, 0}});
  checkTo<std::uint64_t>(bigIntToUInt64, "bigIntToUInt64",
                         {{"0", true, 0},
                          {"5", true, 5},
                          {"1_00000000", true, 0x100000000},
                          {"FFFFFFFF_FFFFFFFF", true, -1},
                          {"1_00000000_00000000", false, 0},
                          {"-1", false, 0},
                          {"-1_00000000", false, 0}});
  // The range is symmetric here as well, so the bounds are written as max and -max. FFFFFFFF is a
  // single limb with its top bit set and must come out as positive 4294967295, without sign
  // extension.
  checkTo<std::int64_t>(bigIntToInt64, "bigIntToInt64",
                        {{"0", true, 0},
                         {"7FFFFFFF_FFFFFFFF", true, std::numeric_limits<std::int64_t>::max()},
                         {"-7FFFFFFF_FFFFFFFF", true, -std::numeric_limits<std::int64_t>::max()},
                         {"-1_00000000", true, -0x100000000},
                         {"FFFFFFFF", true, 0xFFFFFFFF},
                         {"80000000_00000000", false, 0},
                         {"-80000000_00000000", false, 0},
                         {"FFFFFFFF_FFFFFFFF", false, 0},
                         {"1_00000000_00000000", false, 0}});
}

// A value the setter stores: its limbs, signed size and buffer length.
struct SetCase {
  const char* what;
  void (*set)(BigInt&);
  const char* want;
  // The absolute value counts the limbs in use and the sign is the number's sign:
  // -80000000_00000000 has size -2.
  std::int32_t size;
  // Follows the width of the setter's type, not the value: the 64-bit setters give 2 limbs even
  // for 5, whose size is 1.
  std::int32_t alloc;
};

TEST(MachineIntTest, SettersGiveFreshExactBuffers) {
  const SetCase cases[] = {
      {"UChar 255", [](BigInt& x) { bigIntSetUChar(x, 255); }, "FF", 1, 1},
      {"Char -128", [](BigInt& x) { bigIntSetChar(x, -128); }, "-80", -1, 1},
      {"Char 127", [](BigInt& x) { bigIntSetChar(x, 127); }, "7F", 1, 1},
      {"UShort 65535", [](BigInt& x) { bigIntSetUShort(x, 65535); }, "FFFF", 1, 1},
      {"Short -32768", [](BigInt& x) { bigIntSetShort(x, -32768); }, "-8000", -1, 1},
      {"UInt max", [](BigInt& x) { bigIntSetUInt(x, 0xFFFFFFFFu); }, "FFFFFFFF", 1, 1},
      {"Int min", [](BigInt& x) { bigIntSetInt(x, std::numeric_limits<std::int32_t>::min()); }, "-80000000", -1, 1},
      {"Int max", [](BigInt& x) { bigIntSetInt(x, 2147483647); }, "7FFFFFFF", 1, 1},
      {"Int -1", [](BigInt& x) { bigIntSetInt(x, -1); }, "-1", -1, 1},
      {"UInt64 5", [](BigInt& x) { bigIntSetUInt64(x, 5); }, "5", 1, 2},
      {"UInt64 max", [](BigInt& x) { bigIntSetUInt64(x, ~std::uint64_t{0}); }, "FFFFFFFF_FFFFFFFF", 2, 2},
      {"UInt64 2^32", [](BigInt& x) { bigIntSetUInt64(x, std::uint64_t{1} << 32); }, "1_00000000", 2, 2},
      {"Int64 min", [](BigInt& x) { bigIntSetInt64(x, std::numeric_limits<std::int64_t>::min()); },
       "-80000000_00000000", -2, 2},
      {"Int64 max", [](BigInt& x) { bigIntSetInt64(x, std::numeric_limits<std::int64_t>::max()); }, "7FFFFFFF_FFFFFFFF",
       2, 2},
      {"Int64 -7", [](BigInt& x) { bigIntSetInt64(x, -7); }, "-7", -1, 2},
  };
  for (const SetCase& c : cases) {
    // Start from a number holding a larger buffer: the setter replaces it.
    BigInt x = rawBig({1, 2, 3, 4});
    c.set(x);
    EXPECT_TRUE(tessan_test::sameBig(x, big(c.want))) << c.what;
    EXPECT_EQ(x.size, c.size) << c.what;
    // An expected length of 1 or 2 cannot be left over from the four-limb number set up above.
    EXPECT_EQ(x.alloc, c.alloc) << c.what;
  }
}

// Zero is the exception to the fresh buffer: only the size drops to 0, while the pointer and the
// allocated length stay.
TEST(MachineIntTest, SettingZeroKeepsTheBuffer) {
  // The setters take different parameter types, so captureless lambdas wrap them into one function
  // pointer type that a single loop can run.
  void (*const setters[])(BigInt&) = {
      [](BigInt& x) { bigIntSetUChar(x, 0); },  [](BigInt& x) { bigIntSetChar(x, 0); },
      [](BigInt& x) { bigIntSetUShort(x, 0); }, [](BigInt& x) { bigIntSetShort(x, 0); },
      [](BigInt& x) { bigIntSetUInt(x, 0); },   [](BigInt& x) { bigIntSetInt(x, 0); },
      [](BigInt& x) { bigIntSetUInt64(x, 0); }, [](BigInt& x) { bigIntSetInt64(x, 0); },
  };
  for (auto set : setters) {
    // Negative and three limbs long, so both the sign and the length have to be cleared; no setter
    // allocates three limbs for a value of its own.
    BigInt x = big("-5_00000007_00000009");
    std::uint32_t* buffer = x.limbs;
    set(x);
    EXPECT_EQ(x.size, 0);
    EXPECT_EQ(x.alloc, 3);
    // Comparing the pointer tells the kept buffer from a new one of the same length.
    EXPECT_EQ(x.limbs, buffer);
  }
}

// Every 8- and 16-bit value goes out and back unchanged, and the next value past
// each end of the range is refused.
TEST(MachineIntTest, SmallTypesRoundTripExhaustively) {
  // Shared by all the iterations, so the 32-bit setter keeps overwriting a number that already
  // holds a value, including the step from -1 to 0 to 1.
  BigInt x;
  // Runs from one below the signed 16-bit minimum to one above the unsigned 16-bit maximum; the
  // 8-bit limits and their neighbours lie inside.
  for (int v = -32769; v <= 65536; ++v) {
    bigIntSetInt(x, v);
    std::uint8_t uc = 1;
    std::int8_t c = 1;
    std::uint16_t us = 1;
    std::int16_t s = 1;
    bool ucOk = bigIntToUChar(uc, x), cOk = bigIntToChar(c, x);
    bool usOk = bigIntToUShort(us, x), sOk = bigIntToShort(s, x);
    // ASSERT ends the test at the first wrong value, so one misplaced limit does not report
    // thousands of failures.
    ASSERT_EQ(ucOk, v >= 0 && v <= 255) << v;
    ASSERT_EQ(cOk, v >= -128 && v <= 127) << v;
    ASSERT_EQ(usOk, v >= 0 && v <= 65535) << v;
    ASSERT_EQ(sOk, v >= -32768 && v <= 32767) << v;
    ASSERT_EQ(uc, ucOk ? v : 0) << v;
    ASSERT_EQ(c, cOk ? v : 0) << v;
    ASSERT_EQ(us, usOk ? v : 0) << v;
    ASSERT_EQ(s, sOk ? v : 0) << v;
    // The narrow setter is compared with x, which the 32-bit setter made from the same v. The
    // guard keeps the cast from changing the value.
    if (v >= 0 && v <= 255) {
      BigInt y;
      bigIntSetUChar(y, static_cast<std::uint8_t>(v));
      ASSERT_TRUE(tessan_test::sameBig(y, x));
    }
    // Includes -128, whose magnitude 128 has no positive counterpart in the signed 8-bit type.
    if (v >= -128 && v <= 127) {
      BigInt y;
      bigIntSetChar(y, static_cast<std::int8_t>(v));
      ASSERT_TRUE(tessan_test::sameBig(y, x));
    }
    if (v >= 0 && v <= 65535) {
      BigInt y;
      bigIntSetUShort(y, static_cast<std::uint16_t>(v));
      ASSERT_TRUE(tessan_test::sameBig(y, x));
    }
    if (v >= -32768 && v <= 32767) {
      BigInt y;
      bigIntSetShort(y, static_cast<std::int16_t>(v));
      ASSERT_TRUE(tessan_test::sameBig(y, x));
    }
  }
}

TEST(MachineIntTest, WideTypesRoundTripNearTheirLimits) {
  // 0xFFFFFFFF and 2^32 lie on either side of the step from one limb to two. The last value splits
  // into the unequal limbs 01234567 and 89ABCDEF, so swapped limbs would show.
  const std::int64_t i64[] = {std::numeric_limits<std::int64_t>::max(),
                              -std::numeric_limits<std::int64_t>::max(),
                              std::int64_t{1} << 32,
                              -(std::int64_t{1} << 32),
                              0xFFFFFFFF,
                              -0xFFFFFFFFLL,
                              1,
                              -1,
                              0x123456789ABCDEFLL};
  for (std::int64_t v : i64) {
    BigInt x;
    bigIntSetInt64(x, v);
    std::int64_t back = 0;
    EXPECT_TRUE(bigIntToInt64(back, x)) << v;
    EXPECT_EQ(back, v);
    std::uint64_t u = 1;
    // The same x also goes to the unsigned converter, which must refuse each negative value and
    // replace the 1 in u with 0.
    EXPECT_EQ(bigIntToUInt64(u, x), v >= 0) << v;
    EXPECT_EQ(u, v >= 0 ? static_cast<std::uint64_t>(v) : 0u) << v;
  }
  const std::int32_t i32[] = {2147483647, -2147483647, 65536, -65536, 1, -1};
  for (std::int32_t v : i32) {
    BigInt x;
    bigIntSetInt(x, v);
    std::int32_t back = 0;
    EXPECT_TRUE(bigIntToInt(back, x)) << v;
    EXPECT_EQ(back, v);
    std::uint32_t u = 1;
    EXPECT_EQ(bigIntToUInt(u, x), v >= 0) << v;
    EXPECT_EQ(u, v >= 0 ? static_cast<std::uint32_t>(v) : 0u) << v;
  }
  // The most negative values set exactly but do not convert back.
  BigInt x;
  bigIntSetInt(x, std::numeric_limits<std::int32_t>::min());
  std::int32_t i = 1;
  // The stored magnitude is 80000000, one past the largest the 32-bit converter accepts; the
  // 64-bit converter below takes the same x.
  EXPECT_FALSE(bigIntToInt(i, x));
  EXPECT_EQ(i, 0);
  std::int64_t l = 1;
  EXPECT_TRUE(bigIntToInt64(l, x));
  EXPECT_EQ(l, -2147483648LL);
  bigIntSetInt64(x, std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(bigIntToInt64(l, x));
  // l still held -2147483648 from the conversion before, so 0 here shows that the refusal wrote to
  // it.
  EXPECT_EQ(l, 0);
  std::uint64_t u = 1;
  // x held a negative two-limb number until now; the conversion succeeds only if the setter
  // replaced the sign along with the limbs.
  bigIntSetUInt64(x, ~std::uint64_t{0});
  EXPECT_TRUE(bigIntToUInt64(u, x));
  EXPECT_EQ(u, ~std::uint64_t{0});
}

}  // namespace
