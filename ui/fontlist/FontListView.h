// The font list `LB`: a list view of uniform rows with extended selection whose right button,
// menu key and Shift+F10 only ask for the mark pop-up (customContextMenuRequested), leaving the
// selection and the focus row alone, and whose hints describe the entry under the pointer.
#pragma once

#include <QListView>
#include <QTimer>
#include <utility>

namespace glyphdeck {

class TFontListView : public QListView {
 public:
  explicit TFontListView(QWidget* parent = nullptr);

  // The rows that stand on screen, first and last; an empty range when there are none.
  std::pair<int, int> VisibleRows() const;
  // Repaints the row at once.
  void RepaintRow(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  // Paints the rows of each rectangle of the region apart: QListView paints every row that
  // meets the region's bounding rectangle, so two rows whose samples became ready at the top
  // and at the bottom of the screen would have every row between them painted again.
  void paintEvent(QPaintEvent* event) override;

 private:
  // The tooltip over a row is its entry's hint (the model's HintRole), as plain text, tied to
  // the row's rectangle; while the pointer rests there it is asked for again every second, so that
  // it follows the entry. Below the last row there is none.
  void ShowListHint(const class QHelpEvent& event);
  void AskForHintAgain();

  QTimer FHintAgain;
  QRect FHintRect;
};

}  // namespace glyphdeck
