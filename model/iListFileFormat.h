// A list file's line: the entry's mark as a signed decimal number (-1 for none), a TAB, the
// entry's path, and CR LF. The one place that reads and writes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "iFont.h"

namespace glyphdeck::ListFileFormat {

struct TLine {
  TMark Mark;  // clamped to -1..7
  std::string_view Path;
};

inline constexpr std::string_view LineEnd = "\r\n";

// A line without its end: the mark before the first TAB (text that is not a signed decimal
// number is no mark; a number outside -1..7 is clamped into it) and the path after it, further
// TABs included. A line without a TAB holds no entry.
std::optional<TLine> ParseLine(std::string_view line);

// False for a path that a line cannot hold (a CR, LF or NUL in it).
bool Storable(std::string_view path);

// The line of an entry, its end included.
std::string FormatLine(TMark mark, std::string_view path);
void AppendLine(std::string& text, TMark mark, std::string_view path);

}  // namespace glyphdeck::ListFileFormat
