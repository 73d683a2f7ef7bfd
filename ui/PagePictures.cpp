#include "PagePictures.h"

#include <QPainter>
#include <QPixmap>

namespace glyphdeck {
namespace {

constexpr int kSize = 16;

QPixmap EmptyPicture() {
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::transparent);
  return picture;
}

}  // namespace

QIcon StepGlyph(bool forward) {
  QPixmap picture = EmptyPicture();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(0x00, 0x00, 0x80));
  const QPointF pointing[] = {{3.5, 2.5}, {12.5, 8}, {3.5, 13.5}};
  if (!forward) {
    painter.translate(kSize, 0);
    painter.scale(-1, 1);
  }
  painter.drawPolygon(pointing, 3);
  return QIcon(picture);
}

QIcon HistoryGlyph(bool add) {
  QPixmap picture = EmptyPicture();
  QPainter painter(&picture);
  const QColor colour = add ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00);
  painter.fillRect(2, 6, 12, 4, Qt::black);
  painter.fillRect(3, 7, 10, 2, colour);
  if (add) {
    painter.fillRect(6, 2, 4, 12, Qt::black);
    painter.fillRect(7, 3, 2, 10, colour);
    painter.fillRect(3, 7, 10, 2, colour);
  }
  return QIcon(picture);
}

}  // namespace glyphdeck
