/*
 * Does bitwise logic on signed big integers by turning each negative operand into its two's
 * complement image over a fixed number of limbs and then combining plain magnitudes. The result of
 * that logic is non-negative, because the image is not converted back: -1 XOR 5 gives 4294967290.
 * The BigInt forms widen both operands to the longer length, while a positive int only meets the
 * lowest limb. Setting, clearing and toggling a bit are built on the same logic with a power of
 * two, whereas testing and counting bits read the stored magnitude and ignore the sign.
 */
#include "bigint/bits.h"

#include "bigint/allocator.h"
#include "bigint/integer_functions.h"
#include "bigint/machine_int.h"

namespace {

enum class Op { And, Or, Xor };

// The operand as it takes part in the logic: x itself when x >= 0, else its image
// over w limbs.
BigInt image(const BigInt& x, std::uint32_t w) {
  if (x.size >= 0) return x;
  return bigIntComplement(x, static_cast<std::int32_t>(w));
}

// Limb-wise op of two non-negative normalised numbers, over min(len) limbs for AND and
// max(len) for OR and XOR (the longer number's remaining limbs copied); normalised,
// in exactly its own limbs.
BigInt combine(const BigInt& X, const BigInt& Y, Op op) {
  // Shared scratch that keeps its largest buffer between calls, so this function is not
  // re-entrant.
  static BigInt r;
  const std::uint32_t nx = bigIntLength(X), ny = bigIntLength(Y);
  const std::uint32_t common = nx < ny ? nx : ny;
  const std::uint32_t n = op == Op::And ? common : (nx > ny ? nx : ny);
  BigInt result;
  if (n == 0) return result;
  // The size is set first because bigIntReserve takes the wanted length from it.
  r.size = static_cast<std::int32_t>(n);
  bigIntReserve(r);
  for (std::uint32_t i = 0; i < common; ++i) {
    const std::uint32_t a = X.limbs[i], b = Y.limbs[i];
    r.limbs[i] = op == Op::And ? (a & b) : op == Op::Or ? (a | b) : (a ^ b);
  }
  const BigInt& longer = nx > ny ? X : Y;
  // Runs only for OR and XOR of unequal lengths; the missing limbs count as 0, which leaves the
  // longer number's limbs unchanged.
  for (std::uint32_t i = common; i < n; ++i) r.limbs[i] = longer.limbs[i];
  std::uint32_t used = n;
  while (used > 0 && r.limbs[used - 1] == 0) --used;
  r.size = static_cast<std::int32_t>(used);
  bigIntAssign(result, r);
  return result;
}

// The shift goes by abs(n), so callers must rule out a negative n beforehand.
BigInt twoPower(std::int32_t n) {
  BigInt one;
  bigIntSetInt(one, 1);
  BigInt p;
  bigIntShiftLeft(p, one, n);
  return p;
}

BigInt logic(const BigInt& x, const BigInt& y, Op op) {
  const std::uint32_t nx = bigIntLength(x), ny = bigIntLength(y);
  const std::uint32_t w = nx > ny ? nx : ny;
  return combine(image(x, w), image(y, w), op);
}

// The int forms with a positive v: v meets the lowest limb of x's image over len(x).
BigInt logicPositiveInt(const BigInt& x, std::uint32_t v, Op op) {
  BigInt X = image(x, bigIntLength(x));
  // Only x = 0 gets here: the image of a negative x is at least 1, as abs(x) is below 2^(32 w).
  if (X.size == 0) {
    if (op == Op::And) return X;
    bigIntSetUInt(X, v);
    return X;
  }
  if (op == Op::And) {
    BigInt result;
    // v has no bits above the lowest limb, so the higher limbs of an AND are all 0.
    bigIntSetUInt(result, X.limbs[0] & v);
    return result;
  }
  // X is a copy, so editing it leaves x alone. XOR can clear the top limb (5 XOR 5), hence the
  // normalisation that follows.
  X.limbs[0] = op == Op::Or ? (X.limbs[0] | v) : (X.limbs[0] ^ v);
  bigIntNormalize(X);
  BigInt result;
  bigIntAssign(result, X);
  return result;
}

BigInt logicInt(const BigInt& x, std::int32_t v, Op op) {
  if (v < 0) {
    // A negative int as a BigInt (the value the double conversion gives for it).
    BigInt y;
    bigIntSetInt(y, v);
    return logic(x, y, op);
  }
  if (v == 0) {
    if (op == Op::And || x.size == 0) return BigInt();
    // Even with v = 0 a negative x comes back as its image: -1 OR 0 gives 4294967295.
    return image(x, bigIntLength(x));
  }
  if (x.size == 0 && op == Op::And) return BigInt();
  return logicPositiveInt(x, static_cast<std::uint32_t>(v), op);
}

}  // namespace

// Returns 2^(32 w) - abs(x), with w the larger of n and the length of x. The sign of x plays no
// part: 5 and -5 both give 4294967291 over one limb. Zero stays 0.
BigInt bigIntComplement(const BigInt& x, std::int32_t n) {
  BigInt result;
  if (x.size == 0) return result;
  const std::uint32_t len = bigIntLength(x);
  const std::uint32_t w = n > 0 && static_cast<std::uint32_t>(n) > len ? static_cast<std::uint32_t>(n) : len;
  if (w >= 0x7FFFFFFFu / 32) outOfMemory();  // 2^(32 w) needs w + 1 limbs: no BigInt holds it
  BigInt p;
  // The check above keeps 32 * w below 2^31, so the product cannot wrap.
  bigIntShiftLeftBits(p, twoPower(0), 32 * w);
  bigIntSub(result, p, bigIntAbs(x));
  return result;
}

BigInt bigIntComplement(const BigInt& x) { return bigIntComplement(x, static_cast<std::int32_t>(bigIntLength(x))); }

