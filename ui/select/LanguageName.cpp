/*
 * Splits a code at its first dash and has QLocale name the two parts separately.
 */
#include "LanguageName.h"

#include <QLocale>

namespace glyphdeck {

QString LanguageName(const std::string& code) {
  const QString text = QString::fromStdString(code);
  // Without a dash this is -1, and left(-1) returns the whole string, so "ja" is looked up as it
  // stands.
  const qsizetype dash = text.indexOf('-');
  // From the code's own parts: QLocale("ku_AM") would be the likeliest Kurdish locale, Turkey's.
  const QLocale::Language language = QLocale::codeToLanguage(text.left(dash));
  if (language == QLocale::AnyLanguage)
    return {};
  const QString name = QLocale::languageToString(language);
  if (dash < 0)
    return name;
  const QString region = text.mid(dash + 1);
  const QLocale::Territory territory = QLocale::codeToTerritory(region);
  // A territory unknown to QLocale appears as its own code in capitals.
  return name + QStringLiteral(" (") +
         (territory == QLocale::AnyTerritory ? region.toUpper()
                                             : QLocale::territoryToString(territory)) +
         QLatin1Char(')');
}

}  // namespace glyphdeck
