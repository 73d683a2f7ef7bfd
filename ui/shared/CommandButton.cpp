/*
 * Draws the panel through the style with icon and text blanked, then places the real picture and
 * caption itself.
 */
#include "CommandButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace glyphdeck {
namespace {

constexpr int kTopMargin = 2;

}  // namespace

void TCommandButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionToolButton panel;
  initStyleOption(&panel);
  panel.icon = QIcon();
  panel.text.clear();
  painter.drawComplexControl(QStyle::CC_ToolButton, panel);

  const QSize size = iconSize();
  const QRect picture((width() - size.width()) / 2, kTopMargin, size.width(), size.height());
  icon().paint(&painter, picture, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  // QRect::bottom() is the last row inside: a 16-pixel picture covers rows 2 to 17, so the caption
  // starts at row 18.
  const QRect caption(0, picture.bottom() + 1, width(), height() - picture.bottom() - 1);
  painter.drawItemText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                       isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace glyphdeck
