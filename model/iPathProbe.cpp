#include "iPathProbe.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "iFileTimes.h"
#include "iText.h"

namespace glyphdeck {
namespace {

// A folder's listing pays off when the folder is not much larger than the part of it asked
// for; a folder's size in bytes is a rough upper bound of its entry count times 16.
constexpr std::size_t kListingThreshold = 16;
constexpr std::size_t kEntriesPerAskedPath = 32;

bool ExistingFile(const std::string& path) {
  const TPathInfo info = ReadPathInfo(path);
  return info.Exists && !info.IsFolder;
}

// Name -> entry type of every entry of the folder; false when it cannot be listed.
bool ListFolder(const std::string& folder, std::unordered_map<std::string, unsigned char>& names) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir)
    return false;
  while (const dirent* entry = ::readdir(dir.get()))
    names.emplace(entry->d_name, entry->d_type);
  return true;
}

bool WorthListing(const std::string& folder, std::size_t asked) {
  if (asked < kListingThreshold)
    return false;
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         static_cast<std::size_t>(st.st_size) / 16 <= asked * kEntriesPerAskedPath;
}

void ProbeFolder(const std::string& folder, const std::vector<std::size_t>& indexes,
                 const std::vector<std::string_view>& paths, std::vector<bool>& exists) {
  std::unordered_map<std::string, unsigned char> names;
  const bool listed = WorthListing(folder, indexes.size()) && ListFolder(folder, names);
  for (const std::size_t i : indexes) {
    const std::string path(paths[i]);
    if (!listed) {
      exists[i] = ExistingFile(path);
      continue;
    }
    const auto it = names.find(std::string(FileNamePart(paths[i])));
    if (it == names.end()) {
      exists[i] = false;
    } else if (it->second == DT_REG) {
      exists[i] = true;
    } else if (it->second == DT_DIR) {
      exists[i] = false;
    } else {  // a link, or a file system that does not tell the type
      exists[i] = ExistingFile(path);
    }
  }
}

}  // namespace

std::vector<bool> ExistingFiles(const std::vector<std::string_view>& paths) {
  std::unordered_map<std::string_view, std::vector<std::size_t>> byFolder;
  for (std::size_t i = 0; i < paths.size(); ++i)
    byFolder[FolderPart(paths[i])].push_back(i);
  std::vector<bool> exists(paths.size(), false);
  for (const auto& [folder, indexes] : byFolder) {
    ProbeFolder(std::string(folder), indexes, paths, exists);
  }
  return exists;
}

}  // namespace glyphdeck
