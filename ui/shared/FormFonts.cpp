#include "FormFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace glyphdeck {
namespace {

// The first of the families that the system has, else the fallback's. Every font asked for
// names an installed family: Qt answers a family it lacks by sorting all the system's fonts
// for a substitute, which costs seconds where thousands of fonts are installed.
QString InstalledFamily(const QStringList& wanted, const QFont& fallback) {
  for (const QString& family : wanted) {
    if (QFontDatabase::hasFamily(family))
      return family;
  }
  const QString resolved = QFontInfo(fallback).family();
  return resolved.isEmpty() ? fallback.family() : resolved;  // no font at all
}

}  // namespace

QFont FormFont() {
  static const QString family =
      InstalledFamily({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"),
                       QStringLiteral("Noto Sans Mono CJK JP")},
                      QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QFont font;
  font.setFamilies({family});
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(13);
  return font;
}

QFont PageFont() {
  static const QString family = InstalledFamily({QStringLiteral("Arial")}, QApplication::font());
  QFont font;
  font.setFamilies({family});
  font.setBold(true);
  font.setPixelSize(11);
  return font;
}

}  // namespace glyphdeck
