/*
 * Looks up translations in a .mo file held whole in memory. The constructor checks the header and
 * the bounds of both string tables; Translate then searches the originals by halves and takes the
 * translation at the same index. A file that fails a check leaves FCount at 0, so that every
 * lookup comes back empty.
 */
#include "GettextCatalog.h"

#include <cstdint>
#include <cstring>

#include "model/iFileIO.h"

namespace glyphdeck {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
// iso-codes' largest catalogue holds some 600 KiB.
constexpr std::size_t kCatalogLimit = std::size_t{16} << 20;

// Reverses the four bytes: 0x950412de becomes 0xde120495.
std::uint32_t Swapped(std::uint32_t word) {
  return (word >> 24) | ((word >> 8) & 0xff00) | ((word << 8) & 0xff0000) | (word << 24);
}

// A message with a plural form holds it after a NUL; a lookup compares the singular.
std::string_view Singular(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

TGettextCatalog::TGettextCatalog(const std::string& path) {
  bool missing = false;
  // The header words read below end at byte 20 (offset 16 and four bytes), so a shorter file
  // cannot be read.
  if (!ReadWholeFile(path, FBytes, missing, kCatalogLimit) || FBytes.size() < 20) {
    FBytes.clear();
    return;
  }
  const std::uint32_t magic = Word(0);
  if (magic != kMagic && magic != kSwappedMagic) {
    FBytes.clear();
    return;
  }
  // Must be set before the next words are read, since Word swaps by it; the magic itself was read
  // unswapped.
  FSwapped = magic == kSwappedMagic;
  FCount = Word(8);
  FOriginals = Word(12);
  FTranslations = Word(16);
  // Eight bytes an entry, a length and an offset. Counted in 64 bits, as a count of 0x20000000
  // would wrap to 0 in 32 and pass the check.
  const std::uint64_t tableEnd = std::uint64_t{FCount} * 8;
  if (FOriginals + tableEnd > FBytes.size() || FTranslations + tableEnd > FBytes.size())
    FCount = 0;
}

// The caller keeps offset + 4 within FBytes. memcpy because the offset need not be aligned.
std::uint32_t TGettextCatalog::Word(std::size_t offset) const {
  std::uint32_t word = 0;
  std::memcpy(&word, FBytes.data() + offset, sizeof word);
  return FSwapped ? Swapped(word) : word;
}

std::string_view TGettextCatalog::TableString(std::size_t table, std::uint32_t index) const {
  const std::size_t entry = table + std::size_t{index} * 8;
  const std::uint64_t length = Word(entry);
  const std::uint64_t offset = Word(entry + 4);
  // Both are 32-bit values held in 64 bits, so the sum cannot wrap.
  if (offset + length > FBytes.size())
    return {};
  return std::string_view(FBytes).substr(offset, length);
}

// The catalogue's messages are sorted by their bytes.
std::string TGettextCatalog::Translate(std::string_view message) const {
  std::uint32_t low = 0;
  std::uint32_t high = FCount;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const std::string_view original = Singular(TableString(FOriginals, middle));
    if (original == message)
      return std::string(Singular(TableString(FTranslations, middle)));
    // string_view compares bytes as unsigned, which fits the order of the file also for letters
    // beyond ASCII. With five messages the first probe is index 2, and a greater message goes on
    // in 3 to 4.
    if (original < message)
      low = middle + 1;
    else
      high = middle;
  }
  return {};
}

}  // namespace glyphdeck
