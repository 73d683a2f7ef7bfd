#include "iFontFactsCache.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

namespace glyphdeck {
namespace {

// Each language set is written once, as an "L" line numbered by its order, and the entries
// name it by that number: most files of a folder cover the same languages, and a Latin set
// alone is a few hundred codes.
//
//   glyphdeck font facts 2
//   L <code> <code> ...
//   F <fields: see RecordFields>
//   <the bytes of the fields' lengths, in their order>
//
// A file of version 1 holds no face details: it reads as no entries, so every file is read
// again once and the cache written anew.
constexpr std::string_view kFormat = "glyphdeck font facts ";
constexpr std::string_view kHeader = "glyphdeck font facts 2\n";

bool DetailsFields(auto& fields, auto& details) {
  return fields.Bytes(details.Version) && fields.Bytes(details.Designer) &&
         fields.Bytes(details.Manufacturer) && fields.Bytes(details.VendorId) &&
         fields.Bytes(details.LicenceDescription) && fields.Bytes(details.LicenceUrl) &&
         fields.Bytes(details.Copyright) && fields.Bytes(details.Format) &&
         fields.Bytes(details.ColourFormat) && fields.Number(details.GlyphCount) &&
         fields.Each(details.Axes,
                     [&](auto& axis) {
                       return fields.Bytes(axis.Tag) && fields.Bytes(axis.Name) &&
                              fields.Number(axis.Minimum) && fields.Number(axis.Default) &&
                              fields.Number(axis.Maximum);
                     }) &&
         fields.Each(details.Instances,
                     [&](auto& instance) {
                       return fields.Bytes(instance.Name) &&
                              fields.Each(instance.Coordinates,
                                          [&](auto& value) { return fields.Number(value); });
                     }) &&
         fields.Each(details.FeatureTags, [&](auto& tag) { return fields.Bytes(tag); });
}

// The one description of an entry's record, which the writer and the reader both go through:
// its fields in their order on the "F" line. A field of bytes is its length on the line and
// its bytes after the line, one after the other; a list is its count, then its items' fields.
bool RecordFields(auto& fields, auto& stamp, auto& readable, auto& set, auto& path, auto& families,
                  auto& details) {
  return fields.Number(stamp.Size) && fields.Number(stamp.ModifiedNs) && fields.Flag(readable) &&
         fields.Number(set) && fields.Bytes(path) &&
         fields.Each(families, [&](auto& family) { return fields.Bytes(family); }) &&
         fields.Optional(details, [&](auto& known) { return DetailsFields(fields, known); });
}

// What an entry holds in memory once read beyond what its fields count (their strings' bytes
// and their lists' items): its map node, record and facts, rounded up.
constexpr std::size_t kEntryMemory = 256;
// The face details object and its control block, beyond its fields.
constexpr std::size_t kDetailsMemory = sizeof(TFaceDetails) + 32;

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

// Writes the fields and counts the memory they take once read, as the reader counts it.
class TFieldWriter {
 public:
  template <typename T>
  bool Number(const T& value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);  // not the locale's
    Line.append(1, ' ').append(text, result.ptr);
    return true;
  }
  bool Flag(bool value) { return Number(value ? 1 : 0); }
  bool Bytes(const std::string& bytes) {
    Tail += bytes;
    Memory += bytes.size();
    return Number(bytes.size());
  }
  template <typename T>
  bool Each(const std::vector<T>& list, const auto& item) {
    Number(list.size());
    Memory += list.size() * sizeof(T);
    for (const T& each : list)
      item(each);
    return true;
  }
  template <typename T>
  bool Optional(const std::shared_ptr<const T>& value, const auto& fields) {
    Flag(value != nullptr);
    if (value != nullptr) {
      Memory += kDetailsMemory;
      fields(*value);
    }
    return true;
  }

  std::string Line = "F";
  std::string Tail;
  std::size_t Memory = kEntryMemory;
};

// The fields of one "F" line, whose bytes follow in rest; allowance is the memory its strings
// and lists may take, counted as they are met, before any is made.
class TFieldReader {
 public:
  TFieldReader(std::string_view line, std::string_view rest, std::size_t allowance)
      : FLine(line), FRest(rest), FAllowance(allowance) {}

