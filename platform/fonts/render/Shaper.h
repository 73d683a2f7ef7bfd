// One run of one direction, script and face shaped by HarfBuzz: its glyphs and their
// positions in pixels. Used under the renderer's lock only.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "Face.h"
#include "SampleRenderer.h"
#include "TextRuns.h"

namespace glyphdeck::render {

struct TShapedGlyph {
  unsigned Glyph = 0;
  double X = 0;    // the glyph's origin from the run's left edge
  double Y = 0;    // and above the baseline
  double Pen = 0;  // the pen's position before it, from the run's left edge
  double Advance = 0;
  int Cluster = 0;  // the UTF-16 index of the text it draws
};

struct TGlyphRun {
  std::shared_ptr<TFace> Face;
  TTextRun Text;
  double X = 0;  // the run's left edge from the line's
  double Advance = 0;
  std::vector<TShapedGlyph> Glyphs;  // in visual order
};

TGlyphRun ShapeRun(const std::shared_ptr<TFace>& face, const QString& text, const TTextRun& run,
                   const std::string& language, const std::vector<TFontFeature>& features);

}  // namespace glyphdeck::render
