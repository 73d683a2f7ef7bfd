#include "iFontList.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "iExtensions.h"
#include "iPathProbe.h"
#include "iText.h"

namespace glyphdeck {
namespace {

bool StorableInListFile(std::string_view path) {
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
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

// The key by which file names sort: lower-cased, then in the locale's collation order.
std::string CollationKey(const std::string& name) {
  const std::string lower = LowerForLocale(name);
  if (lower.find('\0') != std::string::npos)
    return lower;
  std::string key(lower.size() * 4 + 1, '\0');
  std::size_t length = std::strxfrm(key.data(), lower.c_str(), key.size());
  if (length >= key.size()) {
    key.resize(length + 1);
    length = std::strxfrm(key.data(), lower.c_str(), key.size());
  }
  key.resize(length);
  return key;
}

}  // namespace

TFontFileList::TFontFileList(IFontTable& fonts, IShell& shell) : FFonts(fonts), FShell(shell) {}

TFontFileList::~TFontFileList() = default;

bool TFontFileList::HasFileName(std::string_view name) const {
  return FUpperNames.contains(UpperAscii(name));
}

TFontFile* TFontFileList::AddFile(const std::string& path) {
  if (!StorableInListFile(path) || !FUpperNames.insert(UpperAscii(FileNamePart(path))).second)
    return nullptr;
  return Append(path);
}

TFontFile* TFontFileList::Append(std::string path) {
  auto& entry = FEntries.emplace_back(std::make_unique<TFontFile>(std::move(path), FFonts, FShell));
  entry->SetOnLog(FOnLog);
  return entry.get();
}

void TFontFileList::Delete(std::size_t index) {
  FUpperNames.erase(UpperAscii(FEntries[index]->ShortName()));
  FEntries.erase(FEntries.begin() + static_cast<std::ptrdiff_t>(index));
}

void TFontFileList::Clear() {
  FEntries.clear();
  FUpperNames.clear();
}

void TFontFileList::SetOnLog(TLogEvent onLog) {
  FOnLog = std::move(onLog);
  for (auto it = FEntries.rbegin(); it != FEntries.rend(); ++it)
    (*it)->SetOnLog(FOnLog);
}

void TFontFileList::SortBy(TSortKind kind) {
  struct TKeyed {
    std::string Key;
    std::unique_ptr<TFontFile> Entry;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(FEntries.size());
  for (auto& entry : FEntries) {
    std::string name = entry->ShortName();
    keyed.push_back({CollationKey(name), std::move(entry)});
  }
  const auto rank = [kind](const TFontFile& f) {
    switch (kind) {
      case TSortKind::skMark:
        return -static_cast<int>(f.Mark());
      case TSortKind::skInstalled:
        return f.Installed() ? 0 : 1;
      case TSortKind::skFileName:
        break;
    }
    return 0;
  };
  std::sort(keyed.begin(), keyed.end(), [&rank](const TKeyed& a, const TKeyed& b) {
    const int ra = rank(*a.Entry), rb = rank(*b.Entry);
    if (ra != rb)
      return ra < rb;
    if (a.Key != b.Key)
      return a.Key < b.Key;
    return a.Entry->ShortName() < b.Entry->ShortName();
  });
  for (std::size_t i = 0; i < keyed.size(); ++i)
    FEntries[i] = std::move(keyed[i].Entry);
}

TFileResult TFontFileList::SaveToFile(const std::string& path) const {
  std::string text;
  std::size_t size = 0;
  for (const auto& entry : FEntries)
    size += entry->FileName().size() + 8;
  text.reserve(size);
  for (const auto& entry : FEntries) {
    text += std::to_string(entry->Mark());
    text += '\t';
    text += entry->FileName();
    text += "\r\n";
  }
  return WriteFileAtomically(path, text);
}

TFileResult TFontFileList::LoadFromFile(const std::string& path) {
  std::string text;
  bool missing = false;
  if (TFileResult read = ReadWholeFile(path, text, missing); !read || missing)
    return read;
  const std::vector<TListLine> lines = CandidateLines(text);
  std::vector<std::string_view> paths;
  paths.reserve(lines.size());
  for (const TListLine& line : lines)
    paths.push_back(line.Path);
  const std::vector<bool> exists = ExistingFiles(paths);

  FEntries.reserve(FEntries.size() + lines.size());
  FUpperNames.reserve(FUpperNames.size() + lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!exists[i] || !FUpperNames.insert(UpperAscii(FileNamePart(lines[i].Path))).second)
      continue;
    Append(std::string(lines[i].Path))->SetMark(ParseMark(lines[i].Mark));
  }
  return {};
}

}  // namespace glyphdeck
