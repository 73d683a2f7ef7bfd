// The depth-first walk of folder trees, as the scan for dropped font files does it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace glyphdeck {

// An entry that is not a folder: its path, and whether it is a regular file (after links).
using TWalkFileEvent = std::function<void(const std::string& fileName, bool isFile, bool& abort)>;
// A subfolder, before it is entered.
using TWalkFolderEvent = std::function<void(const std::string& folderName, bool& abort)>;

// Why a walk passed over a path.
enum class TWalkSkip {
  TooDeep,           // a folder more than MaxDepth levels below the walked one
  PseudoFileSystem,  // proc, sysfs and the like (IsPseudoFileSystem)
  SeenBefore,        // a folder entered already in this walk or an earlier one of the same object
  Unreadable,        // a folder that may not be listed
  PathTooLong,       // a path of PATH_MAX bytes or more, which the system cannot take
  EntryBound,        // the folder where MaxEntries was reached; nothing after it is walked
  LineBreakInName,   // a font file whose path holds CR or LF, which a list file cannot hold
};
using TWalkSkipEvent = std::function<void(TWalkSkip why, const std::string& path)>;

// A path of PATH_MAX bytes or more, which the system refuses to take whole.
bool PathTooLong(const std::string& path);

struct TWalkLimits {
  std::size_t MaxDepth = 256;
  std::size_t MaxEntries = 1'000'000;  // over every walk of one TFolderWalk
};

// Walks folders depth-first and pre-order: every entry of each listing (hidden ones too, "."
// and ".." aside) in the order the file system gives them; a subfolder is reported to onFolder
// and walked where it is met, every other entry goes to onFile. Names are the walked folder,
// a "/" unless it ends with one, and the entry's name. Links to folders are followed, but no
// folder (device and inode) is entered twice by one TFolderWalk, so link loops and link webs
// end. What is passed over goes to onSkip; a folder that does not exist (any more) is passed
// over in silence. Exceptions from the callbacks pass on.
//
// The walk keeps its own stack and no folder open while the callbacks run: each listing is read
// whole and closed, and its subfolders are opened by path, which the PATH_MAX bound keeps
// short. Depth costs neither the thread's stack nor descriptors.
class TFolderWalk {
 public:
  TFolderWalk(TWalkFileEvent onFile, TWalkFolderEvent onFolder, TWalkSkipEvent onSkip,
              TWalkLimits limits = {});

  // False when a callback set abort or the entry bound is reached (now or in an earlier walk);
  // true when the walk ran to its end, also when there was nothing to walk.
  bool Walk(const std::string& folder);
  bool EntryBoundReached() const { return FEntryBoundReached; }

 private:
  enum class TKind { Folder, File, Other };
  struct TEntry {
    std::string Name;
    TKind Kind;
  };
  struct TFrame {
    std::string Prefix;  // the folder's path and a "/"
    std::vector<TEntry> Entries;
    std::size_t Next = 0;
    bool Cut = false;  // the listing held more than the entry bound left
  };
  struct TFolderId {
    dev_t Device;
    ino_t Inode;
    bool operator==(const TFolderId&) const = default;
  };
  struct TFolderIdHash {
    std::size_t operator()(const TFolderId& id) const;
  };

  static TKind KindOf(mode_t mode);
  static TKind KindOf(int folder, const char* name, unsigned char type);
  // Pushes the folder's frame unless it is to be passed over.
  void Enter(const std::string& folder, std::vector<TFrame>& stack);

  const TWalkFileEvent FOnFile;
  const TWalkFolderEvent FOnFolder;
  const TWalkSkipEvent FOnSkip;
  const TWalkLimits FLimits;
  std::unordered_set<TFolderId, TFolderIdHash> FSeen;
  std::size_t FEntriesTaken = 0;  // read from listings, by every walk
  bool FEntryBoundReached = false;
};

}  // namespace glyphdeck
