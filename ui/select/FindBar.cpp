#include "FindBar.h"

#include <QKeyEvent>
#include <QStyle>

#include "ui_FindBar.h"

namespace glyphdeck {

TFindBar::TFindBar(QWidget* parent) : QWidget(parent), FForm(std::make_unique<Ui::FindBar>()) {
  FForm->setupUi(this);
  FForm->BtnFindClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  connect(FForm->EdtFind, &QLineEdit::textChanged, this, &TFindBar::TextChanged);
  connect(FForm->BtnFindClose, &QToolButton::clicked, this, &TFindBar::End);
  hide();
}

TFindBar::~TFindBar() = default;

void TFindBar::Begin() {
  show();
  FForm->EdtFind->setFocus();
  FForm->EdtFind->selectAll();
}

QString TFindBar::Text() const {
  return FForm->EdtFind->text();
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
