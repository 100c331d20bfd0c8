// Decimal output of BigInt, the reader of plain digit texts, the
// decimal/hexadecimal digit-string conversions, stream insertion and IntStack.
#include "bigint/decimal.h"

#include <cassert>
#include <cstring>
#include <ostream>

#include "bigint/allocator.h"
#include "bigint/internal.h"
#include "bigint/limbs.h"
#include "bigint/thresholds.h"

// ---- IntStack -------------------------------------------------------------------------

IntStack::~IntStack() { checkedFree(items); }

std::int32_t IntStack::push(std::int32_t v) {
  if (capacity == 0) {
    capacity = 100;
    items = static_cast<std::int32_t*>(checkedMalloc(100 * sizeof(std::int32_t)));
  }
  ++top;
  if (capacity < top + 1) {
    if (capacity > INT32_MAX / 2) outOfMemory();
    capacity *= 2;
    items =
        static_cast<std::int32_t*>(checkedRealloc(items, static_cast<std::size_t>(capacity) * sizeof(std::int32_t)));
  }
  items[top] = v;
  return v;
}

std::int32_t IntStack::pop() {
  assert(top >= 0);
  return items[top--];
}

// ---- decimal output -------------------------------------------------------------------

namespace {

struct DecimalWriter {
  BigInt scratch;                    // the remaining value, divided by 10^9 per chunk
  IntStack chunks;                   // remainders, least significant first
  char digits[kDecimalChunkDigits];  // one chunk's digits, least significant first
  std::size_t position = 0;          // write position in the text being built
};

DecimalWriter& writer() {
  static DecimalWriter w;
  return w;
}

}  // namespace

std::size_t& decimalWritePosition() { return writer().position; }

