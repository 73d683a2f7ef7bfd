// The names a user reads for one of fontconfig's language codes.
#pragma once

#include <QString>
#include <string>

namespace glyphdeck {

class TIsoCodes;

struct TLanguageNames {
  // In the user's language, else in English: "日本語" or "Japanese" for "ja".
  QString Name;
  // In the language itself: "日本語" for "ja", "Deutsch" for "de".
  QString NativeName;
};

// The iso-codes package's names and translations, QLocale's where it has none, with the
// territory's for a code that names one: "Chinese (Taiwan)" for "zh-tw", "Kurdish (Armenia)" for
// "ku-am". Empty where neither knows the language ("und-zmth").
TLanguageNames LanguageNames(const TIsoCodes& isoCodes, const std::string& code);

}  // namespace glyphdeck
