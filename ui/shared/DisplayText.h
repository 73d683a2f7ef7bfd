// Byte strings (paths, list-file and log texts) as text on screen, and texts of the screen
// (captions, link labels) as bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace glyphdeck {

// Bytes that are not text of the locale's encoding show as replacement characters.
inline QString DisplayText(std::string_view bytes) {
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Texts that go to the settings file or into a link are stored as UTF-8.
inline std::string Utf8Bytes(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace glyphdeck
