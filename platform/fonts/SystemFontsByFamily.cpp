/*
 * Groups the current fontconfig configuration's system patterns by family in one static hash, then
 * answers each look-up from it. Each call first checks the hash against the current configuration
 * and set, and refills it when they differ. The pattern pointers are borrowed from the font set,
 * and a returned reference holds only until the next refill.
 */
#include "SystemFontsByFamily.h"

#include <QHash>

namespace glyphdeck {
namespace {

struct TFamilyIndex {
  const FcConfig* Config = nullptr;
  const FcFontSet* Set = nullptr;
  int Fonts = 0;
  QHash<QString, std::vector<FcPattern*>> ByFamily;  // by the case-folded family

  // The count also catches a set that grew or shrank at the same address.
  bool Indexes(const FcConfig* config, const FcFontSet* set) const {
    return config == Config && set == Set && (set == nullptr || set->nfont == Fonts);
  }
};

}  // namespace

const std::vector<FcPattern*>& SystemFontsOfFamily(const QString& family) {
  static TFamilyIndex index;
  static const std::vector<FcPattern*> none;
  FcConfig* config = FcConfigGetCurrent();
  const FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
  if (!index.Indexes(config, set)) {
    index = TFamilyIndex{config, set, set != nullptr ? set->nfont : 0, {}};
    for (int i = 0; i < index.Fonts; ++i) {
      FcChar8* name = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch) {
        index.ByFamily[QString::fromUtf8(reinterpret_cast<const char*>(name)).toCaseFolded()]
            .push_back(set->fonts[i]);
      }
    }
  }
  const auto found = index.ByFamily.constFind(family.toCaseFolded());
  return found != index.ByFamily.constEnd() ? *found : none;
}

}  // namespace glyphdeck
