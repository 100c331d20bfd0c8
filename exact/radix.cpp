#include "exact/radix.h"

#include <cmath>
#include <cstring>

#include "bigfloat/decimal_in.h"
#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/integer_functions.h"
#include "bigint/machine_int.h"
#include "exact/rational.h"

namespace {

// Digits stay below 65536, so a digit times a base plus a carry is at most 65535 * 65536 + 65535 =
// 2^32 - 1. A larger limit would overflow the 32-bit words of radixMultiplyDigits and
// radixIntegerPart.
constexpr std::int32_t kMaxBase = 65536;
constexpr std::size_t kIntegerGroupChars = 5;
// Also sizes the buffer in radixDigitValue, which refuses longer groups whatever limit its caller
// passes.
constexpr std::size_t kFractionGroupChars = 12;
const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }
bool validBase(std::int32_t b) { return b >= 2 && b <= kMaxBase; }

char* newText(const char* s, std::size_t n) {
  char* out = static_cast<char*>(checkedMalloc(n + 1));
  if (n != 0) std::memcpy(out, s, n);
  out[n] = '\0';
  return out;
}
char* copyText(const char* s) { return newText(s, std::strlen(s)); }
char* emptyText() { return newText("", 0); }

// A growable text.
struct TextBuilder {
  char* p = nullptr;
  std::size_t n = 0;
  std::size_t cap = 0;
  TextBuilder() = default;
  TextBuilder(const TextBuilder&) = delete;
  TextBuilder& operator=(const TextBuilder&) = delete;
  ~TextBuilder() { checkedFree(p); }
  void append(const char* s, std::size_t len) {
    // The extra 1 is for the NUL, which n leaves out and cap includes. With cap 0 the test holds
    // even for len 0, so p is non-null after any append.
    if (n + len + 1 > cap) {
      std::size_t want = cap < 16 ? 16 : cap;
      while (want < n + len + 1) want *= 2;
      p = static_cast<char*>(checkedRealloc(p, want));
      cap = want;
    }
    if (len != 0) std::memcpy(p + n, s, len);
    n += len;
    p[n] = '\0';
  }
  void append(const char* s) { append(s, std::strlen(s)); }
  char* release() {
    if (p == nullptr) return emptyText();
    char* t = p;
    p = nullptr;
    n = cap = 0;
    return t;
  }
};

// A growable array of digit values.
struct DigitArray {
  std::uint32_t* d = nullptr;
  std::size_t n = 0;
  std::size_t cap = 0;
  DigitArray() = default;
  DigitArray(const DigitArray&) = delete;
  DigitArray& operator=(const DigitArray&) = delete;
  ~DigitArray() { checkedFree(d); }
  void reserve(std::size_t want) {
    if (want <= cap) return;
    d = static_cast<std::uint32_t*>(checkedRealloc(d, want * sizeof(std::uint32_t)));
    cap = want;
  }
  void push(std::uint32_t v) {
    if (n == cap) reserve(cap < 16 ? 16 : 2 * cap);
    d[n++] = v;
  }
};

void lowerInPlace(char* s) {
  for (; *s != '\0'; ++s) {
    if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s - 'A' + 'a');
  }
}

char* strippedCopy(const char* text) {
  char* copy = copyText(text);
  stripBlanks(copy);
  return copy;
}

