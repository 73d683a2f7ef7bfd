// What the UI tests share: the application object, waiting on the event loop, and answering
// modal message boxes.
#pragma once

#include <QObject>
#include <QPoint>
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

// A mouse click on the widget at pos, delivered as the window system delivers it (through the
// widget's window), so that the application sees the modifier keys as held and a right click
// brings a context menu request.
void ClickAsUser(QWidget& widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The lines of the main window's message pane, without their time stamps.
std::vector<std::string> MessageLines(const class QWidget& mainWindow);

}  // namespace glyphdeck::test
