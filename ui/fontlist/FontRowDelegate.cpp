#include "FontRowDelegate.h"

#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "FontListModel.h"
#include "platform/fonts/render/SampleRenderer.h"

namespace glyphdeck {
namespace {

const QColor kFocusRow(166, 202, 240);
const QColor kSelectedRow(255, 202, 240);
const QColor kPlainRow(255, 251, 240);
constexpr int kPictureX = 5;
constexpr int kTextX = TImageList::Size + 10;

QColor BackgroundOf(const QStyleOptionViewItem& option) {
  if (option.state & QStyle::State_HasFocus)
    return kFocusRow;
  if (option.state & QStyle::State_Selected)
    return kSelectedRow;
  return kPlainRow;
}

// The whole row, number and square included, in the entry's own face (the file as it is, bold
// or slanted as the file is) at the list's size, where the view shows one; false where it
// shows none or the face draws nothing (a file that cannot be read any more). Its baseline is
// the list font's, so that rows of faces with other ascents line up and keep their descenders.
bool DrawnInOwnFace(QPainter& painter, const QPoint& baseline, const QModelIndex& index,
                    const QFont& listFont, const QString& text) {
  const QVariant preview = index.data(TFontListModel::PreviewFontRole);
  if (!preview.isValid())
    return false;
  auto font = preview.value<render::TSampleFont>();
  font.PixelSize =
      listFont.pixelSize() > 0 ? listFont.pixelSize() : QFontInfo(listFont).pixelSize();
  const render::TSampleResult measured = render::MeasureSample(font, text);
  return measured.Drawn &&
         render::DrawSample(painter, QPointF(baseline.x(), baseline.y() - measured.Ascent), font,
                            text)
             .Drawn;
}

}  // namespace

TFontRowDelegate::TFontRowDelegate(const TImageList& pictures, QObject* parent)
    : QAbstractItemDelegate(parent), FPictures(pictures) {}

void TFontRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  if (text.isNull())
    return;  // the entry is gone; the view refreshes soon
  const QRect row = option.rect;
  painter->save();
  painter->setClipRect(row);
  painter->fillRect(row, BackgroundOf(option));

  // The text's baseline stands where the window font centres it, also when it is drawn in the
  // entry's own face.
  const QFontMetrics metrics(option.font);
  const QPoint baseline(row.left() + kTextX,
                        row.top() + (row.height() - metrics.height()) / 2 + metrics.ascent());
  painter->setPen(Qt::black);
  if (!DrawnInOwnFace(*painter, baseline, index, option.font, text)) {
    painter->setFont(option.font);
    painter->drawText(baseline, text);
  }

  if (const int mark = index.data(TFontListModel::MarkRole).toInt(); mark >= 0) {
    painter->drawPixmap(row.left() + kPictureX, row.top() + (row.height() - TImageList::Size) / 2,
                        FPictures.Picture(mark));
  }
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.backgroundColor = BackgroundOf(option);
    const QWidget* widget = option.widget;
    (widget != nullptr ? widget->style() : QApplication::style())
        ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

QSize TFontRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return {1, RowHeight};
}

}  // namespace glyphdeck
