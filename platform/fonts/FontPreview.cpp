#include "FontPreview.h"

#include "LanguageFamily.h"
#include "QtFontFallbacks.h"
#include "SessionFontTable.h"

namespace glyphdeck {

std::optional<QFont> PreviewFont(const TFontFile& entry) {
  if (!entry.Installed())
    return std::nullopt;
  if (std::optional<QFont> face = FaceFontOfAddedFile(std::string(entry.FileName())))
    return face;
  const std::string name = entry.PreviewFontName({});
  if (name.empty())
    return std::nullopt;
  QFont font;
  font.setFamilies({QString::fromStdString(name)});
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

int DrawInFont(QPainter& painter, const QPointF& topLeft, const QFont& font, const QString& text) {
  return DrawWithFallbacks(painter, topLeft, font, text);
}

int AdvanceInFont(const QFont& font, const QString& text) {
  return AdvanceWithFallbacks(font, text);
}

QFont ShowInFont(QTextDocument& document, const QFont& font) {
  return ShowWithFallbacks(document, font);
}

QString PreferredFamily(const char* language) {
  return QString::fromStdString(PreferredFamilyFor(language));
}

}  // namespace glyphdeck
