// What a font file's faces say about themselves, and the cache file that keeps it between runs,
// keyed by path, size and modification time.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "iFaceDetails.h"
#include "iLanguageSet.h"

namespace glyphdeck {

struct TFontFacts {
  bool Readable = false;              // false: damaged or not a font; covers nothing
  std::vector<std::string> Families;  // UTF-8, every face's families, no repeats
  TLanguageSet Languages;             // fontconfig's language codes ("ja", "zh-cn", ...), sorted
  // What the file's first face says of itself; null for a file that covers nothing.
  std::shared_ptr<const TFaceDetails> Details;
};

// The facts of every file that covers nothing, shared: most files a scan finds may be such.
const std::shared_ptr<const TFontFacts>& NoFacts();

// The face details met so far, so that equal details met again share the first one's copy:
// the files of one folder are often the same font's copies or made by one generator.
class TFaceDetailsSets {
 public:
  std::shared_ptr<const TFaceDetails> Share(std::shared_ptr<const TFaceDetails> details);

 private:
  // By the hash of their fields as the cache file writes them.
  std::unordered_multimap<std::size_t, std::shared_ptr<const TFaceDetails>> FDetails;
};

// What tells a file apart from the one the facts were read from.
struct TFileStamp {
  std::int64_t Size = 0;
  std::int64_t ModifiedNs = 0;  // nanoseconds since the epoch
  bool operator==(const TFileStamp&) const = default;
};

// The stamp of a file's status.
TFileStamp FileStampOf(const struct stat& status);

struct TCachedFacts {
  TFileStamp Stamp;
  std::shared_ptr<const TFontFacts> Facts;
  // Looked up or read by this run: written first, so the bound leaves out only older entries.
  bool Recent = false;
};

using TFontFactsCache = std::unordered_map<std::string, TCachedFacts>;
// An entry to write: its path and its facts.
using TCachedFactsOf = std::pair<const std::string*, const TCachedFacts*>;

// The most bytes a cache file holds. A file of Debian's fonts costs about 600 bytes (the path,
// its families, its first face's details and its language set, shared with every file of the
// same coverage), so the bound keeps about 100,000 files and reads in a fraction of a second.
inline constexpr std::size_t kFontFactsCacheLimit = std::size_t{64} << 20;

// The most memory the entries of a cache file take once read, counted from their parts.
// A real font's entry takes about 2.5 KiB, 1.5 KiB of it its details (equal details shared);
// a file made to take more, short entries of many empty names or many sets of made-up
// languages, is read up to the bound.
inline constexpr std::size_t kFontFactsCacheMemoryLimit = std::size_t{128} << 20;

// The cache file's text: the recent entries first, then the others, each whole, as long as
// the text stays within limit and what it reads back to within memoryLimit.
std::string FontFactsCacheText(const std::vector<TCachedFactsOf>& entries,
                               std::size_t limit = kFontFactsCacheLimit,
                               std::size_t memoryLimit = kFontFactsCacheMemoryLimit);

// Whether the text is a cache file's, of any version: a file that is not is someone else's.
bool IsFontFactsCacheText(std::string_view text);

// The entries of a cache file's text, their language sets shared through sets, their face
// details through details (else among the text's entries). A text of another format gives
// none; a damaged or cut entry, or one past memoryLimit, ends the reading, keeping the entries
// before it.
TFontFactsCache ParseFontFactsCache(std::string_view text, TLanguageSets& sets,
                                    std::size_t memoryLimit = kFontFactsCacheMemoryLimit,
                                    TFaceDetailsSets* details = nullptr);

}  // namespace glyphdeck
