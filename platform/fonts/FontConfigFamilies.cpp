/*
 * Builds family lists from two sources, fontconfig's loaded patterns and the names read out of a
 * single file, by one shared rule. The template AddFamilies holds that rule and reaches the
 * strings through a callable, so it gives the same families whether they sit in a pattern or in a
 * TFaceNames. FamiliesOfFile merges the faces' lists, while SystemFontFamilies keeps a family once
 * for each font that brings it.
 */
#include "FontConfigFamilies.h"

#include <string_view>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
// After FreeType's and fontconfig's own headers, which it needs.
#include <fontconfig/fcfreetype.h>

namespace glyphdeck {
namespace {

// The string found still belongs to the pattern; the QString is a copy that outlives it.
QString StringAt(const FcPattern* pattern, const char* object, int index) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch)
    return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

QString StringAt(const std::vector<std::string>& strings, int index) {
  if (index >= static_cast<int>(strings.size()))
    return {};
  return QString::fromStdString(strings[static_cast<std::size_t>(index)]);
}

std::vector<std::string> StringsOf(const FcPattern* pattern, const char* object) {
  std::vector<std::string> strings;
  FcChar8* value = nullptr;
  for (int k = 0; FcPatternGetString(pattern, object, k, &value) == FcResultMatch; ++k)
    strings.emplace_back(reinterpret_cast<const char*>(value));
  return strings;
}

// At(object, k) is the k-th string of FC_FAMILY, FC_STYLE or FC_FAMILYLANG, empty past the last.
template <class TAt>
void AddFamilies(const TAt& at, QStringList& families) {
  const QString first = at(FC_FAMILY, 0);
  if (first.isEmpty())
    return;
  const QString style = at(FC_STYLE, 0);
  const QString language = at(FC_FAMILYLANG, 0);
  families.append(first);
  QString name;
  // An empty name ends the walk, so nothing after it is looked at.
  for (int k = 1; !(name = at(FC_FAMILY, k)).isEmpty(); ++k) {
    const QString ownStyle = at(FC_STYLE, k);
    const QString ownLanguage = at(FC_FAMILYLANG, k);
    // Families A, B, C with styles Regular, Light, Regular in one language give A and B: C repeats
    // the first style and counts as an alias. A name without a language is taken to be in the
    // first one's, a name without a style is left out.
    if (!ownStyle.isEmpty() && ownStyle != style &&
        (ownLanguage.isEmpty() ? language : ownLanguage) == language) {
      families.append(name);
    }
  }
}

void AddFamilies(const TFaceNames& face, QStringList& families) {
  AddFamilies(
      [&face](std::string_view object, int index) {
        if (object == FC_FAMILY)
          return StringAt(face.Families, index);
        return StringAt(object == FC_STYLE ? face.Styles : face.FamilyLanguages, index);
      },
      families);
}

}  // namespace

QStringList SystemFontFamilies() {
  QStringList families;
  // The set belongs to fontconfig's configuration and is not destroyed here.
  const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetSystem);
  if (set == nullptr)
    return families;
  families.reserve(set->nfont);
  for (int i = 0; i < set->nfont; ++i) {
    const FcPattern* font = set->fonts[i];
    AddFamilies([font](const char* object, int index) { return StringAt(font, object, index); },
                families);
  }
  return families;
}

std::vector<TFaceNames> FontConfigFileNames(const std::string& file) {
  std::vector<TFaceNames> faces;
  int count = 0;
  // The number of faces is known only once the first query has filled count, so face 0 is tried
  // regardless; a file of 3 faces then gives 0, 1 and 2.
  for (int face = 0; face == 0 || face < count; ++face) {
    FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()),
                                         static_cast<unsigned>(face), nullptr, &count);
    if (pattern == nullptr)
      break;
    // The strings are copied here, before the pattern that holds them is destroyed.
    faces.push_back({StringsOf(pattern, FC_FAMILY), StringsOf(pattern, FC_FAMILYLANG),
                     StringsOf(pattern, FC_STYLE)});
    FcPatternDestroy(pattern);
  }
  return faces;
}

TFileFamilies FamiliesOfFile(int descriptor, const QString& name) {
  const std::string file = name.toLocal8Bit().toStdString();
  std::optional<std::vector<TFaceNames>> faces = SfntFileNames(descriptor, file);
  if (!faces)
    faces = FontConfigFileNames(file);
  TFileFamilies read;
  read.Faces = static_cast<int>(faces->size());
  for (int face = 0; face < read.Faces; ++face) {
    QStringList families;
    AddFamilies((*faces)[static_cast<std::size_t>(face)], families);
    for (const QString& family : families) {
      // Families and Face grow together, so the same index serves both. Face 0 giving A and face 1
      // giving a and B leave Families A, B and Face 0, 1.
      if (!read.Families.contains(family, Qt::CaseInsensitive)) {
        read.Families.append(family);
        read.Face.push_back(face);
      }
    }
  }
  return read;
}

}  // namespace glyphdeck