void writeDecimalChunk(char* text, std::int32_t v, bool padded) {
  DecimalWriter& w = writer();
  assert(v >= 0 && v < kDecimalChunkBase);
  int count = 0;
  while (v != 0) {
    w.digits[count++] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  if (padded)
    for (int i = count; i < kDecimalChunkDigits; ++i) text[w.position++] = '0';
  while (count > 0) text[w.position++] = w.digits[--count];
}

namespace {

// The powers 10^(9 2^j), j = 0, 1, ..., made by squaring when first needed and kept:
// they split numbers for the writer and join digit strings for the reader.
const BigInt& tenPower(std::uint32_t j) {
  static BigInt powers[32];
  static std::uint32_t made = 0;
  assert(j < 32);
  if (made == 0) {
    bigIntFromInt(powers[0], kDecimalChunkBase);
    made = 1;
  }
  while (made <= j) {
    bigIntSquare(powers[made], powers[made - 1]);
    ++made;
  }
  return powers[j];
}

// Writes the base-10^9 digits of a (>= 0) at text + pos, one division by 10^9 per
// nine digits. width 0: the digits without leading zeros (a > 0); otherwise exactly
// width digits, zeros in front (a < 10^width).
void writeByChunks(char* text, std::size_t& pos, const BigInt& a, std::size_t width) {
  static BigInt s;
  DecimalWriter& w = writer();
  bigIntAssignGrow(s, a);
  std::uint32_t n = bigIntLength(s);
  std::size_t count = 0;
  while (n > 0) {
    const Limb r = limbsDivLimb(s.limbs, s.limbs, n, static_cast<Limb>(kDecimalChunkBase));
    while (n > 0 && s.limbs[n - 1] == 0) --n;
    w.chunks.push(static_cast<std::int32_t>(r));
    ++count;
  }
  s.size = 0;
  const std::size_t saved = w.position;
  w.position = pos;
  if (width != 0 && count == 0) {
    for (std::size_t i = 0; i < width; ++i) text[w.position++] = '0';
  } else if (width != 0) {
    // The top chunk takes the digits the others leave (a < 10^width, so at least
    // one), in front of it as many zeros as exceed nine.
    std::size_t lead = width - 9 * (count - 1);
    for (; lead > 9; --lead) text[w.position++] = '0';
    std::int32_t v = w.chunks.pop();
    for (std::size_t i = lead; i-- > 0;) {
      text[w.position + i] = static_cast<char>('0' + v % 10);
      v /= 10;
    }
    w.position += lead;
  } else if (count != 0) {
    writeDecimalChunk(text, w.chunks.pop(), false);
  }
  while (!w.chunks.isEmpty()) writeDecimalChunk(text, w.chunks.pop(), true);
  pos = w.position;
  w.position = saved;
}

// As writeByChunks, splitting a from decimalOutSplitLimbs limbs on: a = q 10^(9 2^j) + r
// with the largest power whose square can still lie below a, then q (the width less
// 9 2^j digits, or without leading zeros) and r (exactly 9 2^j digits).
void writeSplit(char* text, std::size_t& pos, const BigInt& a, std::size_t width) {
  const std::uint32_t n = bigIntLength(a);
  if (n < decimalOutSplitLimbs) return writeByChunks(text, pos, a, width);
  std::uint32_t j = 0;
  while (2 * bigIntLength(tenPower(j + 1)) <= n + 1) ++j;
  const std::size_t lowDigits = std::size_t{9} << j;
  BigInt q, r;
  bigIntDivMod(q, r, a, tenPower(j));
  writeSplit(text, pos, q, width == 0 ? 0 : width - lowDigits);
  writeSplit(text, pos, r, lowDigits);
}

}  // namespace

// Method: the value is divided by 10^9 until it is zero; the remainders are the
// base-10^9 digits, pushed least significant first and written most significant
// first, every one after the first padded to nine digits. Quadratic in the length.
// The division runs in place on the scratch number's limbs, so a second call of
// similar length allocates nothing but the text. From decimalOutSplitLimbs limbs on
// the number is first split by powers 10^(9 2^j) into parts below that length, each
// written the same way: the digits are the same, the cost that of the divisions.
char* bigIntToString(const BigInt& x) {
  DecimalWriter& w = writer();
  BigInt& s = w.scratch;
  bigIntAssignGrow(s, x);
  const bool negative = s.size < 0;
  std::uint32_t n = bigIntLength(s);
  s.size = static_cast<std::int32_t>(n);

  // 16 bytes per limb hold its at most 10 digits with room to spare.
  if (n > (SIZE_MAX - 10) / 16) outOfMemory();
  char* text = static_cast<char*>(checkedMalloc(static_cast<std::size_t>(n) * 16 + 10));
  if (n == 0) {
    std::memcpy(text, "0", 2);
    return text;
  }
  w.position = 0;
  if (negative) text[w.position++] = '-';
  if (n >= decimalOutSplitLimbs) {
    std::size_t pos = w.position;
    s.size = static_cast<std::int32_t>(n);
    writeSplit(text, pos, s, 0);
    s.size = 0;
    text[pos] = '\0';
    return text;
  }
  while (n > 0) {
    const Limb r = limbsDivLimb(s.limbs, s.limbs, n, static_cast<Limb>(kDecimalChunkBase));
    while (n > 0 && s.limbs[n - 1] == 0) --n;
    w.chunks.push(static_cast<std::int32_t>(r));
  }
  s.size = 0;  // the scratch keeps its buffer for the next call
  writeDecimalChunk(text, w.chunks.pop(), false);
  while (!w.chunks.isEmpty()) writeDecimalChunk(text, w.chunks.pop(), true);
  text[w.position] = '\0';
  return text;
}

void bigIntToStringOut(char*& out, const BigInt& x) { out = bigIntToString(x); }

char* bigIntToStringByChunks(const BigInt& x) {
  const std::uint32_t n = bigIntLength(x);
  if (n > (SIZE_MAX - 10) / 16) outOfMemory();
  char* text = static_cast<char*>(checkedMalloc(static_cast<std::size_t>(n) * 16 + 10));
  if (n == 0) {
    std::memcpy(text, "0", 2);
    return text;
  }
  std::size_t pos = 0;
  if (x.size < 0) text[pos++] = '-';
  BigInt magnitude = bigIntAbs(x);
  writeByChunks(text, pos, magnitude, 0);
  text[pos] = '\0';
  return text;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the decimal digits s[0..n) (defined with the digit strings below).
void digitsToLimbs(BigInt& x, const char* s, std::size_t n);

}  // namespace

// ---- reading digits -------------------------------------------------------------------

bool bigIntFromDigits(BigInt& x, const char* text) {
  bigIntSetZero(x);
  if (text == nullptr || text[0] == '\0' || std::strcmp(text, "0") == 0) return true;

  for (const char* p = text; *p != '\0'; ++p)
    if (*p == 'e' || *p == 'E') return false;

  const std::size_t length = std::strlen(text);
  CheckedText copy(length);
  char* s = copy.get();
  std::size_t n = 0;
  for (std::size_t i = 0; i < length; ++i)
    if (text[i] != ' ') s[n++] = text[i];
  s[n] = '\0';

  // The integer part only. Before the point an empty part or a lone sign reads as
  // 0; anything else is read (and refused) as an integer below.
  if (char* point = std::strchr(s, '.')) {
    *point = '\0';
    n = static_cast<std::size_t>(point - s);
    if (n == 0 || (n == 1 && (s[0] == '+' || s[0] == '-'))) return true;
  }

  if (n == 0 || !(s[0] == '+' || s[0] == '-' || isDigit(s[0]))) return false;
  bool negative = false;
  char* digits = s;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    ++digits;
  }
  if (*digits == '\0') return true;
  for (const char* p = digits; *p != '\0'; ++p)
    if (!isDigit(*p)) return false;
  while (*digits == '0') ++digits;
  if (*digits == '\0') return true;

  // The digits' value straight into limbs: the number decToHexString and the reading
  // of its hex digits in groups of eight would give.
  static BigInt value;
  digitsToLimbs(value, digits, std::strlen(digits));
  bigIntAssign(x, value);  // exactly its limbs
  if (negative) x.size = -x.size;
  return true;
}

