/*
 * Chooses a family for a character by asking the preferred families through the faces Qt really
 * draws them in, then by walking a fontconfig sort for the character's language. Both stages keep
 * their results in function-local statics: faces are dropped when Qt's font database changes,
 * while sorts and their answers stay. Looking up a face connects to qGuiApp, so the application
 * object must exist by then.
 */
#include "FallbackFamilies.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <memory>
#include <string>
#include <unordered_map>

namespace glyphdeck {
namespace {

using TFontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

// The result is also the key of the sort: U+3042 (hiragana) gives "ja", while a Han character such
// as U+4E00 falls to the default and shares the sort made without a language.
const char* LanguageOf(char32_t character) {
  switch (QChar::script(character)) {
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
      return "ja";
    case QChar::Script_Hangul:
      return "ko";
    default:
      return "";
  }
}

// The system's fonts in the order fontconfig prefers them for text in the language (empty for
// the user's own), each character's family found once.
class TLanguageSort {
 public:
  explicit TLanguageSort(const char* language) : FFonts(Sort(language)) {}

  const QString& FamilyFor(char32_t character) {
    auto found = FFamilies.constFind(character);
    // An empty answer is stored too, so a character that no font has costs one walk of the sort.
    if (found == FFamilies.constEnd())
      found = FFamilies.insert(character, FirstWith(character));
    return *found;
  }

 private:
  static TFontSet Sort(const char* language) {
    FcPattern* pattern = FcPatternCreate();
    if (*language != '\0')
      FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcFontSet* system = FcConfigGetFonts(nullptr, FcSetSystem);
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off, so fonts that add no characters to those before them stay in the
    // sort.
    FcFontSet* sorted =
        system == nullptr ? nullptr
                          : FcFontSetSort(nullptr, &system, 1, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    return TFontSet(sorted, &FcFontSetDestroy);
  }

  QString FirstWith(char32_t character) const {
    for (int i = 0; FFonts && i < FFonts->nfont; ++i) {
      FcCharSet* characters = nullptr;
      FcChar8* family = nullptr;
      if (FcPatternGetCharSet(FFonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
          FcCharSetHasChar(characters, character) &&
          FcPatternGetString(FFonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
        return QString::fromUtf8(reinterpret_cast<const char*>(family));
      }
    }
    return {};
  }

  TFontSet FFonts;
  QHash<char32_t, QString> FFamilies;
};

TLanguageSort& SortFor(const char* language) {
  static std::unordered_map<std::string, TLanguageSort> sorts;
  auto found = sorts.find(language);
  // The sort is built in place on the first request only; references to map elements stay valid as
  // others are added.
  if (found == sorts.end())
    found = sorts.try_emplace(language, language).first;
  return found->second;
}

// The face Qt draws each font in, by the font's request; a change to its database may change
// that.
class TFaces {
 public:
  // The reference lasts only until the hash next changes, which is why DrawnFaceOf hands out a
  // copy.
  const TDrawnFace& Of(const QFont& font) {
    if (FWatched != qGuiApp) {
      FFaces.clear();
      QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                       [this] { FFaces.clear(); });
      FWatched = qGuiApp;
    }
    QFont single = font;
    single.setFamilies(font.families().mid(0, 1));
    single.setStyleStrategy(QFont::NoFontMerging);
    const QString key = single.families().join(QChar(u'\x1e')) + QChar(u'\x1f') + single.key();
    auto found = FFaces.constFind(key);
    if (found == FFaces.constEnd()) {
      // Qt names a family that several foundries make with the foundry added.
      static const QRegularExpression foundry(QStringLiteral(" \\[[^\\[\\]]*\\]$"));
      // The family is kept without its foundry, "Sample [maker]" as "Sample", so that
      // FallbackFamilyFor can compare it with the plain name it asked for.
      found = FFaces.insert(
          key, {QRawFont::fromFont(single), QFontInfo(single).family().remove(foundry)});
    }
    return *found;
  }

 private:
  QHash<QString, TDrawnFace> FFaces;
  const QGuiApplication* FWatched = nullptr;
};

}  // namespace

TDrawnFace DrawnFaceOf(const QFont& font) {
  static TFaces faces;
  return faces.Of(font);
}

QString FallbackFamilyFor(char32_t character, const QStringList& preferred) {
  for (const QString& family : preferred) {
    // Qt draws a family it lacks in another, which the sort below knows better.
    const TDrawnFace face = DrawnFaceOf(QFont(family));
    // Without the name check, a missing family would be credited with the characters of its
    // substitute.
    if (face.Family.compare(family, Qt::CaseInsensitive) == 0 &&
        face.Face.supportsCharacter(character)) {
      return family;
    }
  }
  return SortFor(LanguageOf(character)).FamilyFor(character);
}

}  // namespace glyphdeck
