// The GLYPH page's cells: a face's characters grouped by Unicode block, each block headed by
// its name and "covered / in block", then the glyphs no character maps to, by index.
#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "platform/fonts/render/FaceGlyphs.h"

namespace glyphdeck {

struct TGlyphCell {
  unsigned Glyph = 0;
  char32_t Character = 0;  // 0 for a glyph no character maps to
};

struct TGlyphSection {
  QString Title;  // "Hiragana 93/96"
  std::size_t FirstCell = 0;
  std::size_t CellCount = 0;
};

struct TGlyphSections {
  std::vector<TGlyphCell> Cells;
  std::vector<TGlyphSection> Sections;
};

TGlyphSections SectionsOf(const render::TFaceGlyphs& glyphs);

}  // namespace glyphdeck