// ---- digit strings --------------------------------------------------------------------

namespace {

// A grow-only byte buffer kept between calls.
struct ByteScratch {
  char* bytes = nullptr;
  std::size_t capacity = 0;
  ~ByteScratch() { checkedFree(bytes); }
  char* reserve(std::size_t n) {
    if (n > capacity) {
      bytes = static_cast<char*>(checkedRealloc(bytes, n));
      capacity = n;
    }
    return bytes;
  }
};

}  // namespace

namespace {

// x = the value of the decimal digits s[0..n) (n > 0; leading zeros allowed): the
// digits are gathered nine at a time into base-2^32 limbs (multiply by 10^9, add the
// chunk; the first chunk takes the n mod 9 leading digits, or nine).
void digitsToLimbsByChunks(BigInt& x, const char* s, std::size_t n) {
  // n decimal digits need at most n log2(10) / 32 + 1 limbs.
  const std::size_t maxLimbs = n / 9 + 2;
  if (maxLimbs > static_cast<std::size_t>(INT32_MAX)) outOfMemory();
  x.size = static_cast<std::int32_t>(maxLimbs);
  bigIntReserve(x);
  Limb* limbs = x.limbs;
  std::size_t len = 0;
  std::size_t i = 0;
  while (i < n) {
    std::size_t take = (n - i) % 9 == 0 ? 9 : (n - i) % 9;
    if (i != 0) take = 9;
    Limb chunk = 0, scale = 1;
    for (std::size_t k = 0; k < take; ++k) {
      chunk = chunk * 10 + static_cast<Limb>(s[i + k] - '0');
      scale *= 10;
    }
    i += take;
    Limb carry = len == 0 ? chunk : limbsMulLimb(limbs, limbs, len, scale);
    if (len != 0) {
      DoubleLimb t = static_cast<DoubleLimb>(limbs[0]) + chunk;
      limbs[0] = static_cast<Limb>(t);
      for (std::size_t j = 1; (t >> 32) != 0 && j < len; ++j) {
        t = static_cast<DoubleLimb>(limbs[j]) + 1;
        limbs[j] = static_cast<Limb>(t);
      }
      if ((t >> 32) != 0) ++carry;
    }
    if (carry != 0) limbs[len++] = carry;
  }
  x.size = static_cast<std::int32_t>(len);
  bigIntNormalize(x);
}

// As digitsToLimbsByChunks, from decimalInSplitChunks chunks on splitting the digits
// at 9 2^j from the right (the largest such power below the chunk count): x = the high
// part times 10^(9 2^j) plus the low part.
void digitsToLimbs(BigInt& x, const char* s, std::size_t n) {
  const std::size_t chunks = (n + 8) / 9;
  if (chunks < decimalInSplitChunks) return digitsToLimbsByChunks(x, s, n);
  std::uint32_t j = 0;
  while ((std::size_t{2} << j) < chunks) ++j;
  const std::size_t lowDigits = std::size_t{9} << j;
  BigInt high, low;
  digitsToLimbs(high, s, n - lowDigits);
  digitsToLimbs(low, s + (n - lowDigits), lowDigits);
  bigIntMul(x, high, tenPower(j));
  bigIntAdd(x, x, low);
}

}  // namespace

void bigIntFromDigitsByChunks(BigInt& x, const char* digits, std::size_t n) {
  BigInt value;
  digitsToLimbsByChunks(value, digits, n);
  bigIntAssign(x, value);
}

namespace {

// The hexadecimal digits of a decimal digit string without a leading zero, written
// over s: the digits are read into limbs, then the limbs are written as hex digits,
// most significant first, without leading zeros. For such a string this is exactly
// what the divide-by-16 passes below produce, in a fraction of their time.
void decToHexByLimbs(char* s, std::size_t n) {
  static BigInt value;
  digitsToLimbs(value, s, n);
  const std::uint32_t len = bigIntLength(value);
  std::size_t out = 0;
  bool started = false;
  for (std::size_t j = len; j-- > 0;) {
    for (int shift = 28; shift >= 0; shift -= 4) {
      const unsigned digit = (value.limbs[j] >> shift) & 0xFu;
      if (digit == 0 && !started) continue;
      started = true;
      s[out++] = "0123456789ABCDEF"[digit];
    }
  }
  if (out == 0) s[out++] = '0';
  s[out] = '\0';
}

}  // namespace

