// BigInt storage: sizing, assignment, normalisation, construction and the by-value
// copies, checked on the three fields directly.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "bigint/bigint.h"
#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

using AssignFn = void (*)(BigInt&, const BigInt&);

struct NamedAssign {
  const char* name;
  AssignFn fn;
};

// The order matters: the exact-sizing test picks entries 0 and 2 by index and leaves out the
// growing form. The lambda captures nothing, so it converts to a plain function pointer.
const NamedAssign kAssigns[] = {
    {"bigIntAssign", bigIntAssign},
    {"bigIntAssignGrow", bigIntAssignGrow},
    {"operator=", [](BigInt& d, const BigInt& s) { d = s; }},
};

TEST(BigIntStorage, SelfAssignmentKeepsValueAndBuffer) {
  struct Case {
    const char* value;
    std::size_t alloc;
  };
  // Buffers with spare room are included because assignment from another object would shrink or
  // release them. Assigning a value to itself must do neither: a zero with 3 limbs keeps them.
  const Case cases[] = {{"0", 0}, {"0", 3}, {"5", 4}, {"-1_00000000_00000003", 0}, {"-1_00000000_00000003", 4}};
  for (const NamedAssign& op : kAssigns) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << op.name << " of " << c.value << " (alloc " << c.alloc << ")");
      BigInt x = big(c.value, c.alloc);
      const BigInt& same = x;
      const std::uint32_t* buffer = x.limbs;
      const std::int32_t alloc = x.alloc;
      op.fn(x, same);
      // The expected value is built afresh from the text, since x and same are one object and
      // would agree even if both were damaged.
      EXPECT_TRUE(sameBig(x, big(c.value)));
      EXPECT_EQ(x.limbs, buffer);
      EXPECT_EQ(x.alloc, alloc);
    }
  }
}

// bigIntAssign (and the assignment operator) leave exactly abs(size) limbs of the
// destination's own, whatever it held; a zero source releases the buffer.
TEST(BigIntStorage, AssignSizesExactly) {
  struct Case {
    const char* dst;
    std::size_t dstAlloc;  // buffer of the destination before (0: exactly its value)
    const char* src;       // nullptr: a zero that holds a buffer of 2 limbs
  };
  const Case cases[] = {
      {"1_2_3_4_5", 0, "7"},            // larger buffer shrinks
      {"7", 6, "-1_00000000"},          // spare capacity is not kept
      {"0", 0, "3_00000000_00000001"},  // no buffer before
      {"1_2_3", 0, "-4_5_6"},           // same length
      {"-5", 0, "0"},                   // zero releases
      {"-5", 4, nullptr},               // so does a zero that holds a buffer
      {"0", 0, "0"},
  };
  // bigIntAssignGrow is left out, as it keeps spare capacity by design; the next test covers it.
  for (const NamedAssign& op : {kAssigns[0], kAssigns[2]}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << op.name << ": " << c.dst << " (alloc " << c.dstAlloc
                                        << ") = " << (c.src ? c.src : "zero with a buffer"));
      BigInt dst = big(c.dst, c.dstAlloc);
      // A zero source that still owns 2 limbs shows that the destination takes its capacity from
      // the size and not from the source's alloc.
      const BigInt src = c.src ? big(c.src) : zeroWithBuffer(2);
      const std::uint32_t* srcBuffer = src.limbs;
      op.fn(dst, src);
      EXPECT_TRUE(sameBig(dst, c.src ? big(c.src) : BigInt()));
      EXPECT_TRUE(exactlySized(dst));
      // For a nonzero value equal pointers would mean a shared buffer, freed twice later. For zero
      // both may be null, so there is nothing to compare.
      if (dst.size != 0) {
        EXPECT_NE(dst.limbs, src.limbs);
      }
      EXPECT_EQ(src.limbs, srcBuffer);  // the source is not touched
    }
  }
}

