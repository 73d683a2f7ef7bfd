#include "iExtensions.h"

#include "iText.h"

namespace glyphdeck {

bool HasListedExtension(std::string_view path, std::string_view extensions) {
  const std::string_view name = FileNamePart(path);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  return UpperAscii(extensions).find(UpperAscii(name.substr(dot))) != std::string::npos;
}

}  // namespace glyphdeck
