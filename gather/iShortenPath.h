// A folder path shortened from the front until it fits a label, whole folders at a time.
#pragma once

#include <functional>
#include <string>

namespace glyphdeck {

// The width in pixels of a text (bytes) as the label shows it.
using TTextWidth = std::function<int(const std::string& text)>;

// The path itself when it is at most maxWidth wide; else the first candidate that fits of:
// "/.../" in place of the first folder, then of one more folder each, then ".../" and the last
// name, and finally the last name alone (returned also when it is still too wide). For
// /usr/share/fonts/Sub: /.../share/fonts/Sub, /.../fonts/Sub, /.../Sub, .../Sub, Sub. A
// relative path goes from .../ on. The cost follows maxWidth, not the path's length: only
// texts that could fit are measured, and only a logarithmic number of them.
std::string ShortenPath(const std::string& path, const TTextWidth& width, int maxWidth);

}  // namespace glyphdeck