BigInt bigIntAnd(const BigInt& x, const BigInt& y) {
  if (x.size == 0 || y.size == 0) return BigInt();
  return logic(x, y, Op::And);
}

BigInt bigIntOr(const BigInt& x, const BigInt& y) {
  if (x.size == 0 && y.size == 0) return BigInt();
  return logic(x, y, Op::Or);
}

BigInt bigIntXor(const BigInt& x, const BigInt& y) {
  if (x.size == 0 && y.size == 0) return BigInt();
  return logic(x, y, Op::Xor);
}

BigInt bigIntAnd(const BigInt& x, std::int32_t v) {
  if (x.size == 0 || v == 0) return BigInt();
  return logicInt(x, v, Op::And);
}

BigInt bigIntOr(const BigInt& x, std::int32_t v) { return logicInt(x, v, Op::Or); }

BigInt bigIntXor(const BigInt& x, std::int32_t v) { return logicInt(x, v, Op::Xor); }

// Tests the magnitude, so -4 has just bit 2 set, as 4 does. The bit length check also keeps the
// limb index in range.
bool bigIntTestBit(const BigInt& x, std::int32_t n) {
  if (x.size == 0 || n < 0 || n >= bigIntBitLength(x)) return false;
  return (x.limbs[n / 32] >> (n % 32) & 1u) != 0;
}

BigInt bigIntSetBit(const BigInt& x, std::int32_t n) {
  if (n < 0) return x;
  if (x.size == 0) return twoPower(n);
  return bigIntOr(x, twoPower(n));
}

BigInt bigIntClearBit(const BigInt& x, std::int32_t n) {
  if (n < 0 || n >= bigIntBitLength(x)) return x;
  if (x.size == 0) return BigInt();
  const BigInt p = twoPower(n);
  // XOR clears the bit only because the AND has shown it to be set.
  if (bigIntAnd(x, p).size != 0) return bigIntXor(x, p);
  return x;
}

BigInt bigIntToggleBit(const BigInt& x, std::int32_t n) {
  if (n < 0) return x;
  if (x.size == 0) return twoPower(n);
  return bigIntXor(x, twoPower(n));
}

// Counts the positions from..to, both included, where the magnitudes agree. For 5 and 1 over
// 0..40, top is 32: positions 32 to 40 add 9 without a loop, and the one limb adds 31, as only bit
// 2 differs, giving 40.
std::int64_t bigIntEqualBitCount(const BigInt& x, const BigInt& y, std::int32_t from, std::int32_t to) {
  if (from < 0 || to < from) return 0;
  const std::uint32_t nx = bigIntLength(x), ny = bigIntLength(y);
  const std::uint32_t n = nx > ny ? nx : ny;                   // every limb at or above n is 0 in both
  const std::int64_t top = 32 * static_cast<std::int64_t>(n);  // first position past both
  std::int64_t count = 0;
  if (to >= top) count += static_cast<std::int64_t>(to) - (from > top ? from : top) + 1;
  const std::int64_t last = to < top ? to : top - 1;
  for (std::int64_t i = from / 32; 32 * i <= last; ++i) {
    const std::uint32_t a = static_cast<std::uint32_t>(i) < nx ? x.limbs[i] : 0u;
    const std::uint32_t b = static_cast<std::uint32_t>(i) < ny ? y.limbs[i] : 0u;
    std::uint32_t mask = ~0u;
    // The masks trim the first and last limb: from = 3 and to = 5 leave 0x38. Both shift counts
    // stay between 1 and 31.
    if (32 * i < from) mask &= ~0u << (from - 32 * i);
    if (32 * i + 31 > last) mask &= ~0u >> (32 * i + 31 - last);
    count += popCount32(~(a ^ b) & mask);
  }
  return count;
}

std::int32_t bigIntPopCount(const BigInt& x) {
  std::int32_t count = 0;
  for (std::uint32_t i = 0, n = bigIntLength(x); i < n; ++i) count += popCount32(x.limbs[i]);
  return count;
}

bool bigIntIsEven(const BigInt& x) { return x.size == 0 || (x.limbs[0] & 1u) == 0; }

std::int32_t popCount32(std::uint32_t w) {
  // Bit counts of pairs, nibbles and bytes, then the four bytes summed by a product.
  w = w - (w >> 1 & 0x55555555u);
  w = (w & 0x33333333u) + (w >> 2 & 0x33333333u);
  // A byte's count is at most 8 and fits in a nibble, so one mask after the addition is enough.
  w = (w + (w >> 4)) & 0x0F0F0F0Fu;
  return static_cast<std::int32_t>((w * 0x01010101u) >> 24);
}

// count is the index of the last bit compared, not a number of bits: 3 compares bits 0 to 3, and 0
// still compares bit 0.
std::int32_t equalBitCount32(std::uint32_t a, std::uint32_t b, std::int32_t count) {
  const std::int32_t last = count < 0 ? 0 : count > 31 ? 31 : count;
  std::int32_t agree = 0;
  for (std::int32_t i = 0; i <= last; ++i) agree += static_cast<std::int32_t>(((a ^ b) >> i & 1u) == 0);
  return agree;
}

// The range check comes before the shift, because shifting a 32-bit word by 32 or more, or by a
// negative count, is undefined.
bool testBit32(std::uint32_t w, std::int32_t n) { return n >= 0 && n <= 31 && (w >> n & 1u) != 0; }

std::uint32_t setBit32(std::uint32_t w, std::int32_t n) { return n >= 0 && n <= 31 ? w | 1u << n : w; }

std::uint32_t clearBit32(std::uint32_t w, std::int32_t n) { return n >= 0 && n <= 31 ? w & ~(1u << n) : w; }
