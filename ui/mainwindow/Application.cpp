#include "Application.h"

#include <exception>

#include "model/iFiles.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/MessageBoxes.h"

namespace glyphdeck {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // X11 takes the window class from the application's name, Wayland the app id from the
  // desktop file's name: both are the application id. Titles show the display name.
  setApplicationName(QStringLiteral(GLYPHDECK_APP_ID));
  setApplicationDisplayName(QString::fromStdString(ApplicationTitle()));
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
  return false;
}

}  // namespace glyphdeck
