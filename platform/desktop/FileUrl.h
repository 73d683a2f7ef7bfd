// File URLs made from byte paths, so that names that are not UTF-8 survive.
#pragma once

#include <QUrl>
#include <string>

namespace glyphdeck {

// "file://" and the path, made absolute against the current folder, with every byte other than
// letters, digits, "-", ".", "_", "~" and "/" percent-encoded. Throws
// std::filesystem::filesystem_error when a relative path meets an unknown current folder.
QUrl FileUrl(const std::string& path);

}  // namespace glyphdeck
