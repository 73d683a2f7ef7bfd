// The lines the door draws: shaped lines cached by (font, text) with a bound on their glyphs,
// and their images by colour as well with a bound on their bytes. A line is shaped again when
// its face is no longer the one the font opens now (the file changed) or fontconfig's
// configuration changed (its fallback faces may have). Used under the renderer's lock only.
#pragma once

#include <QString>
#include <memory>

#include "LineImage.h"
#include "SampleRenderer.h"
#include "ShapedLine.h"

namespace glyphdeck::render {

struct TDrawnLine {
  std::shared_ptr<TFace> Face;  // null when the font's face cannot be opened
  std::shared_ptr<const TShapedLine> Shaped;
  TSampleResult Result;
};

TDrawnLine LineFor(const TSampleFont& font, const QString& text,
                   TDirection direction = TDirection::FromText);

// The line's image in the colour, for a transparent target or for opaque pixels
// (LineImage.h); null when nothing shows.
std::shared_ptr<const TLineImage> LineImageFor(const TDrawnLine& line, QRgb colour,
                                               bool ontoOpaquePixels);

// Drops every line that draws a face of the file, in its own face or as a fallback.
void ForgetLines(const TForgottenFiles& files);

}  // namespace glyphdeck::render
