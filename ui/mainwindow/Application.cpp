#include "Application.h"

#include <exception>

#include "Translations.h"
#include "model/iFiles.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/MessageBoxes.h"

namespace glyphdeck {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromStdString(ApplicationTitle()));
  setDesktopFileName(QStringLiteral(GLYPHDECK_APP_ID));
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
