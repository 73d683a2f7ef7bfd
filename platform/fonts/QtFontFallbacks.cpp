#include "QtFontFallbacks.h"

#include <fontconfig/fontconfig.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qplatformintegration.h>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <set>
#include <unordered_map>

#include "LaidOutTexts.h"
#include "QtAppFonts.h"
#include "QtFontEngineCache.h"
#include "QtPrivateFontDatabase.h"

namespace glyphdeck {
namespace {

using TPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// A family that no font configuration names: its sort is the one of every family that the
// configuration has no rule for.
constexpr char kUnnamedFamily[] = "Glyphdeck Unnamed Family";

// Qt's fallback lists of one family are told apart by style and script, and Qt looks for
// each under the family it resolved to; so are ours.
using TListKey = QtFontFallbacksCacheKey;
struct TListKeyHash {
  std::size_t operator()(const TListKey& key) const { return qHash(key); }
};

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

// The language Qt's fontconfig database sorts a script's fallbacks for, for the scripts whose
// language is known here: empty for the user's own language (the common script's).
// nullptr for the others, whose lists each family gets from a sort of its own.
const char* LanguageOf(QChar::Script script) {
  switch (script) {
    case QChar::Script_Common:
      return "";
    case QChar::Script_Greek:
      return "el";
    case QChar::Script_Cyrillic:
      return "ru";
    case QChar::Script_Hebrew:
      return "he";
    case QChar::Script_Arabic:
      return "ar";
    case QChar::Script_Thai:
      return "th";
    case QChar::Script_Hangul:
      return "ko";
    case QChar::Script_Hiragana:
      return "ja";
    default:
      return nullptr;
  }
}

const char* FamilyOfStyleHint(QFont::StyleHint hint) {
  switch (hint) {
    case QFont::SansSerif:
      return "sans-serif";
    case QFont::Serif:
      return "serif";
    case QFont::TypeWriter:
    case QFont::Monospace:
      return "monospace";
    case QFont::Cursive:
      return "cursive";
    case QFont::Fantasy:
      return "fantasy";
    default:
      return nullptr;
  }
}

// The request that Qt's fontconfig database sorts the fallbacks of the family for, as the
// font configuration completes it, less the family itself. Two families whose requests are
// equal get the same sort, but that each family's own fonts come first there, and Qt leaves
// them out of its list.
TPattern FallbackRequestWithout(const QString& family, const TListKey& key, const char* language) {
  TPattern pattern(FcPatternCreate(), &FcPatternDestroy);
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.data()));
  const int slant = key.style == QFont::StyleItalic    ? FC_SLANT_ITALIC
                    : key.style == QFont::StyleOblique ? FC_SLANT_OBLIQUE
                                                       : FC_SLANT_ROMAN;
  FcPatternAddInteger(pattern.get(), FC_SLANT, slant);
  if (*language != '\0') {
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
    FcLangSetDestroy(languages);
  } else {
    const TPattern defaults(FcPatternCreate(), &FcPatternDestroy);
    FcDefaultSubstitute(defaults.get());
    FcChar8* own = nullptr;
    if (FcPatternGetString(defaults.get(), FC_LANG, 0, &own) == FcResultMatch)
      FcPatternAddString(pattern.get(), FC_LANG, own);
  }
  if (const char* generic = FamilyOfStyleHint(key.styleHint)) {
    FcValue value{};
    value.type = FcTypeString;
    value.u.s = reinterpret_cast<const FcChar8*>(generic);
    FcPatternAddWeak(pattern.get(), FC_FAMILY, value, FcTrue);
  }
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcChar8* first = nullptr;
  if (FcPatternGetString(pattern.get(), FC_FAMILY, 0, &first) != FcResultMatch ||
      name != reinterpret_cast<const char*>(first)) {
    return TPattern(nullptr, &FcPatternDestroy);  // a rule put a family before it
  }
  FcPatternRemove(pattern.get(), FC_FAMILY, 0);
  return pattern;
}

