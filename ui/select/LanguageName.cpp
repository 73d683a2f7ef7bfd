/*
 * Splits a language code at its dash and names the language and the territory separately, first
 * for the user and then in the language itself. Each name is looked up in the iso-codes data
 * before QLocale is asked. A language that neither can name ends the work early with both names
 * empty.
 */
#include "LanguageName.h"

#include <QLocale>
#include <QStringList>

#include "platform/desktop/IsoCodes.h"
#include "ui/shared/ProgramTranslations.h"

namespace glyphdeck {
namespace {

// The locale folders a language's catalogues lie in, best first: "zh_TW", then "zh".
QStringList LocaleFolders(const QLocale& locale) {
  const QString name = locale.name();
  QStringList folders{name};
  // "de_DE" gives "de_DE" and "de"; a name without an underscore, such as "C", stays the only
  // folder.
  if (const qsizetype underscore = name.indexOf('_'); underscore > 0)
    folders << name.left(underscore);
  return folders;
}

QStringList UserLocaleFolders() {
  QStringList folders;
  // The folders keep the order of the languages, so the general folder of an earlier language is
  // tried before any folder of a later one.
  for (const QString& language : TranslationLanguages(QLocale().uiLanguages()))
    folders << LocaleFolders(QLocale(language));
  return folders;
}

using TTranslate = std::string (TIsoCodes::*)(std::string_view, const std::string&) const;

// The member pointer lets one loop serve languages and territories. The first folder with a
// translation wins, and an empty result means that none had one.
QString Translated(const TIsoCodes& isoCodes, TTranslate translate, const QString& code,
                   const QStringList& folders) {
  for (const QString& folder : folders) {
    const std::string name = (isoCodes.*translate)(code.toStdString(), folder.toStdString());
    if (!name.empty())
      return QString::fromStdString(name);
  }
  return {};
}

QString LanguageInUsersLanguage(const TIsoCodes& isoCodes, const QString& language,
                                QLocale::Language known) {
  const std::string english = isoCodes.LanguageName(language.toStdString());
  // Without an English name the translations are not tried. AnyLanguage becomes an empty string,
  // which LanguageNames takes as unknown.
  if (english.empty())
    return known == QLocale::AnyLanguage ? QString() : QLocale::languageToString(known);
  const QString translated =
      Translated(isoCodes, &TIsoCodes::TranslatedLanguageName, language, UserLocaleFolders());
  return translated.isEmpty() ? QString::fromStdString(english) : translated;
}

QString TerritoryInUsersLanguage(const TIsoCodes& isoCodes, const QString& region,
                                 QLocale::Territory known) {
  const std::string english = isoCodes.TerritoryName(region.toStdString());
  // Unlike a language, a territory nobody knows still gets a text, its code in capitals, so that
  // the name keeps telling the variants of a language apart.
  if (english.empty())
    return known == QLocale::AnyTerritory ? region.toUpper() : QLocale::territoryToString(known);
  const QString translated =
      Translated(isoCodes, &TIsoCodes::TranslatedTerritoryName, region, UserLocaleFolders());
  return translated.isEmpty() ? QString::fromStdString(english) : translated;
}

QString WithTerritory(const QString& language, const QString& territory) {
  return territory.isEmpty() ? language : language + QStringLiteral(" (") + territory + ')';
}

}  // namespace

TLanguageNames LanguageNames(const TIsoCodes& isoCodes, const std::string& code) {
  const QString text = QString::fromStdString(code);
  const qsizetype dash = text.indexOf('-');
  // Without a dash the index is -1, for which left() returns the whole text: "de" gives "de" and
  // no region, "zh-tw" gives "zh" and "tw".
  const QString language = text.left(dash);
  const QString region = dash < 0 ? QString() : text.mid(dash + 1);
  // From the code's own parts: QLocale("ku_AM") would be the likeliest Kurdish locale, Turkey's.
  const QLocale::Language knownLanguage = QLocale::codeToLanguage(language);
  const QLocale::Territory knownTerritory =
      region.isEmpty() ? QLocale::AnyTerritory : QLocale::codeToTerritory(region);
  const QString name = LanguageInUsersLanguage(isoCodes, language, knownLanguage);
  if (name.isEmpty())
    return {};
  const QString territory =
      region.isEmpty() ? QString() : TerritoryInUsersLanguage(isoCodes, region, knownTerritory);

  const QLocale own(knownLanguage, knownTerritory);
  // QLocale settles on another locale when it has no data for the one asked for, so its native
  // names count only if the language is still the same.
  const bool ownKnown = knownLanguage != QLocale::AnyLanguage && own.language() == knownLanguage;
  // "zh-tw" is looked up in "zh_TW" and then "zh"; a code without a region just names its one
  // folder twice.
  const QStringList ownFolders =
      QStringList{region.isEmpty() ? language : language + '_' + region.toUpper(), language};
  QString nativeLanguage =
      Translated(isoCodes, &TIsoCodes::TranslatedLanguageName, language, ownFolders);
  if (nativeLanguage.isEmpty() && ownKnown)
    nativeLanguage = own.nativeLanguageName();
  QString nativeTerritory;
  if (!region.isEmpty()) {
    nativeTerritory =
        Translated(isoCodes, &TIsoCodes::TranslatedTerritoryName, region, ownFolders);
    // The locale may have kept the language but moved to another territory, whose name would be
    // wrong here.
    if (nativeTerritory.isEmpty() && ownKnown && own.territory() == knownTerritory)
      nativeTerritory = own.nativeTerritoryName();
    if (nativeTerritory.isEmpty())
      nativeTerritory = region.toUpper();
  }
  return {WithTerritory(name, territory),
          nativeLanguage.isEmpty() ? QString() : WithTerritory(nativeLanguage, nativeTerritory)};
}

}  // namespace glyphdeck
