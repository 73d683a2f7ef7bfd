/*
 * Edits and draws a plain text in a scrolling viewport, with selection, undo, clipboard and input
 * method composition. Keys, mouse, menu and input method end in two paths: MoveTo changes the
 * caret and selection, Replace changes the text. Positions count UTF-16 units of FText; the layout
 * is made from the shown text, which also holds the composition at the cursor. Relayout drops the
 * layout and must follow a change of text, font, composition or width, before the caret is shown,
 * since the caret's place and the scroll range come from the new layout.
 */
#include "SampleEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

#include "SampleEditAccessible.h"

namespace glyphdeck {
namespace {

// As a plain text memo leaves between its frame and its text.
constexpr double kMargin = 4;
// The edits Undo can take back.
constexpr std::size_t kMostUndoSteps = 100;

// The position one character (a surrogate pair as one) before or after.
int CharacterStep(const QString& text, int position, int direction) {
  if (direction < 0) {
    if (position <= 0)
      return 0;
    --position;
    // A character outside the BMP takes two units: from position 2 after such a pair, the first
    // step gives 1, between its halves, and this one gives 0.
    if (position > 0 && text[position].isLowSurrogate() && text[position - 1].isHighSurrogate())
      --position;
    return position;
  }
  if (position >= text.size())
    return static_cast<int>(text.size());
  ++position;
  if (position < text.size() && text[position].isLowSurrogate() &&
      text[position - 1].isHighSurrogate())
    ++position;
  return position;
}

// The next or previous word boundary, as ICU's word breaker (by Qt) finds it.
int WordStep(const QString& text, int position, int direction) {
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  words.setPosition(position);
  const qsizetype at = direction < 0 ? words.toPreviousBoundary() : words.toNextBoundary();
  // The finder answers -1 when no boundary is left that way; the step then ends at the text's own
  // end.
  if (at < 0)
    return direction < 0 ? 0 : static_cast<int>(text.size());
  return static_cast<int>(at);
}

}  // namespace

TSampleEdit::TSampleEdit(QWidget* parent) : QAbstractScrollArea(parent) {
  TSampleEditAccessible::Register();
  setAttribute(Qt::WA_InputMethodEnabled);
  setFocusPolicy(Qt::StrongFocus);
  // Lines are laid out to the viewport's width, so the view scrolls in height alone.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

void TSampleEdit::SetText(const QString& text) {
  // Told while FText still holds the old text, which goes out as the removed part.
  TellTextChanged(0, FText, text);
  FText = text;
  FCursor = FAnchor = 0;
  // The saved states belong to the old text, so neither Undo nor Redo may lead back to it.
  FUndo.clear();
  FRedo.clear();
  FTyping = false;
  FGoalX.reset();
  Relayout();
  // Comes after Relayout, which sets the range for the new text.
  verticalScrollBar()->setValue(0);
  emit TextChanged();
}

void TSampleEdit::SetSampleFont(const render::TSampleFont& font) {
  // The same font again keeps the layout and causes no repaint.
  if (font == FFont)
    return;
  FFont = font;
  Relayout();
}

QString TSampleEdit::SelectedText() const {
  const int from = std::min(FCursor, FAnchor);
  return FText.mid(from, std::abs(FCursor - FAnchor));
}

void TSampleEdit::SelectAll() {
  Select(0, static_cast<int>(FText.size()));
}

void TSampleEdit::Select(int anchor, int cursor) {
  // The anchor is set first; MoveTo then clamps the cursor and, told to keep the anchor, leaves
  // the span between them selected.
  FAnchor = std::clamp(anchor, 0, static_cast<int>(FText.size()));
  FGoalX.reset();
  MoveTo(cursor, true);
}

QRect TSampleEdit::CharacterRect(int position) const {
  const render::TParagraphLayout& layout = Layout();
  const int at = std::clamp(position, 0, static_cast<int>(FText.size()));
  const int line = layout.LineOf(at);
  const double left = layout.CaretX(at);
  const int next = CharacterStep(FText, at, 1);
  // The width reaches to the caret place of the next character. At the end of a line or of the
  // text there is none on this line, and the rectangle is zero wide before rounding outwards.
  const double right = next > at && layout.LineOf(next) == line ? layout.CaretX(next) : left;
  const QPointF origin = Origin();
  return QRectF(origin.x() + std::min(left, right),
                origin.y() + layout.Lines()[static_cast<std::size_t>(line)].Top,
                std::abs(right - left), layout.LineHeight())
      .toAlignedRect();
}

int TSampleEdit::PositionAt(const QPoint& point) const {
  return Layout().PositionAt(InLayout(point));
}

void TSampleEdit::TellTextChanged(int position, const QString& removed, const QString& inserted) {
  if (!QAccessible::isActive())
    return;
  QAccessibleTextUpdateEvent event(this, position, removed, inserted);
  QAccessible::updateAccessibility(&event);
}

void TSampleEdit::TellCaretMoved() {
  if (!QAccessible::isActive())
    return;
  QAccessibleTextCursorEvent event(this, FCursor);
  QAccessible::updateAccessibility(&event);
}

// With text "abcd", the cursor at 2 and the composition "xy", this gives "abxycd".
QString TSampleEdit::ShownText() const {
  if (FComposing.isEmpty())
    return FText;
  return FText.left(FCursor) + FComposing + FText.mid(FCursor);
}

int TSampleEdit::ShownPosition(int position) const {
  // In that example position 3 becomes 5, while the cursor's own position 2 stays in front of the
  // composition.
  return position > FCursor ? position + static_cast<int>(FComposing.size()) : position;
}

const render::TParagraphLayout& TSampleEdit::Layout() const {
  // Built on first use after Relayout has dropped it, so a reference from an earlier call must not
  // be used once Relayout has run.
  if (!FLayout)
    FLayout.emplace(FFont, ShownText(), viewport()->width() - 2 * kMargin);
  return *FLayout;
}

void TSampleEdit::Relayout() {
  FLayout.reset();
  const int page = viewport()->height();
  QScrollBar& bar = *verticalScrollBar();
  bar.setPageStep(page);
  bar.setSingleStep(std::max(1, static_cast<int>(Layout().LineHeight())));
  // A layout 200 high with two margins of 4 in a page of 150 scrolls from 0 to 58; a text that
  // fits gives the range 0 to 0.
  bar.setRange(0, std::max(0, static_cast<int>(std::ceil(Layout().Height() + 2 * kMargin)) - page));
  viewport()->update();
}

QPointF TSampleEdit::Origin() const {
  // Scrolled down by 30, the text starts at 4 - 30 = -26, above the viewport's top.
  return {kMargin, kMargin - verticalScrollBar()->value()};
}

QPointF TSampleEdit::InLayout(const QPointF& point) const {
  return point - Origin();
}

void TSampleEdit::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const render::TParagraphLayout& layout = Layout();
  const QPointF origin = Origin();
  // Collects the rectangles of a range of shown positions, line by line. An empty range gives an
  // empty path, as the loop does not start.
  const auto spansOf = [&](int from, int to) {
    QPainterPath path;
    for (int i = layout.LineOf(from); from < to && i <= layout.LineOf(to); ++i) {
      const auto& line = layout.Lines()[static_cast<std::size_t>(i)];
      for (const auto& [left, right] : layout.SelectionSpans(i, from, to))
        path.addRect(
            QRectF(origin.x() + left, origin.y() + line.Top, right - left, layout.LineHeight()));
    }
    return path;
  };
  const QPainterPath selected =
      spansOf(ShownPosition(std::min(FCursor, FAnchor)), ShownPosition(std::max(FCursor, FAnchor)));
  const QPalette& colours = palette();
  painter.fillPath(selected, colours.brush(QPalette::Highlight));
  painter.setPen(colours.color(QPalette::Text));
  layout.Draw(painter, origin);
  if (!selected.isEmpty()) {
    painter.setClipPath(selected);
    painter.setPen(colours.color(QPalette::HighlightedText));
    // The whole text is drawn a second time, clipped to the selection, so a glyph that is partly
    // selected changes colour exactly at the selection's edge.
    layout.Draw(painter, origin);
    painter.setClipping(false);
  }
  // The composition underlined, along the bottom of its lines.
  const QPainterPath composing = spansOf(FCursor, FCursor + static_cast<int>(FComposing.size()));
  // Each rectangle is a subpath of its own, so each line of the composition gets its own
  // underline.
  for (const QPolygonF& span : composing.toSubpathPolygons()) {
    const QRectF box = span.boundingRect();
    painter.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1),
                     colours.color(QPalette::Text));
  }
  if (FCaretShown && hasFocus())
    painter.fillRect(CaretRect(), colours.color(QPalette::Text));
}