// The names under which Qt's database finds a family: its name (Qt keeps its families sorted
// and finds one without regard to case) and its aliases, taken in as the database grows.
class TKnownFamilies {
 public:
  bool Contains(QFontDatabasePrivate& db, const QString& name) {
    if (db.family(name, QFontDatabasePrivate::RequestFamily) != nullptr)
      return true;
    if (FSeenFamilies != db.count) {
      for (int i = 0; i < db.count; ++i) {
        for (const QString& alias : db.families[i]->aliases)
          FAliases.insert(alias.toCaseFolded());
      }
      FSeenFamilies = db.count;
    }
    return FAliases.contains(name.toCaseFolded());
  }

 private:
  QSet<QString> FAliases;
  int FSeenFamilies = 0;
};

// One sort shared by the families that the configuration has no rule for.
struct TSharedSort {
  TPattern Request{nullptr, &FcPatternDestroy};
  QStringList List;
};

class TFallbackLists {
 public:
  // The list Qt asks for under the key, made when first asked for. `family` is the one whose
  // fallbacks fontconfig sorts (the file's family for its face family).
  const QStringList& List(const TListKey& key, const QString& family) {
    if (const auto found = FLists.find(key); found != FLists.end())
      return found->second;
    const TListKey sameKey{family, key.style, key.styleHint, ScriptOfSameList(key.script)};
    auto same = FLists.find(sameKey);
    if (same == FLists.end())
      same = FLists.emplace(sameKey, MakeList(sameKey)).first;
    return FLists.emplace(key, same->second).first->second;
  }

 private:
  QStringList MakeList(const TListKey& key) {
    if (const char* language = LanguageOf(key.script)) {
      const TSharedSort& shared = Shared(key, language);
      const TPattern request = FallbackRequestWithout(key.family, key, language);
      if (shared.Request && request && FcPatternEqual(shared.Request.get(), request.get()))
        return shared.List;
    }
    return Sorted(key);
  }

  const TSharedSort& Shared(const TListKey& key, const char* language) {
    const TListKey sharedKey{QString::fromLatin1(kUnnamedFamily), key.style, key.styleHint,
                             key.script};
    auto found = FShared.find(sharedKey);
    if (found == FShared.end()) {
      found = FShared.try_emplace(sharedKey).first;
      found->second.Request = FallbackRequestWithout(sharedKey.family, sharedKey, language);
      found->second.List = Sorted(sharedKey);
    }
    return found->second;
  }

  // Qt's own fontconfig sort for the key, less the families its database lacks, as Qt
  // filters it.
  QStringList Sorted(const TListKey& key) {
    auto* db = QFontDatabasePrivate::ensureFontDatabase();
    QStringList list =
        QGuiApplicationPrivate::platformIntegration()->fontDatabase()->fallbacksForFamily(
            key.family, key.style, key.styleHint, key.script);
    list.removeIf([&](const QString& name) { return !FKnown.Contains(*db, name); });
    return list;
  }

  // Node-based, so that a list stays where it is while others are added.
  std::unordered_map<TListKey, QStringList, TListKeyHash> FLists;
  std::unordered_map<TListKey, TSharedSort, TListKeyHash> FShared;
  TKnownFamilies FKnown;
};

// The family name the engine of the font will have, told from the database alone where the
// font's first family is one the database has faces of (of the foundry it names, if any):
// its own spelling, with the foundry added where the family has several, as Qt names it.
bool ResolvesTo(QFontDatabasePrivate& db, const QFont& font, QString& resolved, bool& fixedPitch) {
  const QStringList families = font.families();
  QString foundryName, familyName;
  QFontDatabasePrivate::parseFontName(families.isEmpty() ? font.family() : families.front(),
                                      foundryName, familyName);
  QtFontFamily* family = db.family(familyName, QFontDatabasePrivate::RequestFamily);
  if (family == nullptr || family->count == 0)
    return false;
  if (foundryName.isEmpty()) {
    if (family->count > 1)
      return false;  // the foundry it picks decides the name
    resolved = family->name;
  } else {
    const QtFontFoundry* foundry = family->foundry(foundryName);
    if (foundry == nullptr || foundry->count == 0)
      return false;
    resolved = family->count > 1
                   ? family->name + QStringLiteral(" [") + foundry->name + QLatin1Char(']')
                   : family->name;
  }
  fixedPitch = family->fixedPitch;
  return true;
}

