#include "LineDrawing.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace glyphdeck::render {

// A widget paints onto its window's backing store, opaque unless the window is translucent.
bool OntoOpaquePixels(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  switch (device == nullptr ? 0 : device->devType()) {
    case QInternal::Image:
      return !static_cast<const QImage*>(device)->hasAlphaChannel();
    case QInternal::Pixmap:
      return !static_cast<const QPixmap*>(device)->hasAlphaChannel();
    case QInternal::Widget:
      return true;
    default:
      return false;
  }
}

void DrawLineImage(QPainter& painter, const QPoint& origin, const TLineImage& image) {
  if (image.Image.isNull())
    return;
  const QPoint at = origin + image.Offset;
  if (image.Keep.isNull()) {
    painter.drawImage(at, image.Image);
    return;
  }
  const QPainter::CompositionMode mode = painter.compositionMode();
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.drawImage(at, image.Keep);
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  painter.drawImage(at, image.Image);
  painter.setCompositionMode(mode);
}

void DrawLine(QPainter& painter, const QPointF& topLeft, const TDrawnLine& line, QRgb colour) {
  const std::shared_ptr<const TLineImage> image =
      LineImageFor(line, colour, OntoOpaquePixels(painter));
  DrawLineImage(painter,
                QPoint(static_cast<int>(std::lround(topLeft.x())),
                       static_cast<int>(std::lround(topLeft.y() + line.Result.Ascent))),
                *image);
}

}  // namespace glyphdeck::render
