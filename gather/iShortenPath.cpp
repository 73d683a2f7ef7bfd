#include "iShortenPath.h"

namespace glyphdeck {
namespace {

constexpr std::string_view kCut = ".../";

}  // namespace

void CutFirstFolder(std::string& dir) {
  if (dir == "/") {
    dir.clear();
    return;
  }
  const bool root = dir.starts_with('/');
  if (root)
    dir.erase(0, 1);
  // Only an earlier cut is taken off here: a hidden folder (".fonts/") is a name like others.
  if (dir.starts_with(kCut))
    dir.erase(0, kCut.size());
  // Every "/" byte is a separator, whatever the encoding of the names around it.
  const auto slash = dir.find('/');
  if (slash == std::string::npos) {
    dir.clear();
  } else {
    dir.replace(0, slash + 1, kCut);
  }
  if (root)
    dir.insert(0, 1, '/');
}

std::string ShortenPath(const std::string& path, const TTextWidth& width, int maxWidth) {
  const auto split = path.rfind('/') + 1;  // 0 when there is no "/"
  std::string dir = path.substr(0, split);
  const std::string name = path.substr(split);
  std::string result = path;
  while (!dir.empty() && width(result) > maxWidth) {
    if (dir == "/.../") {
      dir = kCut;
    } else {
      CutFirstFolder(dir);
    }
    result = dir + name;
  }
  return result;
}

}  // namespace glyphdeck
