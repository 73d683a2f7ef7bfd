// The family that the font configuration prefers for text in a language.
#pragma once

#include <string>

namespace glyphdeck {

// The family (UTF-8) of the font that fontconfig picks for text in the language (a tag such
// as "ja" or "zh-cn"), when that font covers the language; empty otherwise.
std::string PreferredFamilyFor(const std::string& language);

}  // namespace glyphdeck
