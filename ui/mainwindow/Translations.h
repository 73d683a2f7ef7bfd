// The translations of the user's language: the program's own and Qt's (the texts of its
// standard dialogs and context menus).
#pragma once

class QCoreApplication;

namespace glyphdeck {

// Installs on the application, for the locale's languages in order of preference, the first
// translation found; a language without one leaves the texts as they are written.
void InstallTranslations(QCoreApplication& application);

}  // namespace glyphdeck