  template <typename T>
  bool Number(T& value) {
    const std::string_view field = Field();
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if constexpr (std::is_floating_point_v<T>)
      if (!std::isfinite(value))
        return false;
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
    if (!Number(length) || length > FRest.size() || !Spend(length))
      return false;
    FPending.emplace_back(&bytes, length);
    return true;
  }
  template <typename T>
  bool Each(std::vector<T>& list, const auto& item) {
    std::size_t count = 0;
    // Each item takes one field at least.
    if (!Number(count) || count > FLine.size() || count > FAllowance / sizeof(T) ||
        !Spend(count * sizeof(T)))
      return false;
    list.resize(count);
    for (T& each : list)
      if (!item(each))
        return false;
    return true;
  }
  template <typename T>
  bool Optional(std::shared_ptr<const T>& value, const auto& fields) {
    bool known = false;
    if (!Flag(known))
      return false;
    if (!known)
      return true;
    if (!Spend(kDetailsMemory))
      return false;
    auto read = std::make_shared<T>();
    if (!fields(*read))
      return false;
    value = std::move(read);
    return true;
  }

  // Takes the fields' bytes from the rest, and the line end after them; what is left of the
  // rest when it succeeds.
  std::optional<std::string_view> TakeBytes() {
    if (!FLine.empty())
      return std::nullopt;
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

  std::size_t Memory() const { return FMemory; }

 private:
  std::string_view Field() {
    const std::size_t end = FLine.find(' ');
    const std::string_view field = FLine.substr(0, end);
    FLine.remove_prefix(end == std::string_view::npos ? FLine.size() : end + 1);
    return field;
  }

  bool Spend(std::size_t memory) {
    if (memory > FAllowance - FMemory)
      return false;
    FMemory += memory;
    return true;
  }

  std::string_view FLine;
  std::string_view FRest;
  const std::size_t FAllowance;
  std::size_t FMemory = kEntryMemory;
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
    TFieldWriter fields;
    RecordFields(fields, entry.Stamp, facts.Readable, set, path, facts.Families, facts.Details);
    std::size_t memory = fields.Memory;
    if (known == FSets.end())
      memory += SetMemory(facts.Languages);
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
  TCacheReader(std::string_view text, TLanguageSets& shared, TFaceDetailsSets& sharedDetails,
               std::size_t memoryLimit)
      : FRest(text), FShared(shared), FSharedDetails(sharedDetails), FMemoryLimit(memoryLimit) {}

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
    std::shared_ptr<const TFaceDetails> details;
    TFieldReader fields(line->substr(2), FRest, FMemoryLimit - FMemory);
    if (!RecordFields(fields, entry.Stamp, readable, set, path, families, details) ||
        set >= FSets.size())
      return false;
    const std::optional<std::string_view> rest = fields.TakeBytes();
    if (!rest || path.empty() || !Spend(fields.Memory()))
      return false;
    FRest = *rest;
    if (!readable && families.empty() && FSets[set].empty() && details == nullptr) {
      entry.Facts = NoFacts();
    } else {
      auto facts = std::make_shared<TFontFacts>();
      facts->Readable = readable;
      facts->Families = std::move(families);
      facts->Languages = FSets[set];
      if (details != nullptr)
        facts->Details = FSharedDetails.Share(std::move(details));
      entry.Facts = std::move(facts);
    }
    cache.insert_or_assign(std::move(path), std::move(entry));
    return true;
  }

  std::string_view FRest;
  TLanguageSets& FShared;
  TFaceDetailsSets& FSharedDetails;
  const std::size_t FMemoryLimit;
  std::size_t FMemory = 0;
  std::vector<TLanguageSet> FSets;
};

}  // namespace

const std::shared_ptr<const TFontFacts>& NoFacts() {
  static const std::shared_ptr<const TFontFacts> none = std::make_shared<const TFontFacts>();
  return none;
}

std::shared_ptr<const TFaceDetails> TFaceDetailsSets::Share(
    std::shared_ptr<const TFaceDetails> details) {
  TFieldWriter fields;
  DetailsFields(fields, *details);
  const std::size_t hash = std::hash<std::string>()(fields.Line + '\n' + fields.Tail);
  const auto [first, last] = FDetails.equal_range(hash);
  for (auto known = first; known != last; ++known)
    if (*known->second == *details)
      return known->second;
  FDetails.emplace(hash, details);
  return details;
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
                                    std::size_t memoryLimit, TFaceDetailsSets* details) {
  TFontFactsCache cache;
  TFaceDetailsSets ownDetails;
  TCacheReader reader(text, sets, details != nullptr ? *details : ownDetails, memoryLimit);
  if (!reader.Header())
    return cache;
  while (!reader.AtEnd() && reader.Next(cache)) {
  }
  return cache;
}

}  // namespace glyphdeck
