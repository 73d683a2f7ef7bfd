/*
 * Answers whether an entry matches a typed text or covers a language code. Names are compared as
 * case-insensitive substrings; a null facts pointer contributes no match.
 */
#include "FontMatch.h"

#include <algorithm>

#include "ui/shared/DisplayText.h"

namespace glyphdeck {
namespace {

bool FamilyContains(const std::string& family, const QString& text) {
  return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()))
      .contains(text, Qt::CaseInsensitive);
}

}  // namespace

bool NameContains(const TFontFile& entry, const TFontFacts* facts, const QString& text) {
  if (text.isEmpty())
    return false;
  if (DisplayText(entry.ShortName()).contains(text, Qt::CaseInsensitive))
    return true;
  if (entry.Installed() && FamilyContains(entry.AddedNames(), text))
    return true;
  return facts != nullptr &&
         std::any_of(facts->Families.begin(), facts->Families.end(),
                     [&text](const std::string& family) { return FamilyContains(family, text); });
}

// The binary search relies on Languages being sorted in ascending std::string order. Codes must
// match exactly: "zh" does not find "zh-cn".
bool CoversLanguage(const TFontFacts* facts, const std::string& code) {
  return facts != nullptr &&
         std::binary_search(facts->Languages.begin(), facts->Languages.end(), code);
}

}  // namespace glyphdeck
