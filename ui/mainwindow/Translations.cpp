/*
 * Loads one catalogue for Qt's texts and one for the program's, each searched for separately, so
 * either may be missing.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/shared/ProgramTranslations.h"

namespace glyphdeck {
namespace {

void Install(QCoreApplication& application, const QString& name, const QStringList& folders) {
  auto* translator = new QTranslator(&application);
  // Language outranks folder: a preferred language in the last folder beats a lesser one in the
  // first.
  for (const QString& language : TranslationLanguages(QLocale().uiLanguages())) {
    for (const QString& folder : folders) {
      if (translator->load(QLocale(language), name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return;
      }
    }
  }
  delete translator;
}

}  // namespace

void InstallTranslations(QCoreApplication& application) {
  Install(application, QStringLiteral("qtbase"),
          {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  // Installed second because Qt asks the newest translator first.
  Install(application, QStringLiteral("glyphdeck"), ProgramTranslationFolders());
}

}  // namespace glyphdeck