// Reads a decimal integer as "%ld" does (leading white space, an optional sign, at
// least one digit, reading stops at the first non-digit) and requires it to fit a
// signed 32-bit int, the width of that conversion on every platform we build for.
bool readInt32(std::int32_t& out, const char* s) {
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\v' || *s == '\f' || *s == '\r') ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  if (*s < '0' || *s > '9') return false;
  std::int64_t v = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    v = v * 10 + (*s - '0');
    // Stopping once v passes 2^31 keeps the 64-bit value far from overflow however long the digit
    // run is. 2^31 itself must pass here because -2147483648 is valid; the check after the sign
    // refuses it when positive.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

// Appends the digit text of v: one character below 36, else "<v>".
void appendDigit(TextBuilder& out, std::uint32_t v) {
  if (v < 36) {
    out.append(&kAlphabet[v], 1);
    return;
  }
  // Filled from the back, since the remainders come lowest digit first. A 32-bit value has at most
  // 10 digits, so 12 of the 16 characters suffice.
  char group[16];
  std::size_t k = sizeof group;
  group[--k] = '>';
  do {
    group[--k] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  group[--k] = '<';
  out.append(group + k, sizeof group - k);
}

// Length of the digit text that begins at s: a character, or a group through its
// ">" (0 for a "<" that no ">" follows).
std::size_t digitLength(const char* s) {
  if (*s != '<') return 1;
  const char* close = std::strchr(s, '>');
  return close == nullptr ? 0 : static_cast<std::size_t>(close - s) + 1;
}

// Reads every digit of text (most significant first) into out; false for an
// unclosed group or an invalid digit or one not below base.
bool readDigits(DigitArray& out, const char* text, std::uint32_t base, std::size_t maxGroupChars) {
  std::size_t count = 0;
  // Counting first sizes the array once and also proves that each group is closed, so len in the
  // loop is at least 1 and the loop advances. An empty text gives true and no digits.
  if (!radixCountDigits(count, text)) return false;
  out.reserve(count);
  while (*text != '\0') {
    std::size_t len = digitLength(text);
    std::uint32_t v = 0;
    if (!radixDigitValue(v, text, len, maxGroupChars) || v >= base) return false;
    out.push(v);
    text += len;
  }
  return true;
}

// ---- digit arrays and BigInt ---------------------------------------------------------
//
// The integer and fraction conversions are exact, so they run through BigInt: the
// digits in the source base become one integer, and the integer's digits in the
// target base are taken out again. Both directions divide and conquer over the powers
// base^(c 2^i), where c digits fill one 32-bit word (base^c < 2^32): a run of digits
// is split into a high part and a low part of c 2^i digits, value = high base^(c 2^i)
// + low; the way out divides by the same power (Barrett's method, with the power's
// reciprocal kept beside it) and converts quotient and remainder apart. Short runs go through one word at a time. Bases
// that are powers of two move bits directly.

// Runs of at most this many words go through the word at a time loops.
constexpr std::size_t kWordLoopWords = 32;

// The number of bits of a digit of a power-of-two base, else 0.
std::uint32_t powerOfTwoBits(std::uint32_t base) {
  if ((base & (base - 1)) != 0) return 0;
  std::uint32_t k = 0;
  while ((1u << k) < base) ++k;
  return k;
}

// A BigInt of n limbs copied from w (normalised).
void bigIntFromWords(BigInt& x, const std::uint32_t* w, std::size_t n) {
  while (n > 0 && w[n - 1] == 0) --n;
  if (n > 0x7FFFFFFFu) outOfMemory();
  x.size = static_cast<std::int32_t>(n);
  bigIntResize(x);
  if (n != 0) std::memcpy(x.limbs, w, n * sizeof(std::uint32_t));
}

// The powers of one base used by the conversions.
struct BasePowers {
  std::uint32_t base = 0;
  std::uint32_t chunk = 0;  // digits per word
  std::uint32_t word = 0;   // base^chunk, below 2^32 (65536 for base 65536)
  BigInt level[40];         // base^(chunk 2^i), made when first asked for
  std::size_t made = 0;
  BigInt reciprocal[40];  // floor(2^(2 b) / level[i]), b the bit length of level[i]
  std::size_t madeReciprocals = 0;

  BasePowers() = default;
  void reset(std::uint32_t b) {
    base = b;
    std::uint64_t w = b;
    chunk = 1;
    while (w * b < (std::uint64_t{1} << 32)) {
      w *= b;
      ++chunk;
    }
    word = static_cast<std::uint32_t>(w);
    made = 0;
    madeReciprocals = 0;
  }
  BasePowers(const BasePowers&) = delete;
  BasePowers& operator=(const BasePowers&) = delete;
  const BigInt& at(std::size_t i) {
    if (made == 0) {
      bigIntSetUInt(level[0], word);
      made = 1;
    }
    while (made <= i) {
      bigIntSquare(level[made], level[made - 1]);
      ++made;
    }
    return level[i];
  }
  const BigInt& reciprocalAt(std::size_t i) {
    while (madeReciprocals <= i) {
      const BigInt& p = at(madeReciprocals);
      BigInt power, one(1);
      bigIntShiftLeftBits(power, one, 2 * static_cast<std::uint32_t>(bigIntBitLength(p)));
      bigIntDiv(reciprocal[madeReciprocals], power, p);
      ++madeReciprocals;
    }
    return reciprocal[i];
  }
  // q = floor(x / level[i]) and r = x - q level[i] for 0 <= x < level[i]^2, by
  // Barrett's method with the reciprocal R above: with b the bit length of the
  // power P, q0 = floor(floor(x / 2^(b - 1)) R / 2^(b + 1)) is at most two below
  // the quotient, and the remainder is corrected by at most two subtractions.
  void divMod(BigInt& q, BigInt& r, const BigInt& x, std::size_t i) {
    const BigInt& p = at(i);
    const BigInt& R = reciprocalAt(i);
    const std::uint32_t b = static_cast<std::uint32_t>(bigIntBitLength(p));
    BigInt t, product;
    bigIntShiftRightBits(t, x, b - 1);
    bigIntMul(product, t, R);
    bigIntShiftRightBits(q, product, b + 1);
    bigIntMul(product, q, p);
    bigIntSub(r, x, product);
    while (bigIntCompare(r, p) >= 0) {
      bigIntSub(r, r, p);
      bigIntAdd(q, q, BigInt(1));
    }
  }
  // The largest i with chunk 2^i < n digits, for n > chunk.
  std::size_t splitLevel(std::size_t n) const {
    std::size_t i = 0;
    while ((static_cast<std::size_t>(chunk) << (i + 1)) < n) ++i;
    return i;
  }
};

// The powers of the two bases used last, kept between calls: a conversion between
// two bases uses one table for its way in and one for its way out.
BasePowers& powersFor(std::uint32_t base) {
  static BasePowers tables[2];
  static int next = 0;
  for (BasePowers& t : tables)
    if (t.base == base) return t;
  BasePowers& t = tables[next];
  next = 1 - next;
  t.reset(base);
  return t;
}

// x = the value of the digits d[0..n) in base, most significant first.
void digitsToBigIntRun(BigInt& x, const std::uint32_t* d, std::size_t n, BasePowers& powers) {
  const std::uint32_t base = powers.base;
  if (n <= kWordLoopWords * powers.chunk) {
    std::uint32_t w[kWordLoopWords + 2];
    std::size_t len = 0;
    std::size_t i = 0;
    while (i < n) {
      // A group of up to chunk digits: v < base^g <= word.
      const std::size_t g = i == 0 && n % powers.chunk != 0 ? n % powers.chunk : powers.chunk;
      std::uint64_t v = 0, scale = 1;
      for (std::size_t k = 0; k < g; ++k) {
        v = v * base + d[i + k];
        scale *= base;
      }
      i += g;
      std::uint64_t carry = v;
      for (std::size_t k = 0; k < len; ++k) {
        const std::uint64_t t = static_cast<std::uint64_t>(w[k]) * scale + carry;
        w[k] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
      }
      while (carry != 0) {
        w[len++] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
      }
    }
    bigIntFromWords(x, w, len);
    return;
  }
  const std::size_t level = powers.splitLevel(n);
  const std::size_t low = static_cast<std::size_t>(powers.chunk) << level;
  BigInt high, lowValue;
  digitsToBigIntRun(high, d, n - low, powers);
  digitsToBigIntRun(lowValue, d + (n - low), low, powers);
  bigIntMul(x, high, powers.at(level));
  bigIntAdd(x, x, lowValue);
}

// x = the value of the digits d[0..n) in base (2 to 65536), most significant first.
void digitsToBigInt(BigInt& x, const std::uint32_t* d, std::size_t n, std::uint32_t base) {
  if (n == 0) {
    x = BigInt();
    return;
  }
  const std::uint32_t bits = powerOfTwoBits(base);
  if (bits != 0) {
    const std::size_t words = (n * bits + 31) / 32;
    DigitArray w;
    w.reserve(words);
    for (std::size_t i = 0; i < words; ++i) w.d[i] = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t at = static_cast<std::uint64_t>(n - 1 - i) * bits;  // bit position of digit i
      const std::uint64_t v = static_cast<std::uint64_t>(d[i]) << (at % 32);
      w.d[at / 32] |= static_cast<std::uint32_t>(v);
      if ((v >> 32) != 0) w.d[at / 32 + 1] |= static_cast<std::uint32_t>(v >> 32);
    }
    bigIntFromWords(x, w.d, words);
    return;
  }
  digitsToBigIntRun(x, d, n, powersFor(base));
}

// out[0..count) = the digits of x (0 <= x < base^count), most significant first,
// with leading zeros.
void bigIntToDigitsRun(std::uint32_t* out, std::size_t count, const BigInt& x, BasePowers& powers) {
  const std::size_t n = bigIntLength(x);
  if (n == 0) {
    for (std::size_t i = 0; i < count; ++i) out[i] = 0;
    return;
  }
  // Leading zeros beyond x's own digits are written at once, so that the powers
  // follow the size of x rather than of count.
  const std::size_t own =
      static_cast<std::size_t>(static_cast<double>(bigIntBitLength(x)) / std::log2(static_cast<double>(powers.base))) +
      2;
  if (own < count) {
    for (std::size_t i = 0; i < count - own; ++i) out[i] = 0;
    out += count - own;
    count = own;
  }
  if (n <= kWordLoopWords || count <= kWordLoopWords * powers.chunk) {
    DigitArray w;
    w.reserve(n);
    std::memcpy(w.d, x.limbs, n * sizeof(std::uint32_t));
    std::size_t len = n;
    std::size_t at = count;
    while (at > 0) {
      // Divide by word; the remainder holds the next chunk digits from the right.
      std::uint64_t r = 0;
      for (std::size_t k = len; k-- > 0;) {
        const std::uint64_t t = (r << 32) | w.d[k];
        w.d[k] = static_cast<std::uint32_t>(t / powers.word);
        r = t % powers.word;
      }
      while (len > 0 && w.d[len - 1] == 0) --len;
      for (std::uint32_t k = 0; k < powers.chunk && at > 0; ++k) {
        out[--at] = static_cast<std::uint32_t>(r % powers.base);
        r /= powers.base;
      }
    }
    return;
  }
  const std::size_t level = powers.splitLevel(count);
  const std::size_t low = static_cast<std::size_t>(powers.chunk) << level;
  BigInt q, r;
  powers.divMod(q, r, x, level);
  bigIntToDigitsRun(out, count - low, q, powers);
  bigIntToDigitsRun(out + (count - low), low, r, powers);
}

// out = the digits of x (x >= 0) in base, most significant first, exactly count of
// them (leading zeros) when count is not 0, else without leading zeros (one 0 for
// zero).
void bigIntToDigits(DigitArray& out, const BigInt& x, std::uint32_t base, std::size_t count) {
  const std::int64_t bitLength = x.size == 0 ? 0 : bigIntBitLength(x);
  const std::uint32_t bits = powerOfTwoBits(base);
  std::size_t n = count;
  if (n == 0) {
    const double perDigit = std::log2(static_cast<double>(base));
    n = static_cast<std::size_t>(static_cast<double>(bitLength) / perDigit) + 2;
  }
  out.reserve(n);
  out.n = n;
  if (bits != 0) {
    const std::size_t len = bigIntLength(x);
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t at = static_cast<std::uint64_t>(n - 1 - i) * bits;
      const std::uint64_t word = at / 32;
      std::uint64_t v = word < len ? x.limbs[word] : 0;
      if (word + 1 < len) v |= static_cast<std::uint64_t>(x.limbs[word + 1]) << 32;
      out.d[i] = static_cast<std::uint32_t>(v >> (at % 32)) & (base - 1);
    }
  } else {
    bigIntToDigitsRun(out.d, n, x, powersFor(base));
  }
  if (count == 0) {
    std::size_t lead = 0;
    while (lead + 1 < n && out.d[lead] == 0) ++lead;
    std::memmove(out.d, out.d + lead, (n - lead) * sizeof(std::uint32_t));
    out.n = n - lead;
  }
}

