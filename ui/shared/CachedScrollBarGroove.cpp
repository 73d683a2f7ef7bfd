#include "CachedScrollBarGroove.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace glyphdeck {
namespace {

// What the style draws below the slider; the arrows come after it, since they overlap it at
// the ends of the groove.
constexpr QStyle::SubControls kGrooveParts =
    QStyle::SC_ScrollBarGroove | QStyle::SC_ScrollBarAddPage | QStyle::SC_ScrollBarSubPage |
    QStyle::SC_ScrollBarFirst | QStyle::SC_ScrollBarLast;

// Everything of the bar's look that the groove's picture depends on; the slider's place is
// not, while no page is pressed.
struct TGrooveLook {
  QSize Size;
  qreal PixelRatio = 0;
  QStyle::State State;
  QStyle::SubControls Active;
  Qt::Orientation Orientation = Qt::Vertical;
  Qt::LayoutDirection Direction = Qt::LeftToRight;
  qint64 Palette = 0;

  bool operator==(const TGrooveLook&) const = default;
};

bool Opaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255)
        return false;
    }
  }
  return true;
}

class TCachedGrooveStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr || !(bar->subControls & SC_ScrollBarGroove) ||
        (bar->activeSubControls & (SC_ScrollBarAddPage | SC_ScrollBarSubPage)) ||
        !painter->transform().isIdentity()) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    QStyleOptionSlider part = *bar;
    part.subControls = bar->subControls & kGrooveParts;
    painter->drawImage(bar->rect.topLeft(),
                       Groove(part, painter->device()->devicePixelRatio(), widget));
    part.subControls = bar->subControls & SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
    part.subControls = bar->subControls & ~(kGrooveParts | SC_ScrollBarSlider);
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
  }

 private:
  const QImage& Groove(const QStyleOptionSlider& groove, qreal pixelRatio,
                       const QWidget* widget) const {
    const TGrooveLook look{groove.rect.size(),       pixelRatio,         groove.state,
                           groove.activeSubControls, groove.orientation, groove.direction,
                           groove.palette.cacheKey()};
    if (look == FLook && !FGroove.isNull())
      return FGroove;
    FGroove = QImage(groove.rect.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    FGroove.setDevicePixelRatio(pixelRatio);
    FGroove.fill(Qt::transparent);
    {
      QPainter painter(&FGroove);
      painter.translate(-groove.rect.topLeft());
      QProxyStyle::drawComplexControl(CC_ScrollBar, &groove, &painter, widget);
    }
    // An opaque picture is copied line by line; one with alpha is blended, span by span, in
    // Qt's thread pool again.
    if (Opaque(FGroove))
      FGroove.reinterpretAsFormat(QImage::Format_RGB32);
    FLook = look;
    return FGroove;
  }

  mutable TGrooveLook FLook;
  mutable QImage FGroove;
};

}  // namespace

void CacheScrollBarGroove(QScrollBar& bar) {
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (base == nullptr)
    return;  // a style of the program's own: drawn as it is
  auto* style = new TCachedGrooveStyle(base);
  style->setParent(&bar);
  bar.setStyle(style);
}

}  // namespace glyphdeck
