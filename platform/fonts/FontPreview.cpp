#include "FontPreview.h"

#include "LanguageFamily.h"
#include "QtFontFallbacks.h"

namespace glyphdeck {

void PrepareToDraw(const QFont& font, const QString& text) {
  PrepareFontFallbacks(font, text);
}

QString PreferredFamily(const char* language) {
  return QString::fromStdString(PreferredFamilyFor(language));
}

}  // namespace glyphdeck
