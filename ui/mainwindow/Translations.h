// The translations of the user's language: the program's own and Qt's (the texts of its
// standard dialogs and context menus).
#pragma once

#include <QStringList>

class QCoreApplication;

namespace glyphdeck {

// Installs on the application, for the locale's languages in that order, the first
// translation found; without one the texts stay as they are written.
void InstallTranslations(QCoreApplication& application);

}  // namespace glyphdeck
