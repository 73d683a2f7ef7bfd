#include "FontRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "FontListModel.h"
#include "platform/fonts/FontPreview.h"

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

  // The text's top stands where the window font centres it, also when it is drawn in the
  // entry's own family.
  const int top = row.top() + (row.height() - QFontMetrics(option.font).height()) / 2;
  painter->setPen(Qt::black);
  if (const QVariant preview = index.data(TFontListModel::PreviewFontRole); preview.isValid()) {
    // The file as it is, bold or slanted as the file is, where the list's bold would have Qt
    // embolden a regular face. The number and the status square stay in the list's font, on
    // the name's baseline: they are drawn alike on every row, where in the entry's family Qt
    // would look for the square among each family's fallbacks.
    const QFont font = preview.value<QFont>().resolve(option.font);
    const qsizetype nameStart = text.indexOf(u' ') + 2;
    const QString number = text.left(nameStart);
    const int nameX = row.left() + kTextX + AdvanceInFont(option.font, number);
    const int baseline = top + DrawInFont(*painter, QPoint(nameX, top), font, text.mid(nameStart));
    DrawInFont(*painter, QPoint(row.left() + kTextX, baseline - QFontMetrics(option.font).ascent()),
               option.font, number);
  } else {
    painter->setFont(option.font);
    painter->drawText(QPoint(row.left() + kTextX, top + QFontMetrics(option.font).ascent()), text);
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