// Method: the digits are packed into base-100 values (from the right, so an odd
// length leaves one leading single digit); the base-100 number is then divided by 16
// from its leading value down, one hexadecimal digit per pass (least significant
// first), dropping a leading zero value after each pass. The digits are reversed at
// the end. Quadratic in the length. The hexadecimal digits are collected apart and
// copied back over s; there are never more of them than s has characters. A string
// without a leading zero takes the faster limb conversion, which gives the same digits.
bool decToHexString(char* s) {
  static ByteScratch hex;
  const std::size_t n = std::strlen(s);
  if (n == 0) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  if (n == 1) return true;
  if (s[0] != '0') {
    decToHexByLimbs(s, n);
    return true;
  }

  // Base-100 values into the right part of s: value k (from the right) is stored at
  // n - 1 - k, never ahead of the characters still to be read.
  const std::size_t m = (n + 1) / 2;
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t units = n - 1 - 2 * k;
    int v = s[units] - '0';
    if (units > 0) v += 10 * (s[units - 1] - '0');
    s[n - 1 - k] = static_cast<char>(v);
  }
  char* out = hex.reserve(n);
  std::size_t count = 0;
  std::size_t start = n - m;
  unsigned char* values = reinterpret_cast<unsigned char*>(s);
  while (start < n) {
    unsigned r = 0;
    for (std::size_t i = start; i < n; ++i) {
      const unsigned t = r * 100 + values[i];
      values[i] = static_cast<unsigned char>(t / 16);
      r = t % 16;
    }
    assert(count < n);
    out[count++] = "0123456789ABCDEF"[r];
    if (values[start] == 0) ++start;
  }
  for (std::size_t i = 0; i < count; ++i) s[i] = out[count - 1 - i];
  s[count] = '\0';
  return true;
}

// Method: the hexadecimal digits are replaced by their values in s; the number they
// form is written in decimal as bigIntToString writes it (the digits that dividing
// the base-16 number by 10 pass by pass would give, least significant first). At
// most 2 len + 10 bytes are needed.
char* hexToDecString(char* s) {
  const std::size_t n = std::strlen(s);
  if (n == 0) {
    char* empty = static_cast<char*>(checkedMalloc(1));
    empty[0] = '\0';
    return empty;
  }
  if (n > (SIZE_MAX - 10) / 2) outOfMemory();
  char* text = static_cast<char*>(checkedMalloc(2 * n + 10));
  for (std::size_t i = 0; i < n; ++i) {
    const char c = s[i];
    int v;
    if (c >= '0' && c <= '9')
      v = c - '0';
    else if (c >= 'A' && c <= 'F')
      v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      v = c - 'a' + 10;
    else {
      text[0] = '\0';
      return text;
    }
    s[i] = static_cast<char>(v);
  }
  // The value in limbs, eight hex digits to a limb from the right; its decimal text
  // is what dividing the base-16 number by 10 pass by pass gives, and those passes
  // leave every value in s zero, as here.
  static BigInt value;
  const std::size_t limbCount = (n + 7) / 8;
  if (limbCount > static_cast<std::size_t>(INT32_MAX)) outOfMemory();
  value.size = static_cast<std::int32_t>(limbCount);
  bigIntReserve(value);
  for (std::size_t l = 0; l < limbCount; ++l) {
    Limb w = 0;
    const std::size_t end = n - 8 * l;
    const std::size_t begin = end >= 8 ? end - 8 : 0;
    for (std::size_t i = begin; i < end; ++i) w = (w << 4) | static_cast<unsigned char>(s[i]);
    value.limbs[l] = w;
  }
  bigIntNormalize(value);
  std::memset(s, 0, n);
  std::size_t count = 0;
  if (value.size == 0) {
    text[count++] = '0';
  } else {
    writeSplit(text, count, value, 0);
  }
  text[count] = '\0';
  return text;
}

// ---- stream insertion -------------------------------------------------------------------

std::ostream& bigIntStreamInsert(std::ostream& os, const BigInt& x) {
  char* text = bigIntToString(x);
  os << text;
  checkedFree(text);
  return os;
}

std::ostream& operator<<(std::ostream& os, const BigInt& x) { return bigIntStreamInsert(os, x); }
