/*
 * Splits a line at its first TAB into mark and path and writes the same layout back; a parsed path
 * is a view into the caller's line.
 */
#include "iListFileFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace glyphdeck::ListFileFormat {
namespace {

TMark ParseMark(std::string_view text) {
  // from_chars accepts a minus sign but no plus, so "+3" is cut to "3" first.
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the text: "3x" gives NoMark, as does a value beyond 32 bits, while "12"
  // is clamped to 7.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty())
    return NoMark;
  return static_cast<TMark>(std::clamp<std::int32_t>(value, NoMark, HighestMark));
}

}  // namespace

std::optional<TLine> ParseLine(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos)
    return std::nullopt;
  return TLine{ParseMark(line.substr(0, tab)), line.substr(tab + 1)};
}

bool Storable(std::string_view path) {
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

void AppendLine(std::string& text, TMark mark, std::string_view path) {
  text += std::to_string(mark);
  text += '\t';
  text += path;
  text += LineEnd;
}

std::string FormatLine(TMark mark, std::string_view path) {
  std::string line;
  AppendLine(line, mark, path);
  return line;
}

}  // namespace glyphdeck::ListFileFormat
