/*
 * Finds the main window by polling: a 10 ms timer looks through the application's top-level
 * widgets and hands the first visible TMainForm to the action.
 */
#include "InsideTheRun.h"

#include <QApplication>
#include <QTimer>

#include "ui/mainwindow/Main.h"

namespace glyphdeck::test {

TMainForm* ShownMainForm() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* form = dynamic_cast<TMainForm*>(window);
    if (form != nullptr && form->isVisible())
      return form;
  }
  return nullptr;
}

std::function<void()> WhenShown(std::function<void(TMainForm&)> action) {
  return [action = std::move(action)] {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
      if (TMainForm* form = ShownMainForm()) {
        // Stopped first, so that an action that turns the event loop is not started twice.
        poll->stop();
        action(*form);
      }
    });
    poll->start(10);
  };
}

}  // namespace glyphdeck::test
