// The families that the font configuration prefers: for text in a language, and for a font
// asked for by its family's name.
#pragma once

#include <string>

namespace glyphdeck {

// The family (UTF-8) of the font that fontconfig picks for text in the language (a tag such
// as "ja" or "zh-cn"), when that font covers the language; empty otherwise.
std::string PreferredFamilyFor(const std::string& language);

// The font that fontconfig picks for a family asked for ("sans-serif", "IPAGothic").
struct TFamilyChoice {
  std::string Family;  // its first family (UTF-8); empty when the system has no font at all
  bool Named = false;  // it is of the family asked for (without regard to case), not in its place
};
TFamilyChoice ChosenFamily(const std::string& requested);

}  // namespace glyphdeck
