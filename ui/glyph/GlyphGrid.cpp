/*
 * Lays out cells of fixed size section by section in a scrolling area and handles painting,
 * selecting, hovering and copying. A cell is known by its index into FSections.Cells, which the
 * selection flags and the current, anchor and hovered cells share, so SetGlyphs resets them all
 * together. Relayout derives the section tops and the scroll range from the viewport's size; hit
 * testing and painting go by those tops less the scroll value. Clicks and movement keys end in
 * Select, which updates the selection, scrolls to the cell and emits CellShown.
 */
#include "GlyphGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/fonts/render/FaceGlyphs.h"

namespace glyphdeck {

namespace {

constexpr int kCell = 48;
constexpr int kGlyphPixels = 30;
constexpr int kTitle = 26;

}  // namespace

TGlyphGrid::TGlyphGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, moves arrive only while a button is held, and hovering would go unnoticed.
  viewport()->setMouseTracking(true);
  viewport()->setBackgroundRole(QPalette::Base);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setSingleStep(kCell);
}

// The face's own pixel size is replaced by the grid's, so callers may pass any.
void TGlyphGrid::SetGlyphs(render::TSampleFont face, TGlyphSections sections) {
  FFace = std::move(face);
  FFace.PixelSize = kGlyphPixels;
  FSections = std::move(sections);
  // One flag for each cell: Select and PaintSection index this without a bounds check.
  FSelected.assign(FSections.Cells.size(), false);
  FCurrent.reset();
  FAnchor.reset();
  FHovered.reset();
  verticalScrollBar()->setValue(0);
  Relayout();
  viewport()->update();
  emit CellShown(std::nullopt);
}

// At least one, as the result is used as a divisor. A width of 500 gives 10 columns and leaves 20
// pixels empty.
int TGlyphGrid::Columns() const {
  return std::max(1, viewport()->width() / kCell);
}

// Rounds the rows up: 21 cells in 10 columns give (21 + 9) / 10 = 3 rows, so 26 + 3 * 48 = 170. A
// section without cells keeps its title's height.
int TGlyphGrid::SectionHeight(const TGlyphSection& section) const {
  const auto rows = (section.CellCount + static_cast<std::size_t>(Columns()) - 1) /
                    static_cast<std::size_t>(Columns());
  return kTitle + static_cast<int>(rows) * kCell;
}

// Each section is at least a title high, so the tops strictly ascend, as the binary searches over
// them need. Content 1000 high in a viewport of 400 scrolls from 0 to 600; content that fits does
// not scroll.
void TGlyphGrid::Relayout() {
  FSectionTops.clear();
  int top = 0;
  for (const TGlyphSection& section : FSections.Sections) {
    FSectionTops.push_back(top);
    top += SectionHeight(section);
  }
  QScrollBar& bar = *verticalScrollBar();
  bar.setRange(0, std::max(0, top - viewport()->height()));
  bar.setPageStep(viewport()->height());
}

void TGlyphGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The column count follows the width, so tops computed for the old width would no longer match
  // the cells.
  Relayout();
}

// With 10 columns, scroll 100 and a first section of 25 cells, the point (60, 50) has y = 150,
// which is 124 below the title: row 2, column 1, so cell 2 * 10 + 1 = 21.
std::optional<std::size_t> TGlyphGrid::CellAt(const QPoint& viewportPoint) const {
  const int y = viewportPoint.y() + verticalScrollBar()->value();
  // Finds the first section that starts below y; the one before it holds y. There is none before
  // it when the grid is empty or y lies above the content.
  const auto after = std::upper_bound(FSectionTops.begin(), FSectionTops.end(), y);
  if (after == FSectionTops.begin())
    return std::nullopt;
  const auto index = static_cast<std::size_t>(after - FSectionTops.begin() - 1);
  const TGlyphSection& section = FSections.Sections[index];
  const int inside = y - FSectionTops[index] - kTitle;
  const int column = viewportPoint.x() / kCell;
  // A negative inside is the title. A negative x needs its own test, since -10 / 48 truncates to
  // column 0.
  if (inside < 0 || viewportPoint.x() < 0 || column >= Columns())
    return std::nullopt;
  const auto at = static_cast<std::size_t>(inside / kCell) * static_cast<std::size_t>(Columns()) +
                  static_cast<std::size_t>(column);
  // The unfilled end of a last row, or the space below the last section.
  if (at >= section.CellCount)
    return std::nullopt;
  return section.FirstCell + at;
}

