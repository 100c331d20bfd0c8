#include "bigint/random.h"

#include <cmath>
#include <ctime>

#include "bigint/limbs.h"

namespace {

// 55 pairs of words, pair i (i = 0, 2, ..., 108) being the 64-bit value with high
// word table[i] and low word table[i + 1].
struct Generator {
  std::uint32_t table[110];
  int lagIndex;    // word index of the pair read (the shorter lag)
  int writeIndex;  // word index of the pair updated (the longer lag)
  double scaleHigh;
  double scaleLow;
  bool seeded;
};

Generator generator = {{}, 0, 0, 0.0, 0.0, false};

// v rounded once to the nearest double (ties to even), by integer operations so that
// every target gives the same double.
double roundToDouble(std::uint64_t v) {
  if (v < (std::uint64_t{1} << 53)) return static_cast<double>(v);
  int length = 64;
  while ((v >> (length - 1)) == 0) --length;
  const int shift = length - 53;
  std::uint64_t m = v >> shift;
  const std::uint64_t rest = v & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (m & 1u) != 0)) ++m;
  return std::ldexp(static_cast<double>(m), shift);
}

// Bit position `bit` of limb `limb` moved down by one position (bit 31 of the limb
// below after bit 0); false when there is no position below.
bool stepDown(std::int32_t& bit, std::int32_t& limb) {
  if (bit > 0) {
    --bit;
    return true;
  }
  if (limb == 0) return false;
  --limb;
  bit = 31;
  return true;
}

// Randomizes every bit below position (bit, limb).
void randomizeBelow(BigInt& x, std::int32_t bit, std::int32_t limb) {
  if (stepDown(bit, limb)) bigIntRandomizeBits(x, bit, limb);
}

// Position of the top set bit and of the lowest set bit of a non-zero normalised x.
void topAndLowest(const BigInt& x, std::int32_t& topBit, std::int32_t& topLimb, std::int32_t& lowBit,
                  std::int32_t& lowLimb) {
  const std::uint32_t n = bigIntLength(x);
  topLimb = static_cast<std::int32_t>(n - 1);
  topBit = 31 - static_cast<std::int32_t>(limbLeadingZeros(x.limbs[n - 1]));
  std::uint32_t i = 0;
  while (x.limbs[i] == 0) ++i;
  lowLimb = static_cast<std::int32_t>(i);
  lowBit = 0;
  while ((x.limbs[i] >> lowBit & 1u) == 0) ++lowBit;
}

}  // namespace

void randomSeed(std::int32_t seed) {
  std::uint32_t s = static_cast<std::uint32_t>(seed);
  if (s == 0) {
    const std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    if (t != nullptr) {
      s = static_cast<std::uint32_t>(t->tm_sec) + 60u * static_cast<std::uint32_t>(t->tm_min) +
          3600u * static_cast<std::uint32_t>(t->tm_hour) + 86400u * static_cast<std::uint32_t>(t->tm_mday) +
          2592000u * static_cast<std::uint32_t>(t->tm_mon) + 31104000u * static_cast<std::uint32_t>(t->tm_year);
    }
  }
  std::uint32_t h[220];
  for (int k = 0; k < 220; ++k) {
    for (int step = 0; step < 16; ++step) {
      const std::uint32_t f = (s >> 27 ^ s >> 30) & 1u;
      s = s << 1 | f;
    }
    h[k] = s >> 16;
  }
  for (int j = 0; j < 110; ++j) generator.table[j] = h[2 * j] + 65536u * h[2 * j + 1];
  generator.lagIndex = 46;
  generator.writeIndex = 108;
  generator.scaleHigh = std::ldexp(1.0, -32);
  generator.scaleLow = std::ldexp(1.0, -64);
  generator.seeded = true;
}

double randomUniform() {
  Generator& g = generator;
  if (!g.seeded) randomSeed(0);
  std::uint32_t* w = g.table + g.writeIndex;
  const std::uint32_t* r = g.table + g.lagIndex;
  const std::uint32_t oldLow = w[1];
  w[1] = oldLow + r[1];
  w[0] = w[0] + r[0] + (w[1] < oldLow ? 1u : 0u);
  // high 2^-32 + low 2^-64 exactly, rounded once: the 64-bit value rounded, then
  // scaled by a power of two.
  const double u = roundToDouble(static_cast<std::uint64_t>(w[0]) << 32 | w[1]) * g.scaleLow;
  g.lagIndex -= 2;
  if (g.lagIndex == -2) g.lagIndex = 108;
  g.writeIndex -= 2;
  if (g.writeIndex == -2) g.writeIndex = 108;
  return u;
}

std::int32_t randomInt(std::int32_t n) {
  const double v = randomUniform() * n + 1;
  // randomUniform() can round up to 1.0; the result stays in 1 .. n.
  if (n >= 1 && v >= static_cast<double>(n) + 1) return n;
  return static_cast<std::int32_t>(v);
}

int bigIntLimbBitTest(const BigInt& x, std::int32_t b, std::int32_t l) { return (x.limbs[l] >> b & 1u) != 0; }

void bigIntLimbBitSet(BigInt& x, int flag, std::int32_t b, std::int32_t l) {
  if (flag != 0)
    x.limbs[l] |= 1u << b;
  else
    x.limbs[l] &= ~(1u << b);
}

void bigIntRandomizeBits(BigInt& x, std::int32_t b, std::int32_t l) {
  for (std::int32_t limb = l; limb >= 0; --limb)
    for (std::int32_t bit = limb == l ? b : 31; bit >= 0; --bit) bigIntLimbBitSet(x, randomInt(2) - 1, bit, limb);
}

bool bigIntRandomBits(BigInt& dest, std::int32_t nbits) {
  if (nbits <= 0) return false;
  const std::int32_t t = (nbits - 1) / 32, u = (nbits - 1) % 32;
  dest.size = t + 1;
  bigIntResize(dest);
  dest.limbs[t] = 0;
  bigIntLimbBitSet(dest, 1, u, t);
  randomizeBelow(dest, u, t);
  return true;
}

bool bigIntRandomBelow(BigInt& dest, const BigInt& bound) {
  static BigInt limit, value;
  if (bound.size <= 0) return false;
  bigIntAssignGrow(limit, bound);
  bigIntNormalize(limit);
  for (;;) {
    std::int32_t topBit, topLimb, lowBit, lowLimb;
    topAndLowest(limit, topBit, topLimb, lowBit, lowLimb);
    bigIntAssignGrow(value, limit);
    std::int32_t bit = topBit, limb = topLimb;
    if (topBit == lowBit && topLimb == lowLimb) {
      bigIntLimbBitSet(value, 0, bit, limb);
      randomizeBelow(value, bit, limb);
    } else {
      for (;;) {
        if (randomInt(2) - 1 == 0) {
          bigIntLimbBitSet(value, 0, bit, limb);
          randomizeBelow(value, bit, limb);
          break;
        }
        // Down to the next set bit of the bound.
        do stepDown(bit, limb);
        while (bigIntLimbBitTest(value, bit, limb) == 0);
        if (bit == lowBit && limb == lowLimb) {
          if (randomInt(2) - 1 == 0) {
            bigIntLimbBitSet(value, 0, bit, limb);
            randomizeBelow(value, bit, limb);
          }
          break;
        }
      }
    }
    bigIntNormalize(value);
    if (bigIntCompare(value, limit) != 0) break;
  }
  bigIntAssign(dest, value);
  return true;
}
