/*
 * Builds the bar's widgets on the first Begin, then passes the field's edits on as TextChanged.
 * The close button and a plain Escape both lead to End, which hides the bar before it emits Ended.
 */
#include "FindBar.h"

#include <QKeyEvent>
#include <QStyle>

#include "ui_FindBar.h"

namespace glyphdeck {

TFindBar::TFindBar(QWidget* parent) : QWidget(parent) {
  hide();
}

TFindBar::~TFindBar() = default;

// The form is made when the bar is first shown: the window's start does without it.
Ui::FindBar& TFindBar::Form() {
  if (!FForm) {
    FForm = std::make_unique<Ui::FindBar>();
    FForm->setupUi(this);
    FForm->BtnFindClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    connect(FForm->EdtFind, &QLineEdit::textChanged, this, &TFindBar::TextChanged);
    connect(FForm->BtnFindClose, &QToolButton::clicked, this, &TFindBar::End);
  }
  return *FForm;
}

void TFindBar::Begin() {
  Ui::FindBar& form = Form();
  show();
  form.EdtFind->setFocus();
  form.EdtFind->selectAll();
}

QString TFindBar::Text() const {
  // Asking for the text does not build the form: before the first Begin the answer is simply an
  // empty string.
  return FForm ? FForm->EdtFind->text() : QString();
}

void TFindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    End();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFindBar::End() {
  hide();
  emit Ended();
}

}  // namespace glyphdeck