// The reverse of CellAt. The cell must exist and the sections must be ordered by FirstCell, or the
// step back from the search result finds the wrong section. The rectangle may lie outside the
// viewport.
QRect TGlyphGrid::CellRect(std::size_t cell) const {
  const auto section =
      std::upper_bound(FSections.Sections.begin(), FSections.Sections.end(), cell,
                       [](std::size_t c, const TGlyphSection& s) { return c < s.FirstCell; }) -
      1;
  const auto index = static_cast<std::size_t>(section - FSections.Sections.begin());
  const auto at = cell - section->FirstCell;
  const auto columns = static_cast<std::size_t>(Columns());
  return {static_cast<int>(at % columns) * kCell,
          FSectionTops[index] + kTitle + static_cast<int>(at / columns) * kCell -
              verticalScrollBar()->value(),
          kCell, kCell};
}

void TGlyphGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  const int scroll = verticalScrollBar()->value();
  // Starts at the section that holds the top of the dirty area; the loop ends at the first one
  // that begins below it.
  auto top = std::upper_bound(FSectionTops.begin(), FSectionTops.end(), scroll + dirty.top());
  if (top != FSectionTops.begin())
    --top;
  for (auto index = static_cast<std::size_t>(top - FSectionTops.begin());
       index < FSections.Sections.size() && FSectionTops[index] - scroll <= dirty.bottom();
       ++index) {
    PaintSection(painter, FSections.Sections[index], FSectionTops[index] - scroll, dirty);
  }
}

void TGlyphGrid::PaintSection(QPainter& painter, const TGlyphSection& section, int top,
                              const QRect& dirty) {
  const QPalette& colours = palette();
  const QRect title(0, top, viewport()->width(), kTitle);
  if (title.intersects(dirty)) {
    painter.fillRect(title, colours.alternateBase());
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(title.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, section.Title);
  }
  const int columns = Columns();
  // With top at -200 and a dirty area of 0 to 399, the rows are (200 - 26) / 48 = 3 to (599 - 26)
  // / 48 = 11.
  const int firstRow = std::max(0, (dirty.top() - top - kTitle) / kCell);
  const int lastRow = (dirty.bottom() - top - kTitle) / kCell;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column);
      // Cells fill the rows without gaps, so the first one missing ends the section.
      if (at >= section.CellCount)
        return;
      const std::size_t cell = section.FirstCell + at;
      const QRect box(column * kCell, top + kTitle + row * kCell, kCell, kCell);
      const bool selected = FSelected[cell];
      if (selected)
        painter.fillRect(box, colours.highlight());
      painter.setPen(colours.color(QPalette::Mid));
      // drawRect paints one pixel beyond the rectangle's width and height; shrinking it keeps the
      // frame inside its own cell.
      painter.drawRect(box.adjusted(0, 0, -1, -1));
      if (FCurrent == cell && hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
        painter.drawRect(box.adjusted(1, 1, -2, -2));
      }
      painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
      render::DrawGlyph(painter, box, FFace, FSections.Cells[cell].Glyph);
    }
  }
}

// Shift selects from the anchor to the cell and leaves the anchor: with anchor 5, Shift on 9 gives
// 5–9 and then Shift on 3 gives 3–5. Adding Ctrl keeps what was selected before. The other two
// cases move the anchor, and Shift without an anchor falls through to them.
void TGlyphGrid::Select(std::size_t cell, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::ShiftModifier && FAnchor) {
    if (!(modifiers & Qt::ControlModifier))
      FSelected.assign(FSelected.size(), false);
    for (std::size_t c = std::min(*FAnchor, cell); c <= std::max(*FAnchor, cell); ++c)
      FSelected[c] = true;
  } else if (modifiers & Qt::ControlModifier) {
    FSelected[cell] = !FSelected[cell];
    FAnchor = cell;
  } else {
    FSelected.assign(FSelected.size(), false);
    FSelected[cell] = true;
    FAnchor = cell;
  }
  FCurrent = cell;
  ScrollTo(cell);
  viewport()->update();
  emit CellShown(FCurrent);
}

