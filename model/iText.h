// Byte-string helpers shared by the model.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glyphdeck {

// Letters a to z upper-cased; every other byte kept.
std::string UpperAscii(std::string_view text);
// Letters A to Z lower-cased; every other byte kept.
std::string LowerAscii(std::string_view text);

// Hashing and equality of texts compared with a to z upper-cased, for hash containers.
struct TAsciiCaselessHash {
  std::size_t operator()(std::string_view text) const noexcept;
};
struct TAsciiCaselessEqual {
  bool operator()(std::string_view a, std::string_view b) const noexcept;
};

// What follows the last "/" of a path (the whole path when there is none).
std::string_view FileNamePart(std::string_view path);

// The folder part of a path, up to and including its last "/" (empty when there is none).
std::string_view FolderPart(std::string_view path);

// Lower-cased as the user's locale lower-cases characters; bytes that do not form a
// character of the locale's encoding are kept as they are.
std::string LowerForLocale(std::string_view text);

}  // namespace glyphdeck
