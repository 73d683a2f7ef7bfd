// Unicode's blocks and character names, from ICU's data.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glyphdeck {

struct TUnicodeBlock {
  char32_t First = 0;
  char32_t Last = 0;
  std::string Name;  // "Basic Latin", "Hiragana", "CJK Unified Ideographs"
  std::size_t Size() const { return Last - First + 1; }
};

// Every block, in code point order; made once.
const std::vector<TUnicodeBlock>& UnicodeBlocks();

// The index in UnicodeBlocks() of the block that holds the code point; none for a code point
// of no block.
std::optional<std::size_t> BlockOf(char32_t codePoint);

// "LATIN CAPITAL LETTER A"; for a character without a name of its own (a control, a private
// use or unassigned code point), the label ICU gives it ("<control-0009>").
std::string CharacterName(char32_t codePoint);

}  // namespace glyphdeck
