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
//   F <fields: see RecordFields>
//   <the bytes of the fields' lengths, in their order>
constexpr std::string_view kFormat = "glyphdeck font facts ";
constexpr std::string_view kHeader = "glyphdeck font facts 1\n";

// The one description of an entry's record, which the writer and the reader both go through:
// its fields in their order on the "F" line. A field of bytes is its length on the line and
// its bytes after the line, one after the other.
bool RecordFields(auto& fields, auto& stamp, auto& readable, auto& set, auto& path,
                  auto& families) {
  return fields.Number(stamp.Size) && fields.Number(stamp.ModifiedNs) && fields.Flag(readable) &&
         fields.Number(set) && fields.Bytes(path) && fields.EachBytes(families);
}

// What an entry holds in memory once read: its map node, record and facts, rounded up, and
// the bytes of its strings.
constexpr std::size_t kEntryMemory = 256;

std::size_t EntryMemory(const std::string& path, const std::vector<std::string>& families) {
  std::size_t memory = kEntryMemory + path.size();
  for (const std::string& family : families)
    memory += sizeof(std::string) + family.size();
  return memory;
}

// A code of a set: its string, and its part of the set's key among the shared sets.
std::size_t CodeMemory(std::string_view code) {
  return sizeof(std::string) + 2 * (code.size() + 1);
}

constexpr std::size_t kSetMemory = 128;

std::size_t SetMemory(const TLanguageSet& codes) {
  std::size_t memory = kSetMemory;
  for (const std::string& code : codes)
    memory += CodeMemory(code);
  return memory;
}

bool IsLanguageCode(std::string_view code) {
  if (code.empty() || code.size() > 16)
    return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
      return false;
  return true;
}

std::string LanguageLine(const TLanguageSet& languages) {
  std::string line = "L";
  for (const std::string& code : languages)
    line += ' ' + code;
  return line + '\n';
}

class TFieldWriter {
 public:
  template <typename T>
  bool Number(const T& value) {
    Line += ' ' + std::to_string(value);
    return true;
  }
  bool Flag(bool value) { return Number(value ? 1 : 0); }
  bool Bytes(const std::string& bytes) {
    Tail += bytes;
    return Number(bytes.size());
  }
  bool EachBytes(const std::vector<std::string>& list) {
    for (const std::string& bytes : list)
      Bytes(bytes);
    return true;
  }

  std::string Line = "F";
  std::string Tail;
};

// The fields of one "F" line, whose bytes follow in rest; allowance is the memory their
// strings may take.
class TFieldReader {
 public:
  TFieldReader(std::string_view line, std::string_view rest, std::size_t allowance)
      : FLine(line), FRest(rest), FAllowance(allowance) {}

  template <typename T>
  bool Number(T& value) {
    const std::string_view field = Field();
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size() && !field.empty();
  }
  bool Flag(bool& value) {
    int number = 0;
    if (!Number(number) || number < 0 || number > 1)
      return false;
    value = number == 1;
    return true;
  }
  bool Bytes(std::string& bytes) {
    std::size_t length = 0;
    if (!Number(length) || length > FRest.size())
      return false;
    FPending.emplace_back(&bytes, length);
    return true;
  }
  bool EachBytes(std::vector<std::string>& list) {
    std::vector<std::size_t> lengths;
    while (!FLine.empty()) {
      std::size_t length = 0;
      if (!Number(length) || length > FRest.size() ||
          (lengths.size() + 1) * sizeof(std::string) > FAllowance)
        return false;
      lengths.push_back(length);
    }
    list.resize(lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i)
      FPending.emplace_back(&list[i], lengths[i]);
    return true;
  }

  // Takes the fields' bytes from the rest, and the line end after them; what is left of the
  // rest when it succeeds.
  std::optional<std::string_view> TakeBytes() {
    std::size_t total = 0;
    for (const auto& [bytes, length] : FPending)
      total += length;
    if (total >= FRest.size() || FRest[total] != '\n')
      return std::nullopt;
    for (const auto& [bytes, length] : FPending) {
      bytes->assign(FRest.substr(0, length));
      FRest.remove_prefix(length);
    }
    return FRest.substr(1);
  }

 private:
  std::string_view Field() {
    const std::size_t end = FLine.find(' ');
    const std::string_view field = FLine.substr(0, end);
    FLine.remove_prefix(end == std::string_view::npos ? FLine.size() : end + 1);
    return field;
  }

  std::string_view FLine;
  std::string_view FRest;
  const std::size_t FAllowance;
  std::vector<std::pair<std::string*, std::size_t>> FPending;
};

class TCacheWriter {
 public:
  TCacheWriter(std::size_t limit, std::size_t memoryLimit)
      : FLimit(limit), FMemoryLimit(memoryLimit), FText(kHeader) {}

