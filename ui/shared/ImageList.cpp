/*
 * Draws the mark tags and list icons and keeps them as pixmaps. Picture turns an index into a
 * shape and a mark colour, then paints into the array slot it returns by reference.
 */
#include "ImageList.h"

#include <QPainter>
#include <QPainterPath>

namespace glyphdeck {
namespace {

constexpr QRgb kMarkColours[] = {0xFFFFFF, 0xC0C0C0, 0xFF0000, 0xFFFF00,
                                 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF};

}  // namespace

void PaintSmallWindow(QPainter& painter, const QColor& body) {
  painter.fillRect(1, 2, 14, 12, Qt::black);
  painter.fillRect(2, 3, 12, 3, QColor(0x80, 0x80, 0x80));
  // White covers rows 6 to 12 and the body rows 7 to 11, which leaves the one-pixel border.
  painter.fillRect(2, 6, 12, 7, Qt::white);
  painter.fillRect(3, 7, 10, 5, body);
}

QColor MarkColour(TMark mark) {
  // fromRgb ignores the alpha byte, so these table values give opaque colours.
  return QColor::fromRgb(kMarkColours[mark]);
}

void PaintMarkTag(QPainter& painter, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(8, 8);
  painter.rotate(-45);
  // The tag lies along the x axis before the rotation: body from the left, tip at the right.
  const QRectF tag(-7.5, -3, 15, 6);
  const QRectF tip(3.5, -3, 4, 6);
  painter.setPen(Qt::NoPen);
  painter.fillRect(tag, colour);
  painter.fillRect(tip, Qt::white);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(tag);
  painter.drawLine(QPointF(tip.left(), tip.top()), QPointF(tip.left(), tip.bottom()));
  painter.restore();
}

const QPixmap& TImageList::Picture(int index) const {
  // at() throws for an index outside 0 to 15.
  QPixmap& picture = FPictures.at(static_cast<std::size_t>(index));
  // A null pixmap marks a picture not drawn yet.
  if (!picture.isNull())
    return picture;
  picture = QPixmap(Size, Size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  if (index < FirstListPicture) {
    PaintMarkTag(painter, MarkColour(static_cast<TMark>(index)));
  } else {
    // Index 10 gives mark 10 - 8 = 2, red.
    PaintSmallWindow(painter, MarkColour(static_cast<TMark>(index - FirstListPicture)));
  }
  return picture;
}

}  // namespace glyphdeck
