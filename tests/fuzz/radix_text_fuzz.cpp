// libFuzzer target over the radix conversions: radixConvert and convertRadixGray.
//
// Input: two bytes for each base (mostly small bases and 10, 16, 36, 37, 65536; the
// pseudo-base 1 of the Gray code now and then), one byte of places (0 to 255), one of
// flags, then the text (up to the first NUL). Besides running clean, for an integer
// text (no point, fraction or exponent) a conversion that succeeds must convert back
// and forth stably: the text converted to toBase, back to fromBase and to toBase again
// is the first conversion.
#include <cstdint>
#include <string>

#include "exact/radix.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::int32_t pickBase(fuzz::Input& in) {
  const std::uint8_t a = in.byte();
  const std::uint8_t b = in.byte();
  static const std::int32_t common[] = {2, 3, 7, 8, 10, 16, 36, 37, 255, 256, 1000, 65535, 65536, 65537, 0, -2};
  if (a < 64) return common[b % 16];
  if (a < 72) return 1;
  if (a < 200) return 2 + b % 35;
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(a) << 8 | b) % 65600);
}

bool isIntegerForm(const std::string& text) { return text.find_first_of("./^eE") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  const std::int32_t toBase = pickBase(in);
  const std::int32_t fromBase = pickBase(in);
  const std::int32_t places = in.byte();
  const std::uint8_t flags = in.byte();
  const bool keepCase = (flags & 1) != 0;
  const std::string text = in.rest();

  const bool gray = toBase == 1 || fromBase == 1;
  auto convert = [&](const std::string& t, std::int32_t to, std::int32_t from) {
    return fuzz::take(gray ? convertRadixGray(t.c_str(), to, from, places, keepCase)
                           : radixConvert(t.c_str(), to, from, places, keepCase));
  };
  const std::string first = convert(text, toBase, fromBase);
  if (first.empty() || toBase == fromBase || !isIntegerForm(text)) return 0;
  if (first.find_first_of("./^") != std::string::npos) return 0;
  const std::string back = convert(first, fromBase, toBase);
  if (back.empty()) fuzz::fail("a converted integer does not convert back", text);
  const std::string again = convert(back, toBase, fromBase);
  if (again != first)
    fuzz::fail("integer conversion not stable", text + " -> " + first + " -> " + back + " -> " + again);
  return 0;
}
