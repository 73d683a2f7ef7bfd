// What FreeType makes of a font file.
#pragma once

#include <string>

namespace glyphdeck {

// The number of faces FreeType finds in the file (more than one for a collection); 0 when
// FreeType cannot open it as a font.
int CountFontFaces(const std::string& path);

}  // namespace glyphdeck
