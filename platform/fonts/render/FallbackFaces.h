// The faces that draw the characters a face lacks: the first font of fontconfig's sort for the
// character's language (Japanese for kana, Korean for hangul, else the text's language or the
// user's own) that has it, a colour font first for an emoji. One sort per language and one look-up
// per character, kept until fontconfig's configuration changes (a font installed or removed for the
// session). Used under the renderer's lock only.
#pragma once

#include <string>

namespace glyphdeck::render {

struct TFallbackFace {
  std::string Path;  // empty when no font has the character
  int Index = 0;
};

const TFallbackFace& FallbackFaceFor(char32_t character, const std::string& language);

}  // namespace glyphdeck::render
