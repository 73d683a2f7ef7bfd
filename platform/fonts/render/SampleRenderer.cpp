#include "SampleRenderer.h"

namespace glyphdeck::render {

TSampleResult MeasureSample(const TSampleFont&, const QString&) {
  return {false, QStringLiteral("not drawn yet"), 0, 0, 0};
}

TSampleResult DrawSample(QPainter&, const QPointF&, const TSampleFont& font, const QString& text) {
  return MeasureSample(font, text);
}

TRenderedSample RenderSample(const TSampleFont& font, const QString& text, QRgb) {
  return {MeasureSample(font, text), {}};
}

void ForgetFontFile(const TFontFileRef&) {}

}  // namespace glyphdeck::render