// Scrolls by the least amount needed. In a viewport 400 high, a cell from 380 to 427 moves the bar
// by 427 - 400 + 1 = 28, and its last pixel lands on 399.
void TGlyphGrid::ScrollTo(std::size_t cell) {
  const QRect box = CellRect(cell);
  QScrollBar& bar = *verticalScrollBar();
  if (box.top() < 0)
    bar.setValue(bar.value() + box.top());
  else if (box.bottom() >= viewport()->height())
    bar.setValue(bar.value() + box.bottom() - viewport()->height() + 1);
}

void TGlyphGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return QAbstractScrollArea::mousePressEvent(event);
  if (const auto cell = CellAt(event->position().toPoint()))
    Select(*cell, event->modifiers());
}

void TGlyphGrid::mouseMoveEvent(QMouseEvent* event) {
  const auto cell = CellAt(event->position().toPoint());
  // Emits only when the cell changes, not on each move within it; off the cells, the current one
  // is shown again.
  if (cell != FHovered) {
    FHovered = cell;
    emit CellShown(cell ? cell : FCurrent);
  }
  QAbstractScrollArea::mouseMoveEvent(event);
}

bool TGlyphGrid::viewportEvent(QEvent* event) {
  // Without this, the cell last hovered would stay shown after the mouse has left.
  if (event->type() == QEvent::Leave && FHovered) {
    FHovered.reset();
    emit CellShown(FCurrent);
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void TGlyphGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    // With no characters selected, the clipboard keeps its content.
    if (const QString text = SelectedText(); !text.isEmpty())
      QApplication::clipboard()->setText(text);
    return;
  }
  // Past this point there is at least one cell; otherwise last would be -1 and clamp would get its
  // bounds reversed.
  if (FSections.Cells.empty())
    return QAbstractScrollArea::keyPressEvent(event);
  if (event->matches(QKeySequence::SelectAll)) {
    FSelected.assign(FSelected.size(), true);
    viewport()->update();
    return;
  }
  // Signed, so that a step before the first cell goes negative and is clamped to 0.
  const auto last = static_cast<long long>(FSections.Cells.size()) - 1;
  const long long current = FCurrent ? static_cast<long long>(*FCurrent) : -1;
  long long next = current;
  switch (event->key()) {
    case Qt::Key_Left:
      next = current - 1;
      break;
    case Qt::Key_Right:
      next = current + 1;
      break;
    case Qt::Key_Up:
      next = current - Columns();
      break;
    case Qt::Key_Down:
      // Without a current cell, -1 plus 10 columns would land on cell 9; the first cell is taken
      // instead.
      next = current < 0 ? 0 : current + Columns();
      break;
    case Qt::Key_Home:
      next = 0;
      break;
    case Qt::Key_End:
      next = last;
      break;
    default:
      return QAbstractScrollArea::keyPressEvent(event);
  }
  // Only Shift is passed on, so Ctrl with a movement key selects the cell rather than toggling it.
  Select(static_cast<std::size_t>(std::clamp(next, 0LL, last)),
         event->modifiers() & Qt::ShiftModifier);
}

std::vector<std::size_t> TGlyphGrid::SelectedCells() const {
  std::vector<std::size_t> cells;
  for (std::size_t cell = 0; cell < FSelected.size(); ++cell) {
    if (FSelected[cell])
      cells.push_back(cell);
  }
  return cells;
}

QString TGlyphGrid::SelectedText() const {
  QString text;
  for (std::size_t cell : SelectedCells()) {
    const char32_t character = FSections.Cells[cell].Character;
    // Zero marks a cell with a glyph but no character, which adds nothing to the text.
    if (character != 0)
      text += QString::fromUcs4(&character, 1);
  }
  return text;
}

}  // namespace glyphdeck
