// Any bytes through the kana conversion: Shift-JIS input gives one key per two-byte character or
// a range error; UTF-8 input never fails.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "model/iKana.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t twoByte = 0;
  bool endsInside = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (glyphdeck::IsLeadByteAt(text, i)) {
      if (i + 1 == text.size())
        endsInside = true;
      ++twoByte;
      ++i;
    }
  }
  try {
    if (glyphdeck::HiraganaToKeys(text).size() != twoByte || endsInside)
      std::abort();
  } catch (const std::out_of_range&) {
    if (!endsInside)
      std::abort();
  }
  glyphdeck::Utf8HiraganaToKeys(text);
  return 0;
}
