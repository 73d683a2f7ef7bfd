// Any bytes after the cache file's header: reading never crashes and stays within a small memory
// bound, and what is read writes and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/iFontFactsCache.h"

namespace {

using namespace glyphdeck;

// Both parses and the writer get this same 1 MiB bound, since a tighter one on the way back could
// drop entries and trip the comparison.
constexpr std::size_t kMemoryLimit = std::size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The fixed header lets the fuzzer's bytes reach the entry parsing, and the explicit size keeps
  // zero bytes in the text.
  const std::string text =
      "glyphdeck font facts 2\n" + std::string(reinterpret_cast<const char*>(data), size);
  TLanguageSets sets;
  const TFontFactsCache read = ParseFontFactsCache(text, sets, kMemoryLimit);
  std::vector<TCachedFactsOf> entries;
  // The entries are built from addresses inside the map, so it must stay unchanged until the text
  // is written.
  for (const auto& [path, entry] : read)
    entries.emplace_back(&path, &entry);
  const TFontFactsCache again = ParseFontFactsCache(
      FontFactsCacheText(entries, kFontFactsCacheLimit, kMemoryLimit), sets, kMemoryLimit);
  // Equal counts, with each path found again below, rule out extra entries too.
  if (again.size() != read.size())
    std::abort();
  for (const auto& [path, entry] : read) {
    const auto back = again.find(path);
    // Whether details are present is compared first, so both pointers are set when the last test
    // dereferences them.
    if (back == again.end() || !(back->second.Stamp == entry.Stamp) ||
        back->second.Facts->Readable != entry.Facts->Readable ||
        back->second.Facts->Families != entry.Facts->Families ||
        !(back->second.Facts->Languages == entry.Facts->Languages) ||
        (back->second.Facts->Details == nullptr) != (entry.Facts->Details == nullptr) ||
        (entry.Facts->Details != nullptr &&
         !(*back->second.Facts->Details == *entry.Facts->Details)))
      std::abort();
  }
  return 0;
}