// bigIntAssignGrow keeps a buffer that is large enough and grows one that is not
// to exactly the new length; a zero releases it.
TEST(BigIntStorage, AssignGrowKeepsLargerBuffer) {
  struct Case {
    const char* dst;
    std::size_t dstAlloc;
    const char* src;
    std::int32_t alloc;  // expected afterwards
    bool sameBuffer;
  };
  // Two limbs put into a buffer of 8 keep all 8, an equal length reuses the buffer, and one limb
  // growing to three gets exactly 3 with nothing to spare.
  const Case cases[] = {
      {"1_2_3_4_5", 8, "-9_8", 8, true}, {"1_2_3", 0, "4_5_6", 3, true}, {"7", 0, "1_2_3", 3, false},
      {"0", 0, "-1_2", 2, false},        {"1_2_3", 0, "0", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dst << " (alloc " << c.dstAlloc << ") = " << c.src);
    BigInt dst = big(c.dst, c.dstAlloc);
    const std::uint32_t* before = dst.limbs;
    bigIntAssignGrow(dst, big(c.src));
    EXPECT_TRUE(sameBig(dst, big(c.src)));
    EXPECT_EQ(dst.alloc, c.alloc);
    // Where a new buffer is expected the pointers are not compared, because an allocator may hand
    // out the same address again; alloc tells the cases apart.
    if (c.sameBuffer) {
      EXPECT_EQ(dst.limbs, before);
    }
    if (c.alloc == 0) {
      EXPECT_EQ(dst.limbs, nullptr);
    }
  }
}

// The two sizing operations, with size set beforehand.
TEST(BigIntStorage, ReserveGrowsOnlyAndResizeIsExact) {
  struct Case {
    std::size_t oldAlloc;
    std::int32_t size;
    std::int32_t reserveAlloc;
    bool reserveKeeps;
    std::int32_t resizeAlloc;
  };
  // The sign of size does not count: -5 asks for 5 limbs. Size 0 frees the buffer in both
  // operations, even in the one that otherwise only grows.
  const Case cases[] = {
      {4, 2, 4, true, 2},  {2, -5, 5, false, 5}, {3, 3, 3, true, 3},
      {3, 0, 0, false, 0}, {0, 3, 3, false, 3},  {0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "alloc " << c.oldAlloc << ", size " << c.size);
    // Two objects with equal capacity, so both operations start from the same state.
    BigInt r = zeroWithBuffer(c.oldAlloc), z = zeroWithBuffer(c.oldAlloc);
    const std::uint32_t* before = r.limbs;
    // Both calls read the wanted length from size, so it has to be set first. Until they return,
    // size may claim more limbs than the buffer has.
    r.size = z.size = c.size;
    bigIntReserve(r);
    bigIntResize(z);
    EXPECT_EQ(r.size, c.size);
    EXPECT_EQ(r.alloc, c.reserveAlloc);
    if (c.reserveKeeps) {
      EXPECT_EQ(r.limbs, before);
    }
    EXPECT_EQ(r.limbs == nullptr, c.reserveAlloc == 0);
    EXPECT_EQ(z.size, c.size);
    EXPECT_EQ(z.alloc, c.resizeAlloc);
    EXPECT_EQ(z.limbs == nullptr, c.resizeAlloc == 0);
  }
}

TEST(BigIntStorage, NormalizeDropsZeroTopLimbs) {
  struct Case {
    std::vector<std::uint32_t> limbs;
    bool negative;
    std::int32_t size;  // expected; the buffer is kept unless the value is zero
  };
  // Limbs are listed from the lowest up. In {0, 0, 7, 0} only the last is dropped; the zeros below
  // the 7 belong to the value. A negative number made of zero limbs must end as plain zero without
  // a sign.
  const Case cases[] = {
      {{0, 0, 0}, false, 0}, {{0}, true, 0},           {{5, 0, 0}, true, -1},
      {{1, 2}, true, -2},    {{0, 0, 7, 0}, false, 3}, {{0xFFFFFFFF, 0}, false, 1},
  };
  for (const Case& c : cases) {
    // Built with its zero top limbs still counted in size, a state that normalising has to repair.
    BigInt x = rawBig(c.limbs, c.negative);
    SCOPED_TRACE(hex(x));
    const std::uint32_t* before = x.limbs;
    const std::int32_t alloc = x.alloc;
    bigIntNormalize(x);
    EXPECT_EQ(x.size, c.size);
    if (c.size == 0) {
      EXPECT_EQ(x.alloc, 0);
      EXPECT_EQ(x.limbs, nullptr);
    } else {
      // Dropping limbs lowers size alone; the buffer stays where it is with its old capacity.
      EXPECT_EQ(x.limbs, before);
      EXPECT_EQ(x.alloc, alloc);
      EXPECT_NE(x.limbs[bigIntLength(x) - 1], 0u);
      for (std::uint32_t i = 0; i < bigIntLength(x); ++i) EXPECT_EQ(x.limbs[i], c.limbs[i]);
    }
  }
  // A zero is left as it is, buffer included.
  BigInt z = zeroWithBuffer(2);
  // Only a nonzero size that shrinks to 0 releases the buffer; a size that is already 0 leaves it,
  // so a zero may still own memory after this call.
  bigIntNormalize(z);
  EXPECT_EQ(z.size, 0);
  EXPECT_EQ(z.alloc, 2);
}

