// A memo whose text the sample renderer draws (render/ParagraphLayout.h) in a face that Qt's
// font database never holds: a file's own face or a family through fontconfig. It edits as a
// plain text memo does: typing and input methods (their composition shown underlined at the
// caret), the caret and the selection by keys and mouse, the clipboard, undo and redo, the edit
// menu, lines wrapped at the width and a vertical scroll bar.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <optional>
#include <vector>

#include "platform/fonts/render/ParagraphLayout.h"

namespace glyphdeck {

class TSampleEdit : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TSampleEdit(QWidget* parent = nullptr);

  const QString& Text() const { return FText; }
  // Replaces the text; the caret goes to its start.
  void SetText(const QString& text);
  const render::TSampleFont& SampleFont() const { return FFont; }
  void SetSampleFont(const render::TSampleFont& font);
  // The caret's position and the other end of the selection (UTF-16 indices of Text()).
  int CursorPosition() const { return FCursor; }
  int AnchorPosition() const { return FAnchor; }
  QString SelectedText() const;
  void SelectAll();
  // Selects from the anchor to the caret (both clamped to the text); equal, places the caret.
  void Select(int anchor, int cursor);
  // The character at a text position and the position nearest a point, in the viewport's
  // coordinates.
  QRect CharacterRect(int position) const;
  int PositionAt(const QPoint& point) const;
  // Each takes back or makes again one edit (a run of typed characters is one).
  void Undo();
  void Redo();

 signals:
  void TextChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void timerEvent(QTimerEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  const render::TParagraphLayout& Layout() const;
  void Relayout();
  // The layout's coordinates of a point of the viewport, and back.
  QPointF InLayout(const QPointF& point) const;
  QPointF Origin() const;
  // The text shown: the text with an input method's composition at the caret.
  QString ShownText() const;
  int ShownPosition(int position) const;
  void Replace(const QString& text, bool typed = false);  // the selection by the text
  // Tells assistive technology what changed.
  void TellTextChanged(int position, const QString& removed, const QString& inserted);
  void TellCaretMoved();
  void Copy() const;
  void Paste();
  void MoveTo(int position, bool keepAnchor);
  bool MoveByKey(QKeyEvent& event);
  bool EditByKey(QKeyEvent& event);
  int LineStep(int lines) const;
  void ShowCaret();
  QRectF CaretRect() const;
  void RestartBlink();

  struct TEditState {
    QString Text;
    int Cursor = 0;
    int Anchor = 0;
  };
  TEditState State() const { return {FText, FCursor, FAnchor}; }
  void Restore(std::vector<TEditState>& from, std::vector<TEditState>& to);

  QString FText;
  QString FComposing;       // an input method's text not yet committed
  int FComposingCaret = 0;  // the caret within it
  std::vector<TEditState> FUndo, FRedo;
  bool FTyping = false;  // the last edit typed, and the next typed character joins it
  render::TSampleFont FFont;
  mutable std::optional<render::TParagraphLayout> FLayout;
  int FCursor = 0;
  int FAnchor = 0;
  std::optional<double> FGoalX;  // the x that Up and Down keep
  bool FCaretShown = false;
  QBasicTimer FBlink;
};

}  // namespace glyphdeck
