// A gettext catalogue as msgfmt writes it, and the damaged ones a lookup must survive.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/GettextCatalog.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck::test {
namespace {

// Appends the word lowest byte first, whatever the machine's own order: 28 becomes 1c 00 00 00.
void Put(std::string& bytes, std::uint32_t word) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<char>((word >> (8 * i)) & 0xff));
}

// A little-endian catalogue of the pairs, which must be sorted by their originals.
std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& pairs) {
  const auto count = static_cast<std::uint32_t>(pairs.size());
  // The header is seven words of 4 bytes, and a table entry is a length and an offset, 8 bytes.
  // With three pairs the tables start at 28 and 52 and the strings at 76.
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  std::string strings;
  std::uint32_t offset = translations + 8 * count;
  std::string originalTable, translationTable;
  for (const auto& [original, translated] : pairs) {
    // The length leaves out the closing NUL; the offset counts from the start of the file and must
    // be taken before the string is appended.
    Put(originalTable, static_cast<std::uint32_t>(original.size()));
    Put(originalTable, offset + static_cast<std::uint32_t>(strings.size()));
    strings += original + '\0';
  }
  for (const auto& [original, translated] : pairs) {
    Put(translationTable, static_cast<std::uint32_t>(translated.size()));
    Put(translationTable, offset + static_cast<std::uint32_t>(strings.size()));
    strings += translated + '\0';
  }
  std::string bytes;
  // Magic number, revision, count, both table offsets, then a hash table of size 0, so a lookup
  // has only the sorted originals to go by.
  for (const std::uint32_t word : {0x950412deU, 0U, count, originals, translations, 0U, 0U})
    Put(bytes, word);
  return bytes + originalTable + translationTable + strings;
}

TEST(GettextCatalogTest, TranslatesWhatItHoldsAndSurvivesDamage) {
  // The explicit lengths keep the NUL that parts singular from plural.
  const std::string good = Catalogue({{"German", "Deutsch"},
                                      {"Japanese", "日本語"},
                                      {std::string("mark\0marks", 10), std::string("印\0印", 7)}});
  const std::string path = Isolation().WorkDir() + "/names.mo";
  WriteFile(path, good);
  const TGettextCatalog catalogue(path);
  EXPECT_EQ(catalogue.Translate("Japanese"), "日本語");
  EXPECT_EQ(catalogue.Translate("German"), "Deutsch");
  EXPECT_EQ(catalogue.Translate("mark"), "印") << "a plural message by its singular";
  EXPECT_EQ(catalogue.Translate("French"), "");

  // Cutting 12 bytes takes the last translation (8 with its NUL) and the final character and NUL
  // of the Japanese one, whose entry then points past the end. Cutting to 40 leaves one and a half
  // entries of the first table.
  const std::pair<const char*, std::string> damaged[] = {
      {"cut in its strings", good.substr(0, good.size() - 12)},
      {"cut in its tables", good.substr(0, 40)},
      {"not a catalogue", std::string(64, 'x')},
      {"empty", ""},
  };
  for (const auto& [what, bytes] : damaged) {
    WriteFile(path, bytes);
    const TGettextCatalog read(path);
    EXPECT_EQ(read.Translate("Japanese"), "") << what;
  }
  EXPECT_EQ(TGettextCatalog(Isolation().WorkDir() + "/missing.mo").Translate("German"), "");
}

}  // namespace
}  // namespace glyphdeck::test
