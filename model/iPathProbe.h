// Which of many paths name existing files, looked up folder by folder.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace glyphdeck {

// A folder's entries as its listing gives them, in its order.
struct TFolderListing {
  std::string Names;                 // each ends in a NUL
  std::vector<unsigned char> Types;  // DT_REG, DT_DIR, ...
};

// A folder listed on a thread of its own from the moment this is made, so that the listing,
// which the kernel takes long over in a large folder, overlaps other work: for example a
// list's reading begins to list the folder of its first file before it has read the rest.
class TFolderListingAhead {
 public:
  // Lists the folder that ExistingFiles looks in for path.
  explicit TFolderListingAhead(std::string_view path);
  TFolderListingAhead(const TFolderListingAhead&) = delete;
  TFolderListingAhead& operator=(const TFolderListingAhead&) = delete;

  const std::string& Folder() const { return FFolder; }
  // Waits for the listing; nullopt where the folder cannot be listed, and once taken.
  std::optional<TFolderListing> Take();

 private:
  const std::string FFolder;
  std::optional<TFolderListing> FListing;
  std::jthread FThread;  // stopped when not taken
};

// True for each path that names a regular file (links followed).
// Where many paths share a folder, the folder's listing is read once instead of looking at
// each path, which costs a path walk per file; ahead's, where it is that folder's.
std::vector<bool> ExistingFiles(const std::vector<std::string_view>& paths,
                                TFolderListingAhead* ahead = nullptr);

}  // namespace glyphdeck
