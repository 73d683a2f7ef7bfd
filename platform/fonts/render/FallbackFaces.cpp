/*
 * Picks a font for a character by walking fontconfig's sorted list for a language. FallbackFaceFor
 * chooses the language, finds or makes its TLanguageSort and asks that for the face; the sort then
 * remembers the answer for the character. Sorts and answers share one static store, emptied when
 * the configuration changes.
 */
#include "FallbackFaces.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <map>
#include <memory>
#include <unordered_map>

#include "ConfigChange.h"

namespace glyphdeck::render {
namespace {

using TFontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

// Returns a reference either to a static string or to the argument, so the result must not outlive
// the caller's language. Han characters take the default branch, as their script alone does not
// tell Chinese from Japanese.
const std::string& LanguageOf(char32_t character, const std::string& language) {
  static const std::string japanese = "ja", korean = "ko";
  UErrorCode error = U_ZERO_ERROR;
  switch (uscript_getScript(static_cast<UChar32>(character), &error)) {
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
      return japanese;
    case USCRIPT_HANGUL:
      return korean;
    default:
      return language;
  }
}

// One sorted font list with the answers already found in it. The list is fixed at construction, so
// an answer holds as long as the object.
class TLanguageSort {
 public:
  explicit TLanguageSort(const std::string& language) : FFonts(Sort(language)) {}

  const TFallbackFace& FaceFor(char32_t character) {
    auto found = FFaces.find(character);
    // A character no font has is remembered as well, with an empty path, which saves walking the
    // whole list again.
    if (found == FFaces.end())
      found = FFaces.emplace(character, FirstWith(character)).first;
    return found->second;
  }

 private:
  static TFontSet Sort(const std::string& language) {
    FcPattern* pattern = FcPatternCreate();
    // Without a language here, FcDefaultSubstitute puts in the one of the user's locale.
    if (!language.empty())
      FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Trimming is off: it would leave out fonts that add no new characters to those before them,
    // such as a colour font behind a black and white one with the same emoji.
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    return TFontSet(sorted, &FcFontSetDestroy);
  }

  // A character shown as an emoji by default comes from the first colour font that has it, as
  // other programs draw it, before a black and white one earlier in the sort.
  TFallbackFace FirstWith(char32_t character) const {
    if (u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_PRESENTATION)) {
      if (TFallbackFace colour = FirstWith(character, true); !colour.Path.empty())
        return colour;
    }
    return FirstWith(character, false);
  }

  TFallbackFace FirstWith(char32_t character, bool colourOnly) const {
    // The sort may have given no list, in which case there is no font to return.
    for (int i = 0; FFonts && i < FFonts->nfont; ++i) {
      FcCharSet* characters = nullptr;
      FcChar8* file = nullptr;
      FcBool colour = FcFalse;
      int index = 0;
      // A font that does not say whether it has colour is passed over like one without.
      if (colourOnly &&
          (FcPatternGetBool(FFonts->fonts[i], FC_COLOR, 0, &colour) != FcResultMatch ||
           colour != FcTrue)) {
        continue;
      }
      if (FcPatternGetCharSet(FFonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
          FcCharSetHasChar(characters, character) &&
          FcPatternGetString(FFonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(FFonts->fonts[i], FC_INDEX, 0, &index);
        // The path is copied out of the pattern, which stays the list's own.
        return {reinterpret_cast<const char*>(file), index};
      }
    }
    return {};
  }

  TFontSet FFonts;
  std::unordered_map<char32_t, TFallbackFace> FFaces;
};

struct TSorts {
  TConfigWatch Config;
  std::map<std::string, TLanguageSort> ByLanguage;
};

}  // namespace

const TFallbackFace& FallbackFaceFor(char32_t character, const std::string& language) {
  static TSorts sorts;
  // Clearing ends the references returned by earlier calls, so a caller should be done with them
  // before asking again.
  if (sorts.Config.Changed())
    sorts.ByLanguage.clear();
  // For kana in a text marked "en" the key is "ja", so such characters share the Japanese sort
  // with Japanese text.
  const std::string& sortLanguage = LanguageOf(character, language);
  auto found = sorts.ByLanguage.find(sortLanguage);
  if (found == sorts.ByLanguage.end())
    found = sorts.ByLanguage.try_emplace(sortLanguage, sortLanguage).first;
  return found->second.FaceFor(character);
}

}  // namespace glyphdeck::render
