// A memo whose text the sample renderer draws (render/ParagraphLayout.h) in a face that Qt's
// font database never holds: a file's own face or a family through fontconfig. It edits as a
// plain text memo does: typing and input methods, the caret and the selection by keys and
// mouse, the clipboard, lines wrapped at the width and a vertical scroll bar.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <optional>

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
  void Replace(const QString& text);  // the selection by the text
  void MoveTo(int position, bool keepAnchor);
  bool MoveByKey(QKeyEvent& event);
  bool EditByKey(QKeyEvent& event);
  int LineStep(int lines) const;
  void ShowCaret();
  QRectF CaretRect() const;
  void RestartBlink();

  QString FText;
  render::TSampleFont FFont;
  mutable std::optional<render::TParagraphLayout> FLayout;
  int FCursor = 0;
  int FAnchor = 0;
  std::optional<double> FGoalX;  // the x that Up and Down keep
  bool FCaretShown = false;
  QBasicTimer FBlink;
};

}  // namespace glyphdeck
