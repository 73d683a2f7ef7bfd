/*
 * Draws one sample line at every size in WaterfallPoints, stacked from the top, with a size label
 * to the left of each. SetSample stores the font and line, and LineHeight measures and caches the
 * row heights when they are first needed. LineTops adds those heights up, and sizeHint and
 * paintEvent both lay out from it, so the space asked for matches what is drawn.
 */
#include "Waterfall.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "ui/shared/PointSize.h"

namespace glyphdeck {
namespace {

constexpr int kMargin = 4;

QString SizeLabel(int points) {
  return TWaterfall::tr("%1 pt").arg(points);
}

}  // namespace

TWaterfall::TWaterfall(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  // At least as wide as its widest line, which a scroll area then scrolls to.
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void TWaterfall::SetSample(const render::TSampleFont& font, const QString& line) {
  if (font == FFont && line == FLine)
    return;
  FFont = font;
  FLine = line;
  // No screen has a DPI of zero, so the next LineHeight call measures all the sizes again.
  FHeightsDpi = 0;
  updateGeometry();
  update();
}

// The face's own line height where it opens, else the em of the size; measured once for a
// sample on a screen.
int TWaterfall::LineHeight(std::size_t index) const {
  if (FHeightsDpi != logicalDpiY()) {
    FHeightsDpi = logicalDpiY();
    for (std::size_t i = 0; i < WaterfallPoints.size(); ++i) {
      render::TSampleFont font = FFont;
      font.PixelSize = PixelsOfPoints(*this, WaterfallPoints[i]);
      const render::TSampleResult measured = render::MeasureSample(font, FLine);
      const double height = measured.Drawn ? measured.Height() : font.PixelSize;
      // A line shorter than the em still gets the full em: 30.2 high at 32 pixels gives 32 + 4 =
      // 36.
      FHeights[i] = static_cast<int>(std::ceil(std::max(height, font.PixelSize))) + kMargin;
    }
  }
  return FHeights[index];
}

int TWaterfall::LabelWidth() const {
  return fontMetrics().horizontalAdvance(SizeLabel(WaterfallPoints.back())) + 2 * kMargin;
}

// Heights of 20 and 24 put the first three tops at 4, 24 and 48.
std::array<int, WaterfallPoints.size()> TWaterfall::LineTops() const {
  std::array<int, WaterfallPoints.size()> tops{};
  int top = kMargin;
  for (std::size_t i = 0; i < WaterfallPoints.size(); ++i) {
    tops[i] = top;
    top += LineHeight(i);
  }
  return tops;
}

QSize TWaterfall::sizeHint() const {
  render::TSampleFont widest = FFont;
  // Relies on WaterfallPoints ascending, as LabelWidth does: the last size is taken as the widest.
  widest.PixelSize = PixelsOfPoints(*this, WaterfallPoints.back());
  const int width = static_cast<int>(std::ceil(render::MeasureSample(widest, FLine).Width));
  return {LabelWidth() + width + kMargin,
          LineTops().back() + LineHeight(WaterfallPoints.size() - 1) + kMargin};
}

void TWaterfall::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  const std::array<int, WaterfallPoints.size()> tops = LineTops();
  const int labelWidth = LabelWidth();
  for (std::size_t i = 0; i < WaterfallPoints.size(); ++i) {
    const int points = WaterfallPoints[i];
    const QRect line(0, tops[i], width(), LineHeight(i));
    if (!line.intersects(event->rect()))
      continue;
    // The label ends one margin short of labelWidth, where the sample starts.
    painter.drawText(QRect(kMargin, line.top(), labelWidth - 2 * kMargin, line.height()),
                     Qt::AlignRight | Qt::AlignVCenter, SizeLabel(points));
    render::TSampleFont font = FFont;
    font.PixelSize = PixelsOfPoints(*this, points);
    render::DrawSample(painter, QPointF(labelWidth, line.top()), font, FLine);
  }
}

}  // namespace glyphdeck
