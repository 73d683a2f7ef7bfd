#include "QtFontFallbacks.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qplatformintegration.h>
#include <QFontInfo>
#include <QSet>
#include <map>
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

// Qt's fontconfig database sorts a script's fallback fonts for the script's language, so
// scripts of one language get one list: kanji the common script's (the user's own language),
// katakana the hiragana one's (Japanese).
QChar::Script ScriptOfSameList(QChar::Script script) {
  switch (script) {
    case QChar::Script_Han:
      return QChar::Script_Common;
    case QChar::Script_Katakana:
      return QChar::Script_Hiragana;
    default:
      return script;
  }
}

// The names under which Qt's database finds a family, its name and its aliases, compared
// without regard to case as Qt compares them. Fallback names come from fontconfig spelt as
// the database has them, so the case-folded names are made only for a name that is not.
class TKnownFamilies {
 public:
  explicit TKnownFamilies(const QFontDatabasePrivate& db) : FDb(db) {
    FNames.reserve(db.count);
    ForEachName([this](const QString& name) { FNames.insert(name); });
  }

  bool Contains(const QString& name) {
    if (FNames.contains(name))
      return true;
    if (!FFoldedNames) {
      FFoldedNames.emplace();
      ForEachName([this](const QString& known) { FFoldedNames->insert(known.toCaseFolded()); });
    }
    return FFoldedNames->contains(name.toCaseFolded());
  }

 private:
  template <typename Visit>
  void ForEachName(Visit visit) const {
    for (int i = 0; i < FDb.count; ++i) {
      visit(FDb.families[i]->name);
      for (const QString& alias : FDb.families[i]->aliases)
        visit(alias);
    }
  }

  const QFontDatabasePrivate& FDb;
  QSet<QString> FNames;
  std::optional<QSet<QString>> FFoldedNames;
};

}  // namespace

void PrepareFontFallbacks(const QFont& font, const QString& text) {
  auto* db = QFontDatabasePrivate::ensureFontDatabase();
  // The key under which Qt's font engine asks for the list: the family it resolved to, the
  // style asked for, and the style hint, a typewriter one for a fixed-pitch family.
  const QFontInfo resolved(font);
  QFont::StyleHint styleHint = font.styleHint();
  if (styleHint == QFont::AnyStyle && resolved.fixedPitch())
    styleHint = QFont::TypeWriter;
  std::optional<TKnownFamilies> known;
  std::map<QChar::Script, QStringList> lists;  // by the script whose list it is
  for (const QChar::Script script : ScriptsOf(text)) {
    const QtFontFallbacksCacheKey key{resolved.family(), font.style(), styleHint, script};
    if (db->fallbacksCache.contains(key))
      continue;
    const QChar::Script same = ScriptOfSameList(script);
    auto list = lists.find(same);
    if (list == lists.end()) {
      if (!known)
        known.emplace(*db);
      QStringList fallbacks =
          QGuiApplicationPrivate::platformIntegration()->fontDatabase()->fallbacksForFamily(
              key.family, key.style, key.styleHint, same);
      fallbacks.removeIf([&](const QString& name) { return !known->Contains(name); });
      list = lists.emplace(same, std::move(fallbacks)).first;
    }
    db->fallbacksCache.insert(key, new QStringList(list->second));
  }
}

}  // namespace glyphdeck
