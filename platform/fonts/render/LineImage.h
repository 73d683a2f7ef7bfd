// A shaped line rasterised in a colour: each glyph's image (Face.h) placed at its origin
// rounded to whole pixels. Onto a transparent target it is one image of the text, coverage
// per pixel; onto opaque pixels, where glyphs rendered for subpixels keep their three
// coverages, it is two images that change each channel of what is under the text on their
// own: Keep multiplies it, Image is added after (so a glyph's red subpixel may be covered and
// its blue one not). Used under the renderer's lock only.
#pragma once

#include <QImage>
#include <QPoint>

#include "ShapedLine.h"

namespace glyphdeck::render {

struct TLineImage {
  QImage Image;   // premultiplied ARGB32, or with Keep what is added (RGB32); null: nothing
  QImage Keep;    // null unless the line is drawn by channel
  QPoint Offset;  // their top left from the line's left end on the baseline
};

TLineImage RasteriseLine(const TShapedLine& line, QRgb colour, bool ontoOpaquePixels);

}  // namespace glyphdeck::render
