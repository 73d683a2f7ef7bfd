// Font families as fontconfig reads them, named as the program has always named them
// (so that the names the program stores and logs stay the same): a face's first family, and
// each of its other names in the same language with a style of its own (a subfamily, such as
// a collection's "Noto Sans CJK JP Bold"); its other names are aliases, not families.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "SfntFaceNames.h"

namespace glyphdeck {

// The families of the system's fonts, as fontconfig's current configuration lists them.
// Costs a walk over the fonts fontconfig has loaded, nothing read from disk.
QStringList SystemFontFamilies();

// What fontconfig reads of a font file, open as the descriptor and named as `name` (a name the
// kernel opens, such as a checked file's).
struct TFileFamilies {
  int Faces = 0;          // 0 when fontconfig cannot read it
  QStringList Families;   // each once, the first face's first family first
  std::vector<int> Face;  // for each family, the first face (from 0) that has it
};
// Read from the name table where that gives what fontconfig gives (SfntFileNames), else by
// FcFreeTypeQuery, which computes each face's character and language sets as well.
TFileFamilies FamiliesOfFile(int descriptor, const QString& name);

// Each face's names as FcFreeTypeQuery gives them, up to the first face it cannot read.
std::vector<TFaceNames> FontConfigFileNames(const std::string& file);

}  // namespace glyphdeck
