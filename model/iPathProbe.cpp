#include "iPathProbe.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "iFileIO.h"
#include "iText.h"

namespace glyphdeck {
namespace {

// A folder's listing pays off when the folder is not much larger than the part of it asked
// for; a folder's size in bytes is a rough upper bound of its entry count times 16.
constexpr std::size_t kListingThreshold = 16;
constexpr std::size_t kEntriesPerAskedPath = 32;
// From this many asked names on, a folder's listing is read on a thread of its own.
constexpr std::size_t kListingAside = 1024;

enum class TFolderLookup { EachPath, Listing, NothingThere };

TFolderLookup ChooseLookup(const std::string& folder, std::size_t asked) {
  if (asked < kListingThreshold)
    return TFolderLookup::EachPath;
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0)
    return TFolderLookup::NothingThere;  // nor below it
  return S_ISDIR(st.st_mode) &&
                 static_cast<std::size_t>(st.st_size) / 16 <= asked * kEntriesPerAskedPath
             ? TFolderLookup::Listing
             : TFolderLookup::EachPath;
}

// Entry type by name (DT_REG, DT_DIR, ...; kNotListed until the listing names it).
constexpr unsigned char kNotListed = 0xFF;

// The asked names of one folder and the type its listing gives each. A listing of tens of
// thousands of entries looks each up: open addressing in one array of at least twice as many
// slots as names, each slot holding a name's hash and number, finds a name in a slot or two
// without comparing other names. A slot holds a short name itself, so that a look-up reads
// one cache line: one that compared with the name where the list's text holds it took a
// cache miss more, nearly every time.
class TNameTypes {
 public:
  explicit TNameTypes(std::size_t names) : FSlots(std::bit_ceil(2 * names + 1)) {
    FNames.reserve(names);
    FTypes.reserve(names);
  }

  // The number under which the name's type stands (the same for a name asked twice).
  std::uint32_t Add(std::string_view name) {
    const std::uint32_t hash = HashOf(name);
    TSlot& slot = SlotOf(name, hash);
    if (slot.Number == kFree) {
      slot.Hash = hash;
      slot.Number = static_cast<std::uint32_t>(FNames.size());
      if (name.size() <= slot.Text.size()) {
        slot.Length = static_cast<std::uint8_t>(name.size());
        std::copy(name.begin(), name.end(), slot.Text.begin());
      }
      FNames.push_back(name);
      FTypes.push_back(kNotListed);
    }
    return slot.Number;
  }
  void Listed(std::string_view name, unsigned char type) {
    if (const TSlot& slot = SlotOf(name, HashOf(name)); slot.Number != kFree)
      FTypes[slot.Number] = type;
  }
  unsigned char Type(std::uint32_t number) const { return FTypes[number]; }

 private:
  static constexpr std::uint32_t kFree = UINT32_MAX;
  struct TSlot {
    std::uint32_t Hash = 0;
    std::uint32_t Number = kFree;
    std::uint8_t Length = UINT8_MAX;  // of Text, which holds a name that fits
    std::array<char, 23> Text{};
  };

  static std::uint32_t HashOf(std::string_view name) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
  }
  bool Holds(const TSlot& slot, std::string_view name) const {
    if (name.size() > slot.Text.size())
      return FNames[slot.Number] == name;
    return slot.Length == name.size() && std::equal(name.begin(), name.end(), slot.Text.begin());
  }
  // The name's slot, or the free one where it would go.
  TSlot& SlotOf(std::string_view name, std::uint32_t hash) {
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      TSlot& slot = FSlots[i];
      if (slot.Number == kFree || (slot.Hash == hash && Holds(slot, name)))
        return slot;
    }
  }

  std::vector<TSlot> FSlots;
  std::vector<std::string_view> FNames;  // by number
  std::vector<unsigned char> FTypes;     // by number
};

std::optional<TFolderListing> ReadListing(const std::string& folder, std::stop_token stop = {}) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir)
    return std::nullopt;
  TFolderListing listing;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (stop.stop_requested())
      return std::nullopt;
    listing.Names.append(entry->d_name, std::strlen(entry->d_name) + 1);
    listing.Types.push_back(entry->d_type);
  }
  return listing;
}

