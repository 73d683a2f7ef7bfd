// The files and folders named on the program's command line or handed over by a later start.
#pragma once

#include <string>
#include <vector>

namespace glyphdeck {

struct TMissingPath {
  // Absolute, or the name as given when it could not be made so.
  std::string Path;
  std::string Reason;
};

struct TNamedPaths {
  // Made absolute against the working folder, bytes as given, in their order.
  std::vector<std::string> Found;
  // The names that lead nowhere, in their order.
  std::vector<TMissingPath> Missing;

  // Found, then the paths of Missing: what a running instance is handed, to report the
  // missing ones in its message pane.
  std::vector<std::string> All() const;
};

TNamedPaths NamedPaths(const std::vector<std::string>& names);

}  // namespace glyphdeck
