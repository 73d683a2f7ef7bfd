#include "SampleEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace glyphdeck {
namespace {

// As a plain text memo leaves between its frame and its text.
constexpr double kMargin = 4;

// The position one character (a surrogate pair as one) before or after.
int CharacterStep(const QString& text, int position, int direction) {
  if (direction < 0) {
    if (position <= 0)
      return 0;
    --position;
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
  if (at < 0)
    return direction < 0 ? 0 : static_cast<int>(text.size());
  return static_cast<int>(at);
}

}  // namespace

TSampleEdit::TSampleEdit(QWidget* parent) : QAbstractScrollArea(parent) {
  setAttribute(Qt::WA_InputMethodEnabled);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

void TSampleEdit::SetText(const QString& text) {
  FText = text;
  FCursor = FAnchor = 0;
  FGoalX.reset();
  Relayout();
  verticalScrollBar()->setValue(0);
  emit TextChanged();
}

void TSampleEdit::SetSampleFont(const render::TSampleFont& font) {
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
  FAnchor = 0;
  FCursor = static_cast<int>(FText.size());
  viewport()->update();
}

const render::TParagraphLayout& TSampleEdit::Layout() const {
  if (!FLayout)
    FLayout.emplace(FFont, FText, viewport()->width() - 2 * kMargin);
  return *FLayout;
}

void TSampleEdit::Relayout() {
  FLayout.reset();
  const int page = viewport()->height();
  QScrollBar& bar = *verticalScrollBar();
  bar.setPageStep(page);
  bar.setSingleStep(std::max(1, static_cast<int>(Layout().LineHeight())));
  bar.setRange(0, std::max(0, static_cast<int>(std::ceil(Layout().Height() + 2 * kMargin)) - page));
  viewport()->update();
}

QPointF TSampleEdit::Origin() const {
  return {kMargin, kMargin - verticalScrollBar()->value()};
}

QPointF TSampleEdit::InLayout(const QPointF& point) const {
  return point - Origin();
}

void TSampleEdit::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const render::TParagraphLayout& layout = Layout();
  const QPointF origin = Origin();
  const int from = std::min(FCursor, FAnchor);
  const int to = std::max(FCursor, FAnchor);
  QPainterPath selected;
  if (from < to) {
    const auto& lines = layout.Lines();
    for (int i = layout.LineOf(from); i <= layout.LineOf(to); ++i) {
      const auto& line = lines[static_cast<std::size_t>(i)];
      for (const auto& [left, right] : layout.SelectionSpans(i, from, to))
        selected.addRect(
            QRectF(origin.x() + left, origin.y() + line.Top, right - left, layout.LineHeight()));
    }
  }
  const QPalette& colours = palette();
  painter.fillPath(selected, colours.brush(QPalette::Highlight));
  painter.setPen(colours.color(QPalette::Text));
  layout.Draw(painter, origin);
  if (!selected.isEmpty()) {
    painter.setClipPath(selected);
    painter.setPen(colours.color(QPalette::HighlightedText));
    layout.Draw(painter, origin);
    painter.setClipping(false);
  }
  if (FCaretShown && hasFocus())
    painter.fillRect(CaretRect(), colours.color(QPalette::Text));
}

QRectF TSampleEdit::CaretRect() const {
  const render::TParagraphLayout& layout = Layout();
  const auto& line = layout.Lines()[static_cast<std::size_t>(layout.LineOf(FCursor))];
  const QPointF origin = Origin();
  return {origin.x() + layout.CaretX(FCursor), origin.y() + line.Top, 1, layout.LineHeight()};
}

void TSampleEdit::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

void TSampleEdit::scrollContentsBy(int, int) {
  viewport()->update();
}

void TSampleEdit::MoveTo(int position, bool keepAnchor) {
  FCursor = std::clamp(position, 0, static_cast<int>(FText.size()));
  if (!keepAnchor)
    FAnchor = FCursor;
  ShowCaret();
}

void TSampleEdit::ShowCaret() {
  // With the margin, as the first and the last line have it.
  const QRectF caret = CaretRect().adjusted(0, -kMargin, 0, kMargin);
  QScrollBar& bar = *verticalScrollBar();
  if (caret.top() < 0)
    bar.setValue(bar.value() + static_cast<int>(std::floor(caret.top())));
  else if (caret.bottom() > viewport()->height())
    bar.setValue(bar.value() + static_cast<int>(std::ceil(caret.bottom())) - viewport()->height());
  RestartBlink();
  viewport()->update();
  QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImCursorPosition |
                                         Qt::ImAnchorPosition | Qt::ImSurroundingText);
}

