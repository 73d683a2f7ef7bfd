#include "ThumbnailText.h"

#include <algorithm>
#include <string_view>

namespace glyphdeck {

namespace {

struct TScriptSample {
  std::string_view Language;  // a language fontconfig gives only for a font of the script
  const char* Text;           // UTF-8
};

// In the order they win when a font covers several (Japanese fonts cover Chinese too).
constexpr TScriptSample kScripts[] = {
    {"und-zsye", "😀"}, {"ja", "あア永"}, {"ko", "가나한"}, {"zh-cn", "永字"}, {"zh-tw", "永字"},
    {"ar", "أبج"},     {"fa", "أبج"},    {"he", "אבג"},    {"hi", "अआक"},     {"bn", "অআক"},
    {"ta", "அஆக"},     {"te", "అఆక"},    {"kn", "ಅಆಕ"},    {"ml", "അആക"},     {"gu", "અઆક"},
    {"pa", "ਅਆਕ"},     {"th", "กขค"},    {"lo", "ກຂຄ"},    {"km", "កខគ"},     {"my", "ကခဂ"},
    {"si", "අආක"},     {"am", "አበገ"},    {"hy", "Աբգ"},    {"ka", "აბგ"},     {"bo", "ཀཁག"},
};
// Shown only when the font has no Latin.
constexpr TScriptSample kBesideLatin[] = {{"el", "Αβγ"}, {"ru", "Абв"}};

bool Covers(const std::vector<std::string>& languages, std::string_view language) {
  return std::binary_search(languages.begin(), languages.end(), language);
}

}  // namespace

TThumbnailText ThumbnailText(const std::vector<std::string>& languages,
                             const std::vector<char32_t>& characters) {
  TThumbnailText text;
  const bool latin = Covers(languages, "en");
  if (latin)
    text.Latin = QStringLiteral("Aa");
  for (const TScriptSample& script : kScripts) {
    if (Covers(languages, script.Language)) {
      text.Script = QString::fromUtf8(script.Text);
      return text;
    }
  }
  if (latin)
    return text;
  for (const TScriptSample& script : kBesideLatin) {
    if (Covers(languages, script.Language)) {
      text.Script = QString::fromUtf8(script.Text);
      return text;
    }
  }
  for (char32_t character : characters) {
    if (character > U' ' && text.Script.size() < 3 && (character < 0x7f || character > 0xa0))
      text.Script += QString::fromUcs4(&character, 1);
  }
  if (text.Script.isEmpty())
    text.Latin = QStringLiteral("Aa");
  return text;
}

}  // namespace glyphdeck
