#include "Application.h"

#include <QThreadPool>
#include <exception>

#include "AppIcon.h"
#include "MessageBoxes.h"
#include "iFiles.h"

namespace glyphdeck {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromStdString(ApplicationTitle()));
  setDesktopFileName(QStringLiteral(GLYPHDECK_APP_ID));
  setWindowIcon(ApplicationIcon());
  // Qt's raster engine splits large fills across the global thread pool. For windows of this
  // size, starting and waking those threads costs more than the split saves (the main window's
  // first paint started six); one pool thread does the fills in turn.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowErrorBox(QStringLiteral("An unknown error occurred."));
  }
  return false;
}

}  // namespace glyphdeck
