#include "Application.h"

#include <QThreadPool>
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

// Qt 6.4's raster engine hands each batch of 96 or more spans it fills (a vertical line of that
// length is one) to the global thread pool in up to four parts and waits for them: the window's
// first frame does so some nine times. The window's fills are small, and waking threads costs
// more than they do: the pool, which the program itself does not use, keeps one thread, made with
// the application rather than in the first paint.
void KeepOneFillThread() {
  QThreadPool& pool = *QThreadPool::globalInstance();
  pool.setMaxThreadCount(1);
  pool.start([] {});
}

}  // namespace

// No display name: Qt would add it to every window title.
TApplication::TApplication(int& argc, char** argv) : QApplication(NamedBeforehand(argc), argv) {
  KeepOneFillThread();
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
