/*
 * Builds the fonts of the main window's panel and of its pages, sized in pixels so that they do
 * not follow the screen's resolution.
 */
#include "FormFonts.h"

#include <QStringList>

namespace glyphdeck {

QFont FormFont() {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("monospace")});
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(13);
  return font;
}

QFont PageFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial")});
  font.setBold(true);
  font.setPixelSize(11);
  return font;
}

}  // namespace glyphdeck
