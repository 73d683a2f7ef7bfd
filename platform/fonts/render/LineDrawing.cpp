/*
 * Puts a shaped line's image onto a painter so that image pixels and device pixels match one to
 * one. At a ratio near 1 the caller's line is used as it is; otherwise the text is shaped again at
 * the device's size and placed in device pixels. Both ways end in DrawLineImage, which turns
 * pixels back into painter units and blends by one image or two.
 */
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

double DevicePixelRatio(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  if (device == nullptr || painter.worldTransform().type() > QTransform::TxTranslate)
    return 1;
  return device->devicePixelRatioF();
}

void DrawLineImage(QPainter& painter, const QPoint& origin, const TLineImage& image, double ratio) {
  if (image.Image.isNull())
    return;
  // Summed in whole pixels, then divided without rounding: origin 30, offset 3 and ratio 2 give
  // 16.5 units, which is device pixel 33.
  const QPointF at = QPointF(origin + image.Offset) / ratio;
  // The images' own pixels are the device's: a shallow copy says so.
  QImage shown = image.Image;
  shown.setDevicePixelRatio(ratio);
  if (image.Keep.isNull()) {
    painter.drawImage(at, shown);
    return;
  }
  QImage keep = image.Keep;
  keep.setDevicePixelRatio(ratio);
  const QPainter::CompositionMode mode = painter.compositionMode();
  // Multiply must come first, or the added colour would be scaled too. With 100 underneath, keep
  // 204 and add 51, a channel becomes 100 * 204 / 255 + 51 = 131.
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.drawImage(at, keep);
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  painter.drawImage(at, shown);
  painter.setCompositionMode(mode);
}

namespace {

// The line with its top left at the point: its baseline the face's ascent lower, both rounded
// to whole pixels as the glyphs are.
void DrawLine(QPainter& painter, const QPointF& topLeft, const TDrawnLine& line, QRgb colour) {
  const std::shared_ptr<const TLineImage> image =
      LineImageFor(line, colour, OntoOpaquePixels(painter));
  DrawLineImage(painter,
                QPoint(static_cast<int>(std::lround(topLeft.x())),
                       static_cast<int>(std::lround(topLeft.y() + line.Result.Ascent))),
                *image);
}

}  // namespace

void DrawLineOnDevice(QPainter& painter, const QPointF& topLeft, const TSampleFont& font,
                      const QString& text, TDirection direction, const TDrawnLine& line,
                      QRgb colour) {
  const double ratio = DevicePixelRatio(painter);
  if (std::abs(ratio - 1) < 0.01) {
    DrawLine(painter, topLeft, line, colour);
    return;
  }
  TSampleFont onDevice = font;
  onDevice.PixelSize = font.PixelSize * ratio;
  const TDrawnLine deviceLine = LineFor(onDevice, text, direction);
  if (!deviceLine.Result.Drawn)
    return;
  // The ascent is the caller's line's, scaled, not deviceLine's own, so the baseline stays where
  // the layout has it: top 10, ascent 12 and ratio 1.5 give 33.
  DrawLineImage(painter,
                QPoint(static_cast<int>(std::lround(topLeft.x() * ratio)),
                       static_cast<int>(std::lround((topLeft.y() + line.Result.Ascent) * ratio))),
                *LineImageFor(deviceLine, colour, OntoOpaquePixels(painter)), ratio);
}

}  // namespace glyphdeck::render
