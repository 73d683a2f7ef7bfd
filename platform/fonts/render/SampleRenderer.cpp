/*
 * Measures and draws one-line samples and drops cached files. Each entry point that touches lines
 * or faces takes RendererLock() first and holds it until it returns, painting included. Measuring,
 * drawing and rendering all start from LineFor, so they report the same result for the same font
 * and text.
 */
#include "SampleRenderer.h"

#include <QPainter>
#include <cmath>

#include "Faces.h"
#include "FreeTypeLibrary.h"
#include "LineDrawing.h"
#include "LineImage.h"
#include "Lines.h"
#include "platform/fonts/FaceDetails.h"

namespace glyphdeck::render {

TSampleResult MeasureSample(const TSampleFont& font, const QString& text) {
  const std::lock_guard lock(RendererLock());
  return LineFor(font, text).Result;
}

TSampleResult DrawSample(QPainter& painter, const QPointF& topLeft, const TSampleFont& font,
                         const QString& text) {
  const std::lock_guard lock(RendererLock());
  const TDrawnLine line = LineFor(font, text);
  if (line.Result.Drawn)
    DrawLineOnDevice(painter, topLeft, font, text, TDirection::FromText, line,
                     painter.pen().color().rgba());
  return line.Result;
}

TRenderedSample RenderSample(const TSampleFont& font, const QString& text, QRgb colour) {
  const std::lock_guard lock(RendererLock());
  const TDrawnLine line = LineFor(font, text);
  TRenderedSample rendered{line.Result, {}};
  if (!line.Result.Drawn)
    return rendered;
  // Rounded up so a fractional last column is kept: a width of 40.2 gives 41 pixels. At least 1
  // each way, since a QImage with a zero side is null, which here means nothing was drawn.
  rendered.Image = QImage(std::max(1, static_cast<int>(std::ceil(line.Result.Width))),
                          std::max(1, static_cast<int>(std::ceil(line.Result.Height()))),
                          QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, and the text is blended over them.
  rendered.Image.fill(Qt::transparent);
  // Rasterised for this image alone, which the caller keeps: not kept among the lines' images.
  QPainter painter(&rendered.Image);
  DrawLineImage(painter, QPoint(0, static_cast<int>(std::lround(line.Result.Ascent))),
                RasteriseLine(*line.Shaped, colour, false));
  return rendered;
}

std::optional<TFaceDetails> SampleFaceDetails(const TSampleFont& font) {
  const std::lock_guard lock(RendererLock());
  QString reason;
  const std::shared_ptr<TFace> face = FaceOf(font, reason);
  if (!face)
    return std::nullopt;
  return ReadFaceDetails(face->FreeType());
}

void ForgetFontFile(const TFontFileRef& file) {
  ForgetFontFiles({file});
}

void ForgetFontFiles(const std::vector<TFontFileRef>& files) {
  // Returns before waiting for the lock.
  if (files.empty())
    return;
  const std::lock_guard lock(RendererLock());
  // Shaped lines share ownership of their faces, so both caches have to let go of a file before
  // its faces can be freed.
  const TForgottenFiles forgotten(files);
  ForgetLines(forgotten);
  ForgetFaces(forgotten);
}

}  // namespace glyphdeck::render