// dest = base^n exactly (a shift for a power of two).
void basePower(BigInt& dest, std::uint32_t base, std::uint64_t n) {
  const std::uint32_t bits = powerOfTwoBits(base);
  if (bits != 0 && n * bits < 0x7FFFFFFFu) {
    BigInt one(1);
    bigIntShiftLeftBits(dest, one, static_cast<std::uint32_t>(n * bits));
    return;
  }
  if (n > 0x7FFFFFFFu) outOfMemory();
  BigInt b;
  bigIntSetUInt(b, base);
  bigIntPow(dest, b, static_cast<std::int32_t>(n));
}

// The digit text of the integer x >= 0 in base, upper case.
void appendInteger(TextBuilder& out, const BigInt& x, std::uint32_t base) {
  DigitArray d;
  bigIntToDigits(d, x, base, 0);
  for (std::size_t i = 0; i < d.n; ++i) appendDigit(out, d.d[i]);
}

// The first `wanted` digits of the fraction num/den (0 <= num < den) in base, most
// significant first; fewer when the expansion ends before (the rest would be zeros).
// An expansion that ends does so within 16 digits for every digit of den's base
// (from^n with from <= 2^16 has each prime at most 16 n times, and every further
// digit takes off at least one), so the digits come in two blocks: up to that bound,
// and only for an expansion that does not end there, the rest.
void fractionDigits(DigitArray& out, const BigInt& num, const BigInt& den, std::uint32_t base, std::size_t wanted,
                    std::size_t endBound) {
  out.n = 0;
  if (num.size == 0 || wanted == 0) return;
  BigInt rest(num), power, scaled, q;
  std::size_t done = 0;
  const std::size_t blocks[2] = {wanted < endBound ? wanted : endBound, 0};
  for (int b = 0; b < 2 && done < wanted && rest.size != 0; ++b) {
    const std::size_t k = b == 0 ? blocks[0] : wanted - done;
    basePower(power, base, k);
    bigIntMul(scaled, rest, power);
    bigIntDivMod(q, rest, scaled, den);
    DigitArray block;
    bigIntToDigits(block, q, base, k);
    out.reserve(done + k);
    std::memcpy(out.d + done, block.d, k * sizeof(std::uint32_t));
    done += k;
    out.n = done;
  }
  while (out.n > 0 && out.d[out.n - 1] == 0) --out.n;
}

