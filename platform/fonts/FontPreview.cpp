#include "FontPreview.h"

#include "LanguageFamily.h"
#include "QtFontFallbacks.h"
#include "SessionFontTable.h"

namespace glyphdeck {

QString FamilyOfFile(const std::string& path, const std::string& family) {
  if (QString faces = FaceFamilyOfAddedFile(path); !faces.isEmpty())
    return faces;
  return QString::fromStdString(family);
}

QString PreviewFamily(const TFontFile& entry) {
  return entry.Installed() ? FamilyOfFile(entry.FileName(), entry.FontName()) : QString();
}

void PrepareToDraw(const QFont& font, const QString& text) {
  PrepareFontFallbacks(font, text);
}

QString PreferredFamily(const char* language) {
  return QString::fromStdString(PreferredFamilyFor(language));
}

}  // namespace glyphdeck
