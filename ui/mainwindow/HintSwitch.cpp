/*
 * Filters the whole application's events and swallows the tooltip events of one window while its
 * hints are off.
 */
#include "HintSwitch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace glyphdeck {

THintSwitch::THintSwitch(QWidget& window) : QObject(&window), FWindow(window) {
  qApp->installEventFilter(this);
}

bool THintSwitch::eventFilter(QObject* watched, QEvent* event) {
  if (FEnabled || event->type() != QEvent::ToolTip || !watched->isWidgetType())
    return false;
  // Parents are followed across window borders, which is how a menu or pop-up is traced to its
  // owner.
  for (const QWidget* w = static_cast<QWidget*>(watched); w != nullptr; w = w->parentWidget()) {
    if (w == &FWindow)
      return true;
  }
  return false;
}

}  // namespace glyphdeck
