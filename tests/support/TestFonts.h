// Generated fonts for tests (tests/support/make_test_font.py, run with /usr/bin/python3).
#pragma once

#include <string>
#include <vector>

namespace glyphdeck::test {

// A font file to generate: one face per family; one family gives a TrueType file (WOFF or
// WOFF2 when the path ends in .woff or .woff2), several give a collection. Each face has .notdef,
// space, and the ASCII letters and digits drawn as filled boxes 600 units wide (of 1000), so drawn
// text shows whether the font was used; "FAMILY|Bold" gives a bold face (boxes half as wide again),
// "FAMILY|Kana" one with the hiragana letters as well (boxes a full em wide).
struct TTestFont {
  std::string Path;
  std::vector<std::string> Families;
};

// Writes the file, creating its folders; throws std::runtime_error on failure.
void MakeFont(const std::string& path, const std::vector<std::string>& families);

// Writes all of them with one run of the generator (much faster than one MakeFont each).
void MakeFonts(const std::vector<TTestFont>& fonts);

// A name table record: its ids and its bytes as they stand in the table.
struct TTestName {
  int Platform, Encoding, Language, NameId;
  std::string Bytes;
};

// Writes a font of one regular face whose name table holds just these records.
void MakeNamedFont(const std::string& path, const std::vector<TTestName>& names);

// The family in a name that Qt resolves a font to, which has " [foundry]" added when several
// foundries make the family (as they do once a file is drawn in its own faces).
std::string WithoutFoundry(const std::string& family);

}  // namespace glyphdeck::test