// Rounds the digits d (the first `places` + 1 of a fraction, or fewer when it ended)
// to `places` by the next digit: base/2 is added to digit places + 1 and carried.
// Returns the carry out of the first place; d keeps at most `places` digits,
// trailing zeros dropped.
std::int32_t roundDigits(DigitArray& d, std::size_t places, std::uint32_t base) {
  std::int32_t carry = 0;
  if (d.n == places + 1) {
    std::size_t i = places;
    d.d[i] += base / 2;
    while (d.d[i] >= base) {
      d.d[i] -= base;
      if (i == 0) {
        carry = 1;
        break;
      }
      ++d.d[--i];
    }
    --d.n;
  }
  while (d.n > 0 && d.d[d.n - 1] == 0) --d.n;
  return carry;
}

// ---- conversions through BigInt -------------------------------------------------------

// The digits of an integer digit text (most significant first) as a BigInt; false for
// an unclosed group, an invalid digit or one not below base.
bool readInteger(BigInt& x, const char* text, std::uint32_t base, std::size_t& count) {
  DigitArray a;
  if (!readDigits(a, text, base, kIntegerGroupChars)) return false;
  count = a.n;
  digitsToBigInt(x, a.d, a.n, base);
  return true;
}

// A signed integer text of the fraction form in fromBase: an optional "-" and digits.
// In base 10 the decimal number texts without a point are read as well ("+5", "1e3"),
// exactly. value = num / den with den > 0.
bool readFractionPart(BigInt& num, BigInt& den, const char* text, std::uint32_t fromBase) {
  den = BigInt(1);
  if (text[0] == '\0') return false;
  if (fromBase == 10) {
    if (!checkNumberSyntax(text)) return false;
    Rational r;
    if (!rationalFromIntegerText(r, text)) return false;
    num = static_cast<BigInt&&>(r.num);
    den = static_cast<BigInt&&>(r.den);
    return true;
  }
  const bool negative = text[0] == '-';
  std::size_t count = 0;
  if (!readInteger(num, text + (negative ? 1 : 0), fromBase, count)) return false;
  if (negative) num.size = -num.size;
  return true;
}

// The text of num/den (num >= 0, den > 0) in toBase with `places` digits after the
// point rounded by the next digit, upper case: the integer part, then "." and the
// digits when any is not zero.
void appendQuotient(TextBuilder& out, const BigInt& num, const BigInt& den, std::uint32_t toBase, std::size_t places) {
  BigInt integer, rest;
  bigIntDivMod(integer, rest, num, den);
  DigitArray digits;
  // Every expansion that ends does so within 16 digits per bit of den.
  const std::size_t endBound = 16 * static_cast<std::size_t>(bigIntBitLength(den)) + 1;
  fractionDigits(digits, rest, den, toBase, places + 1, endBound);
  if (roundDigits(digits, places, toBase) == 1) bigIntAdd(integer, integer, BigInt(1));
  appendInteger(out, integer, toBase);
  if (digits.n != 0) {
    out.append(".", 1);
    for (std::size_t i = 0; i < digits.n; ++i) appendDigit(out, digits.d[i]);
  }
}

