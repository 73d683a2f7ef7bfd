/*
 * Reads a list file whole, gathers the distinct folders of its paths and counts their entries.
 */
#include "ListProbe.h"

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <unordered_set>

namespace glyphdeck::bench {

std::size_t ProbeList(const std::string& listFile) {
  std::ifstream in(listFile, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::unordered_set<std::string> folders;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos)
      end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    const std::size_t tab = line.find('\t'), slash = line.rfind('/');
    // The folder runs from behind the tab through the last slash: a tab at 2 and a slash at 5 give
    // three characters, such as /a/.
    if (tab != std::string::npos && slash != std::string::npos && slash > tab)
      folders.insert(line.substr(tab + 1, slash - tab));
  }
  std::size_t entries = 0;
  for (const std::string& folder : folders) {
    // A folder that cannot be opened adds nothing.
    if (DIR* dir = ::opendir(folder.c_str())) {
      while (::readdir(dir) != nullptr)
        ++entries;
      ::closedir(dir);
    }
  }
  return entries;
}

}  // namespace glyphdeck::bench
