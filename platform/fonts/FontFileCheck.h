// The one test a font file passes before anything reads it: a regular file once links are
// followed (a FIFO or a device would block or swamp its reader) that is not empty and not a
// collection of more faces than any real one has, nor a compressed font that unpacks to more
// than any real one does.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace glyphdeck {

// The most faces a font file may hold. The largest real collections bundle a whole type
// family in one file (Iosevka's all-in-one collection: 8 subfamilies, 9 weights, 3 slopes
// and 2 widths, about 430 faces; the CJK super collections about 70), an order of magnitude
// below. Every face costs fontconfig and the renderer a read and a cache entry (about 0.15 ms and
// 700 bytes each), so a file that claims 100,000 faces would block the window for seconds
// and leave every program of the session a cache of tens of megabytes to load.
inline constexpr int kMostFontFaces = 4096;

// The most bytes a compressed font (WOFF, WOFF2) may unpack to, as its header says. FreeType
// unpacks the whole font into memory for each face it opens, on each thread that reads it, and
// a megabyte of WOFF can inflate to a gigabyte; the largest real fonts (CJK super collections)
// unpack to well under 100 MiB.
inline constexpr std::uint32_t kMostUnpackedFontBytes = std::uint32_t{256} << 20;

// A read-only, close-on-exec descriptor of the file when it passes, else -1; status gets the
// file's status. Opening never blocks.
int OpenCheckedFontFile(const std::string& path, struct stat& status);

}  // namespace glyphdeck