QRectF TSampleEdit::CaretRect() const {
  const render::TParagraphLayout& layout = Layout();
  // While composing, the caret stands inside the composition, which begins at FCursor in the shown
  // text.
  const int caret = FCursor + (FComposing.isEmpty() ? 0 : FComposingCaret);
  const auto& line = layout.Lines()[static_cast<std::size_t>(layout.LineOf(caret))];
  const QPointF origin = Origin();
  return {origin.x() + layout.CaretX(caret), origin.y() + line.Top, 1, layout.LineHeight()};
}

void TSampleEdit::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new width moves the line breaks and a new height changes the page step, so both are worked
  // out again.
  Relayout();
}

void TSampleEdit::scrollContentsBy(int, int) {
  // The scroll bar's value enters through Origin when painting, so a repaint is all that scrolling
  // needs.
  viewport()->update();
}

void TSampleEdit::MoveTo(int position, bool keepAnchor) {
  // Ends the run of typing: what is typed after a move becomes an undo step of its own.
  FTyping = false;
  // FGoalX is left alone here, because vertical moves need it to last; callers that move otherwise
  // reset it themselves.
  FCursor = std::clamp(position, 0, static_cast<int>(FText.size()));
  if (!keepAnchor)
    FAnchor = FCursor;
  ShowCaret();
  TellCaretMoved();
}

