#include "QtFontEngineCache.h"

#include <QtGui/private/qfontengine_p.h>
#include <QFile>
#include <algorithm>
#include <ranges>
#include <utility>

#include "QtPrivateFontDatabase.h"

namespace glyphdeck {
namespace {

// Whether the engine, or one of the fonts it has loaded to merge, draws one of the families
// or a face of the files. A merging engine has a slot for every fallback family, loaded or not:
// thousands where the system has thousands of families.
bool Draws(const QFontEngine& engine, const TChangedFonts& changed) {
  if (engine.type() == QFontEngine::Multi) {
    const auto& multi = static_cast<const QFontEngineMulti&>(engine);
    for (int i = 0; i <= multi.fallbackFamilyCount(); ++i) {
      if (const QFontEngine* part = multi.engine(i); part != nullptr && Draws(*part, changed))
        return true;
    }
    return false;
  }
  return changed.HasFile(engine.faceId().filename) ||
         changed.Names(engine.fontDef.families.value(0));
}

// The request Qt keeps the face of the font under for the common script, if Qt has loaded it.
const QFontCache::Key* CommonKeyOf(const QFontEngine& face) {
  const QFontCache& cache = *QFontCache::instance();
  for (auto it = cache.engineCache.cbegin(); it != cache.engineCache.cend(); ++it) {
    if (it.value().data == &face && !it.key().multi && it.key().script == QChar::Script_Common)
      return &it.key();
  }
  return nullptr;
}

// Qt shares the engine of a face across scripts only where the family supports Latin: for any
// other it loads the same face again for every script of the text, each load a fontconfig
// match over all the system's fonts. A merging font's face is matched for the common script
// whatever the script, so each of those engines would be the one face in one configuration.
void ShareFaceAcrossScripts(QFontEngine& face, const std::set<QChar::Script>& scripts) {
  const QFontCache::Key* common = CommonKeyOf(face);
  if (common == nullptr)
    return;
  const QFontDef request = common->def;
  QFontCache& cache = *QFontCache::instance();
  for (const QChar::Script script : scripts) {
    const QFontCache::Key key(request, script);
    if (script != QChar::Script_Common && cache.findEngine(key) == nullptr &&
        face.supportsScript(script)) {
      cache.insertEngine(key, &face);
    }
  }
}

// The characters of the text, each once, that the face lacks and that are drawn.
std::vector<char32_t> MissingCharacters(const QFontEngine& face, const QString& text) {
  std::vector<char32_t> characters;
  for (const char32_t c : text.toUcs4())
    characters.push_back(c);
  std::sort(characters.begin(), characters.end());
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  std::erase_if(characters, [&](char32_t c) {
    return !QChar::isPrint(c) || QChar::isSpace(c) || face.glyphIndex(c) != 0;
  });
  return characters;
}

// Qt asks for a merging engine's fallback families when it first meets a character its face
// lacks; the placeholder before is one unnamed family.
struct TFallbackQuery : QFontEngineMulti {
  static void Ensure(QFontEngineMulti& engine) {
    if (engine.fallbackFamilyCount() == 1 && engine.fallbackFamilyAt(0).isEmpty())
      (engine.*(&TFallbackQuery::ensureFallbackFamiliesQueried))();
  }
};

// Before it loads a fallback font for a character, Qt has fontconfig match the family (over
// all the system's fonts) to see whether it has the character, once for each merging engine:
// for every new face, although the fallback fonts themselves are loaded already. Gives the
// engine those it would find loaded, in its own order, until they have the characters; each
// is the engine Qt would load there, and a character is still looked for in the fallbacks
// before it first as Qt looks.
void AttachLoadedFallbacks(QFontEngineMulti& engine, std::vector<char32_t> missing) {
  TFallbackQuery::Ensure(engine);
  QFontCache& cache = *QFontCache::instance();
  QFontDef request(engine.fontDef);  // as QFontEngineMulti::loadEngine asks
  request.styleStrategy |= QFont::NoFontMerging;
  constexpr int kMostEngines = 256;  // the most that Qt looks in
  for (int at = 1;
       at < std::min(engine.fallbackFamilyCount() + 1, kMostEngines) && !missing.empty(); ++at) {
    request.families = QStringList(engine.fallbackFamilyAt(at - 1));
    const QFontEngine* loaded = cache.findEngine(QFontCache::Key(request, QChar::Script_Common));
    if (loaded == nullptr)
      continue;
    engine.ensureEngineAt(at);
    std::erase_if(missing, [&](char32_t c) { return loaded->glyphIndex(c) != 0; });
  }
}

}  // namespace

void TChangedFonts::Add(const QStringList& families, const QString& file) {
  for (const QString& family : families)
    FFamilies.insert(family.toCaseFolded());
  FFiles.insert(QFile::encodeName(file));
}

bool TChangedFonts::Names(const QString& name) const {
  QString foundry, family;
  QFontDatabasePrivate::parseFontName(name, foundry, family);
  return family.isEmpty() || FFamilies.contains(family.toCaseFolded());
}

TKeptFontEngines::TKeptFontEngines() {
  QFontCache& cache = *QFontCache::instance();
  FEngines.reserve(cache.engineCache.size());
  for (auto it = cache.engineCache.cbegin(); it != cache.engineCache.cend(); ++it) {
    it.value().data->ref.ref();
    FEngines.emplace_back(it.key(), it.value().data);
  }
  cache.clear();
}

TKeptFontEngines::~TKeptFontEngines() {
  for (const auto& [key, engine] : FEngines) {
    if (!engine->ref.deref())
      delete engine;
  }
}

void TKeptFontEngines::PutBack(const TChangedFonts& changed) {
  QFontCache& cache = *QFontCache::instance();
  // Once the cache holds 256 engines and 8 MB, Qt has every insertion first walk all of them
  // for some to free, and while they are held here none is freed: thousands of engines put
  // back one by one would cost seconds. Each goes into the cache emptied for it, so that Qt
  // counts it as usual, and is moved aside until all go back together.
  QFontCache::EngineCache present = std::exchange(cache.engineCache, {});
  std::vector<std::pair<QFontCache::Key, QFontCache::Engine>> putBack;
  // The cache keeps equal keys newest first: the last one goes in first.
  for (const auto& [key, engine] : std::views::reverse(FEngines)) {
    if (present.contains(key) || changed.Names(key.def.families.value(0)) ||
        Draws(*engine, changed))
      continue;
    cache.insertEngine(key, engine, true);
    putBack.emplace_back(key, cache.engineCache.first());
    cache.engineCache.clear();
  }
  cache.engineCache = std::move(present);
  for (const auto& [key, engine] : putBack)
    cache.engineCache.insert(key, engine);
}

void LoadEnginesForText(const QFont& font, const QString& text,
                        const std::set<QChar::Script>& scripts) {
  const QFontPrivate& resolved = *QFontPrivate::get(font);
  const QFontEngine* merging = resolved.engineForScript(QChar::Script_Common);
  if (merging == nullptr || merging->type() != QFontEngine::Multi)
    return;
  QFontEngine& face = *static_cast<const QFontEngineMulti*>(merging)->engine(0);
  ShareFaceAcrossScripts(face, scripts);
  const std::vector<char32_t> missing = MissingCharacters(face, text);
  if (missing.empty())
    return;
  for (const QChar::Script script : scripts) {
    QFontEngine* engine = resolved.engineForScript(script);
    if (engine != nullptr && engine->type() == QFontEngine::Multi)
      AttachLoadedFallbacks(static_cast<QFontEngineMulti&>(*engine), missing);
  }
}

}  // namespace glyphdeck
