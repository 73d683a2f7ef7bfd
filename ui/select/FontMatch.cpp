/*
 * Answers a search about one entry from what the list holds of it and from its facts. Null facts
 * narrow a search to the entry's own names instead of failing it.
 */
#include "FontMatch.h"

#include <algorithm>

#include "ui/shared/DisplayText.h"

namespace glyphdeck {
namespace {

bool Utf8Contains(const std::string& bytes, const QString& text) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
      .contains(text, Qt::CaseInsensitive);
}

}  // namespace

bool NameContains(const TFontFile& entry, const TFontFacts* facts, const QString& text) {
  if (text.isEmpty())
    return false;
  if (DisplayText(entry.ShortName()).contains(text, Qt::CaseInsensitive))
    return true;
  if (entry.Installed() && Utf8Contains(entry.AddedNames(), text))
    return true;
  return facts != nullptr &&
         std::any_of(facts->Families.begin(), facts->Families.end(),
                     [&text](const std::string& family) { return Utf8Contains(family, text); });
}

bool FindMatches(const TFontFile& entry, const TFontFacts* facts, const QString& text) {
  if (NameContains(entry, facts, text))
    return true;
  // The empty text has to be refused again: NameContains returns false for it, but
  // QString::contains finds it in every string, so each entry with details would match.
  if (text.isEmpty() || facts == nullptr || facts->Details == nullptr)
    return false;
  const TFaceDetails& details = *facts->Details;
  for (const std::string* field :
       {&details.Designer, &details.Manufacturer, &details.LicenceDescription, &details.LicenceUrl})
    if (Utf8Contains(*field, text))
      return true;
  return false;
}

// The search needs Languages sorted by std::string's order and compares exactly, case included.
bool CoversLanguage(const TFontFacts* facts, const std::string& code) {
  return facts != nullptr &&
         std::binary_search(facts->Languages.begin(), facts->Languages.end(), code);
}

}  // namespace glyphdeck
