/*
 * The block table is read from ICU's property map on first use and kept, and a lookup is a binary
 * search in it, which relies on its ranges ascending without overlap. If ICU gives no map, the
 * table stays empty and no code point has a block. Character names are asked of ICU at each call.
 */
#include "UnicodeBlocks.h"

#include <unicode/uchar.h>
#include <unicode/ucpmap.h>

#include <algorithm>
#include <optional>

namespace glyphdeck {

namespace {

// ICU's long names have underscores: "CJK_Unified_Ideographs".
std::string BlockName(int block) {
  const char* name = u_getPropertyValueName(UCHAR_BLOCK, block, U_LONG_PROPERTY_NAME);
  std::string text = name != nullptr ? name : "";
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

std::vector<TUnicodeBlock> ReadBlocks() {
  std::vector<TUnicodeBlock> blocks;
  UErrorCode error = U_ZERO_ERROR;
  const UCPMap* map = u_getIntPropertyMap(UCHAR_BLOCK, &error);
  if (U_FAILURE(error))
    return blocks;
  UChar32 start = 0;
  uint32_t block = 0;
  while (start <= 0x10FFFF) {
    const UChar32 end =
        ucpmap_getRange(map, start, UCPMAP_RANGE_NORMAL, 0, nullptr, nullptr, &block);
    if (end < 0)
      break;
    // Code points between blocks come as ranges of their own and are left out, so neighbours in
    // the table may have a gap between them.
    if (block != UBLOCK_NO_BLOCK) {
      blocks.push_back({static_cast<char32_t>(start), static_cast<char32_t>(end),
                        BlockName(static_cast<int>(block))});
    }
    start = end + 1;
  }
  return blocks;
}

}  // namespace

const std::vector<TUnicodeBlock>& UnicodeBlocks() {
  static const std::vector<TUnicodeBlock> blocks = ReadBlocks();
  return blocks;
}

std::optional<std::size_t> BlockOf(char32_t codePoint) {
  const std::vector<TUnicodeBlock>& blocks = UnicodeBlocks();
  // This finds the first block that starts after the code point, so only the one before can hold
  // it: for U+0041 that is Basic Latin, 0 to 0x7F.
  const auto after = std::upper_bound(
      blocks.begin(), blocks.end(), codePoint,
      [](char32_t point, const TUnicodeBlock& block) { return point < block.First; });
  if (after == blocks.begin() || std::prev(after)->Last < codePoint)
    return std::nullopt;
  return static_cast<std::size_t>(std::prev(after) - blocks.begin());
}

std::string CharacterName(char32_t codePoint) {
  char name[128];
  UErrorCode error = U_ZERO_ERROR;
  const int32_t length =
      u_charName(static_cast<UChar32>(codePoint), U_EXTENDED_CHAR_NAME, name, sizeof name, &error);
  if (U_FAILURE(error) || length <= 0)
    return {};
  // A name of exactly 128 characters fills the buffer with only a warning, and is cut to 127.
  return std::string(name, static_cast<std::size_t>(std::min<int32_t>(length, sizeof name - 1)));
}

}  // namespace glyphdeck
