#include "AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

#include "ImageList.h"

namespace glyphdeck {
namespace {

// The picture on a 64 × 64 grid, in the largest square centred in rect: a cream card with a
// letter A and a red mark tag.
void PaintIconPicture(QPainter& painter, const QRect& rect) {
  const int side = std::min(rect.width(), rect.height());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(QRectF(rect).center() - QPointF(side, side) / 2.0);
  painter.scale(side / 64.0, side / 64.0);

  painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 3));
  painter.setBrush(QColor(0xFF, 0xFB, 0xF0));
  painter.drawRoundedRect(QRectF(6, 4, 52, 56), 6, 6);

  QPainterPath letter;
  letter.moveTo(14, 50);
  letter.lineTo(27, 14);
  letter.lineTo(40, 50);
  painter.setPen(QPen(QColor(0x20, 0x30, 0x60), 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(letter);
  painter.drawLine(QPointF(19, 38), QPointF(35, 38));

  painter.translate(38, 36);
  painter.scale(1.4, 1.4);
  PaintMarkTag(painter, MarkColour(2));
  painter.restore();
}

// Draws the picture at the sizes asked for, when asked: the window system may never ask (the
// offscreen and Wayland platforms of Qt 6.4 do not), and the start need not wait for it.
class TIconPictureEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    PaintIconPicture(*painter, rect);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    PaintIconPicture(painter, picture.rect());
    return picture;
  }
  QIconEngine* clone() const override { return new TIconPictureEngine; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
  }
};

}  // namespace

QIcon ApplicationIcon() {
  return QIcon(new TIconPictureEngine);
}

}  // namespace glyphdeck
