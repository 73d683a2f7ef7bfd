// The glyphs of a face, for a character map: which character each maps from, the glyphs no
// character maps to, their names, and one glyph drawn by its index. Behind the renderer's
// door (SampleRenderer.h), under its lock and its caches.
#pragma once

#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "SampleRenderer.h"

class QPainter;

namespace glyphdeck::render {

struct TMappedGlyph {
  char32_t Character = 0;
  unsigned Glyph = 0;
};

struct TFaceGlyphs {
  bool Readable = false;
  QString Reason;  // why not, when not Readable
  unsigned GlyphCount = 0;
  std::vector<TMappedGlyph> Mapped;  // by character, from the face's Unicode character map
  std::vector<unsigned> Unmapped;    // the glyphs no character maps to, by index
};

TFaceGlyphs ListFaceGlyphs(const TFontFileRef& file, int faceIndex);

// The glyph's name in the face (its PostScript or CFF name); empty when the face names none.
std::string GlyphName(const TFontFileRef& file, int faceIndex, unsigned glyph);

// Draws the glyph in the pen's colour, centred across the box by its advance, with the face's
// ascent and descent centred down it; returns the face's metrics and the glyph's advance as
// Width. Nothing falls back: a glyph is the face's.
TSampleResult DrawGlyph(QPainter& painter, const QRectF& box, const TSampleFont& font,
                        unsigned glyph);

}  // namespace glyphdeck::render
