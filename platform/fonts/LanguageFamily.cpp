/*
 * Asks fontconfig for its best match to a request that names only a language, and returns the
 * family only if that font covers the language.
 */
#include "LanguageFamily.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace glyphdeck {

std::string PreferredFamilyFor(const std::string& language) {
  using TPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const auto* tag = reinterpret_cast<const FcChar8*>(language.c_str());
  const TPattern request(FcPatternCreate(), &FcPatternDestroy);
  FcPatternAddString(request.get(), FC_LANG, tag);
  // Matching expects the configuration's rules and then the defaults to be applied to the request
  // first.
  FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  FcResult result = FcResultNoMatch;
  const TPattern match(FcFontMatch(nullptr, request.get(), &result), &FcPatternDestroy);
  // The match is the closest font whatever it covers.
  FcLangSet* covered = nullptr;
  FcChar8* family = nullptr;
  // A font that covers the language only for another territory is still accepted.
  if (match == nullptr || FcPatternGetLangSet(match.get(), FC_LANG, 0, &covered) != FcResultMatch ||
      FcLangSetHasLang(covered, tag) == FcLangDifferentLang ||
      FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch) {
    return {};
  }
  // The name belongs to the match, so it is copied into the result before the match is destroyed.
  return reinterpret_cast<const char*>(family);
}

}  // namespace glyphdeck
