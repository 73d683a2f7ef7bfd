#include "iFontList.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "iExtensions.h"
#include "iText.h"

namespace glyphdeck {
namespace {

bool StorableInListFile(const std::string& path) {
  return path.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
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
  std::string upperName = UpperAscii(FileNamePart(path));
  if (!StorableInListFile(path) || FUpperNames.contains(upperName))
    return nullptr;
  return Append(path, GetFileTimes(path), std::move(upperName));
}

TFontFile* TFontFileList::Append(const std::string& path, const TFontFileTimes& times,
                                 std::string upperName) {
  FUpperNames.insert(std::move(upperName));
  auto& entry = FEntries.emplace_back(std::make_unique<TFontFile>(path, times, FFonts, FShell));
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
  const std::string extensions = UpperAscii(FontFileExtensions);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    const std::string_view line = rest.substr(0, end);
    std::size_t next = end;
    if (next < rest.size())
      next += (rest[next] == '\r' && next + 1 < rest.size() && rest[next + 1] == '\n') ? 2 : 1;
    rest.remove_prefix(next);

    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
      continue;
    const std::string file(line.substr(tab + 1));
    if (!HasListedExtension(file, extensions) || !StorableInListFile(file))
      continue;
    std::string upperName = UpperAscii(FileNamePart(file));
    if (FUpperNames.contains(upperName))
      continue;
    const TPathInfo info = ReadPathInfo(file);
    if (!info.Exists || info.IsFolder)
      continue;
    Append(file, info.Times, std::move(upperName))->SetMark(ParseMark(line.substr(0, tab)));
  }
  return {};
}

}  // namespace glyphdeck
