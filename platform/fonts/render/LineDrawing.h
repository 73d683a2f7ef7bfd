// Draws a line (Lines.h) with its top left at a point: its baseline the face's ascent lower,
// both rounded to whole pixels as the glyphs are.
#pragma once

#include <QPointF>

#include "Lines.h"

class QPainter;

namespace glyphdeck::render {

void DrawLine(QPainter& painter, const QPointF& topLeft, const TDrawnLine& line, QRgb colour);

}  // namespace glyphdeck::render