void TSampleEdit::Replace(const QString& text) {
  const int from = std::min(FCursor, FAnchor);
  FText.replace(from, std::abs(FCursor - FAnchor), text);
  FCursor = FAnchor = from + static_cast<int>(text.size());
  FGoalX.reset();
  Relayout();
  ShowCaret();
  emit TextChanged();
}

int TSampleEdit::LineStep(int lines) const {
  const render::TParagraphLayout& layout = Layout();
  const int count = static_cast<int>(layout.Lines().size());
  const int target = std::clamp(layout.LineOf(FCursor) + lines, 0, count - 1);
  const double x = FGoalX.value_or(layout.CaretX(FCursor));
  const auto& line = layout.Lines()[static_cast<std::size_t>(target)];
  return layout.PositionAt(QPointF(x, line.Top + layout.LineHeight() / 2));
}

bool TSampleEdit::MoveByKey(QKeyEvent& event) {
  const render::TParagraphLayout& layout = Layout();
  const auto& line = layout.Lines()[static_cast<std::size_t>(layout.LineOf(FCursor))];
  const int pageLines =
      std::max(1, static_cast<int>(viewport()->height() / std::max(1.0, layout.LineHeight())));
  const int end = static_cast<int>(FText.size());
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
  } else if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut)) {
    if (FCursor != FAnchor) {
      QGuiApplication::clipboard()->setText(SelectedText());
      if (event.matches(QKeySequence::Cut))
        Replace({});
    }
  } else if (event.matches(QKeySequence::Paste)) {
    Replace(QGuiApplication::clipboard()->text());
  } else if (event.matches(QKeySequence::InsertParagraphSeparator) ||
             event.matches(QKeySequence::InsertLineSeparator)) {
    Replace(QStringLiteral("\n"));
  } else if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
    if (FCursor == FAnchor)
      FCursor = CharacterStep(FText, FCursor, event.key() == Qt::Key_Backspace ? -1 : 1);
    Replace({});
  } else if (const QString typed = event.text();
             !typed.isEmpty() && typed.front().isPrint() &&
             !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    Replace(typed);
  } else {
    return false;
  }
  return true;
}

void TSampleEdit::keyPressEvent(QKeyEvent* event) {
  if (MoveByKey(*event) || EditByKey(*event))
    event->accept();
  else
    QAbstractScrollArea::keyPressEvent(event);
}

void TSampleEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return QAbstractScrollArea::mousePressEvent(event);
  FGoalX.reset();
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
  FCaretShown = true;
  if (const int flash = QGuiApplication::styleHints()->cursorFlashTime(); flash > 0 && hasFocus())
    FBlink.start(flash / 2, this);
  else
    FBlink.stop();
}

void TSampleEdit::timerEvent(QTimerEvent* event) {
  if (event->timerId() != FBlink.timerId())
    return QAbstractScrollArea::timerEvent(event);
  FCaretShown = !FCaretShown;
  viewport()->update(CaretRect().toAlignedRect());
}

void TSampleEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
    if (event->replacementLength() > 0 && FCursor == FAnchor) {
      FAnchor = std::clamp(FCursor + event->replacementStart(), 0, static_cast<int>(FText.size()));
      FCursor = std::clamp(FAnchor + event->replacementLength(), 0, static_cast<int>(FText.size()));
    }
    Replace(event->commitString());
  }
  event->accept();
}

QVariant TSampleEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return CaretRect().translated(viewport()->pos());
    case Qt::ImCursorPosition:
      return FCursor;
    case Qt::ImAnchorPosition:
      return FAnchor;
    case Qt::ImSurroundingText:
      return FText;
    case Qt::ImCurrentSelection:
      return SelectedText();
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

}  // namespace glyphdeck
