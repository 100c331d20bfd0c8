// One whitespace-delimited word from a stream, as the number types' stream
// extractions take it: the word and its length, so that a NUL inside the word is seen.
#pragma once

#include <cstddef>
#include <istream>
#include <locale>

// Skips white space, then reads at most max characters up to the next white space
// into word (max + 1 bytes; NUL-terminated) and returns how many it read. Sets
// failbit when no character is read and eofbit at the end of the input, as the
// extraction into a character array with a field width of max + 1 does.
inline std::size_t readStreamWord(std::istream& is, char* word, std::size_t max) {
  std::size_t n = 0;
  const std::istream::sentry ready(is);
  if (ready) {
    std::streambuf* buffer = is.rdbuf();
    const std::locale locale = is.getloc();
    while (n < max) {
      const std::istream::int_type c = buffer->sgetc();
      if (std::istream::traits_type::eq_int_type(c, std::istream::traits_type::eof())) {
        is.setstate(std::ios_base::eofbit);
        break;
      }
      const char ch = std::istream::traits_type::to_char_type(c);
      if (std::isspace(ch, locale)) break;
      word[n++] = ch;
      buffer->sbumpc();
    }
  }
  word[n] = '\0';
  is.width(0);
  if (n == 0) is.setstate(std::ios_base::failbit);
  return n;
}