// log2 of x > 0, to double accuracy.
double log2Of(const BigInt& x) {
  const std::uint32_t n = bigIntLength(x);
  double top = x.limbs[n - 1];
  if (n >= 2) top = top * 4294967296.0 + x.limbs[n - 2];
  if (n >= 3) top = top * 4294967296.0 + x.limbs[n - 3];
  const std::uint32_t used = n < 3 ? n : 3;
  return std::log2(top) + 32.0 * static_cast<double>(n - used);
}

// A number m 2^e of a chosen precision: m keeps at most `bits` significant bits,
// cut toward zero (all of them when bits is 0).
struct Scaled {
  BigInt m;
  std::int64_t e = 0;
};

void cut(Scaled& x, std::int64_t bits) {
  if (bits == 0 || x.m.size == 0) return;
  const std::int64_t excess = bigIntBitLength(x.m) - bits;
  if (excess <= 0) return;
  bigIntShiftRightBits(x.m, x.m, static_cast<std::uint32_t>(excess));
  x.e += excess;
}

void scaledMul(Scaled& dest, const Scaled& a, const Scaled& b, std::int64_t bits) {
  bigIntMul(dest.m, a.m, b.m);
  dest.e = a.e + b.e;
  cut(dest, bits);
}

// dest = base^n by left-to-right binary powering, each product cut to `bits`.
void scaledPower(Scaled& dest, std::uint32_t base, std::uint64_t n, std::int64_t bits) {
  if (bits == 0) {
    basePower(dest.m, base, n);
    dest.e = 0;
    return;
  }
  Scaled b;
  bigIntSetUInt(b.m, base);
  dest.m = BigInt(1);
  dest.e = 0;
  int top = 63;
  while (top >= 0 && ((n >> top) & 1u) == 0) --top;
  for (int i = top; i >= 0; --i) {
    scaledMul(dest, dest, dest, bits);
    if (((n >> i) & 1u) != 0) scaledMul(dest, dest, b, bits);
  }
}

// floor(a / b) for scaled a and b > 0.
void scaledQuotient(BigInt& dest, const Scaled& a, const Scaled& b) {
  const std::int64_t d = a.e - b.e;
  BigInt num(a.m), den(b.m);
  if (d >= 0) {
    bigIntShiftLeftBits(num, num, static_cast<std::uint32_t>(d));
  } else {
    bigIntShiftLeftBits(den, den, static_cast<std::uint32_t>(-d));
  }
  bigIntDiv(dest, num, den);
}

