/*
 * Paints the dialog's logo and check mark with QPainter on transparent pixmaps, so that the
 * dialog's ground shows through.
 */
#include "InfoPictures.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/shared/ImageList.h"

namespace glyphdeck {

QPixmap InfoLogo() {
  QPixmap logo(219, 53);
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);

  QFont font(QStringLiteral("serif"));
  font.setPixelSize(28);
  font.setBold(true);
  font.setItalic(true);
  QPainterPath name;
  name.addText(0, 0, font, QStringLiteral("Glyphdeck"));
  const QRectF bounds = name.boundingRect();
  // The text's path starts at its baseline, so its bounds are subtracted to centre the ink and put
  // its top at y = 4. With left 1 and width 139 the shift is 80 / 2 - 1 = 39, which leaves 40
  // pixels on either side.
  painter.translate((logo.width() - bounds.width()) / 2 - bounds.left(), 4 - bounds.top());
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(0x00, 0x00, 0x80));
  painter.drawPath(name);
  painter.resetTransform();

  // Eight cells of 20 pixels leave (219 - 160) / 2 = 29 on the left, so the tags start at x = 31,
  // 51 and so on up to 171.
  const int tagsLeft = (logo.width() - 8 * 20) / 2;
  for (int mark = 0; mark <= HighestMark; ++mark) {
    painter.save();
    painter.translate(tagsLeft + mark * 20 + 2, 36);
    PaintMarkTag(painter, MarkColour(static_cast<TMark>(mark)));
    painter.restore();
  }
  return logo;
}

QIcon CheckMarkGlyph() {
  QPixmap glyph(16, 16);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QPointF stroke[] = {{3, 8.5}, {6.5, 12}, {13, 4}};
  painter.drawPolyline(stroke, 3);
  return QIcon(glyph);
}

}  // namespace glyphdeck
