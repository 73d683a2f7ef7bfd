// Switches the tooltips of one window on and off: those of its widgets and of the menus and
// pop-ups that belong to them.
#pragma once

#include <QObject>

class QWidget;

namespace glyphdeck {

class THintSwitch : public QObject {
 public:
  // Watches the application's events from now on; tooltips start switched on.
  explicit THintSwitch(QWidget& window);

  void SetEnabled(bool enabled) { FEnabled = enabled; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& FWindow;
  bool FEnabled = true;
};

}  // namespace glyphdeck
