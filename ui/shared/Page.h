// A page of the main window's tab control, told when it is entered and before it is left.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace glyphdeck {

class TPage : public QWidget {
 public:
  using QWidget::QWidget;
  // The page's widgets go after its own parts (QWidget deletes its children last): none of
  // their signals may reach the page by then, not even a focus that leaves them.
  ~TPage() override {
    for (QObject* child : findChildren<QObject*>())
      QObject::disconnect(child, nullptr, this, nullptr);
  }

  // The page has become the shown one.
  virtual void EnterPage() {}
  // Another page is about to be entered.
  virtual void LeavePage() {}

 protected:
  // A form made while the page is shown would appear only once the event loop has run: a
  // layout shows the widgets added to a shown parent by a call it posts to each, which skips
  // those hidden on purpose. Those calls are made at once.
  void ShowMadeForm() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QCoreApplication::sendPostedEvents(child, QEvent::MetaCall);
  }
};

}  // namespace glyphdeck