// The exponent form: mantissa (a plain text, blanks removed) times fromBase^exponent,
// exponent a text in fromBase. The value V = M fromBase^k (M the mantissa's digits as
// an integer, k the exponent less the mantissa's fraction digits) is written as
// F toBase^g with F in [1, toBase): F's digits after the point (places of them, or
// places - 1 for toBase 10, whose mantissa takes places significant digits) are
// rounded by the next digit as every fraction here is, and a mantissa that rounds up
// to toBase becomes 1 with g raised by one.
//
// Method: Z = floor(F toBase^(p + 1)) for p digits after the point, with g first
// estimated from log2 V in doubles and then moved until Z has p + 2 digits. When the
// powers of fromBase and toBase are small (up to 2^17 bits) every number is exact.
// Otherwise the powers are formed by binary powering with every product cut to
// P = (p + 2) log2 toBase + 96 + 2 log2(|k| + |g| + 2) bits: about 2 log2 of the
// exponent products each lose at most one unit of the P-th bit, so Z is off by less
// than 2^-40 and its digits are those of V unless V lies that close to a rounding
// boundary. No cached constant and no working precision takes part, so a conversion
// gives the same text every time.
char* convertExponentForm(const char* mantissa, const char* exponentText, std::int32_t toBase, std::int32_t fromBase,
                          std::int32_t places) {
  std::int32_t e = 0;
  {
    CheckedText exponent(radixConvertPlain(exponentText, 10, fromBase, 0, false));
    if (!readInt32(e, exponent.get())) return emptyText();
  }
  const bool negative = mantissa[0] == '-';
  if (negative) ++mantissa;
  std::size_t pointAt = 0;
  if (radixDecimalPoint(pointAt, mantissa) == -1) return emptyText();
  // Mantissa as an integer digit text m with c digits after its point dropped.
  TextBuilder m;
  m.append(mantissa);
  if (std::strchr(m.p, '.') == nullptr) m.append(".", 1);
  const std::size_t pointIndex = static_cast<std::size_t>(std::strchr(m.p, '.') - m.p);
  while (m.n > pointIndex + 1 && m.p[m.n - 1] == '0') m.p[--m.n] = '\0';
  std::size_t c = 0;
  if (!radixCountDigits(c, m.p + pointIndex + 1)) return emptyText();
  std::memmove(m.p + pointIndex, m.p + pointIndex + 1, m.n - pointIndex);  // with the NUL
  --m.n;
  const std::uint32_t from = static_cast<std::uint32_t>(fromBase);
  const std::uint32_t to = static_cast<std::uint32_t>(toBase);
  BigInt M;
  std::size_t count = 0;
  if (m.n == 0 || !readInteger(M, m.p, from, count)) return emptyText();
  if (M.size == 0) return copyText("0");

  const std::int64_t k = static_cast<std::int64_t>(e) - static_cast<std::int64_t>(c);
  const std::size_t p =
      toBase == 10 ? static_cast<std::size_t>(places < 1 ? 0 : places - 1) : static_cast<std::size_t>(places);
  const double log2From = std::log2(static_cast<double>(from)), log2To = std::log2(static_cast<double>(to));
  std::int64_t g = static_cast<std::int64_t>(std::floor((log2Of(M) + static_cast<double>(k) * log2From) / log2To));
  const std::uint64_t absK = static_cast<std::uint64_t>(k < 0 ? -k : k);
  const bool exact = static_cast<double>(absK) * log2From <= 131072.0 &&
                     std::fabs(static_cast<double>(g)) * log2To <= 131072.0 + log2Of(M);
  const std::int64_t bits = exact ? 0
                                  : static_cast<std::int64_t>(static_cast<double>(p + 2) * log2To + 96.0 +
                                                              2.0 * std::log2(static_cast<double>(absK) +
                                                                              std::fabs(static_cast<double>(g)) + 2));
  BigInt low, high;  // toBase^(p + 1) and toBase^(p + 2): the range of Z
  basePower(low, to, p + 1);
  bigIntMulWord(high, low, to);
  Scaled fromPower, value;
  scaledPower(fromPower, from, absK, bits);
  value.m = M;
  cut(value, bits);
  Scaled num, den;  // F toBase^(p + 1) = num / den
  if (k >= 0) {
    scaledMul(num, value, fromPower, bits);
    den.m = BigInt(1);
  } else {
    num = static_cast<Scaled&&>(value);
    den = static_cast<Scaled&&>(fromPower);
  }
  Scaled lowScaled;
  lowScaled.m = low;
  cut(lowScaled, bits);
  scaledMul(num, num, lowScaled, bits);
  BigInt Z;
  for (int attempt = 0; attempt < 4; ++attempt) {
    Scaled toPower, n2, d2;
    const std::uint64_t absG = static_cast<std::uint64_t>(g < 0 ? -g : g);
    scaledPower(toPower, to, absG, bits);
    if (g >= 0) {
      n2 = num;
      scaledMul(d2, den, toPower, bits);
    } else {
      scaledMul(n2, num, toPower, bits);
      d2 = den;
    }
    scaledQuotient(Z, n2, d2);
    if (bigIntCompare(Z, low) < 0) {
      --g;
    } else if (bigIntCompare(Z, high) >= 0) {
      ++g;
    } else {
      break;
    }
  }
  if (bigIntCompare(Z, low) < 0 || bigIntCompare(Z, high) >= 0) return emptyText();  // not reached
  // Z holds p + 2 digits: the integer digit of F, p places and the rounding digit.
  DigitArray digits;
  bigIntToDigits(digits, Z, to, p + 2);
  DigitArray places2;
  places2.reserve(p + 1);
  std::memcpy(places2.d, digits.d + 1, (p + 1) * sizeof(std::uint32_t));
  places2.n = p + 1;
  std::uint32_t lead = digits.d[0];
  if (roundDigits(places2, p, to) == 1 && ++lead == to) {
    lead = 1;  // F rounds up to toBase: 1 toBase^(g + 1)
    ++g;
  }
  TextBuilder out;
  if (negative) out.append("-", 1);
  appendDigit(out, lead);
  if (places2.n != 0) {
    out.append(".", 1);
    for (std::size_t i = 0; i < places2.n; ++i) appendDigit(out, places2.d[i]);
  }
  out.append(toBase == 10 ? "e" : "b^");
  if (g < 0) out.append("-", 1);
  BigInt gInt;
  bigIntSetUInt64(gInt, static_cast<std::uint64_t>(g < 0 ? -g : g));
  appendInteger(out, gInt, to);
  return out.release();
}

}  // namespace

// ---- small helpers ------------------------------------------------------------------

void stripBlanks(char* text) {
  if (text == nullptr) return;
  char* w = text;
  // The write position never passes the read position, so the text can be closed up in place.
  for (const char* r = text; *r != '\0'; ++r) {
    if (*r != ' ' && *r != '\t' && *r != '\r' && *r != '\n') *w++ = *r;
  }
  *w = '\0';
}

char* toLowerCopy(const char* text) {
  char* copy = copyText(orEmpty(text));
  lowerInPlace(copy);
  return copy;
}

std::int32_t radixDecimalPoint(std::size_t& position, const char* text) {
  text = orEmpty(text);
  if (text[0] == '\0') return -1;
  const char* first = std::strchr(text, '.');
  if (first == nullptr) return 0;
  if (std::strchr(first + 1, '.') != nullptr) return -1;
  position = static_cast<std::size_t>(first - text);
  return 1;
}

bool radixCountDigits(std::size_t& count, const char* text) {
  text = orEmpty(text);
  std::size_t n = 0;
  while (*text != '\0') {
    std::size_t len = digitLength(text);
    if (len == 0) return false;
    text += len;
    ++n;
  }
  count = n;
  return true;
}

