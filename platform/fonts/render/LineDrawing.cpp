#include "LineDrawing.h"

#include <QPainter>
#include <cmath>

namespace glyphdeck::render {

void DrawLine(QPainter& painter, const QPointF& topLeft, const TDrawnLine& line, QRgb colour) {
  const std::shared_ptr<const TLineImage> image = LineImageFor(line, colour);
  if (image->Image.isNull())
    return;
  const QPoint origin(static_cast<int>(std::lround(topLeft.x())),
                      static_cast<int>(std::lround(topLeft.y() + line.Result.Ascent)));
  painter.drawImage(origin + image->Offset, image->Image);
}

}  // namespace glyphdeck::render
