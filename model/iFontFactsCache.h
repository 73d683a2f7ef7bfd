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
#include <vector>

namespace glyphdeck {

struct TFontFacts {
  bool Readable = false;               // false: damaged or not a font; covers nothing
  std::vector<std::string> Families;   // UTF-8, every face's families, no repeats
  std::vector<std::string> Languages;  // fontconfig's language codes ("ja", "zh-cn", ...), sorted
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

// The most bytes a cache file holds. A file of Latin fonts costs about 600 bytes (the path, its
// families and its language set, shared with every file of the same coverage), so the bound
// keeps about 100,000 files and reads in a fraction of a second.
inline constexpr std::size_t kFontFactsCacheLimit = std::size_t{64} << 20;

// The cache file's text: the recent entries first, then the others, each whole, as long as
// the text stays within limit.
std::string FontFactsCacheText(const TFontFactsCache& cache,
                               std::size_t limit = kFontFactsCacheLimit);

// The entries of a cache file's text. A text of another format gives none; a damaged or cut
// entry ends the reading, keeping the entries before it.
TFontFactsCache ParseFontFactsCache(std::string_view text);

}  // namespace glyphdeck
