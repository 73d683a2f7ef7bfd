/*
 * Checks three groups of text helpers: matching a path's extension against the font list, deriving
 * the program's names from its executable path, and lower-casing. The names without an argument
 * read the path that SetAppExePath stored last, so each check of them depends on the call before
 * it.
 */
#include <gtest/gtest.h>

#include "model/iExtensions.h"
#include "model/iFiles.h"
#include "model/iText.h"

namespace glyphdeck {
namespace {

// An extension passes when it is one of the listed ones, in any case; a piece of one does not
// (object and source files: ".o", ".t", ".m", ".f").
TEST(Extensions, OnlyAWholeListedExtensionPasses) {
  // Only what follows the last dot of the file name counts: "/f/a.ttf.bak" fails, and the dot of
  // the folder in "/f/a.b/file" gives no extension.
  const struct {
    const char* path;
    bool passes;
  } cases[] = {
      {"/f/a.ttf", true},   {"/f/A.TTF", true},   {"/f/a.PfM", true},     {"/f/.ttf", true},
      {"/f/a.tt", false},   {"/f/a.f", false},    {"/f/a.fo", false},     {"/f/a.", false},
      {"/f/a.o", false},    {"/f/a.t", false},    {"/f/a.m", false},      {"/f/a.ttf,", false},
      {"/f/a.txt", false},  {"/f/readme", false}, {"/f/a.b/file", false}, {"/f/a.ttf.bak", false},
      {"/f/a.ttfx", false}, {"", false},
  };
  // The list is passed in upper case while the paths keep their own, so "a.ttf" and "a.PfM" pass
  // only if the match ignores the path's case.
  const std::string extensions = UpperAscii(FontFileExtensions);
  for (const auto& c : cases)
    EXPECT_EQ(HasListedExtension(c.path, extensions), c.passes) << c.path;
}

// Each type of font file the list takes, and near names it does not.
TEST(Extensions, EveryFontFileTypeIsTaken) {
  const struct {
    const char* path;
    bool passes;
  } cases[] = {{"a.fon", true},   {"a.fnt", true},    {"a.ttf", true},     {"a.ttc", true},
               {"a.fot", true},   {"a.otf", true},    {"a.otc", true},     {"a.woff", true},
               {"a.WOFF2", true}, {"a.mmm", true},    {"a.pfa", true},     {"a.pfb", true},
               {"a.pfm", true},   {"a.woff3", false}, {"a.otcx", false},   {"a.afm", false},
               {"a.pcf", false},  {"a.bdf", false},   {"a.woff.gz", false}};
  const std::string extensions = UpperAscii(FontFileExtensions);
  for (const auto& c : cases)
    EXPECT_EQ(HasListedExtension(c.path, extensions), c.passes) << c.path;
}

TEST(AppFiles, BaseNameAndTitleComeFromTheExecutableName) {
  // The base name loses the folder and the last extension only; the title ends at the first dot.
  SetAppExePath("/opt/tools.d/Glyph.Deck.bin");
  EXPECT_EQ(AppBaseName(), "Glyph.Deck");
  EXPECT_EQ(ApplicationTitle(), "Glyph");
  EXPECT_EQ(ApplicationTitleOf("/x/GLYPHDECK.EXE"), "Glyphdeck");
  EXPECT_EQ(ApplicationTitleOf("/x/glyphdeck"), "glyphdeck");
  // A second path must replace the first, so a base name kept from the earlier call would fail
  // here.
  SetAppExePath("/usr/bin/glyphdeck");
  EXPECT_EQ(AppBaseName(), "glyphdeck");
}

TEST(Text, LowerForLocaleKeepsBytesThatAreNotCharacters) {
  EXPECT_EQ(LowerForLocale("ABC Ärger"), "abc ärger");
  // The literal is split because "\xfe" would otherwise take the B as another hex digit.
  EXPECT_EQ(LowerForLocale(std::string("A\xff\xfe"
                                       "B",
                                       4)),
            std::string("a\xff\xfe"
                        "b",
                        4));
  EXPECT_EQ(LowerForLocale(std::string("A\0B", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace glyphdeck
