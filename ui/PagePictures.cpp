/*
 * Paints each glyph into a fresh transparent pixmap and returns it as an icon; one helper draws
 * both triangles, the other the plus and the minus.
 */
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

QIcon Triangle(bool pointingRight) {
  QPixmap picture = EmptyPicture();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(0x00, 0x00, 0x80));
  if (!pointingRight) {
    // Mirrors the drawing: x becomes 16 - x, so the tip moves from 12.5 to 3.5.
    painter.translate(kSize, 0);
    painter.scale(-1, 1);
  }
  const QPointF corners[] = {{3.5, 2.5}, {12.5, 8}, {3.5, 13.5}};
  painter.drawPolygon(corners, 3);
  return QIcon(picture);
}

// A bar in the colour inside a black outline; with the upright bar, a plus.
QIcon Bars(const QColor& colour, bool upright) {
  QPixmap picture = EmptyPicture();
  QPainter painter(&picture);
  // All black goes down before any colour; otherwise the upright's outline would cut through the
  // coloured crossbar. The colour is inset by one pixel, 10 × 2 inside 12 × 4.
  painter.fillRect(2, 6, 12, 4, Qt::black);
  if (upright)
    painter.fillRect(6, 2, 4, 12, Qt::black);
  painter.fillRect(3, 7, 10, 2, colour);
  if (upright)
    painter.fillRect(7, 3, 2, 10, colour);
  return QIcon(picture);
}

}  // namespace

QIcon PrevGlyph() {
  return Triangle(false);
}

QIcon NextGlyph() {
  return Triangle(true);
}

QIcon AddHistoryGlyph() {
  return Bars(QColor(0x00, 0x80, 0x00), true);
}

QIcon RemoveHistoryGlyph() {
  return Bars(QColor(0xC0, 0x00, 0x00), false);
}

}  // namespace glyphdeck
