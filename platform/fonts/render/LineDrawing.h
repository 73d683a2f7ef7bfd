// Draws a line (Lines.h) with its top left at a point: its baseline the face's ascent lower,
// both rounded to whole pixels as the glyphs are, in the device's own pixels.
#pragma once

#include <QPointF>

#include "Lines.h"

class QPainter;

namespace glyphdeck::render {

// The line of the text in the font, drawn in the device's own pixels: where the
// device has more than one pixel to a unit (a high-density screen), the line is shaped and
// rasterised again at the pixel size times that ratio rather than its image scaled up, its
// baseline and left end where the line's are.
void DrawLineOnDevice(QPainter& painter, const QPointF& topLeft, const TSampleFont& font,
                      const QString& text, TDirection direction, const TDrawnLine& line,
                      QRgb colour);

// The device's pixels to a unit of the painter; 1 where the painter scales or turns.
double DevicePixelRatio(const QPainter& painter);

// Whether what the painter paints on has no transparency, so that glyphs rendered for
// subpixels may cover its channels one by one, as Qt draws subpixel text onto opaque pixels
// only.
bool OntoOpaquePixels(const QPainter& painter);

// A line's image (LineImage.h) with the line's left end on the baseline at the origin, both in
// the device's pixels, ratio of them to a unit of the painter.
void DrawLineImage(QPainter& painter, const QPoint& origin, const TLineImage& image,
                   double ratio = 1);

}  // namespace glyphdeck::render
