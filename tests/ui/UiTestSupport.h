// What the UI tests share: the application object, waiting on the event loop, and answering
// modal message boxes.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace glyphdeck::test {

// Runs the event loop until the condition holds or the time is up; returns the condition.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000);

struct TSeenBox {
  QString Caption;
  QString Text;
};

// As long as owner lives, presses the button with the given text on every modal message box
// that opens, after noting the box in seen.
void AnswerMessageBoxes(QObject& owner, std::vector<TSeenBox>& seen,
                        const QString& button = QStringLiteral("OK"));

// AnswerMessageBoxes while it lives.
class TBoxAnswerer {
 public:
  explicit TBoxAnswerer(const QString& button = QStringLiteral("OK")) {
    AnswerMessageBoxes(FOwner, Boxes, button);
  }

  std::vector<TSeenBox> Boxes;

 private:
  QObject FOwner;
};

// The lines of the main window's message pane, without their time stamps.
std::vector<std::string> MessageLines(const class QWidget& mainWindow);

}  // namespace glyphdeck::test
