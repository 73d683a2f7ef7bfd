#include "RomajiComboBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCharFormat>

#include "model/iRomaji.h"

namespace glyphdeck {

// The combo box's edit field. The romaji composition reaches it as an input method's would,
// as input method events with a commit and a preedit string, so the field draws it and
// keeps its cursor and undo as it does for any input method.
class TRomajiLineEdit : public QLineEdit {
 public:
  explicit TRomajiLineEdit(TRomajiComboBox& box) : QLineEdit(&box), FBox(box) {}

  const QString& Preedit() const { return FPreedit; }
  void Finish() {
    if (!FComposer.Empty())
      Show(FComposer.Finish());
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Only an input method's events arrive here; ours go to the base class directly.
  void inputMethodEvent(QInputMethodEvent* event) override {
    Finish();
    Apply(*event);
  }
  // The composition ends when the focus moves on within the window; as with an input method,
  // it waits while the window is inactive (and so when the window goes).
  void focusOutEvent(QFocusEvent* event) override {
    if (event->reason() != Qt::ActiveWindowFocusReason)
      Finish();
    QLineEdit::focusOutEvent(event);
  }

 private:
  // Commits the text and shows the rest of the composition, underlined, at the cursor.
  void Show(const std::string& commit);
  void Apply(QInputMethodEvent& event);

  TRomajiComboBox& FBox;
  TRomajiComposer FComposer;
  QString FPreedit;
};

namespace {

bool IsModifier(int key) {
  return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr ||
         key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

}  // namespace

void TRomajiLineEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool plain =
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
  if (event->key() == Qt::Key_Backspace && FComposer.Backspace()) {
    Show({});
  } else if (plain && text.size() == 1 && text[0].isPrint()) {
    Show(FComposer.Type(text.toStdString()));
  } else {
    if (!IsModifier(event->key()))
      Finish();
    QLineEdit::keyPressEvent(event);
  }
}

void TRomajiLineEdit::Show(const std::string& commit) {
  const QString preedit = QString::fromStdString(FComposer.Composition());
  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  QInputMethodEvent event(
      preedit, {{QInputMethodEvent::TextFormat, 0, static_cast<int>(preedit.size()), underlined},
                {QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1, {}}});
  event.setCommitString(QString::fromStdString(commit));
  Apply(event);
}

void TRomajiLineEdit::Apply(QInputMethodEvent& event) {
  const bool preeditChanged = event.preeditString() != FPreedit;
  // Set first: a commit emits textEdited from within the base class.
  FPreedit = event.preeditString();
  QLineEdit::inputMethodEvent(&event);
  const bool textChanged = !event.commitString().isEmpty() || event.replacementLength() > 0;
  if (preeditChanged && !textChanged)
    emit FBox.Edited();
}

TRomajiComboBox::TRomajiComboBox(QWidget* parent)
    : QComboBox(parent), FEdit(new TRomajiLineEdit(*this)) {
  setLineEdit(FEdit);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // Qt picks the entry that equals the text when Enter is pressed or the field loses the
  // focus; here an entry is picked from the list only.
  disconnect(FEdit, &QLineEdit::returnPressed, this, nullptr);
  disconnect(FEdit, &QLineEdit::editingFinished, this, nullptr);
  connect(FEdit, &QLineEdit::textEdited, this, &TRomajiComboBox::Edited);
  connect(this, &QComboBox::activated, this, &TRomajiComboBox::Edited);
}

QString TRomajiComboBox::ShownText() const {
  const QString text = FEdit->text();
  const int cursor = FEdit->cursorPosition();
  return text.left(cursor) + FEdit->Preedit() + text.mid(cursor);
}

void TRomajiComboBox::FinishComposition() {
  FEdit->Finish();
}

}  // namespace glyphdeck
