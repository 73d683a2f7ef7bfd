#include "LanguageFamily.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace glyphdeck {
namespace {

using TPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// fontconfig's closest font for the request, as any program of the desktop would be given it.
TPattern BestMatch(FcPattern& request) {
  FcConfigSubstitute(nullptr, &request, FcMatchPattern);
  FcDefaultSubstitute(&request);
  FcResult result = FcResultNoMatch;
  return {FcFontMatch(nullptr, &request, &result), &FcPatternDestroy};
}

}  // namespace

std::string PreferredFamilyFor(const std::string& language) {
  const auto* tag = reinterpret_cast<const FcChar8*>(language.c_str());
  const TPattern request(FcPatternCreate(), &FcPatternDestroy);
  FcPatternAddString(request.get(), FC_LANG, tag);
  const TPattern match = BestMatch(*request);
  // The match is the closest font whatever it covers.
  FcLangSet* covered = nullptr;
  FcChar8* family = nullptr;
  if (match == nullptr || FcPatternGetLangSet(match.get(), FC_LANG, 0, &covered) != FcResultMatch ||
      FcLangSetHasLang(covered, tag) == FcLangDifferentLang ||
      FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch) {
    return {};
  }
  return reinterpret_cast<const char*>(family);
}

TFamilyChoice ChosenFamily(const std::string& requested) {
  const auto* name = reinterpret_cast<const FcChar8*>(requested.c_str());
  const TPattern request(FcPatternCreate(), &FcPatternDestroy);
  FcPatternAddString(request.get(), FC_FAMILY, name);
  const TPattern match = BestMatch(*request);
  TFamilyChoice choice;
  FcChar8* family = nullptr;
  for (int i = 0;
       match != nullptr && FcPatternGetString(match.get(), FC_FAMILY, i, &family) == FcResultMatch;
       ++i) {
    if (i == 0)
      choice.Family = reinterpret_cast<const char*>(family);
    if (FcStrCmpIgnoreCase(family, name) == 0)
      choice.Named = true;
  }
  return choice;
}

}  // namespace glyphdeck
