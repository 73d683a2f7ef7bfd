// The GLYPH page's grid: a face's glyphs in cells under their sections' titles, drawn by the
// sample renderer, only the cells on screen. Cells are selected with the mouse (Ctrl toggles,
// Shift extends) and the arrow keys; Ctrl+C copies the selected characters.
#pragma once

#include <QAbstractScrollArea>
#include <optional>
#include <vector>

#include "GlyphSections.h"
#include "platform/fonts/render/SampleRenderer.h"

namespace glyphdeck {

class TGlyphGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TGlyphGrid(QWidget* parent = nullptr);

  // Shows the cells of the face, drawn in it; the selection is cleared.
  void SetGlyphs(render::TSampleFont face, TGlyphSections sections);
  const TGlyphSections& Sections() const { return FSections; }

  std::optional<std::size_t> CellAt(const QPoint& viewportPoint) const;
  // In viewport coordinates at the current scroll position.
  QRect CellRect(std::size_t cell) const;
  std::vector<std::size_t> SelectedCells() const;
  // The selected cells' characters, in cell order.
  QString SelectedText() const;

 signals:
  // The cell under the mouse, or else the current one; none when neither is.
  void CellShown(std::optional<std::size_t> cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void Relayout();
  int Columns() const;
  int SectionHeight(const TGlyphSection& section) const;
  void PaintSection(QPainter& painter, const TGlyphSection& section, int top, const QRect& dirty);
  void Select(std::size_t cell, Qt::KeyboardModifiers modifiers);
  void ScrollTo(std::size_t cell);

  render::TSampleFont FFace;
  TGlyphSections FSections;
  std::vector<int> FSectionTops;  // in content coordinates
  std::vector<bool> FSelected;
  std::optional<std::size_t> FCurrent;
  std::optional<std::size_t> FAnchor;
  std::optional<std::size_t> FHovered;
};

}  // namespace glyphdeck
