// What a screen reader reads of a sample memo: an editable text whose characters, caret and
// selection are the memo's (the accessible interface Qt's own text edits have).
#pragma once

#include <QAccessibleWidget>

namespace glyphdeck {

class TSampleEdit;

class TSampleEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TSampleEditAccessible(TSampleEdit* edit);

  // Makes Qt give each sample memo this interface.
  static void Register();

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  TSampleEdit& Edit() const;
};

}  // namespace glyphdeck
