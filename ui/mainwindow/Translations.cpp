#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace glyphdeck {
namespace {

// The installed copy comes first, so that a translation can be updated without a new build;
// the one built into the program serves where there is none (in the build tree, for one).
QStringList ProgramTranslationFolders() {
  return {
      QCoreApplication::applicationDirPath() + QStringLiteral("/" GLYPHDECK_TRANSLATIONS_FROM_BIN),
      QStringLiteral(":/translations")};
}

void Install(QCoreApplication& application, const QString& name, const QStringList& folders) {
  auto* translator = new QTranslator(&application);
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

QStringList TranslationLanguages(const QStringList& preferred) {
  QStringList languages;
  for (const QString& language : preferred) {
    if (QLocale(language).language() == QLocale::English)
      break;
    languages << language;
  }
  return languages;
}

void InstallTranslations(QCoreApplication& application) {
  Install(application, QStringLiteral("qtbase"),
          {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  Install(application, QStringLiteral("glyphdeck"), ProgramTranslationFolders());
}

}  // namespace glyphdeck
