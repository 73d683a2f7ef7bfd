#include "FontRowDelegate.h"

#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cmath>
#include <optional>

#include "FontListModel.h"
#include "platform/fonts/render/SampleRenderer.h"

namespace glyphdeck {
namespace {

const QColor kFocusRow(166, 202, 240);
const QColor kSelectedRow(255, 202, 240);
const QColor kPlainRow(255, 251, 240);
constexpr int kPictureX = 5;
constexpr int kTextX = TImageList::Size + 10;
constexpr int kSampleGap = 12;
const QColor kReason(128, 128, 128);

QColor BackgroundOf(const QStyleOptionViewItem& option) {
  if (option.state & QStyle::State_HasFocus)
    return kFocusRow;
  if (option.state & QStyle::State_Selected)
    return kSelectedRow;
  return kPlainRow;
}

// The whole row, number and square included, in the entry's own face (the file as it is, bold
// or slanted as the file is) at the list's size, where the view shows one; its width, or none
// where the view shows none or the face draws nothing (a file that cannot be read any more).
// Its baseline is the list font's, so that rows of faces with other ascents line up and keep
// their descenders.
std::optional<double> DrawnInOwnFace(QPainter& painter, const QPoint& baseline,
                                     const QModelIndex& index, const QFont& listFont,
                                     const QString& text) {
  const QVariant preview = index.data(TFontListModel::PreviewFontRole);
  if (!preview.isValid())
    return std::nullopt;
  auto font = preview.value<render::TSampleFont>();
  font.PixelSize =
      listFont.pixelSize() > 0 ? listFont.pixelSize() : QFontInfo(listFont).pixelSize();
  const render::TSampleResult measured = render::MeasureSample(font, text);
  if (!measured.Drawn ||
      !render::DrawSample(painter, QPointF(baseline.x(), baseline.y() - measured.Ascent), font,
                          text)
           .Drawn)
    return std::nullopt;
  return measured.Width;
}

// The row's sample after its text, on the text's baseline (lower where its face rises above
// the row); the reason in grey where the file draws none; nothing until it is ready.
void DrawSampleOf(QPainter& painter, const QRect& row, int x, int baseline,
                  const QModelIndex& index, const QFont& listFont) {
  const QVariant value = index.data(TFontListModel::SampleRole);
  if (!value.isValid())
    return;
  const auto sample = value.value<TListSample>();
  if (sample.Image.isNull()) {
    painter.setFont(listFont);
    painter.setPen(kReason);
    painter.drawText(QPoint(x, baseline), sample.Reason);
    painter.setPen(Qt::black);
    return;
  }
  painter.drawImage(QPoint(x, std::max(row.top(), baseline - sample.Ascent)), sample.Image);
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
  // entry's own face. A row grown for a sample (1.5 em) has the text and the sample share a
  // baseline 0.72 of the way down, which leaves a face's ascent up to about 1.08 em and its
  // descent up to 0.42 em inside the row.
  const QFontMetrics metrics(option.font);
  const int baselineY = row.height() > TFontListModel::PlainRowHeight
                            ? row.top() + row.height() * 18 / 25
                            : row.top() + (row.height() - metrics.height()) / 2 + metrics.ascent();
  const QPoint baseline(row.left() + kTextX, baselineY);
  painter->setPen(Qt::black);
  std::optional<double> width = DrawnInOwnFace(*painter, baseline, index, option.font, text);
  if (!width) {
    painter->setFont(option.font);
    painter->drawText(baseline, text);
    width = metrics.horizontalAdvance(text);
  }
  DrawSampleOf(*painter, row, baseline.x() + static_cast<int>(std::ceil(*width)) + kSampleGap,
               baseline.y(), index, option.font);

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

QSize TFontRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  const QVariant height = index.data(TFontListModel::RowHeightRole);
  return {1, height.isValid() ? height.toInt() : TFontListModel::PlainRowHeight};
}

}  // namespace glyphdeck
