/*
 * Finds the program's translation files and tells whether a text is a default caption in one of
 * its languages. The files are loaded from the program's folders once and kept, apart from the
 * translators installed in the application.
 */
#include "ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace glyphdeck {
namespace {

// Every translation of the program's that the folders hold, loaded when first needed.
const std::vector<std::unique_ptr<QTranslator>>& AllTranslations() {
  // Filled on the first call and kept until the program ends, so files added later are not seen.
  static const std::vector<std::unique_ptr<QTranslator>> translations = [] {
    std::vector<std::unique_ptr<QTranslator>> loaded;
    for (const QString& folder : ProgramTranslationFolders()) {
      const QDir dir(folder);
      for (const QString& name : dir.entryList({QStringLiteral("glyphdeck_*.qm")}, QDir::Files)) {
        auto translator = std::make_unique<QTranslator>();
        // A file that does not load is left out.
        if (translator->load(dir.filePath(name)))
          loaded.push_back(std::move(translator));
      }
    }
    return loaded;
  }();
  return translations;
}

}  // namespace

QStringList TranslationLanguages(const QStringList& preferred) {
  QStringList languages;
  for (const QString& language : preferred) {
    // Preferred "de", "en", "fr" gives "de": French ranks below the English the texts already
    // have.
    if (QLocale(language).language() == QLocale::English)
      break;
    languages << language;
  }
  return languages;
}

QStringList ProgramTranslationFolders() {
  return {
      QCoreApplication::applicationDirPath() + QStringLiteral("/" GLYPHDECK_TRANSLATIONS_FROM_BIN),
      QStringLiteral(":/translations")};
}

bool IsTranslationOf(const char* context, const char* source, const QString& text) {
  // The English source is tested first, without loading a translation.
  if (text == QString::fromUtf8(source))
    return true;
  for (const auto& translator : AllTranslations()) {
    if (translator->translate(context, source) == text)
      return true;
  }
  return false;
}

}  // namespace glyphdeck
