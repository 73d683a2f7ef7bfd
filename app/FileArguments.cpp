/*
 * Makes each name absolute and asks stat whether it leads anywhere, then files it under found or
 * missing with the system's reason.
 */
#include "FileArguments.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace glyphdeck {

std::vector<std::string> TNamedPaths::All() const {
  std::vector<std::string> paths = Found;
  for (const TMissingPath& missing : Missing)
    paths.push_back(missing.Path);
  return paths;
}

TNamedPaths NamedPaths(const std::vector<std::string>& names) {
  TNamedPaths named;
  for (const std::string& name : names) {
    std::error_code error;
    std::string path = name;
    // An empty name is missing without a look at the disk.
    if (name.empty()) {
      error = std::make_error_code(std::errc::no_such_file_or_directory);
    } else if (const std::filesystem::path absolute = std::filesystem::absolute(name, error);
               !error) {
      path = absolute.native();
      struct stat info {};
      // stat follows links, so a dangling link is missing too. By now path is absolute, also in
      // the report.
      if (::stat(path.c_str(), &info) != 0)
        error = std::error_code(errno, std::generic_category());
    }
    if (error)
      named.Missing.push_back({std::move(path), error.message()});
    else
      named.Found.push_back(std::move(path));
  }
  return named;
}

}  // namespace glyphdeck
