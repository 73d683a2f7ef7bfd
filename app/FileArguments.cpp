#include "FileArguments.h"

#include <filesystem>
#include <system_error>

namespace glyphdeck {

std::vector<std::string> FileArguments(int argc, char** argv) {
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(argv[i], error);
    if (!error && !path.empty())
      paths.push_back(path.native());
  }
  return paths;
}

}  // namespace glyphdeck
