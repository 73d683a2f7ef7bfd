#include "FontFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace glyphdeck {
namespace {

// One FreeType library for the life of the process (used from the GUI thread only).
FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library created = nullptr;
    return FT_Init_FreeType(&created) == 0 ? created : nullptr;
  }();
  return library;
}

}  // namespace

int CountFontFaces(const std::string& path) {
  if (Library() == nullptr)
    return 0;
  FT_Face face = nullptr;
  // Face index -1 only checks the format and reports how many faces the file holds.
  if (FT_New_Face(Library(), path.c_str(), -1, &face) != 0)
    return 0;
  const auto faces = static_cast<int>(face->num_faces);
  FT_Done_Face(face);
  return faces > 0 ? faces : 0;
}

}  // namespace glyphdeck
