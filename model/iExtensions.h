// Which file names count as font files.
#pragma once

#include <string_view>

namespace glyphdeck {

// Those FreeType and fontconfig read on Debian 12 (WOFF through zlib, WOFF2 through brotli)
// and the Windows names the list files came with.
inline constexpr std::string_view FontFileExtensions =
    ".fon,.fnt,.ttf,.ttc,.fot,.otf,.otc,.woff,.woff2,.mmm,.pfa,.pfb,.pfm";

// True when the extension of the path's file name (from its last ".", the dot included),
// upper-cased for a to z, equals one of the comma-separated entries of the extension list,
// which the caller has upper-cased (UpperAscii).
bool HasListedExtension(std::string_view path, std::string_view upperExtensions);

}  // namespace glyphdeck
