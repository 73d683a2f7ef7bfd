// A shaped line rasterised into one image in a colour: each glyph's image (Face.h) placed at
// its origin rounded to whole pixels. Used under the renderer's lock only.
#pragma once

#include <QImage>
#include <QPoint>

#include "ShapedLine.h"

namespace glyphdeck::render {

struct TLineImage {
  QImage Image;   // premultiplied ARGB32; null when nothing shows
  QPoint Offset;  // its top left from the line's left end on the baseline
};

TLineImage RasteriseLine(const TShapedLine& line, QRgb colour);

}  // namespace glyphdeck::render
