// The families of the font configuration: whether the system has one, and which it gives for a
// font asked for by its family's name.
#pragma once

#include <string>

namespace glyphdeck {

// Whether a font of the system has the family (UTF-8, compared without regard to case): a
// listing of fontconfig's fonts, cheaper than a match, which scores every font.
bool SystemHasFamily(const std::string& family);

// The first family (UTF-8) of the font that fontconfig picks for a family asked for
// ("sans-serif", "Sans Serif", "IPAGothic"); empty when the system has no font at all.
std::string MatchedFamily(const std::string& requested);

}  // namespace glyphdeck
