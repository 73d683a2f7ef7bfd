// What the UI tests share: the application object, waiting on the event loop, answering
// modal message boxes, and the drag events of a file manager's drag.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMimeData;

namespace glyphdeck {
class TScanFileForm;
}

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

// What the drag's source learns: whether the drag was taken in, whether the drop was, and as
// which action.
struct TDragOutcome {
  bool Entered = false;
  bool Dropped = false;
  Qt::DropAction Action = Qt::IgnoreAction;
};

// Drags data onto the widget and drops it there, as the window system delivers a drag from
// another program: enter, move, drop, all at (20, 10).
TDragOutcome Drag(QWidget& widget, const QMimeData& data, Qt::DropActions actions,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A drag's data holding lines as its text/uri-list.
std::unique_ptr<QMimeData> UriList(const QByteArray& lines);
// The path's file URL and a CR LF, as a uri-list line.
QByteArray UrlLine(const std::string& path);

// The scan's progress dialog that is showing, if any.
TScanFileForm* ShownScanDialog();

// A dark style's colours (light text on dark grounds) for the application while it lives; the
// former palette comes back after.
class TDarkPalette {
 public:
  TDarkPalette();
  ~TDarkPalette();
  TDarkPalette(const TDarkPalette&) = delete;
  TDarkPalette& operator=(const TDarkPalette&) = delete;

 private:
  std::unique_ptr<class QPalette> FFormer;
};

// How far the text of the widget stands out from its ground as drawn: the difference in grey
// level (0 to 255) between its most common colour and the colour farthest from it.
int TextContrast(QWidget& widget);

// The tooltip on screen, null when none is shown; its text as it reads, empty when none.
QLabel* ShownTooltip();
QString ShownHint();

// The lines of the main window's message pane, without their time stamps.
std::vector<std::string> MessageLines(const class QWidget& mainWindow);

}  // namespace glyphdeck::test