// The folder that a path's folder part names, as opendir takes it: bare file names lie in the
// working folder.
std::string ListedFolder(std::string_view folderPart) {
  return folderPart.empty() ? "." : std::string(folderPart);
}

void LookAtEachPath(const std::vector<std::size_t>& indexes,
                    const std::vector<std::string_view>& paths, std::vector<bool>& exists) {
  for (const std::size_t i : indexes)
    exists[i] = IsRegularFile(paths[i]);
}

void ProbeFolder(const std::string& folder, const std::vector<std::size_t>& indexes,
                 const std::vector<std::string_view>& paths, std::vector<bool>& exists,
                 TFolderListingAhead* ahead) {
  switch (ChooseLookup(folder, indexes.size())) {
    case TFolderLookup::NothingThere:
      return;
    case TFolderLookup::EachPath:
      LookAtEachPath(indexes, paths, exists);
      return;
    case TFolderLookup::Listing:
      break;
  }
  // The kernel takes as long to list a large folder as the look-up table of its asked names
  // takes to make: the listing is read beside it, unless it was begun earlier. A small
  // folder's is read here.
  std::optional<TFolderListingAhead> aside;
  TFolderListingAhead* listing = ahead != nullptr && ahead->Folder() == folder ? ahead : nullptr;
  if (listing == nullptr && indexes.size() >= kListingAside)
    listing = &aside.emplace(paths[indexes.front()]);
  TNameTypes types(indexes.size());
  // The number under which each asked path's type will stand.
  std::vector<std::uint32_t> numberOf;
  numberOf.reserve(indexes.size());
  for (const std::size_t i : indexes)
    numberOf.push_back(types.Add(FileNamePart(paths[i])));
  const std::optional<TFolderListing> listed =
      listing != nullptr ? listing->Take() : ReadListing(folder);
  if (!listed) {
    LookAtEachPath(indexes, paths, exists);
    return;
  }
  std::string_view names = listed->Names;
  for (const unsigned char type : listed->Types) {
    const std::size_t end = names.find('\0');
    types.Listed(names.substr(0, end), type);
    names.remove_prefix(end + 1);
  }
  for (std::size_t k = 0; k < indexes.size(); ++k) {
    const std::size_t i = indexes[k];
    switch (types.Type(numberOf[k])) {
      case DT_REG:
        exists[i] = true;
        break;
      case DT_LNK:
      case DT_UNKNOWN:  // a file system that does not tell the type
        exists[i] = IsRegularFile(paths[i]);
        break;
      default:  // not listed, a folder, a FIFO, a device, a socket
        exists[i] = false;
    }
  }
}

}  // namespace

TFolderListingAhead::TFolderListingAhead(std::string_view path)
    : FFolder(ListedFolder(FolderPart(path))), FThread([this](std::stop_token stop) {
        try {
          FListing = ReadListing(FFolder, stop);
        } catch (...) {  // out of memory: the paths are looked at one by one
          FListing.reset();
        }
      }) {}

std::optional<TFolderListing> TFolderListingAhead::Take() {
  FThread.join();
  return std::exchange(FListing, std::nullopt);
}

std::vector<bool> ExistingFiles(const std::vector<std::string_view>& paths,
                                TFolderListingAhead* ahead) {
  std::unordered_map<std::string_view, std::vector<std::size_t>> byFolder;
  // A list names the files of a folder one after the other: a path in the folder of the one
  // before it is filed without hashing the folder again.
  std::string_view lastFolder;
  std::vector<std::size_t>* lastIndexes = nullptr;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string_view folder = FolderPart(paths[i]);
    if (lastIndexes == nullptr || folder != lastFolder) {
      lastFolder = folder;
      lastIndexes = &byFolder[folder];
    }
    lastIndexes->push_back(i);
  }
  std::vector<bool> exists(paths.size(), false);
  for (const auto& [folder, indexes] : byFolder) {
    ProbeFolder(ListedFolder(folder), indexes, paths, exists, ahead);
  }
  return exists;
}

}  // namespace glyphdeck
