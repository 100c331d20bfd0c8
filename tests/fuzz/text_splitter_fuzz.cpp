// libFuzzer target over the number-text splitter: searching, fields, the syntax
// checkers and the splitters.
//
// Input: one byte picks a delimiter (",", ", ", "/", "e", "" or a byte of the input),
// one a start position and one a field number; the rest (up to the first NUL) is the
// text. Properties: the fields counted can each be taken, and joined with the
// delimiter they give the text back; a search hit really is an occurrence at or after
// the start; every splitter agrees with its checker, and the parts of an accepted text
// pass the checkers of the parts.
#include <cstdint>
#include <string>

#include "exact/text_splitter.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  const std::uint8_t d = in.byte();
  const std::int32_t start = static_cast<std::int8_t>(in.byte());
  const std::int32_t fieldNumber = static_cast<std::int8_t>(in.byte());
  const std::string text = in.rest();
  static const char* const delimiters[] = {",", ", ", "/", "e", "", ",,"};
  std::string delimiter = d < 192 ? delimiters[d % 6] : std::string(1, static_cast<char>(d == 192 ? ' ' : d));
  const char* t = text.c_str();

  // Searching.
  std::int32_t position = -1;
  if (!text.empty() && findCharFrom(position, t, text[0], start)) {
    if (position < 0 || static_cast<std::size_t>(position) >= text.size() || text[position] != text[0] ||
        position < (start < 0 ? 0 : start))
      fuzz::fail("findCharFrom gives a wrong position", text);
  }
  if (findTextFrom(position, t, delimiter.c_str(), start)) {
    if (position < (start < 0 ? 0 : start) || text.compare(position, delimiter.size(), delimiter) != 0)
      fuzz::fail("findTextFrom gives a wrong position", text);
  }

  // Fields: with a delimiter whose occurrences cannot overlap, the fields joined by it
  // give the text back.
  const std::int32_t count = textFieldCount(t, delimiter.c_str());
  if (count < 1) fuzz::fail("fewer than one field", text);
  const bool overlapFree = delimiter.size() == 1 || (delimiter == ", ");
  if (count <= 64 && overlapFree) {
    std::string joined;
    for (std::int32_t i = 1; i <= count; ++i) {
      if (i > 1) joined += delimiter;
      joined += fuzz::take(textField(t, delimiter.c_str(), i));
    }
    if (count > 1 && joined != text) fuzz::fail("fields do not join back to the text", text);
  }
  const std::string field = fuzz::take(textField(t, delimiter.c_str(), fieldNumber));
  if (count > 1 && (fieldNumber < 1 || fieldNumber > count) && !field.empty())
    fuzz::fail("a field beyond the count is not empty", text);

  // Checkers and splitters.
  (void)isIntegerText(t);
  (void)isDecimalText(t);
  char* a = nullptr;
  char* b = nullptr;
  bool ok = splitScientificText(a, b, t);
  std::string first = fuzz::take(a), second = fuzz::take(b);
  if (ok != isScientificText(t)) fuzz::fail("splitScientificText disagrees with its checker", text);
  if (ok && (!isDecimalText(first.c_str()) || !isIntegerText(second.c_str())))
    fuzz::fail("scientific parts fail their checkers", text);

  ok = splitFractionText(a, b, t);
  first = fuzz::take(a), second = fuzz::take(b);
  if (ok != isFractionText(t)) fuzz::fail("splitFractionText disagrees with its checker", text);
  if (ok && (!isScientificText(first.c_str()) || !isScientificText(second.c_str())))
    fuzz::fail("fraction parts fail their checkers", text);

  ok = splitComplexText(a, b, t);
  first = fuzz::take(a), second = fuzz::take(b);
  std::string withoutPlus;
  for (char c : text)
    if (c != '+') withoutPlus += c;
  if (ok != isComplexText(withoutPlus.c_str())) fuzz::fail("splitComplexText disagrees with its checker", text);
  if (ok && (!isFractionText(first.c_str()) || !isFractionText(second.c_str())))
    fuzz::fail("complex parts fail their checkers", text);
  return 0;
}
