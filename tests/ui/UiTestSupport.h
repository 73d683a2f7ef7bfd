// What the UI tests share: the application object, waiting on the event loop, and answering
// modal message boxes.
#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace glyphdeck::test {

// The executable's path the tests run under (a "glyphdeck" in the work folder), set before the
// test process's TApplication (offscreen) is made. The application lives from before the
// first test to after the last.
std::string TestExePath();

// Runs the event loop until the condition holds or the time is up; returns the condition.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000);

// While it lives, presses the button with the given text on every modal message box that
// opens, after noting the box's caption and text.
class TBoxAnswerer {
 public:
  struct TBox {
    QString Caption;
    QString Text;
  };

  explicit TBoxAnswerer(QString button = QStringLiteral("OK"));

  std::vector<TBox> Boxes;

 private:
  QString FButton;
  QTimer FTimer;
};

// The lines of the main window's message pane, without their time stamps.
std::vector<std::string> MessageLines(const class QWidget& mainWindow);

}  // namespace glyphdeck::test
