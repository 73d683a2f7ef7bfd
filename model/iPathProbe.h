// Which of many paths name existing files, looked up folder by folder.
#pragma once

#include <string_view>
#include <vector>

namespace glyphdeck {

// True for each path that names a regular file (links followed).
// Where many paths share a folder, the folder's listing is read once instead of looking at
// each path, which costs a path walk per file.
std::vector<bool> ExistingFiles(const std::vector<std::string_view>& paths);

}  // namespace glyphdeck
