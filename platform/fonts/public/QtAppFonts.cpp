// Application fonts through Qt's public API. Adding a file costs what the file has; taking
// one back clears Qt's whole font database, which Qt rebuilds when text is next drawn or a
// family list is next asked for. The table takes a batch's files back together before it
// draws again, so a batch or a step costs one rebuild, whatever its number of files.
#include "platform/fonts/QtAppFonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QRegularExpression>

namespace glyphdeck {
namespace {

QString StringAt(FcPattern* pattern, const char* object, int index) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch)
    return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// The families Qt registers the face under: the first family fontconfig gives it, and each
// other one that is a subfamily (named in the same language, with a style name of its own)
// rather than an alias.
void AppendFamiliesOf(FcPattern* face, QStringList& families) {
  const QString family = StringAt(face, FC_FAMILY, 0);
  if (family.isEmpty())
    return;
  families.append(family);
  const QString style = StringAt(face, FC_STYLE, 0);
  const QString language = StringAt(face, FC_FAMILYLANG, 0);
  for (int k = 1;; ++k) {
    const QString other = StringAt(face, FC_FAMILY, k);
    if (other.isEmpty())
      break;
    const QString otherStyle = StringAt(face, FC_STYLE, k);
    const QString otherLanguage = StringAt(face, FC_FAMILYLANG, k);
    if ((otherLanguage.isEmpty() ? language : otherLanguage) == language && !otherStyle.isEmpty() &&
        otherStyle != style) {
      families.append(other);
    }
  }
}

}  // namespace

QStringList QtFontFamilies() {
  // Qt lists a family that several foundries make once per foundry, as "family [foundry]".
  static const QRegularExpression foundry(QStringLiteral(" \\[[^\\[\\]]*\\]$"));
  QStringList families = QFontDatabase::families();
  for (QString& family : families)
    family.remove(foundry);
  families.removeDuplicates();
  return families;
}

TQtAppFont AddQtAppFont(const QString& file) {
  TQtAppFont font;
  font.Id = QFontDatabase::addApplicationFont(file);
  if (font.Id < 0)
    return font;
  font.File = file;
  // Qt's fontconfig database adds a pattern per face to fontconfig's application fonts.
  const QByteArray name = file.toUtf8();
  if (FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
          name == reinterpret_cast<const char*>(path)) {
        ++font.Faces;
        AppendFamiliesOf(set->fonts[i], font.Families);
      }
    }
  }
  font.Families.removeDuplicates();
  // Qt's public API has no name for one file's faces alone: the file is drawn through its
  // family, in its own faces where no other source has the same family, foundry and style.
  if (!font.Families.isEmpty())
    font.FaceFamily = font.Families.front();
  return font;
}

void RemoveQtAppFont(const TQtAppFont& font, bool) {
  // Qt puts back what the file's faces had taken the place of when it rebuilds.
  if (font.Id >= 0)
    QFontDatabase::removeApplicationFont(font.Id);
}

}  // namespace glyphdeck
