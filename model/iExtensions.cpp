/*
 * Looks up a file name's last extension by plain substring search, without splitting the list at
 * its commas.
 */
#include "iExtensions.h"

#include "iText.h"

namespace glyphdeck {

bool HasListedExtension(std::string_view path, std::string_view upperExtensions) {
  const std::string_view name = FileNamePart(path);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos)
    return false;
  return upperExtensions.find(UpperAscii(name.substr(dot))) != std::string_view::npos;
}

}  // namespace glyphdeck
