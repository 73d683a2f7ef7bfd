// The names of one drop, sorted into what a scan takes: existing folders and existing files.
#pragma once

#include <string>
#include <vector>

namespace glyphdeck {

struct TDroppedNames {
  std::vector<std::string> Files;
  std::vector<std::string> Folders;

  // Appends an existing folder to Folders, else an existing file to Files; a name that is
  // neither is left out. Duplicates stay, and names are taken whole, however long.
  void AddDroppedName(const std::string& name);
};

// Every name through AddDroppedName, in order: what a drop of them brings.
TDroppedNames SortDroppedNames(const std::vector<std::string>& names);

}  // namespace glyphdeck
