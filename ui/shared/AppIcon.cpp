#include "AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ImageList.h"

namespace glyphdeck {
namespace {

// The picture on a 64 × 64 grid: a cream card with a letter A and a red mark tag.
QPixmap IconPicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);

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
  return picture;
}

}  // namespace

QIcon ApplicationIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128})
    icon.addPixmap(IconPicture(size));
  return icon;
}

}  // namespace glyphdeck