TEST(BigIntStorage, FromIntHoldsTheMagnitude) {
  struct Case {
    std::int32_t n;
    std::uint32_t limb;
    std::int32_t size;
  };
  // The magnitude of INT32_MIN is 2^31, which does not fit in an int32, so negating it as a signed
  // number would overflow. The limb must still be 0x80000000, with size -1.
  const Case cases[] = {
      {0, 0, 0}, {1, 1, 1}, {-1, 1, -1}, {INT32_MAX, 0x7FFFFFFFu, 1}, {INT32_MIN, 0x80000000u, -1}, {-12345, 12345, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    BigInt x;
    EXPECT_TRUE(bigIntFromInt(x, c.n));
    EXPECT_EQ(x.size, c.size);
    EXPECT_TRUE(exactlySized(x));
    // A zero has no buffer, so its limbs must not be read.
    if (c.size != 0) {
      EXPECT_EQ(x.limbs[0], c.limb);
    }
  }
}

TEST(BigIntStorage, CopyIsDeepAndExact) {
  struct Case {
    const char* value;
    std::size_t alloc;
  };
  // Sources with spare capacity show that a copy takes only the limbs in use: the three-limb value
  // held in 5 limbs gives a copy with 3.
  const Case cases[] = {{"0", 0}, {"0", 3}, {"5", 5}, {"-1_0_0", 0}, {"-1_0_0", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " (alloc " << c.alloc << ")");
    const BigInt src = big(c.value, c.alloc);
    // The free function fills an empty object, while b goes through the copy constructor; both
    // must give the same result.
    BigInt a;
    bigIntCopyConstruct(a, src);
    BigInt b(src);
    for (const BigInt* copy : {&a, &b}) {
      EXPECT_TRUE(sameBig(*copy, big(c.value)));
      EXPECT_TRUE(exactlySized(*copy));
      // A copy of zero has a null pointer, which could equal that of the source, so only nonzero
      // copies are checked for a buffer of their own.
      if (copy->size != 0) {
        EXPECT_NE(copy->limbs, src.limbs);
      }
    }
  }
}

TEST(BigIntStorage, AbsAndNegateCopyTheOperand) {
  struct Case {
    const char* x;
    const char* abs;
    const char* neg;
  };
  // Negating 0 must not produce a signed zero, and taking the absolute value of a positive number
  // changes nothing.
  const Case cases[] = {
      {"0", "0", "0"},
      {"5", "5", "-5"},
      {"-5", "5", "5"},
      {"-FFFFFFFF_00000000", "FFFFFFFF_00000000", "FFFFFFFF_00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const BigInt x = big(c.x);
    // Kept to show afterwards that the operand still owns the same limbs, so neither result has
    // taken over its buffer.
    const std::uint32_t* buffer = x.limbs;
    BigInt a = bigIntAbs(x);
    BigInt n = bigIntNegateValue(x);
    EXPECT_TRUE(sameBig(a, big(c.abs)));
    EXPECT_TRUE(sameBig(n, big(c.neg)));
    EXPECT_TRUE(exactlySized(a));
    EXPECT_TRUE(exactlySized(n));
    EXPECT_TRUE(sameBig(x, big(c.x)));
    EXPECT_EQ(x.limbs, buffer);
  }
  // A zero that holds a buffer gives a zero without one.
  BigInt z = bigIntNegateValue(zeroWithBuffer(2));
  EXPECT_TRUE(exactlySized(z));
}

TEST(BigIntStorage, ValueClassMembers) {
  BigInt zero;
  EXPECT_TRUE(exactlySized(zero));
  const BigInt x = big("-1_2_3");
  BigInt y(x);
  EXPECT_TRUE(sameBig(y, x));
  EXPECT_NE(y.limbs, x.limbs);
  BigInt z = big("7", 6);
  // The assignment returns the destination itself, so it can be chained. The 6 limbs z had before
  // shrink to the 3 that the new value needs.
  EXPECT_EQ(&(z = x), &z);
  EXPECT_TRUE(sameBig(z, x));
  EXPECT_TRUE(exactlySized(z));
}

}  // namespace
