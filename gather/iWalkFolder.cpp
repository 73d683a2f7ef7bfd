#include "iWalkFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace glyphdeck {
namespace {

struct TFolderId {
  dev_t Device;
  ino_t Inode;
  bool operator==(const TFolderId&) const = default;
};

struct TCloseListing {
  void operator()(DIR* listing) const { ::closedir(listing); }
};
using TListing = std::unique_ptr<DIR, TCloseListing>;

enum class TEntryKind { Folder, File, Other };

TEntryKind KindOf(mode_t mode) {
  if (S_ISDIR(mode))
    return TEntryKind::Folder;
  return S_ISREG(mode) ? TEntryKind::File : TEntryKind::Other;
}

// The listing's type where it tells one; the file system is asked only for links and for
// entries whose type the listing does not know, which spares a look at every file.
TEntryKind KindOf(int folder, const dirent& entry) {
  switch (entry.d_type) {
    case DT_DIR:
      return TEntryKind::Folder;
    case DT_REG:
      return TEntryKind::File;
    case DT_LNK:
    case DT_UNKNOWN: {
      struct stat st {};
      if (::fstatat(folder, entry.d_name, &st, 0) != 0)
        return TEntryKind::Other;
      return KindOf(st.st_mode);
    }
    default:
      return TEntryKind::Other;
  }
}

class TWalk {
 public:
  TWalk(const TWalkFileEvent& onFile, const TWalkFolderEvent& onFolder)
      : FOnFile(onFile), FOnFolder(onFolder) {}

  // The folder is opened by the caller (at, name), so that a deep tree is not bound by the
  // length of its paths while it is listed.
  bool Walk(int at, const char* name, const std::string& folder) {
    const int descriptor = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
      return true;
    TListing listing(::fdopendir(descriptor));
    if (!listing) {
      ::close(descriptor);
      return true;
    }
    struct stat st {};
    if (::fstat(descriptor, &st) != 0)
      return true;
    const TFolderId id{st.st_dev, st.st_ino};
    if (std::ranges::find(FOpen, id) != FOpen.end())
      return true;
    FOpen.push_back(id);
    const bool completed = WalkListing(listing.get(), descriptor, folder);
    FOpen.pop_back();
    return completed;
  }

 private:
  bool WalkListing(DIR* listing, int descriptor, const std::string& folder) {
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    while (const dirent* entry = ::readdir(listing)) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..")
        continue;
      const std::string path = prefix + entry->d_name;
      bool abort = false;
      const TEntryKind kind = KindOf(descriptor, *entry);
      if (kind == TEntryKind::Folder) {
        FOnFolder(path, abort);
        if (abort || !Walk(descriptor, entry->d_name, path))
          return false;
      } else {
        FOnFile(path, kind == TEntryKind::File, abort);
        if (abort)
          return false;
      }
    }
    return true;
  }

  const TWalkFileEvent& FOnFile;
  const TWalkFolderEvent& FOnFolder;
  std::vector<TFolderId> FOpen;  // the folders being walked, outermost first
};

}  // namespace

bool WalkFolder(const std::string& folder, const TWalkFileEvent& onFile,
                const TWalkFolderEvent& onFolder) {
  return TWalk(onFile, onFolder).Walk(AT_FDCWD, folder.c_str(), folder);
}

}  // namespace glyphdeck
