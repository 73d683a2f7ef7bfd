#include "Application.h"

#include <malloc.h>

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

// glibc raises the size from which it maps a block of its own to that of each mapped block freed:
// after the first large text or folder listing read, the later ones come from the heaps, and what
// they leave free stays with the process (in a worker thread's heap, for good). A fixed size,
// glibc's first one, maps every large block and unmaps it when it is freed.
void MapLargeBlocks() {
#ifdef __GLIBC__
  constexpr int kMappedFrom = 128 << 10;
  ::mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace

// No display name: Qt would add it to every window title.
TApplication::TApplication(int& argc, char** argv) : QApplication(NamedBeforehand(argc), argv) {
  MapLargeBlocks();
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
