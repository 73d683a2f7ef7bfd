// A gettext message catalogue (a .mo file), such as those the iso-codes package translates its
// names with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glyphdeck {

class TGettextCatalog {
 public:
  // Reads the catalogue at path; a missing, unreadable or damaged file gives an empty one.
  explicit TGettextCatalog(const std::string& path);

  // The translation of the message, empty where the catalogue has none.
  std::string Translate(std::string_view message) const;

 private:
  std::uint32_t Word(std::size_t offset) const;
  // The string whose length and offset stand in the table at offset; empty when it lies
  // outside the file.
  std::string_view TableString(std::size_t table, std::uint32_t index) const;

  std::string FBytes;
  bool FSwapped = false;
  std::uint32_t FCount = 0;
  std::uint32_t FOriginals = 0;
  std::uint32_t FTranslations = 0;
};

}  // namespace glyphdeck