bool radixDigitValue(std::uint32_t& value, const char* digit, std::size_t length, std::size_t maxGroupChars) {
  if (digit == nullptr || length == 0) return false;
  if (length == 1) {
    char c = digit[0];
    if (c >= '0' && c <= '9') {
      value = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'A' && c <= 'Z') {
      value = static_cast<std::uint32_t>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'z') {
      value = static_cast<std::uint32_t>(c - 'a' + 10);
    } else {
      return false;
    }
    return true;
  }
  if (digit[0] != '<' || digit[length - 1] != '>') return false;
  const std::size_t inner = length - 2;
  // The second limit protects buffer, which holds kFractionGroupChars characters and a NUL.
  if (inner > maxGroupChars || inner > kFractionGroupChars) return false;
  char buffer[kFractionGroupChars + 1];
  std::memcpy(buffer, digit + 1, inner);
  buffer[inner] = '\0';
  // Refuses a span over several groups, such as "<1><2>", whose first and last characters look
  // right.
  if (std::memchr(buffer, '>', inner) != nullptr) return false;
  std::int32_t v = 0;
  if (!readInt32(v, buffer) || v < 0 || v > 65535) return false;
  value = static_cast<std::uint32_t>(v);
  return true;
}

void binaryToGray(std::uint8_t* out, const std::uint8_t* digits, std::size_t top) {
  // Going upwards allows out == digits, because digits[i + 1] is still the binary bit when it is
  // read. For 6, the bits 0, 1, 1 from the lowest become 1, 0, 1.
  for (std::size_t i = 0; i < top; ++i) out[i] = static_cast<std::uint8_t>(digits[i] ^ digits[i + 1]);
  out[top] = digits[top];
}

void grayToBinary(std::uint8_t* out, const std::uint8_t* digits, std::size_t top) {
  out[top] = digits[top];
  // Runs downwards because each bit needs the decoded bit above it: 1, 0, 1 from the lowest gives
  // 0, 1, 1.
  for (std::size_t i = top; i-- > 0;) out[i] = static_cast<std::uint8_t>(digits[i] ^ out[i + 1]);
}

// ---- digit arithmetic ----------------------------------------------------------------

void radixMultiplyDigits(std::uint32_t* out, std::size_t count, std::uint32_t* fraction, std::size_t n,
                         std::uint32_t fromBase, std::uint32_t toBase) {
  // fraction[i] < fromBase <= 65536 and the carry q < toBase <= 65536, so
  // fraction[i] * toBase + q <= 65535 * 65536 + 65535 fits 32 bits.
  for (std::size_t k = 0; k < count; ++k) {
    std::uint32_t q = 0;
    // Multiplies from the last digit forwards, as by hand. For 0.75 to base 2, 5 * 2 = 10 leaves 0
    // and carries 1, then 7 * 2 + 1 = 15 leaves 5 and carries 1: the digit is 1 and 0.50 remains.
    for (std::size_t i = n; i-- > 0;) {
      std::uint32_t v = fraction[i] * toBase + q;
      fraction[i] = v % fromBase;
      q = v / fromBase;
    }
    out[k] = q;
  }
}

char* radixIntegerPart(const char* digits, std::int32_t toBase, std::int32_t fromBase, std::int32_t carry) {
  digits = orEmpty(digits);
  if (!validBase(toBase) || !validBase(fromBase)) return emptyText();
  BigInt x;
  std::size_t count = 0;
  if (!readInteger(x, digits, static_cast<std::uint32_t>(fromBase), count) || count == 0) return emptyText();
  if (carry == 1) bigIntAdd(x, x, BigInt(1));
  TextBuilder out;
  appendInteger(out, x, static_cast<std::uint32_t>(toBase));
  return out.release();
}

char* radixFractionPart(const char* digits, std::int32_t& carryOut, std::int32_t toBase, std::int32_t fromBase,
                        std::int32_t places) {
  carryOut = 0;
  digits = orEmpty(digits);
  if (!validBase(toBase) || !validBase(fromBase) || places < 0) return emptyText();
  const std::uint32_t from = static_cast<std::uint32_t>(fromBase);
  const std::uint32_t to = static_cast<std::uint32_t>(toBase);
  DigitArray f;
  if (!readDigits(f, digits, from, kFractionGroupChars)) return emptyText();
  while (f.n > 0 && f.d[f.n - 1] == 0) --f.n;  // trailing zeros change nothing
  // The fraction is N / from^n; its first places + 1 digits in toBase, an expansion
  // that ends being over within 16 n digits.
  BigInt N, D;
  digitsToBigInt(N, f.d, f.n, from);
  basePower(D, from, f.n);
  DigitArray out;
  fractionDigits(out, N, D, to, static_cast<std::size_t>(places) + 1, 16 * f.n + 1);
  carryOut = roundDigits(out, static_cast<std::size_t>(places), to);
  TextBuilder text;
  text.append(".", 1);
  for (std::size_t i = 0; i < out.n; ++i) appendDigit(text, out.d[i]);
  return text.release();
}

// ---- conversions -----------------------------------------------------------------------

char* radixConvertPlain(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places,
                        bool keepCase) {
  text = orEmpty(text);
  if (!validBase(toBase) || !validBase(fromBase) || places < 0 || text[0] == '\0') return emptyText();
  if (toBase == fromBase) return keepCase ? copyText(text) : toLowerCopy(text);
  const bool negative = text[0] == '-';
  CheckedText body(copyText(text + (negative ? 1 : 0)));
  std::size_t point = 0;
  const std::int32_t points = radixDecimalPoint(point, body.get());
  if (points == -1) return emptyText();
  const std::size_t len = std::strlen(body.get());
  CheckedText result;
  if (points == 0 || point == len - 1) {
    if (points == 1) body.get()[point] = '\0';
    result.ref() = radixIntegerPart(body.get(), toBase, fromBase, 0);
    if (result.get()[0] == '\0') return result.release();
  } else {
    std::int32_t carry = 0;
    CheckedText fraction(radixFractionPart(body.get() + point + 1, carry, toBase, fromBase, places));
    if (fraction.get()[0] == '\0') return fraction.release();
    const bool zeroFraction = fraction.get()[1] == '\0';
    if (point == 0) {
      result.ref() = copyText(carry == 1 ? "1" : zeroFraction ? "0" : fraction.get());
    } else {
      body.get()[point] = '\0';
      CheckedText integer(radixIntegerPart(body.get(), toBase, fromBase, carry));
      if (integer.get()[0] == '\0') return integer.release();
      TextBuilder both;
      both.append(integer.get());
      if (!zeroFraction) both.append(fraction.get());
      result.ref() = both.release();
    }
  }
  TextBuilder out;
  if (negative) out.append("-", 1);
  out.append(result.get());
  char* t = out.release();
  if (!keepCase) lowerInPlace(t);
  return t;
}

