// What the Find bar and "Select by Language..." ask of one entry.
#pragma once

#include <QString>
#include <string>

#include "model/iFont.h"
#include "model/iFontFactsCache.h"

namespace glyphdeck {

// Whether the entry's file name (ShortName) or one of its family names contains the text,
// without regard to case: the file's families when its facts are known (null while not), and
// while installed the families its installation added. An empty text is in no name.
bool NameContains(const TFontFile& entry, const TFontFacts* facts, const QString& text);

// What the Find bar matches: NameContains, or the designer, manufacturer or licence (its
// description or URL) of the file's first face contains the text, without regard to case.
bool FindMatches(const TFontFile& entry, const TFontFacts* facts, const QString& text);

// Whether a face of the file covers the language (one of fontconfig's codes); unknown facts
// cover nothing.
bool CoversLanguage(const TFontFacts* facts, const std::string& code);

}  // namespace glyphdeck
