#include "iListFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "iExtensions.h"
#include "iPathProbe.h"
#include "iText.h"

namespace glyphdeck {
namespace {

// The mark number of a list file line: a signed decimal integer, else -1; clamped to -1..7.
TMark ParseMark(std::string_view text) {
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty())
    return NoMark;
  return static_cast<TMark>(std::clamp<std::int32_t>(value, NoMark, HighestMark));
}

struct TListLine {
  std::string_view Mark;
  std::string_view Path;
};

// The lines of a list file that hold a TAB followed by a path with a font extension, in file
// order. A line ends at CR LF, a lone CR or a lone LF.
std::vector<TListLine> CandidateLines(std::string_view text) {
  const std::string extensions = UpperAscii(FontFileExtensions);
  std::vector<TListLine> lines;
  while (!text.empty()) {
    const std::size_t end = static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }) -
        text.begin());
    const std::string_view line = text.substr(0, end);
    std::size_t next = end;
    if (next < text.size()) {
      next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
    }
    text.remove_prefix(next);

    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
      continue;
    const std::string_view path = line.substr(tab + 1);
    if (HasListedExtension(path, extensions) && StorableInListFile(path)) {
      lines.push_back({line.substr(0, tab), path});
    }
  }
  return lines;
}

}  // namespace

bool StorableInListFile(std::string_view path) {
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

TListFileContents ReadListFile(const std::string& path) {
  TListFileContents contents;
  std::string text;
  bool missing = false;
  contents.Result = ReadWholeFile(path, text, missing, kListFileLimit);
  if (!contents.Result || missing)
    return contents;
  const std::vector<TListLine> lines = CandidateLines(text);
  std::vector<std::string_view> paths;
  paths.reserve(lines.size());
  for (const TListLine& line : lines)
    paths.push_back(line.Path);
  const std::vector<bool> exists = ExistingFiles(paths);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (exists[i])
      contents.Lines.push_back({std::string(lines[i].Path), ParseMark(lines[i].Mark)});
  }
  return contents;
}

TListFileReader::TListFileReader(std::string path)
    : FPath(std::move(path)), FAhead(std::async(std::launch::async, ReadListFile, FPath)) {}

TListFileContents TListFileReader::Read(const std::string& path) {
  if (FAhead.valid() && path == FPath)
    return FAhead.get();
  return ReadListFile(path);
}

}  // namespace glyphdeck
