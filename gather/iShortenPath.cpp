#include "iShortenPath.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace glyphdeck {
namespace {

constexpr std::string_view kCut = ".../";
constexpr std::string_view kRootCut = "/.../";

// No longer text fits: a character is at least a pixel wide and at most four bytes long.
// Characters of no width could fit more; the label is then shorter than it might be.
std::size_t FittingBytes(int maxWidth) {
  return 4 * static_cast<std::size_t>(std::max(maxWidth, 0));
}

}  // namespace

std::string ShortenPath(const std::string& path, const TTextWidth& width, int maxWidth) {
  const std::size_t fitting = FittingBytes(maxWidth);
  const auto fits = [&](const std::string& text) {
    return text.size() <= fitting && width(text) <= maxWidth;
  };
  if (fits(path))
    return path;
  const std::size_t split = path.rfind('/') + 1;  // 0 when there is no "/"
  if (split == 0)
    return path;
  const bool root = path.front() == '/';
  const std::string_view prefix = root ? kRootCut : kCut;
  // Every "/" of the folder part (a rooted path's first aside) starts a kept end. One backward
  // pass collects those short enough to fit, the shortest first; each "/" byte is a separator,
  // whatever the encoding of the names around it.
  std::vector<std::size_t> keptFrom;
  const std::size_t lowest = root ? 1 : 0;
  for (std::size_t slash = split - 1;
       slash >= lowest && prefix.size() + path.size() - slash - 1 <= fitting; --slash) {
    if (path[slash] == '/')
      keptFrom.push_back(slash + 1);
    if (slash == 0)
      break;
  }
  const auto candidate = [&](std::size_t i) {
    return std::string(prefix) + path.substr(keptFrom[i]);
  };
  // The kept ends widen as they lengthen. The longest that fits is found by doubling from the
  // shortest, then halving, so few texts are measured and few are much longer than the shown.
  std::size_t low = 0, high = keptFrom.size();  // those below low fit, from high on none does
  for (std::size_t step = 1; low < high; step *= 2) {
    const std::size_t probe = std::min(low + step, high) - 1;
    if (!fits(candidate(probe))) {
      high = probe;
      break;
    }
    low = probe + 1;
  }
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (fits(candidate(middle))) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low > 0)
    return candidate(low - 1);
  const std::string name = path.substr(split);
  if (root && split > 1) {
    std::string cut = std::string(kCut) + name;
    if (fits(cut))
      return cut;
  }
  return name;
}

}  // namespace glyphdeck
