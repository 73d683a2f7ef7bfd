#include "iFontFactsCache.h"

#include <charconv>
#include <optional>

namespace glyphdeck {
namespace {

// Each language set is written once, as an "L" line numbered by its order, and the entries
// name it by that number: most files of a folder cover the same languages, and a Latin set
// alone is a few hundred codes.
//
//   glyphdeck font facts 1
//   L <code> <code> ...
//   F <size> <mtime ns> <readable 0|1> <set> <path length> <family length>...
//   <path bytes><family bytes>
constexpr std::string_view kHeader = "glyphdeck font facts 1\n";

bool IsLanguageCode(std::string_view code) {
  if (code.empty() || code.size() > 16)
    return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
      return false;
  return true;
}

std::string LanguageLine(const std::vector<std::string>& languages) {
  std::string line = "L";
  for (const std::string& code : languages)
    line += ' ' + code;
  return line + '\n';
}

class TCacheWriter {
 public:
  explicit TCacheWriter(std::size_t limit) : FLimit(limit) { FText = kHeader; }

  // False when the entry does not fit.
  bool Add(const std::string& path, const TCachedFacts& entry) {
    const TFontFacts& facts = *entry.Facts;
    std::string languages = LanguageLine(facts.Languages);
    const auto known = FSets.find(languages);
    const std::size_t set = known != FSets.end() ? known->second : FSets.size();
    std::string record = known != FSets.end() ? std::string() : languages;
    record += "F " + std::to_string(entry.Stamp.Size) + ' ' +
              std::to_string(entry.Stamp.ModifiedNs) + ' ' + (facts.Readable ? '1' : '0') + ' ' +
              std::to_string(set) + ' ' + std::to_string(path.size());
    for (const std::string& family : facts.Families)
      record += ' ' + std::to_string(family.size());
    record += '\n' + path;
    for (const std::string& family : facts.Families)
      record += family;
    record += '\n';
    if (FText.size() + record.size() > FLimit)
      return false;
    FText += record;
    if (known == FSets.end())
      FSets.emplace(std::move(languages), set);
    return true;
  }

  std::string Take() { return std::move(FText); }

 private:
  const std::size_t FLimit;
  std::string FText;
  std::unordered_map<std::string, std::size_t> FSets;
};

class TCacheReader {
 public:
  explicit TCacheReader(std::string_view text) : FRest(text) {}

  bool Header() { return Skip(kHeader); }
  bool AtEnd() const { return FRest.empty(); }

  // One "L" line or one entry; false when the text is damaged there.
  bool Next(TFontFactsCache& cache) {
    if (FRest.starts_with("L"))
      return LanguageSet();
    return Entry(cache);
  }

 private:
  bool Skip(std::string_view expected) {
    if (!FRest.starts_with(expected))
      return false;
    FRest.remove_prefix(expected.size());
    return true;
  }

  std::optional<std::string_view> Line() {
    const std::size_t end = FRest.find('\n');
    if (end == std::string_view::npos)
      return std::nullopt;
    std::string_view line = FRest.substr(0, end);
    FRest.remove_prefix(end + 1);
    return line;
  }

  // The next blank-separated field of the line, taken from it.
  static std::string_view Field(std::string_view& line) {
    const std::size_t end = line.find(' ');
    std::string_view field = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    return field;
  }

  template <typename T>
  static bool Number(std::string_view& line, T& value) {
    const std::string_view field = Field(line);
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size() && !field.empty();
  }

  std::optional<std::string> Bytes(std::size_t count) {
    if (count > FRest.size())
      return std::nullopt;
    std::string bytes(FRest.substr(0, count));
    FRest.remove_prefix(count);
    return bytes;
  }

  bool LanguageSet() {
    std::optional<std::string_view> line = Line();
    if (!line)
      return false;
    line->remove_prefix(1);
    std::vector<std::string> set;
    if (!line->empty()) {
      if (!line->starts_with(' '))
        return false;
      line->remove_prefix(1);
      while (!line->empty()) {
        const std::string_view code = Field(*line);
        if (!IsLanguageCode(code) || (!set.empty() && set.back() >= code))
          return false;
        set.emplace_back(code);
      }
    }
    FSets.push_back(std::move(set));
    return true;
  }

  bool Entry(TFontFactsCache& cache) {
    std::optional<std::string_view> line = Line();
    if (!line || Field(*line) != "F")
      return false;
    TCachedFacts entry;
    int readable = 0;
    std::size_t set = 0;
    std::size_t pathLength = 0;
    if (!Number(*line, entry.Stamp.Size) || !Number(*line, entry.Stamp.ModifiedNs) ||
        !Number(*line, readable) || readable < 0 || readable > 1 || !Number(*line, set) ||
        set >= FSets.size() || !Number(*line, pathLength) || pathLength == 0)
      return false;
    std::vector<std::size_t> familyLengths;
    std::size_t total = pathLength;
    while (!line->empty()) {
      std::size_t length = 0;
      if (!Number(*line, length) || length > FRest.size())
        return false;
      familyLengths.push_back(length);
      total += length;
    }
    if (total > FRest.size())
      return false;
    std::optional<std::string> path = Bytes(pathLength);
    auto facts = std::make_shared<TFontFacts>();
    facts->Readable = readable == 1;
    facts->Languages = FSets[set];
    for (std::size_t length : familyLengths)
      facts->Families.push_back(*Bytes(length));
    if (!Skip("\n"))
      return false;
    entry.Facts = std::move(facts);
    cache.insert_or_assign(std::move(*path), std::move(entry));
    return true;
  }

  std::string_view FRest;
  std::vector<std::vector<std::string>> FSets;
};

}  // namespace

TFileStamp FileStampOf(const struct stat& status) {
  return {status.st_size,
          std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::string FontFactsCacheText(const TFontFactsCache& cache, std::size_t limit) {
  TCacheWriter writer(limit);
  for (bool recent : {true, false})
    for (const auto& [path, entry] : cache)
      if (entry.Recent == recent && !writer.Add(path, entry))
        return writer.Take();
  return writer.Take();
}

TFontFactsCache ParseFontFactsCache(std::string_view text) {
  TFontFactsCache cache;
  TCacheReader reader(text);
  if (!reader.Header())
    return cache;
  while (!reader.AtEnd() && reader.Next(cache)) {
  }
  return cache;
}

}  // namespace glyphdeck
