// The family and style names of an sfnt font file's faces (TrueType, OpenType, their
// collections, WOFF and WOFF2) read from its name table as FcFreeTypeQuery reads them, without
// the character and language sets fontconfig computes as well: the same names, in the same
// order, with the same languages.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glyphdeck {

// One face's names as fontconfig's pattern holds them (FC_FAMILY, FC_FAMILYLANG, FC_STYLE).
struct TFaceNames {
  std::vector<std::string> Families;
  std::vector<std::string> FamilyLanguages;  // one for each family
  std::vector<std::string> Styles;
  bool operator==(const TFaceNames&) const = default;
};

// Each face of the open file (face 0, then as many as each opened face says the file has, as
// FamiliesOfFile queries them). `name` is the file's name for fontconfig (a family of last
// resort is made of it). std::nullopt when fontconfig might read any face otherwise: a face
// FreeType does not open from memory, a file other than sfnt, a name in an encoding or
// language this reader does not convert as fontconfig does, a name that fontconfig would
// change in place, an empty file or one that cannot be read.
std::optional<std::vector<TFaceNames>> SfntFileNames(int descriptor, const std::string& name);

}  // namespace glyphdeck
