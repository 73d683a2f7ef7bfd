// The name a user reads for one of fontconfig's language codes.
#pragma once

#include <QString>
#include <string>

namespace glyphdeck {

// The language's name as QLocale gives it, with the territory's for a code that names one:
// "Japanese" for "ja", "Chinese (China)" for "zh-cn", "Kurdish (Armenia)" for "ku-am". Empty
// where QLocale does not know the language ("ber-dz", "und-zmth").
QString LanguageName(const std::string& code);

}  // namespace glyphdeck
