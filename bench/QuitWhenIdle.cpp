/*
 * Filters a window's events until it is first exposed, then lets a zero timer print the time and
 * quit.
 */
#include "QuitWhenIdle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace glyphdeck {
namespace {

// Waits for the window's first exposure (which paints it), then for the loop to run dry.
class TIdleQuitter : public QObject {
 public:
  explicit TIdleQuitter(QWindow& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      // Later exposures go unseen, so the time is printed once.
      watched->removeEventFilter(this);
      // The filter runs before the window handles the event; the timer waits until that is done.
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("idle_at_us=%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }
};

}  // namespace

void QuitWhenIdle(QWidget& window) {
  // The handle exists once the window is shown, and it owns the new object.
  new TIdleQuitter(*window.windowHandle());
}

}  // namespace glyphdeck
