/*
 * Lets assistive technology read and drive a sample memo through Qt's accessibility calls.
 * Register installs a factory, which wraps a memo when Qt asks for its interface. The wrapper
 * keeps no text or selection of its own: each query reads the memo at that moment, and changes of
 * caret or selection go through Select, which clamps them.
 */
#include "SampleEditAccessible.h"

#include <algorithm>

#include "SampleEdit.h"

namespace glyphdeck {
namespace {

// Qt tries the class name and then those of its base classes, so a nullptr leaves other classes to
// other factories. The compared name includes the namespace, as the meta-object spells it.
QAccessibleInterface* SampleEditInterface(const QString& className, QObject* object) {
  if (className != QLatin1String(TSampleEdit::staticMetaObject.className()))
    return nullptr;
  return new TSampleEditAccessible(static_cast<TSampleEdit*>(object));
}

}  // namespace

TSampleEditAccessible::TSampleEditAccessible(TSampleEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

void TSampleEditAccessible::Register() {
  // The static's initializer runs once, so repeated calls install one factory.
  static const bool registered = [] {
    QAccessible::installFactory(&SampleEditInterface);
    return true;
  }();
  (void)registered;
}

TSampleEdit& TSampleEditAccessible::Edit() const {
  return *static_cast<TSampleEdit*>(widget());
}

void* TSampleEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TSampleEditAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value)
    return Edit().Text();
  return QAccessibleWidget::text(kind);
}

QAccessible::State TSampleEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void TSampleEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  // The anchor may lie after the caret: anchor 7 and caret 3 are reported as 3 to 7.
  const TSampleEdit& edit = Edit();
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || edit.CursorPosition() == edit.AnchorPosition())
    return;
  *startOffset = std::min(edit.CursorPosition(), edit.AnchorPosition());
  *endOffset = std::max(edit.CursorPosition(), edit.AnchorPosition());
}

int TSampleEditAccessible::selectionCount() const {
  return Edit().CursorPosition() != Edit().AnchorPosition() ? 1 : 0;
}

void TSampleEditAccessible::addSelection(int startOffset, int endOffset) {
  // The memo holds a single selection, so this one takes its place.
  Edit().Select(startOffset, endOffset);
}

void TSampleEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0)
    Edit().Select(Edit().CursorPosition(), Edit().CursorPosition());
}

void TSampleEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0)
    Edit().Select(startOffset, endOffset);
}

int TSampleEditAccessible::cursorPosition() const {
  return Edit().CursorPosition();
}

void TSampleEditAccessible::setCursorPosition(int position) {
  Edit().Select(position, position);
}

QString TSampleEditAccessible::text(int startOffset, int endOffset) const {
  const QString& text = Edit().Text();
  // A start of -2 with an end of 4 gives the first four characters; an end before the start gives
  // an empty string, and mid stops at the text's end.
  const int from = std::clamp(startOffset, 0, static_cast<int>(text.size()));
  return text.mid(from, std::max(0, endOffset - from));
}

int TSampleEditAccessible::characterCount() const {
  return static_cast<int>(Edit().Text().size());
}

QRect TSampleEditAccessible::characterRect(int offset) const {
  const TSampleEdit& edit = Edit();
  // The memo answers in the viewport's coordinates, while accessibility clients work in the
  // screen's.
  const QRect inViewport = edit.CharacterRect(offset);
  return QRect(edit.viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

int TSampleEditAccessible::offsetAtPoint(const QPoint& point) const {
  const TSampleEdit& edit = Edit();
  return edit.PositionAt(edit.viewport()->mapFromGlobal(point));
}

void TSampleEditAccessible::scrollToSubstring(int startIndex, int) {
  Edit().Select(startIndex, startIndex);
}

QString TSampleEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

}  // namespace glyphdeck
