// Paints one row of the font list: the background colour of its state, the row text at x = 26
// centred by the window font's height, the mark picture at x = 5, and the focus rectangle.
// With "Try As Is" an installed entry's row is drawn wholly in its own face by the sample
// renderer. Everything it draws comes from the model's data and the view's state.
#pragma once

#include <QAbstractItemDelegate>

#include "ui/shared/ImageList.h"

namespace glyphdeck {

class TFontRowDelegate : public QAbstractItemDelegate {
 public:
  static constexpr int RowHeight = 18;

  TFontRowDelegate(const TImageList& pictures, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // Rows are as high as RowHeight and stretch over the view's width.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const TImageList& FPictures;
};

}  // namespace glyphdeck
