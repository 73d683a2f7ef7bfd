#include "LineImage.h"

#include <QPainter>
#include <QRect>
#include <cmath>
#include <vector>

namespace glyphdeck::render {
namespace {

struct TPlaced {
  const TGlyphImage* Glyph;
  QPoint TopLeft;  // from the line's left end on the baseline
};

// Blends coverage in the colour over the image (both premultiplied).
void BlendCoverage(QImage& image, const QImage& coverage, const QPoint& at, QRgb colour) {
  const int alpha = qAlpha(colour);
  const QRgb premultiplied = qPremultiply(colour);
  for (int y = 0; y < coverage.height(); ++y) {
    const uchar* in = coverage.constScanLine(y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(at.y() + y)) + at.x();
    for (int x = 0; x < coverage.width(); ++x) {
      const int cover = in[x];
      if (cover == 0)
        continue;
      const int keep = 255 - alpha * cover / 255;
      const QRgb old = out[x];
      out[x] = qRgba(qRed(premultiplied) * cover / 255 + qRed(old) * keep / 255,
                     qGreen(premultiplied) * cover / 255 + qGreen(old) * keep / 255,
                     qBlue(premultiplied) * cover / 255 + qBlue(old) * keep / 255,
                     alpha * cover / 255 + qAlpha(old) * keep / 255);
    }
  }
}

}  // namespace

TLineImage RasteriseLine(const TShapedLine& line, QRgb colour) {
  std::vector<TPlaced> placed;
  QRect bounds;
  for (const TGlyphRun& run : line.Runs) {
    for (const TShapedGlyph& glyph : run.Glyphs) {
      const TGlyphImage& image = run.Face->GlyphImage(glyph.Glyph);
      if (image.Image.isNull())
        continue;
      const QPoint topLeft(static_cast<int>(std::lround(run.X + glyph.X)) + image.Left,
                           -static_cast<int>(std::lround(glyph.Y)) - image.Top);
      placed.push_back({&image, topLeft});
      bounds |= QRect(topLeft, image.Image.size());
    }
  }
  if (bounds.isEmpty())
    return {};
  TLineImage image{QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), bounds.topLeft()};
  image.Image.fill(Qt::transparent);
  bool hasColour = false;
  for (const TPlaced& glyph : placed) {
    if (glyph.Glyph->Image.format() == QImage::Format_Alpha8)
      BlendCoverage(image.Image, glyph.Glyph->Image, glyph.TopLeft - bounds.topLeft(), colour);
    else
      hasColour = true;
  }
  if (hasColour) {
    QPainter painter(&image.Image);
    for (const TPlaced& glyph : placed) {
      if (glyph.Glyph->Image.format() != QImage::Format_Alpha8)
        painter.drawImage(glyph.TopLeft - bounds.topLeft(), glyph.Glyph->Image);
    }
  }
  return image;
}

}  // namespace glyphdeck::render
