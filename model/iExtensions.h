// Which file names count as font files.
#pragma once

#include <string_view>

namespace glyphdeck {

inline constexpr std::string_view FontFileExtensions =
    ".fon,.fnt,.ttf,.ttc,.fot,.otf,.mmm,.pfb,.pfm";

// True when the extension of the path's file name (from its last ".", the dot included),
// upper-cased for a to z, is not empty and occurs anywhere in the extension list, which the
// caller has upper-cased (UpperAscii). A leading piece of a listed extension (".tt", ".f", a
// bare ".") therefore passes too.
bool HasListedExtension(std::string_view path, std::string_view upperExtensions);

}  // namespace glyphdeck
