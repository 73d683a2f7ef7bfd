/*
 * Names the application, gives it its icon, and shows an error box for an exception thrown while
 * an event is delivered, so that it does not unwind through Qt's event loop.
 */
#include "Application.h"

#include <exception>

#include "AppIcon.h"
#include "DisplayText.h"
#include "MessageBoxes.h"
#include "iFiles.h"

namespace glyphdeck {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromStdString(ApplicationTitle()));
  setDesktopFileName(QStringLiteral(GLYPHDECK_APP_ID));
  setWindowIcon(ApplicationIcon());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(DisplayText(error.what()));
  } catch (...) {
    ShowErrorBox(QStringLiteral("An unknown error occurred."));
  }
  // An event whose handling threw is reported as unhandled.
  return false;
}

}  // namespace glyphdeck
