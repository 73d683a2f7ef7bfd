// What FreeType makes of a font file.
#pragma once

#include <string>

namespace glyphdeck {

// The most faces a font file may hold. The largest real collections bundle a whole type
// family in one file (Iosevka's all-in-one collection: 8 subfamilies, 9 weights, 3 slopes
// and 2 widths, about 430 faces; the CJK super collections about 70), an order of magnitude
// below. Every face costs Qt and fontconfig a read and a cache entry (about 0.15 ms and
// 700 bytes each), so a file that claims 100,000 faces would block the window for seconds
// and leave every program of the session a cache of tens of megabytes to load.
inline constexpr int kMostFontFaces = 4096;

// The number of faces FreeType finds in the file (more than one for a collection); 0 when it
// is not a font FreeType can open, not a regular file once links are followed (a FIFO would
// block its reader), or a collection of more than kMostFontFaces faces.
int CountFontFaces(const std::string& path);

}  // namespace glyphdeck
