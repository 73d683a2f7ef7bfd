// A page of the main window's tab control, told when it is entered and before it is left.
#pragma once

#include <QWidget>

namespace glyphdeck {

class TPage : public QWidget {
 public:
  using QWidget::QWidget;

  // The page has become the shown one.
  virtual void EnterPage() {}
  // Another page is about to be entered.
  virtual void LeavePage() {}
};

}  // namespace glyphdeck
