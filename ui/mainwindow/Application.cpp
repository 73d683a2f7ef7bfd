#include "Application.h"

#include <exception>

#include "Translations.h"
#include "model/iFiles.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/MessageBoxes.h"

namespace glyphdeck {

namespace {

// X11's window class comes from the application's name as it is when the platform plugin
// loads, within QApplication's constructor; Wayland's app id from the desktop file's name.
// Both are the application id.
int& NamedBeforehand(int& argc) {
  QCoreApplication::setApplicationName(QStringLiteral(GLYPHDECK_APP_ID));
  QGuiApplication::setDesktopFileName(QStringLiteral(GLYPHDECK_APP_ID));
  return argc;
}

}  // namespace

// No display name: Qt would add it to every window title.
TApplication::TApplication(int& argc, char** argv) : QApplication(NamedBeforehand(argc), argv) {
  setWindowIcon(ApplicationIcon());
  InstallTranslations(*this);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(DisplayText(error.what()));
  } catch (...) {
    ShowErrorBox(tr("An unknown error occurred."));
  }
  return false;
}

}  // namespace glyphdeck
