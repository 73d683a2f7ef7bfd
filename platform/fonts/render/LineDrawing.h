// Draws a line (Lines.h) with its top left at a point: its baseline the face's ascent lower,
// both rounded to whole pixels as the glyphs are.
#pragma once

#include <QPointF>

#include "Lines.h"

class QPainter;

namespace glyphdeck::render {

void DrawLine(QPainter& painter, const QPointF& topLeft, const TDrawnLine& line, QRgb colour);

// Whether what the painter paints on has no transparency, so that glyphs rendered for
// subpixels may cover its channels one by one, as Qt draws subpixel text onto opaque pixels
// only.
bool OntoOpaquePixels(const QPainter& painter);

// A line's image (LineImage.h) with the line's left end on the baseline at the origin.
void DrawLineImage(QPainter& painter, const QPoint& origin, const TLineImage& image);

}  // namespace glyphdeck::render