void TSampleEdit::ShowCaret() {
  // With the margin, as the first and the last line have it.
  const QRectF caret = CaretRect().adjusted(0, -kMargin, 0, kMargin);
  QScrollBar& bar = *verticalScrollBar();
  // The caret's rectangle is in viewport coordinates, so a top of -10 means scrolling up by 10.
  // Rounding goes outwards, so no fraction of the caret stays hidden.
  if (caret.top() < 0)
    bar.setValue(bar.value() + static_cast<int>(std::floor(caret.top())));
  else if (caret.bottom() > viewport()->height())
    bar.setValue(bar.value() + static_cast<int>(std::ceil(caret.bottom())) - viewport()->height());
  RestartBlink();
  viewport()->update();
  // The input method is told too, so that it can place its window at the caret and knows the new
  // selection.
  QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImCursorPosition |
                                         Qt::ImAnchorPosition | Qt::ImSurroundingText);
}

void TSampleEdit::Replace(const QString& text, bool typed) {
  // Nothing to insert and nothing selected: no undo step is made and no signal sent.
  if (text.isEmpty() && FCursor == FAnchor)
    return;
  // Typing "abc" in one run saves a state before "a" alone, so one Undo takes back all three.
  // Typing over a selection saves a state again.
  if (!(typed && FTyping && FCursor == FAnchor)) {
    FUndo.push_back(State());
    if (FUndo.size() > kMostUndoSteps)
      FUndo.erase(FUndo.begin());
  }
  // The undone states no longer follow from the text once it is edited anew.
  FRedo.clear();
  FTyping = typed;
  const int from = std::min(FCursor, FAnchor);
  // Must come before the change, since the removed part is read from FText.
  TellTextChanged(from, FText.mid(from, std::abs(FCursor - FAnchor)), text);
  FText.replace(from, std::abs(FCursor - FAnchor), text);
  FCursor = FAnchor = from + static_cast<int>(text.size());
  FGoalX.reset();
  Relayout();
  ShowCaret();
  emit TextChanged();
}

void TSampleEdit::Restore(std::vector<TEditState>& from, std::vector<TEditState>& to) {
  if (from.empty())
    return;
  // The present state goes to the other stack before it is overwritten; this lets Undo and Redo
  // share the method with their stacks swapped.
  to.push_back(State());
  const TEditState state = std::move(from.back());
  from.pop_back();
  TellTextChanged(0, FText, state.Text);
  FText = state.Text;
  FCursor = state.Cursor;
  FAnchor = state.Anchor;
  FTyping = false;
  FGoalX.reset();
  Relayout();
  ShowCaret();
  emit TextChanged();
}

void TSampleEdit::Undo() {
  Restore(FUndo, FRedo);
}

void TSampleEdit::Redo() {
  Restore(FRedo, FUndo);
}

void TSampleEdit::Copy() const {
  // Without a selection the clipboard keeps what it holds.
  if (FCursor != FAnchor)
    QGuiApplication::clipboard()->setText(SelectedText());
}

void TSampleEdit::Paste() {
  Replace(QGuiApplication::clipboard()->text());
}

