#include "FontConfigFamilies.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
// After FreeType's and fontconfig's own headers, which it needs.
#include <fontconfig/fcfreetype.h>

namespace glyphdeck {
namespace {

QString StringAt(const FcPattern* pattern, const char* object, int index) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch)
    return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

void AddFamilies(const FcPattern* face, QStringList& families) {
  const QString first = StringAt(face, FC_FAMILY, 0);
  if (first.isEmpty())
    return;
  const QString style = StringAt(face, FC_STYLE, 0);
  const QString language = StringAt(face, FC_FAMILYLANG, 0);
  families.append(first);
  QString name;
  for (int k = 1; !(name = StringAt(face, FC_FAMILY, k)).isEmpty(); ++k) {
    const QString ownStyle = StringAt(face, FC_STYLE, k);
    const QString ownLanguage = StringAt(face, FC_FAMILYLANG, k);
    if (!ownStyle.isEmpty() && ownStyle != style &&
        (ownLanguage.isEmpty() ? language : ownLanguage) == language) {
      families.append(name);
    }
  }
}

}  // namespace

QStringList SystemFontFamilies() {
  QStringList families;
  const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetSystem);
  if (set == nullptr)
    return families;
  families.reserve(set->nfont);
  for (int i = 0; i < set->nfont; ++i)
    AddFamilies(set->fonts[i], families);
  return families;
}

TFileFamilies FamiliesOfFile(const QString& name) {
  const QByteArray file = name.toLocal8Bit();
  TFileFamilies read;
  int count = 0;
  for (int face = 0; face == 0 || face < count; ++face) {
    FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.constData()),
                                         static_cast<unsigned>(face), nullptr, &count);
    if (pattern == nullptr)
      break;
    ++read.Faces;
    QStringList families;
    AddFamilies(pattern, families);
    FcPatternDestroy(pattern);
    for (const QString& family : families) {
      if (!read.Families.contains(family, Qt::CaseInsensitive)) {
        read.Families.append(family);
        read.Face.push_back(face);
      }
    }
  }
  return read;
}

}  // namespace glyphdeck
