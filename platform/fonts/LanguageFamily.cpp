/*
 * Asks fontconfig's current configuration about families in two ways: a listing finds only fonts
 * that really have the name, while a match also accepts a substitute.
 */
#include "LanguageFamily.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace glyphdeck {
namespace {

using TPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// fontconfig's closest font for the request, as any program of the desktop would be given it.
TPattern BestMatch(FcPattern& request) {
  // The configuration's rules edit the request first, then the defaults fill in what is still
  // unset; FcFontMatch expects both done.
  FcConfigSubstitute(nullptr, &request, FcMatchPattern);
  FcDefaultSubstitute(&request);
  FcResult result = FcResultNoMatch;
  return {FcFontMatch(nullptr, &request, &result), &FcPatternDestroy};
}

}  // namespace

bool SystemHasFamily(const std::string& family) {
  const TPattern request(FcPatternCreate(), &FcPatternDestroy);
  FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // The listing needs some property to return; the family alone is enough, since only the number
  // of fonts counts.
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, request.get(), objects);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr)
    FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  return found;
}

std::string MatchedFamily(const std::string& requested) {
  const TPattern request(FcPatternCreate(), &FcPatternDestroy);
  FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(requested.c_str()));
  const TPattern match = BestMatch(*request);
  FcChar8* family = nullptr;
  // The name belongs to the match, so it is copied into the returned string before the match is
  // destroyed.
  if (match == nullptr || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
    return {};
  return reinterpret_cast<const char*>(family);
}

}  // namespace glyphdeck