int TSampleEdit::LineStep(int lines) const {
  const render::TParagraphLayout& layout = Layout();
  const int count = static_cast<int>(layout.Lines().size());
  const int target = std::clamp(layout.LineOf(FCursor) + lines, 0, count - 1);
  // The remembered x keeps a run of up and down moves in its column, even across shorter lines.
  const double x = FGoalX.value_or(layout.CaretX(FCursor));
  const auto& line = layout.Lines()[static_cast<std::size_t>(target)];
  // Aims at half the line's height, so that the hit falls in the target line and not on the edge
  // to its neighbour.
  return layout.PositionAt(QPointF(x, line.Top + layout.LineHeight() / 2));
}

bool TSampleEdit::MoveByKey(QKeyEvent& event) {
  const render::TParagraphLayout& layout = Layout();
  const auto& line = layout.Lines()[static_cast<std::size_t>(layout.LineOf(FCursor))];
  // A viewport 205 high with lines of 20 moves by 10 lines. The inner bound keeps the divisor at 1
  // or more, the outer one makes a page at least one line.
  const int pageLines =
      std::max(1, static_cast<int>(viewport()->height() / std::max(1.0, layout.LineHeight())));
  const int end = static_cast<int>(FText.size());
  // The targets are all computed from the present cursor before the key is compared; the loop then
  // uses the first row that matches.
  const struct {
    QKeySequence::StandardKey Move, Select;
    int Position;
    bool Vertical;
  } moves[] = {
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, CharacterStep(FText, FCursor, 1),
       false},
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
       CharacterStep(FText, FCursor, -1), false},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, WordStep(FText, FCursor, 1),
       false},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
       WordStep(FText, FCursor, -1), false},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, line.Start, false},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, line.Start + line.Length,
       false},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, 0, false},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, end, false},
      {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, LineStep(1), true},
      {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, LineStep(-1), true},
      {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, LineStep(pageLines), true},
      {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, LineStep(-pageLines),
       true},
  };
  for (const auto& move : moves) {
    const bool select = event.matches(move.Select);
    if (!select && !event.matches(move.Move))
      continue;
    // The first vertical move notes the caret's x and later ones keep it; a horizontal move drops
    // it.
    if (move.Vertical && !FGoalX)
      FGoalX = layout.CaretX(FCursor);
    else if (!move.Vertical)
      FGoalX.reset();
    MoveTo(move.Position, select);
    return true;
  }
  return false;
}

bool TSampleEdit::EditByKey(QKeyEvent& event) {
  if (event.matches(QKeySequence::SelectAll)) {
    SelectAll();
  } else if (event.matches(QKeySequence::Undo)) {
    Undo();
  } else if (event.matches(QKeySequence::Redo)) {
    Redo();
  } else if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut)) {
    Copy();
    // Cut copies first, as Replace then removes the selection that Copy reads.
    if (event.matches(QKeySequence::Cut))
      Replace({});
  } else if (event.matches(QKeySequence::Paste)) {
    Paste();
  } else if (event.matches(QKeySequence::InsertParagraphSeparator) ||
             event.matches(QKeySequence::InsertLineSeparator)) {
    Replace(QStringLiteral("\n"));
  } else if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
    // With no selection the cursor steps over one character while the anchor stays, which selects
    // that character for Replace. At the text's start Backspace steps nowhere, and Replace returns
    // without a change.
    if (FCursor == FAnchor)
      FCursor = CharacterStep(FText, FCursor, event.key() == Qt::Key_Backspace ? -1 : 1);
    Replace({});
  } else if (const QString typed = event.text();
             !typed.isEmpty() && typed.front().isPrint() &&
             !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    // Marked as typed, so that it can join the present undo step.
    Replace(typed, true);
  } else {
    return false;
  }
  return true;
}

void TSampleEdit::keyPressEvent(QKeyEvent* event) {
  // Moves are tried before edits; a key that neither takes goes on to the base class.
  if (MoveByKey(*event) || EditByKey(*event))
    event->accept();
  else
    QAbstractScrollArea::keyPressEvent(event);
}

void TSampleEdit::mousePressEvent(QMouseEvent* event) {
  // The layout holds the composition but FText does not, so it is committed before the click is
  // turned into a position.
  if (!FComposing.isEmpty())
    QGuiApplication::inputMethod()->commit();
  if (event->button() != Qt::LeftButton)
    return QAbstractScrollArea::mousePressEvent(event);
  FGoalX.reset();
  // With Shift the anchor stays and the selection reaches to the click.
  MoveTo(Layout().PositionAt(InLayout(event->position())), event->modifiers() & Qt::ShiftModifier);
}

void TSampleEdit::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton)
    MoveTo(Layout().PositionAt(InLayout(event->position())), true);
}

void TSampleEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return QAbstractScrollArea::mouseDoubleClickEvent(event);
  const int at = Layout().PositionAt(InLayout(event->position()));
  // Starting one further on finds the start of the word clicked at its very first letter: in "one
  // two" with the click at 4, the step back from 5 gives 4, while from 4 it would give 3. The end,
  // from 4 onwards, is 7, so "two" is selected.
  FAnchor = WordStep(FText, std::min(at + 1, static_cast<int>(FText.size())), -1);
  MoveTo(WordStep(FText, at, 1), true);
}

void TSampleEdit::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  RestartBlink();
}

void TSampleEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  FBlink.stop();
  FCaretShown = false;
  viewport()->update();
}

void TSampleEdit::RestartBlink() {
  // Shown at once, so the caret stays visible while it moves and does not vanish in the middle of
  // a blink.
  FCaretShown = true;
  // The flash time covers one showing and one hiding: 1000 ms switches the caret every 500 ms. A
  // time of 0 or less leaves it steadily shown.
  if (const int flash = QGuiApplication::styleHints()->cursorFlashTime(); flash > 0 && hasFocus())
    FBlink.start(flash / 2, this);
  else
    FBlink.stop();
}

void TSampleEdit::timerEvent(QTimerEvent* event) {
  // Timers other than the blink's belong to the base class.
  if (event->timerId() != FBlink.timerId())
    return QAbstractScrollArea::timerEvent(event);
  FCaretShown = !FCaretShown;
  viewport()->update(CaretRect().toAlignedRect());
}

void TSampleEdit::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu(this);
  // popup() returns while the menu is still open, so the menu is made on the heap and deletes
  // itself when closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // What is enabled is decided as the menu opens.
  const bool selected = FCursor != FAnchor;
  const auto add = [menu](const QString& text, QKeySequence::StandardKey key, bool enabled,
                          auto done) {
    QAction* action = menu->addAction(text, done);
    action->setShortcut(key);
    action->setEnabled(enabled);
  };
  add(tr("&Undo"), QKeySequence::Undo, !FUndo.empty(), [this] { Undo(); });
  add(tr("&Redo"), QKeySequence::Redo, !FRedo.empty(), [this] { Redo(); });
  menu->addSeparator();
  add(tr("Cu&t"), QKeySequence::Cut, selected, [this] {
    Copy();
    Replace({});
  });
  add(tr("&Copy"), QKeySequence::Copy, selected, [this] { Copy(); });
  add(tr("&Paste"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
      [this] { Paste(); });
  add(tr("Delete"), QKeySequence::Delete, selected, [this] { Replace({}); });
  menu->addSeparator();
  add(tr("Select All"), QKeySequence::SelectAll, !FText.isEmpty(), [this] { SelectAll(); });
  menu->popup(event->globalPos());
}

void TSampleEdit::inputMethodEvent(QInputMethodEvent* event) {
  FComposing = event->preeditString();
  // The caret stands at the composition's end unless a cursor attribute places it elsewhere.
  FComposingCaret = static_cast<int>(FComposing.size());
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor)
      FComposingCaret = std::clamp(attribute.start, 0, static_cast<int>(FComposing.size()));
  }
  if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
    // The replacement is counted from the cursor: at 5 with start -2 and length 2, the anchor
    // becomes 3 and the cursor 5, so those two units are replaced. An existing selection is
    // replaced instead.
    if (event->replacementLength() > 0 && FCursor == FAnchor) {
      FAnchor = std::clamp(FCursor + event->replacementStart(), 0, static_cast<int>(FText.size()));
      FCursor = std::clamp(FAnchor + event->replacementLength(), 0, static_cast<int>(FText.size()));
    }
    Replace(event->commitString(), true);
  } else {
    // Only the composition has changed: the shown text is laid out anew, with no undo step and no
    // TextChanged.
    Relayout();
    ShowCaret();
  }
  event->accept();
}

QVariant TSampleEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      // The caret's rectangle is relative to the viewport, while the input method expects the
      // widget's coordinates.
      return CaretRect().translated(viewport()->pos());
    case Qt::ImCursorPosition:
      return FCursor;
    case Qt::ImAnchorPosition:
      return FAnchor;
    case Qt::ImSurroundingText:
      // Without the composition, so that the cursor and anchor positions given above index this
      // text.
      return FText;
    case Qt::ImCurrentSelection:
      return SelectedText();
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

}  // namespace glyphdeck
