/*
 * Looks a file name's extension up in a comma-separated list by walking the list in place, entry
 * by entry.
 */
#include "iExtensions.h"

#include <algorithm>
#include <string>

#include "iText.h"

namespace glyphdeck {

bool HasListedExtension(std::string_view path, std::string_view upperExtensions) {
  const std::string_view name = FileNamePart(path);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos)
    return false;
  const std::string extension = UpperAscii(name.substr(dot));
  for (std::size_t start = 0; start <= upperExtensions.size();) {
    // Uncapped, the npos after the last entry would make start 0 again and the loop endless.
    const std::size_t comma = std::min(upperExtensions.find(',', start), upperExtensions.size());
    if (upperExtensions.substr(start, comma - start) == extension)
      return true;
    start = comma + 1;
  }
  return false;
}

}  // namespace glyphdeck
