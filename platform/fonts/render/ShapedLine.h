// A line of text shaped: cut into bidi and script runs (TextRuns.h), each cut again where the
// face lacks characters into runs of the fallback faces (FallbackFaces.h, each character looked
// up once for the line), each shaped (Shaper.h) and placed left to right. Used under the
// renderer's lock only.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "Shaper.h"

namespace glyphdeck::render {

struct TShapedLine {
  std::shared_ptr<TFace> Face;  // the font's own
  QString Text;
  std::vector<TGlyphRun> Runs;  // in visual order
  double Width = 0;
  std::size_t GlyphCount() const;
};

TShapedLine ShapeLine(const std::shared_ptr<TFace>& face, const TSampleFont& font,
                      const QString& text, TDirection direction = TDirection::FromText);

}  // namespace glyphdeck::render
