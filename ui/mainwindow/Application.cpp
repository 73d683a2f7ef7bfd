#include "Application.h"

#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <latch>
#include <memory>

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
// first frame does so some nine times, and made the pool's threads on the way. They are made
// with the application instead, each by a task that waits until the others have threads too.
void StartFillThreads() {
  constexpr int kFillParts = 4;
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int count = std::min(kFillParts, pool.maxThreadCount() - pool.activeThreadCount());
  if (count <= 0)
    return;
  const auto started = std::make_shared<std::latch>(count);
  for (int i = 0; i < count; ++i)
    pool.start([started] { started->arrive_and_wait(); });
}

}  // namespace

// No display name: Qt would add it to every window title.
TApplication::TApplication(int& argc, char** argv) : QApplication(NamedBeforehand(argc), argv) {
  StartFillThreads();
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
