/*
 * Turns an enumerator into an icon. CommandIcon clears a 16 × 16 pixmap, turns antialiasing on and
 * hands the painter to Paint, whose switch either draws the shape itself or calls a helper. The
 * helpers work in pixel coordinates of that square, and several leave the pen, brush or transform
 * changed; nothing drawn later sees this, because each icon has a painter of its own that draws a
 * single picture.
 */
#include "CommandPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ImageList.h"

namespace glyphdeck {
namespace {

constexpr int kSize = 16;
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kLightGrey(0xC0, 0xC0, 0xC0);

// Four bars standing on the bottom line, each higher than the one left of it.
void PaintRisingBars(QPainter& painter, const QColor (&colours)[4]) {
  for (int i = 0; i < 4; ++i) {
    // The heights are 4, 7, 10 and 13 at x = 1, 5, 9 and 13. Subtracting the height from 15 makes
    // row 14 the last row of every bar, and a step of 4 leaves one clear pixel between them.
    const int height = 4 + 3 * i;
    painter.fillRect(1 + 4 * i, 15 - height, 3, height, colours[i]);
  }
}

void PaintCog(QPainter& painter) {
  constexpr int kTeeth = 8;
  painter.save();
  // With the origin at the centre, rotate() turns about it, so one tooth rectangle is enough: it
  // is filled eight times in steps of 45 degrees. The teeth reach inwards to 3.5, within the
  // wheel's radius of 5.2, so they join it without a gap.
  painter.translate(8, 8);
  for (int i = 0; i < kTeeth; ++i) {
    painter.fillRect(QRectF(-1.5, -7.5, 3, 4), Qt::black);
    painter.rotate(360.0 / kTeeth);
  }
  // The wheel is given in coordinates of the square, centred on (8, 8), so the shifted origin must
  // be undone first.
  painter.restore();
  QPainterPath wheel;  // a ring: the inner circle stays open (odd-even fill)
  wheel.addEllipse(QPointF(8, 8), 5.2, 5.2);
  wheel.addEllipse(QPointF(8, 8), 2, 2);
  painter.fillPath(wheel, Qt::black);
}

void PaintFolder(QPainter& painter) {
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  painter.setBrush(kLightGrey);
  // The corners lie on half pixels so that the one-pixel pen covers whole pixels and the straight
  // edges stay sharp under antialiasing.
  painter.drawPolygon(
      QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {8, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}));
}

void PaintBin(QPainter& painter) {
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  painter.setBrush(kLightGrey);
  painter.drawRect(QRectF(3.5, 4.5, 9, 10));
  painter.drawLine(QPointF(2, 3.5), QPointF(14, 3.5));
  painter.drawLine(QPointF(6.5, 1.5), QPointF(9.5, 1.5));
  for (const double x : {6.0, 8.0, 10.0})
    painter.drawLine(QPointF(x, 6.5), QPointF(x, 12.5));
}

void PaintInfo(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x20, 0x50, 0xC0));
  painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  painter.fillRect(QRectF(7, 7, 2, 6), Qt::white);
  painter.fillRect(QRectF(7, 3.5, 2, 2), Qt::white);
}

void PaintExit(QPainter& painter) {
  painter.fillRect(2, 1, 8, 14, QColor(0x80, 0x50, 0x20));
  painter.fillRect(3, 2, 6, 12, QColor(0xC0, 0x90, 0x50));
  painter.setPen(QPen(QColor(0xC0, 0x00, 0x00), 2));
  painter.drawLine(QPointF(7, 8), QPointF(14, 8));
  painter.drawLine(QPointF(11, 5), QPointF(14, 8));
  painter.drawLine(QPointF(11, 11), QPointF(14, 8));
}

void PaintStepTriangle(QPainter& painter, bool pointingRight) {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(0x00, 0x00, 0x80));
  if (!pointingRight) {
    // Together the two calls map x to 16 - x: the tip moves from 12.5 to 3.5 and the base from 3.5
    // to 12.5. Qt applies the later call to the points first, so the order matters.
    painter.translate(kSize, 0);
    painter.scale(-1, 1);
  }
  const QPointF corners[] = {{3.5, 2.5}, {12.5, 8}, {3.5, 13.5}};
  painter.drawPolygon(corners, 3);
}

// A bar in the colour inside a black outline; with the upright bar, a plus.
void PaintHistoryBars(QPainter& painter, const QColor& colour, bool upright) {
  painter.fillRect(2, 6, 12, 4, Qt::black);
  if (upright)
    painter.fillRect(6, 2, 4, 12, Qt::black);
  // The colour waits until both black bars are down; otherwise the upright's outline would cut
  // through the level bar.
  painter.fillRect(3, 7, 10, 2, colour);
  if (upright)
    painter.fillRect(7, 3, 2, 10, colour);
}

void Paint(QPainter& painter, TCommandPicture picture) {
  // There is no default branch: an enumerator without a case would give a fully transparent icon.
  switch (picture) {
    case TCommandPicture::Install:
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0x00, 0x40, 0xE0));
      painter.drawPolygon(QPolygonF({{4, 2}, {13, 8}, {4, 14}}));
      break;
    case TCommandPicture::Uninstall:
      painter.fillRect(4, 2, 3, 12, kGrey);
      painter.fillRect(9, 2, 3, 12, kGrey);
      break;
    case TCommandPicture::SortByName:
      PaintRisingBars(painter, {Qt::black, Qt::black, Qt::black, Qt::black});
      break;
    case TCommandPicture::SortByState:
      PaintRisingBars(painter, {kGrey, kGrey, kGrey, kGrey});
      break;
    case TCommandPicture::SortByMark:
      PaintRisingBars(painter, {Qt::red, Qt::yellow, Qt::green, Qt::cyan});
      break;
    case TCommandPicture::Delete:
      painter.setPen(QPen(QColor(0xE0, 0x00, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(3, 3), QPointF(13, 13));
      painter.drawLine(QPointF(13, 3), QPointF(3, 13));
      break;
    case TCommandPicture::Trash:
      PaintBin(painter);
      break;
    case TCommandPicture::JunkClash:
      PaintCog(painter);
      break;
    case TCommandPicture::Info:
      PaintInfo(painter);
      break;
    case TCommandPicture::Exit:
      PaintExit(painter);
      break;
    case TCommandPicture::Property:
      // With a white body the window's white border and its body merge into one blank area.
      PaintSmallWindow(painter, Qt::white);
      break;
    case TCommandPicture::Directory:
      PaintFolder(painter);
      break;
    case TCommandPicture::Previous:
    case TCommandPicture::Next:
      PaintStepTriangle(painter, picture == TCommandPicture::Next);
      break;
    case TCommandPicture::AddToHistory:
      PaintHistoryBars(painter, QColor(0x00, 0x80, 0x00), true);
      break;
    case TCommandPicture::RemoveFromHistory:
      PaintHistoryBars(painter, QColor(0xC0, 0x00, 0x00), false);
      break;
  }
}

}  // namespace

QIcon CommandIcon(TCommandPicture picture) {
  QPixmap pixmap(kSize, kSize);
  // A new pixmap's contents are undefined, so it has to be cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  Paint(painter, picture);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace glyphdeck
