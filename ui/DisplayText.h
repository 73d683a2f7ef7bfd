// Byte strings (paths, list-file and log texts) as text on screen.
#pragma once

#include <QString>
#include <string_view>

namespace glyphdeck {

// Bytes that are not text of the locale's encoding show as replacement characters.
inline QString DisplayText(std::string_view bytes) {
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace glyphdeck
