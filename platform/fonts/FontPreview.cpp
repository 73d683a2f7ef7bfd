#include "FontPreview.h"

#include "LanguageFamily.h"
#include "QtFontFallbacks.h"
#include "SessionFontTable.h"

namespace glyphdeck {

QString PreviewFamily(const TFontFile& entry) {
  if (!entry.Installed())
    return {};
  if (QString faces = FaceFamilyOfAddedFile(entry.FileName()); !faces.isEmpty())
    return faces;
  return QString::fromStdString(entry.PreviewFontName({}));
}

void PrepareToDraw(const QFont& font, const QString& text) {
  PrepareFontFallbacks(font, text);
}

QString PreferredFamily(const char* language) {
  return QString::fromStdString(PreferredFamilyFor(language));
}

}  // namespace glyphdeck
