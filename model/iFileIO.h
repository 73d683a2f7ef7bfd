// Whole-file reads that nothing but a regular file of a sane size gets through, crash-safe
// whole-file writes, and the guard that keeps a file that could not be read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glyphdeck {

// The outcome of a file operation; Reason is the system's text when it failed.
struct TFileResult {
  bool Ok = true;
  std::string Reason;

  explicit operator bool() const { return Ok; }
  static TFileResult Failed(int error);
};

// The most ReadWholeFile reads of a configuration file (the settings file, the fontconfig
// include): what a program writes there stays under a few KiB, the include under 25 KiB even
// for the longest path escaped throughout.
inline constexpr std::size_t kConfigFileLimit = std::size_t{1} << 20;

// Reads the whole file into bytes. Missing is set (and the result is Ok) when no file exists
// at the path. Anything but a regular file (links followed) of at most limit bytes is refused
// with the reason; opening it never blocks, so a FIFO or a device costs nothing.
TFileResult ReadWholeFile(const std::string& path, std::string& bytes, bool& missing,
                          std::size_t limit = kConfigFileLimit);

// Whether a write waits for the disk: a file that only lives while a run uses it has nothing
// to lose in a crash, and a flush can cost more than everything else a start does.
enum class TDurability { Flushed, ForThisRun };

// Writes the bytes to a temporary file beside the file, flushes it to disk (unless it is for
// this run only) and renames it over the file, so the file is always either the old or the
// new one. A symbolic link is written through: its final target is replaced and the link
// stays. A final target that is not a regular file (a device, a FIFO, a folder) is refused and
// left as it is. The old file's permission bits are kept; a new file gets those the umask leaves.
TFileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                TDurability durability = TDurability::Flushed);

// A regular file, after links. A FIFO or a device under a font's name would block or swamp
// whoever opens it, so nothing else counts as an existing file.
bool IsRegularFile(std::string_view path);

// Who may enter the folders CreateFolder makes: everyone the umask lets, or the user alone
// (the base directory rules' mode for the folders a program makes in the user's XDG folders).
enum class TFolderAccess { Shared, OwnerOnly };

// Creates the folder and the folders above it where they are missing. Folders that exist
// keep their mode.
TFileResult CreateFolder(const std::string& folder, TFolderAccess access = TFolderAccess::Shared);

// Removes in the folder the temporary files that writes cut short by a crash or a kill left:
// only regular files of the user's own that carry WriteFileAtomically's naming. For a
// symbolic link in the folder, those of its final target are removed beside that target too.
void RemoveInterruptedWrites(const std::string& folder);

// Keeps the file that a load could not read although it is there (no permission, not a
// regular file, too large): it may hold what the user keeps, so nothing is written over it
// until a load of it succeeds.
class TKeptFile {
 public:
  // Notes the outcome of loading path.
  void Loaded(const std::string& path, const TFileResult& read);
  // Ok, unless path is the kept file: then the failure says why it is left as it is.
  TFileResult MayWrite(const std::string& path) const;

 private:
  std::string FPath;
  std::string FReason;
};

}  // namespace glyphdeck
