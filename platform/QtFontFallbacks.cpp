#include "QtFontFallbacks.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qplatformintegration.h>
#include <QFontInfo>
#include <QSet>
#include <optional>
#include <set>

#include "QtPrivateFontDatabase.h"

namespace glyphdeck {
namespace {

// The scripts Qt draws the text's characters with: Latin and the scripts before it share
// Qt's common engine, as do characters of no script of their own.
std::set<QChar::Script> ScriptsOf(const QString& text) {
  std::set<QChar::Script> scripts{QChar::Script_Common};
  for (const char32_t c : text.toUcs4()) {
    const QChar::Script script = QChar::script(c);
    scripts.insert(script <= QChar::Script_Latin ? QChar::Script_Common : script);
  }
  return scripts;
}

// The names under which a family of the database is found: its name and its aliases.
QSet<QString> KnownFamilyNames(const QFontDatabasePrivate& db) {
  QSet<QString> names;
  names.reserve(db.count);
  for (int i = 0; i < db.count; ++i) {
    names.insert(db.families[i]->name.toCaseFolded());
    for (const QString& alias : db.families[i]->aliases)
      names.insert(alias.toCaseFolded());
  }
  return names;
}

}  // namespace

void PrepareFontFallbacks(const QFont& font, const QString& text) {
  auto* db = QFontDatabasePrivate::ensureFontDatabase();
  // The key under which Qt's font engine asks for the list: the family it resolved to, the
  // style asked for, and the style hint, a typewriter one for a fixed-pitch family.
  const QFontInfo resolved(font);
  QFont::StyleHint styleHint = font.styleHint();
  if (styleHint == QFont::AnyStyle && resolved.fixedPitch())
    styleHint = QFont::TypeWriter;
  std::optional<QSet<QString>> known;
  for (const QChar::Script script : ScriptsOf(text)) {
    const QtFontFallbacksCacheKey key{resolved.family(), font.style(), styleHint, script};
    if (db->fallbacksCache.contains(key))
      continue;
    if (!known)
      known = KnownFamilyNames(*db);
    QStringList fallbacks =
        QGuiApplicationPrivate::platformIntegration()->fontDatabase()->fallbacksForFamily(
            key.family, key.style, key.styleHint, key.script);
    fallbacks.removeIf([&](const QString& name) { return !known->contains(name.toCaseFolded()); });
    db->fallbacksCache.insert(key, new QStringList(std::move(fallbacks)));
  }
}

}  // namespace glyphdeck