char* radixConvertRational(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places,
                           bool keepCase) {
  text = orEmpty(text);
  if (!validBase(toBase) || !validBase(fromBase) || places < 0) return emptyText();
  if (std::strchr(text, '.') != nullptr || std::strchr(text, '^') != nullptr) return emptyText();
  CheckedText copy(strippedCopy(text));
  const bool noted = copy.get()[0] == '-';
  char* body = copy.get() + (noted ? 1 : 0);
  char* slash = std::strchr(body, '/');
  if (slash == nullptr) return emptyText();
  *slash = '\0';
  // p / q = (pn / pd) / (qn / qd), exactly.
  BigInt pn, pd, qn, qd;
  if (!readFractionPart(pn, pd, body, static_cast<std::uint32_t>(fromBase)) ||
      !readFractionPart(qn, qd, slash + 1, static_cast<std::uint32_t>(fromBase)))
    return emptyText();
  BigInt num, den;
  if (qn.size == 0) {  // a zero q gives 0
    den = BigInt(1);
  } else {
    bigIntMul(num, pn, qd);
    bigIntMul(den, pd, qn);
  }
  // A noted "-" and a negative quotient cancel.
  const bool negativeQuotient = (num.size < 0) != (den.size < 0) && num.size != 0;
  if (num.size < 0) num.size = -num.size;
  if (den.size < 0) den.size = -den.size;
  TextBuilder out;
  if (noted != negativeQuotient) out.append("-", 1);
  appendQuotient(out, num, den, static_cast<std::uint32_t>(toBase), static_cast<std::size_t>(places));
  char* t = out.release();
  if (!keepCase) lowerInPlace(t);
  return t;
}

char* radixConvert(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places, bool keepCase) {
  text = orEmpty(text);
  if (!validBase(toBase) || !validBase(fromBase) || places < 0) return emptyText();
  if (std::strchr(text, '/') != nullptr) return radixConvertRational(text, toBase, fromBase, places, keepCase);
  CheckedText copy(strippedCopy(text));
  if (copy.get()[0] == '\0') return copy.release();
  if (toBase == fromBase) {
    if (!keepCase) lowerInPlace(copy.get());
    return copy.release();
  }
  char* marker = fromBase == 10 ? std::strpbrk(copy.get(), "eE^") : std::strchr(copy.get(), '^');
  if (marker == nullptr) return radixConvertPlain(copy.get(), toBase, fromBase, places, keepCase);
  const char* exponent = marker + 1;
  char* mantissaEnd = marker;
  if (*marker == '^') {
    if (marker == copy.get()) return emptyText();  // no character before the marker
    --mantissaEnd;
  }
  *mantissaEnd = '\0';
  if (copy.get()[0] == '\0') return emptyText();
  return convertExponentForm(copy.get(), exponent, toBase, fromBase, places);
}

char* convertRadixGray(const char* text, std::int32_t toBase, std::int32_t fromBase, std::int32_t places,
                       bool keepCase) {
  text = orEmpty(text);
  if (toBase != 1 && fromBase != 1) return radixConvert(text, toBase, fromBase, places, keepCase);
  if (toBase == 1 && fromBase == 1) return copyText(text);
  if (std::strchr(text, '.') != nullptr) return emptyText();
  if (toBase == 1) {
    char* bits = radixConvert(text, 2, fromBase, places, keepCase);
    const std::size_t n = std::strlen(bits);
    if (n == 0 || std::strspn(bits, "01") != n) {
      bits[0] = '\0';
      return bits;
    }
    // Most significant first in the text, so digit i of the code is bits[n - 1 - i].
    std::uint8_t* d = static_cast<std::uint8_t*>(checkedMalloc(n));
    for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<std::uint8_t>(bits[n - 1 - i] - '0');
    binaryToGray(d, d, n - 1);
    for (std::size_t i = 0; i < n; ++i) bits[n - 1 - i] = static_cast<char>('0' + d[i]);
    checkedFree(d);
    return bits;
  }
  const std::size_t n = std::strlen(text);
  if (n == 0 || std::strspn(text, "01") != n) return emptyText();
  std::uint8_t* d = static_cast<std::uint8_t*>(checkedMalloc(n));
  for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<std::uint8_t>(text[n - 1 - i] - '0');
  grayToBinary(d, d, n - 1);
  CheckedText bits(static_cast<char*>(checkedMalloc(n + 1)));
  for (std::size_t i = 0; i < n; ++i) bits.get()[n - 1 - i] = static_cast<char>('0' + d[i]);
  bits.get()[n] = '\0';
  checkedFree(d);
  return radixConvert(bits.get(), toBase, 2, places, keepCase);
}
