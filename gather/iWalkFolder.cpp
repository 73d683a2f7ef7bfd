/*
 * Walks folder trees with a stack of frames, one per folder on the current path. Walk takes the
 * next entry of the top frame and reports it; for a folder it then calls Enter, which reads the
 * whole listing into a new frame or passes the folder over. A frame is popped once its entries run
 * out. The seen folders and the entry count outlive a call, so later walks of the same object
 * share them.
 */
#include "iWalkFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <utility>

#include "iPseudoFileSystem.h"

namespace glyphdeck {
namespace {

struct TCloseListing {
  void operator()(DIR* listing) const { ::closedir(listing); }
};
using TListing = std::unique_ptr<DIR, TCloseListing>;

}  // namespace

bool PathTooLong(const std::string& path) {
  return path.size() >= PATH_MAX;
}

TFolderWalk::TFolderWalk(TWalkFileEvent onFile, TWalkFolderEvent onFolder, TWalkSkipEvent onSkip,
                         TWalkLimits limits)
    : FOnFile(std::move(onFile)),
      FOnFolder(std::move(onFolder)),
      FOnSkip(std::move(onSkip)),
      FLimits(limits) {}

std::size_t TFolderWalk::TFolderIdHash::operator()(const TFolderId& id) const {
  return std::hash<ino_t>()(id.Inode) ^ (std::hash<dev_t>()(id.Device) << 1);
}

TFolderWalk::TKind TFolderWalk::KindOf(mode_t mode) {
  if (S_ISDIR(mode))
    return TKind::Folder;
  return S_ISREG(mode) ? TKind::File : TKind::Other;
}

// The listing's type where it tells one; the file system is asked only for links and for
// entries whose type the listing does not know, which spares a look at every file.
TFolderWalk::TKind TFolderWalk::KindOf(int folder, const char* name, unsigned char type) {
  switch (type) {
    case DT_DIR:
      return TKind::Folder;
    case DT_REG:
      return TKind::File;
    case DT_LNK:
    case DT_UNKNOWN: {
      struct stat st {};
      // The flag 0 follows links, so a link counts as what it points to. One whose target is gone
      // becomes Other and reaches FOnFile with isFile false.
      if (::fstatat(folder, name, &st, 0) != 0)
        return TKind::Other;
      return KindOf(st.st_mode);
    }
    default:
      return TKind::Other;
  }
}

bool TFolderWalk::Walk(const std::string& folder) {
  if (FEntryBoundReached)
    return false;
  std::vector<TFrame> stack;
  Enter(folder, stack);
  while (!stack.empty()) {
    TFrame& top = stack.back();
    if (top.Next == top.Entries.size()) {
      // A cut frame hands out the entries it did take before it ends the walk. A non-empty
      // subfolder entered meanwhile is cut at once with no entries, and ends the walk earlier
      // under its own path.
      if (top.Cut) {
        FEntryBoundReached = true;
        FOnSkip(TWalkSkip::EntryBound, top.Prefix);
        return false;
      }
      stack.pop_back();
      continue;
    }
    // Moved out of the frame, since Enter may grow the stack and leave top dangling.
    const TEntry entry = std::move(top.Entries[top.Next++]);
    std::string path = top.Prefix + entry.Name;
    if (PathTooLong(path)) {
      FOnSkip(TWalkSkip::PathTooLong, path);
      continue;
    }
    bool abort = false;
    if (entry.Kind == TKind::Folder) {
      FOnFolder(path, abort);
      if (abort)
        return false;
      // The stack's size is this folder's level below the walked one, 1 for a direct subfolder.
      // With MaxDepth 256, level 256 is still entered and level 257 is not.
      if (stack.size() > FLimits.MaxDepth) {
        FOnSkip(TWalkSkip::TooDeep, path);
      } else {
        Enter(path, stack);
      }
    } else {
      FOnFile(path, entry.Kind == TKind::File, abort);
      if (abort)
        return false;
    }
  }
  return true;
}

void TFolderWalk::Enter(const std::string& folder, std::vector<TFrame>& stack) {
  if (PathTooLong(folder)) {
    FOnSkip(TWalkSkip::PathTooLong, folder);
    return;
  }
  // O_DIRECTORY fails before a FIFO planted in the folder's place could block the open.
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == EACCES || errno == EPERM)
      FOnSkip(TWalkSkip::Unreadable, folder);
    return;
  }
  TListing listing(::fdopendir(descriptor));
  // Once fdopendir succeeds, the listing owns the descriptor and closes it on every return below;
  // only after a failure must it be closed by hand.
  if (!listing) {
    ::close(descriptor);
    return;
  }
  struct stat st {};
  if (::fstat(descriptor, &st) != 0)
    return;
  if (IsPseudoFileSystem(descriptor)) {
    FOnSkip(TWalkSkip::PseudoFileSystem, folder);
    return;
  }
  if (!FSeen.insert({st.st_dev, st.st_ino}).second) {
    FOnSkip(TWalkSkip::SeenBefore, folder);
    return;
  }
  TFrame frame{folder.ends_with('/') ? folder : folder + '/', {}};
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    // Tested with a further entry in hand, so a listing that ends exactly at the bound is not cut.
    if (FEntriesTaken == FLimits.MaxEntries) {
      frame.Cut = true;
      break;
    }
    ++FEntriesTaken;
    frame.Entries.push_back({entry->d_name, KindOf(descriptor, entry->d_name, entry->d_type)});
  }
  stack.push_back(std::move(frame));
}

}  // namespace glyphdeck
