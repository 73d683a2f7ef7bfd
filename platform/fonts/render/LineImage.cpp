#include "LineImage.h"

#include <QPainter>
#include <QRect>
#include <cmath>
#include <vector>

namespace glyphdeck::render {
namespace {

// A copy (its image shared): taking a later glyph's image may drop the face's earlier ones.
struct TPlaced {
  TGlyphImage Glyph;
  QPoint TopLeft;  // from the line's left end on the baseline
};

// Where a line's glyphs may lie, from its left end on the baseline; a glyph beyond it comes
// from a damaged font and is left out, so that no line needs an image of absurd size.
const QRect kLineLimit(-1024, -4096, 32768, 8192);

bool BySubpixel(const QImage& glyph) {
  return glyph.format() == QImage::Format_RGB32;
}

// Blends coverage (one byte a pixel) in the colour over the image (both premultiplied).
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
      if (cover == 255 && alpha == 255) {  // most of a glyph's inside: what was there is hidden
        out[x] = premultiplied;
        continue;
      }
      const int keep = 255 - alpha * cover / 255;
      const QRgb old = out[x];
      out[x] = qRgba(qRed(premultiplied) * cover / 255 + qRed(old) * keep / 255,
                     qGreen(premultiplied) * cover / 255 + qGreen(old) * keep / 255,
                     qBlue(premultiplied) * cover / 255 + qBlue(old) * keep / 255,
                     alpha * cover / 255 + qAlpha(old) * keep / 255);
    }
  }
}

// What is under a pixel becomes under * keep + add, channel by channel; a glyph drawn over
// it covers each channel by its own coverage.
void CoverChannels(QRgb& keep, QRgb& add, int red, int green, int blue, QRgb colour) {
  const int alpha = qAlpha(colour);
  const auto channel = [alpha](int kept, int added, int cover, int source, int& newKept,
                               int& newAdded) {
    const int a = alpha * cover / 255;
    newKept = kept * (255 - a) / 255;
    newAdded = added * (255 - a) / 255 + source * a / 255;
  };
  int kr = 0, kg = 0, kb = 0, ar = 0, ag = 0, ab = 0;
  channel(qRed(keep), qRed(add), red, qRed(colour), kr, ar);
  channel(qGreen(keep), qGreen(add), green, qGreen(colour), kg, ag);
  channel(qBlue(keep), qBlue(add), blue, qBlue(colour), kb, ab);
  keep = qRgb(kr, kg, kb);
  add = qRgb(ar, ag, ab);
}

void CoverByChannel(TLineImage& image, const QImage& glyph, const QPoint& at, QRgb colour) {
  for (int y = 0; y < glyph.height(); ++y) {
    auto* keep = reinterpret_cast<QRgb*>(image.Keep.scanLine(at.y() + y)) + at.x();
    auto* add = reinterpret_cast<QRgb*>(image.Image.scanLine(at.y() + y)) + at.x();
    if (BySubpixel(glyph)) {
      const auto* in = reinterpret_cast<const QRgb*>(glyph.constScanLine(y));
      for (int x = 0; x < glyph.width(); ++x)
        CoverChannels(keep[x], add[x], qRed(in[x]), qGreen(in[x]), qBlue(in[x]), colour);
    } else if (glyph.format() == QImage::Format_Alpha8) {
      const uchar* in = glyph.constScanLine(y);
      for (int x = 0; x < glyph.width(); ++x)
        CoverChannels(keep[x], add[x], in[x], in[x], in[x], colour);
    } else {
      // A colour glyph: premultiplied, drawn over what is there in its own colours.
      const auto* in = reinterpret_cast<const QRgb*>(glyph.constScanLine(y));
      for (int x = 0; x < glyph.width(); ++x) {
        const int cover = qAlpha(in[x]);
        const QRgb source = qRgba(cover > 0 ? qRed(in[x]) * 255 / cover : 0,
                                  cover > 0 ? qGreen(in[x]) * 255 / cover : 0,
                                  cover > 0 ? qBlue(in[x]) * 255 / cover : 0, 255);
        CoverChannels(keep[x], add[x], cover, cover, cover, source);
      }
    }
  }
}

}  // namespace

TLineImage RasteriseLine(const TShapedLine& line, QRgb colour, bool ontoOpaquePixels) {
  std::vector<TPlaced> placed;
  QRect bounds;
  bool subpixels = false;
  for (const TGlyphRun& run : line.Runs) {
    for (const TShapedGlyph& glyph : run.Glyphs) {
      const TGlyphImage& image = run.Face->GlyphImage(glyph.Glyph);
      if (image.Image.isNull())
        continue;
      const QPoint topLeft(static_cast<int>(std::lround(run.X + glyph.X)) + image.Left,
                           -static_cast<int>(std::lround(glyph.Y)) - image.Top);
      const QRect rect(topLeft, image.Image.size());
      if (!kLineLimit.contains(rect))
        continue;
      placed.push_back({image, topLeft});
      bounds |= rect;
      subpixels = subpixels || BySubpixel(image.Image);
    }
  }
  if (bounds.isEmpty())
    return {};
  if (subpixels && ontoOpaquePixels) {
    TLineImage image{QImage(bounds.size(), QImage::Format_RGB32),
                     QImage(bounds.size(), QImage::Format_RGB32), bounds.topLeft()};
    if (image.Image.isNull() || image.Keep.isNull())
      return {};
    image.Image.fill(Qt::black);
    image.Keep.fill(Qt::white);
    for (const TPlaced& glyph : placed)
      CoverByChannel(image, glyph.Glyph.Image, glyph.TopLeft - bounds.topLeft(), colour);
    return image;
  }
  TLineImage image{
      QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), {}, bounds.topLeft()};
  if (image.Image.isNull())
    return {};
  image.Image.fill(Qt::transparent);
  bool hasColour = false;
  for (const TPlaced& glyph : placed) {
    const QPoint at = glyph.TopLeft - bounds.topLeft();
    if (glyph.Glyph.Image.format() == QImage::Format_Alpha8)
      BlendCoverage(image.Image, glyph.Glyph.Image, at, colour);
    else if (BySubpixel(glyph.Glyph.Image))
      BlendCoverage(image.Image, glyph.Glyph.Image.convertToFormat(QImage::Format_Grayscale8), at,
                    colour);
    else
      hasColour = true;
  }
  if (hasColour) {
    QPainter painter(&image.Image);
    for (const TPlaced& glyph : placed) {
      if (glyph.Glyph.Image.format() == QImage::Format_ARGB32_Premultiplied)
        painter.drawImage(glyph.TopLeft - bounds.topLeft(), glyph.Glyph.Image);
    }
  }
  return image;
}

}  // namespace glyphdeck::render
