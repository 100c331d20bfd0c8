// Reading BigInt from decimal text with or without an exponent, the BigInt text
// constructor and stream extraction.
#include "bigfloat/bigint_text.h"

#include <cstring>
#include <iostream>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigint/decimal.h"
#include "bigint/stream_word.h"

bool bigIntFromString(BigInt& x, const char* text) {
  if (text != nullptr && (std::strchr(text, 'e') != nullptr || std::strchr(text, 'E') != nullptr)) {
    bigIntSetZero(x);
    // The exponent form is computed at the working precision and truncated.
    BigFloat value;
    if (!bigFloatSetString(value, text)) return false;
    bigFloatToBigInt(x, value);
    return true;
  }
  return bigIntFromDigits(x, text);
}

bool bigIntInitFromString(BigInt& x, const char* text) {
  bigIntClear(x);
  if (text == nullptr || text[0] == '\0' || std::strcmp(text, "0") == 0) return true;
  return bigIntFromString(x, text);
}

bool bigIntSetString(BigInt& x, const char* text) {
  bigIntFree(x);
  return bigIntInitFromString(x, text);
}

void bigIntConstructText(BigInt& x, const char* text) {
  bigIntClear(x);
  if (text == nullptr || text[0] == '\0' || std::strcmp(text, "0") == 0) return;
  BigInt value;
  if (bigIntFromString(value, text)) bigIntCopyConstruct(x, value);
}

BigInt::BigInt(const char* text) : alloc(0), size(0), limbs(nullptr) { bigIntConstructText(*this, text); }

std::istream& bigIntStreamExtract(std::istream& is, BigInt& x) {
  char word[256];
  const std::size_t n = readStreamWord(is, word, 255);
  // A word with a NUL inside is refused whole, never read up to the NUL.
  if (std::strlen(word) != n) {
    bigIntSetString(x, "");
    std::cerr << "conversion error!" << std::endl;
  } else if (!bigIntSetString(x, word)) {
    std::cerr << "conversion error!" << std::endl;
  }
  return is;
}

std::istream& operator>>(std::istream& is, BigInt& x) { return bigIntStreamExtract(is, x); }
