// What a file manager's thumbnail of a font shows: "Aa" where the font covers Latin, and a few
// characters of the script it is made for.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace glyphdeck {

struct TThumbnailText {
  QString Latin;   // "Aa", or empty
  QString Script;  // a few characters of the font's own script, or empty
};

// From the languages the font covers (fontconfig's codes, as TFontFacts has them). A script
// other than Latin wins over Greek and Cyrillic, which most Latin fonts cover as well. A font
// of no language (symbols) shows the first three of its characters (sorted) that are not
// blank.
TThumbnailText ThumbnailText(const std::vector<std::string>& languages,
                             const std::vector<char32_t>& characters);

}  // namespace glyphdeck