TFallbackLists& Lists() {
  static TFallbackLists lists;
  return lists;
}

// The key under which Qt's font engine asks for the list of the font's family: the family it
// resolved to, the style asked for, and the style hint, a typewriter one for a fixed-pitch
// family; for the common script.
TListKey CommonKeyOf(QFontDatabasePrivate& db, const QFont& font) {
  QString resolved;
  bool fixedPitch = false;
  if (!ResolvesTo(db, font, resolved, fixedPitch)) {
    const QFontInfo info(font);
    resolved = info.family();
    fixedPitch = info.fixedPitch();
  }
  QFont::StyleHint styleHint = font.styleHint();
  if (styleHint == QFont::AnyStyle && fixedPitch)
    styleHint = QFont::TypeWriter;
  return {resolved, font.style(), styleHint, QChar::Script_Common};
}

// A list row draws the same fonts at every paint: the keys of the fonts drawn since Qt's
// database last changed (which may change what a family resolves to), by the font's request.
class TKnownKeys {
 public:
  const TListKey& Of(QFontDatabasePrivate& db, const QFont& font) {
    if (FWatched != qGuiApp) {
      FKeys.clear();
      QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                       [this] { FKeys.clear(); });
      FWatched = qGuiApp;
    }
    // The request as a whole: the weight, say, may pick another foundry's face, and a family
    // missing may leave it to the next.
    const QString request = font.families().join(QChar(u'\x1e')) + QChar(u'\x1f') + font.key();
    auto found = FKeys.constFind(request);
    if (found == FKeys.constEnd())
      found = FKeys.insert(request, CommonKeyOf(db, font));
    return *found;
  }

 private:
  QHash<QString, TListKey> FKeys;
  const QGuiApplication* FWatched = nullptr;
};

// Text of the scripts before Greek only, as a list row's mostly is.
bool OnlyCommonScript(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x0370; });
}

}  // namespace

void PrepareFontFallbacks(const QFont& font, const QString& text) {
  auto* db = QFontDatabasePrivate::ensureFontDatabase();
  // Qt's cache is emptied at every added font anyway; it need only hold what a screen draws.
  constexpr int kListsOnScreen = 4096;
  if (db->fallbacksCache.maxCost() < kListsOnScreen)
    db->fallbacksCache.setMaxCost(kListsOnScreen);
  static TKnownKeys knownKeys;
  const TListKey& common = knownKeys.Of(*db, font);
  if (OnlyCommonScript(text) && db->fallbacksCache.contains(common))
    return;
  QString sorted = FamilyOfFaces(common.family);
  if (sorted.isEmpty())
    sorted = common.family;
  for (const QChar::Script script : ScriptsOf(text)) {
    const TListKey key{common.family, common.style, common.styleHint, script};
    if (!db->fallbacksCache.contains(key))
      db->fallbacksCache.insert(key, new QStringList(Lists().List(key, sorted)));
  }
}

namespace {

// The text's fallback lists, then its fonts loaded with the fallback fonts Qt has already
// loaded: Qt would match a new face's fallback family against all the system's fonts first.
void PrepareToDraw(const QFont& font, const QString& text) {
  PrepareFontFallbacks(font, text);
  LoadEnginesForText(font, text, ScriptsOf(text));
}

}  // namespace

int DrawWithFallbacks(QPainter& painter, const QPointF& topLeft, const QFont& font,
                      const QString& text) {
  return DrawLaidOut(painter, topLeft, font, text, PrepareToDraw);
}

int AdvanceWithFallbacks(const QFont& font, const QString& text) {
  return LaidOutAdvance(font, text, PrepareToDraw);
}

QFont ShowWithFallbacks(QTextDocument& document, const QFont& font) {
  PrepareToDraw(font, document.toPlainText());
  return font;
}

}  // namespace glyphdeck