  // False when the entry does not fit.
  bool Add(const std::string& path, const TCachedFacts& entry) {
    const TFontFacts& facts = *entry.Facts;
    std::string languages = LanguageLine(facts.Languages);
    const auto known = FSets.find(languages);
    const std::size_t set = known != FSets.end() ? known->second : FSets.size();
    std::size_t memory = EntryMemory(path, facts.Families);
    if (known == FSets.end())
      memory += SetMemory(facts.Languages);
    TFieldWriter fields;
    RecordFields(fields, entry.Stamp, facts.Readable, set, path, facts.Families);
    const std::string_view head = known != FSets.end() ? std::string_view() : languages;
    const std::size_t size = head.size() + fields.Line.size() + 1 + fields.Tail.size() + 1;
    if (FText.size() + size > FLimit || FMemory + memory > FMemoryLimit)
      return false;
    FText.append(head).append(fields.Line).append(1, '\n').append(fields.Tail).append(1, '\n');
    FMemory += memory;
    if (known == FSets.end())
      FSets.emplace(std::move(languages), set);
    return true;
  }

  std::string Take() { return std::move(FText); }

 private:
  const std::size_t FLimit;
  const std::size_t FMemoryLimit;
  std::string FText;
  std::size_t FMemory = 0;
  std::unordered_map<std::string, std::size_t> FSets;
};

class TCacheReader {
 public:
  TCacheReader(std::string_view text, TLanguageSets& shared, std::size_t memoryLimit)
      : FRest(text), FShared(shared), FMemoryLimit(memoryLimit) {}

  bool Header() { return Skip(kHeader); }
  bool AtEnd() const { return FRest.empty(); }

  // One "L" line or one entry; false when the text is damaged there or the entry is past the
  // memory bound.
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

  bool Spend(std::size_t memory) {
    if (FMemory + memory > FMemoryLimit)
      return false;
    FMemory += memory;
    return true;
  }

  bool LanguageSet() {
    std::optional<std::string_view> line = Line();
    if (!line)
      return false;
    line->remove_prefix(1);
    std::vector<std::string> codes;
    std::size_t memory = kSetMemory;
    if (!line->empty()) {
      if (!line->starts_with(' '))
        return false;
      line->remove_prefix(1);
      for (std::size_t end = 0; end != std::string_view::npos;) {
        end = line->find(' ');
        const std::string_view code = line->substr(0, end);
        if (!IsLanguageCode(code) || (!codes.empty() && codes.back() >= code))
          return false;
        memory += CodeMemory(code);
        if (FMemory + memory > FMemoryLimit)  // before the code is kept
          return false;
        codes.emplace_back(code);
        line->remove_prefix(end == std::string_view::npos ? line->size() : end + 1);
      }
    }
    if (!Spend(memory))
      return false;
    FSets.push_back(FShared.Share(TLanguageSet(std::move(codes))));
    return true;
  }

  bool Entry(TFontFactsCache& cache) {
    std::optional<std::string_view> line = Line();
    if (!line || !line->starts_with("F "))
      return false;
    TCachedFacts entry;
    bool readable = false;
    std::size_t set = 0;
    std::string path;
    std::vector<std::string> families;
    TFieldReader fields(line->substr(2), FRest, FMemoryLimit - FMemory);
    if (!RecordFields(fields, entry.Stamp, readable, set, path, families) || set >= FSets.size())
      return false;
    const std::optional<std::string_view> rest = fields.TakeBytes();
    if (!rest || path.empty() || !Spend(EntryMemory(path, families)))
      return false;
    FRest = *rest;
    if (!readable && families.empty() && FSets[set].empty()) {
      entry.Facts = NoFacts();
    } else {
      auto facts = std::make_shared<TFontFacts>();
      facts->Readable = readable;
      facts->Families = std::move(families);
      facts->Languages = FSets[set];
      entry.Facts = std::move(facts);
    }
    cache.insert_or_assign(std::move(path), std::move(entry));
    return true;
  }

  std::string_view FRest;
  TLanguageSets& FShared;
  const std::size_t FMemoryLimit;
  std::size_t FMemory = 0;
  std::vector<TLanguageSet> FSets;
};

}  // namespace

const std::shared_ptr<const TFontFacts>& NoFacts() {
  static const std::shared_ptr<const TFontFacts> none = std::make_shared<const TFontFacts>();
  return none;
}

TFileStamp FileStampOf(const struct stat& status) {
  return {status.st_size,
          std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::string FontFactsCacheText(const std::vector<TCachedFactsOf>& entries, std::size_t limit,
                               std::size_t memoryLimit) {
  TCacheWriter writer(limit, memoryLimit);
  for (bool recent : {true, false})
    for (const auto& [path, entry] : entries)
      if (entry->Recent == recent && !writer.Add(*path, *entry))
        return writer.Take();
  return writer.Take();
}

bool IsFontFactsCacheText(std::string_view text) {
  return text.starts_with(kFormat);
}

TFontFactsCache ParseFontFactsCache(std::string_view text, TLanguageSets& sets,
                                    std::size_t memoryLimit) {
  TFontFactsCache cache;
  TCacheReader reader(text, sets, memoryLimit);
  if (!reader.Header())
    return cache;
  while (!reader.AtEnd() && reader.Next(cache)) {
  }
  return cache;
}

}  // namespace glyphdeck
