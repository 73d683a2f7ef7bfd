/*
 * Picks the font families of the application, the forms and the page tabs with one lookup: the
 * first wanted family the system has, else what fontconfig matches for a fallback name. FormFont
 * and PageFont keep the family their first call finds, so the application's font must be settled
 * before PageFont is first called.
 */
#include "FormFonts.h"

#include <QApplication>
#include <QStringList>

#include "platform/fonts/LanguageFamily.h"

namespace glyphdeck {
namespace {

// The first of the families that the system has, else fontconfig's choice for the last
// request.
QString InstalledFamily(const QStringList& wanted, const QString& fallback) {
  for (const QString& family : wanted) {
    if (SystemHasFamily(family.toStdString()))
      return family;
  }
  const std::string chosen = MatchedFamily(fallback.toStdString());
  return chosen.empty() ? fallback : QString::fromStdString(chosen);  // no font at all
}

}  // namespace

void UseInstalledApplicationFont() {
  QFont font = QApplication::font();
  // An empty family list falls back to the font's single family name.
  const QString family = font.families().value(0, font.family());
  // Replaces the family in a copy of the current font, so its size stays.
  font.setFamilies({InstalledFamily({family}, family)});
  QApplication::setFont(font);
}

QFont FormFont() {
  static const QString family =
      InstalledFamily({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"),
                       QStringLiteral("Noto Sans Mono CJK JP")},
                      QStringLiteral("monospace"));
  QFont font;
  font.setFamilies({family});
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(13);
  return font;
}

QFont PageFont() {
  static const QString family = InstalledFamily(
      {QStringLiteral("Arial"), QApplication::font().family()}, QApplication::font().family());
  QFont font;
  font.setFamilies({family});
  font.setBold(true);
  font.setPixelSize(11);
  return font;
}

}  // namespace glyphdeck
