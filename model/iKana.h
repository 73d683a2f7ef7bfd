// The JIS kana keyboard map: hiragana to the ASCII characters of their keys.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace glyphdeck {

struct TKanaKey {
  std::array<unsigned char, 2> Character;  // Shift-JIS bytes
  char Key;
};

// The 80 rows, filled when the program starts.
extern std::vector<TKanaKey> KanaKeyMap;

void FillKanaKeyMap();

// True when the byte at index is a Shift-JIS lead byte (0x81-0x9F, 0xE0-0xFC).
bool IsLeadByteAt(std::string_view text, std::size_t index);

// The key of a two-byte Shift-JIS character; a space when the map lacks it.
char KanaKeyOf(std::string_view character);

// One key byte per two-byte character of a Shift-JIS text; one-byte characters are dropped.
// Throws std::out_of_range when the text ends inside a two-byte character.
std::string HiraganaToKeys(std::string_view shiftJis);

// The same for UTF-8 text, converted to code page 932; a character that code page 932
// cannot encode, or a byte that is not UTF-8, becomes a space.
std::string Utf8HiraganaToKeys(std::string_view utf8);

}  // namespace glyphdeck
