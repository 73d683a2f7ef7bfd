// The name table reader gives what FcFreeTypeQuery gives, face by face, or leaves the file to
// it: over the machine's own fonts, generated and damaged ones, and name tables made for the
// cases fontconfig treats in its own way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "platform/fonts/FontConfigFamilies.h"
#include "platform/fonts/SfntFaceNames.h"
#include "tests/support/DamagedFonts.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck {

// Every test ends in ReadsAsFontconfig, which reads a file's names with SfntFileNames and, when
// that gives an answer, compares it with FontConfigFileNames for the same path. It returns only
// whether there was an answer, so each test decides for itself whether declining is acceptable.
// Its input comes from the fonts that the system configuration lists, from generated fonts with
// damaged copies, and from fonts built around hand-made name records. PrintTo makes failed
// comparisons readable; gtest finds it by argument-dependent lookup, hence its place outside the
// test namespaces.
void PrintTo(const TFaceNames& names, std::ostream* out) {
  *out << testing::PrintToString(names.Families) << " in "
       << testing::PrintToString(names.FamilyLanguages) << ", styles "
       << testing::PrintToString(names.Styles);
}

namespace test {
namespace {

// The font files the machine's own fontconfig configuration lists (read only; its caches, if
// any are stale, are written in the test's own home).
std::set<std::string> MachineFontFiles() {
  std::set<std::string> files;
  // A configuration of its own: loading the system file into it leaves the process's current
  // configuration unchanged.
  FcConfig* config = FcConfigCreate();
  // If the load or the font scan fails, the set stays empty, and the caller's check for an empty
  // list turns that into a test failure.
  if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>("/etc/fonts/fonts.conf"),
                           FcTrue) &&
      FcConfigBuildFonts(config)) {
    const FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      // A collection has a pattern for each face, all with the same path, so three faces still add
      // one entry. The string belongs to the pattern and must be copied before FcConfigDestroy
      // frees it.
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
        files.insert(reinterpret_cast<const char*>(file));
    }
  }
  FcConfigDestroy(config);
  return files;
}

// Whether the reader answered for the file; when it did, its answer is fontconfig's.
bool ReadsAsFontconfig(const std::string& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const auto read = SfntFileNames(descriptor, file);
  ::close(descriptor);
  // No answer is not a failure at this point. EXPECT is used because gtest's ASSERT macros return
  // without a value and cannot stand in a function that returns bool.
  if (read) {
    EXPECT_EQ(*read, FontConfigFileNames(file)) << file;
  }
  return read.has_value();
}

TEST(SfntFaceNamesTest, MachineFontsReadAsFontconfigReadsThem) {
  const std::set<std::string> files = MachineFontFiles();
  // Without this, a machine with no listed fonts would pass with nothing compared.
  ASSERT_FALSE(files.empty());
  // Declined files are only printed, not failed, since the reader may leave a file to fontconfig.
  std::vector<std::string> leftToFontconfig;
  for (const std::string& file : files) {
    if (!ReadsAsFontconfig(file))
      leftToFontconfig.push_back(file);
  }
  std::cout << files.size() - leftToFontconfig.size() << " of " << files.size()
            << " files read from their name tables; left to fontconfig:\n";
  for (const std::string& file : leftToFontconfig)
    std::cout << "  " << file << '\n';
  // What users mostly install: TrueType, OpenType, collections, variable fonts.
  for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                           "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                           "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                           "/usr/share/fonts/truetype/inter-vf/Inter.var.ttf",
                           "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"}) {
    // A font that is not installed here is skipped, but a listed one must be answered by the
    // reader, which the loop over all files does not demand.
    if (files.contains(file)) {
      EXPECT_TRUE(ReadsAsFontconfig(file)) << file;
    }
  }
}

TEST(SfntFaceNamesTest, GeneratedAndDamagedFontsReadAsFontconfigReadsThem) {
  const std::string work = Isolation().WorkDir() + "/generated";
  MakeFonts({{work + "/one.ttf", {"Glyph One|Bold"}},
             {work + "/one.woff", {"Glyph Woff"}},
             {work + "/one.woff2", {"Glyph Woff2|Bold"}},
             {work + "/three.ttc", {"Glyph Three", "Glyph Three|Bold", "Glyph Three Kana|Kana"}}});
  // These are intact, so declining counts as a failure, for the compressed forms and the
  // collection too.
  for (const char* file : {"/one.ttf", "/one.woff", "/one.woff2", "/three.ttc"})
    EXPECT_TRUE(ReadsAsFontconfig(work + file)) << file;
  const auto copies = DamagedCopies(ReadFile(work + "/three.ttc"), 60, 120);
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const std::string file = work + "/damaged-" + std::to_string(i) + ".ttc";
    WriteFile(file, copies[i]);
    // The result is dropped on purpose: a damaged copy may be declined, but if it is answered, the
    // comparison inside must still hold. The index in the file name tells which copy failed.
    ReadsAsFontconfig(file);
  }
}

// Writes the high byte first, as the name table stores UTF-16: U+4E2D becomes the bytes 4E 2D. It
// works on code units and checks nothing, so a lone surrogate such as 0xD800 reaches the font
// unchanged, which one of the cases below depends on.
std::string Utf16(const std::u16string& text) {
  std::string bytes;
  for (const char16_t unit : text)
    bytes += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
  return bytes;
}

// Windows' Unicode names in US English.
TTestName Windows(int id, const std::u16string& text, int language = 0x0409) {
  // Platform 3 with encoding 1 is Windows Unicode BMP, so the text must be UTF-16.
  return {3, 1, language, id, Utf16(text)};
}

// A family in each Microsoft language the reader converts itself.
std::vector<TTestName> FamilyInEachLanguage() {
  std::vector<TTestName> names;
  for (const int language :
       {0x0004, 0x0009, 0x0401, 0x0402, 0x0403, 0x0404, 0x0405, 0x0406, 0x0407, 0x0408,
        0x0409, 0x040A, 0x040B, 0x040C, 0x040D, 0x040E, 0x040F, 0x0410, 0x0411, 0x0412,
        0x0413, 0x0414, 0x0415, 0x0416, 0x0418, 0x0419, 0x041A, 0x041B, 0x041D, 0x041E,
        0x041F, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0429, 0x042A,
        0x042D, 0x0439, 0x0804, 0x0807, 0x0809, 0x080A, 0x080C, 0x0810, 0x0812, 0x0813,
        0x0814, 0x0816, 0x081D, 0x0C04, 0x0C07, 0x0C09, 0x0C0A, 0x0C0C, 0x1004, 0x1007,
        0x1009, 0x100C, 0x1404, 0x1407, 0x1409, 0x140C, 0x1809, 0x180C, 0x1C09, 0x2009,
        0x2409, 0x2809, 0x2C09, 0x3009, 0x3409, 0x3C09, 0x4009, 0x4409, 0x4809}) {
    // The language number in decimal makes each family distinct, so a lost or misplaced language
    // shows up in the comparison: 0x0409 gives "Glyph 1033". The digits are ASCII, so widening
    // them one by one yields valid UTF-16.
    const std::string id = std::to_string(language);
    names.push_back(Windows(1, u"Glyph " + std::u16string(id.begin(), id.end()), language));
  }
  return names;
}

// One font's name records and the outcome expected of the reader. Name labels the case in failure
// messages.
struct TNamesCase {
  const char* Name;
  std::vector<TTestName> Names;
  bool Read;  // by the reader, not left to fontconfig
};

TEST(SfntFaceNamesTest, NameTablesReadAsFontconfigReadsThemOrAreLeftToIt) {
  // Some neighbouring cases differ in one respect only and are best changed together: language
  // 0x0436, absent from the list above, is accepted on a style but makes the reader decline when
  // it is on a family. The name with a NUL needs its explicit length of 13 (nine units, the NUL,
  // three more), because a plain literal would end at the NUL and the case would test nothing.
  const std::vector<TNamesCase> cases = {
      {"english first, then by language",
       {Windows(1, u"Glyph Deutsch", 0x0407), Windows(1, u"Glyph 中文", 0x0404),
        Windows(1, u"Glyph English"), Windows(2, u"Fett", 0x0407), Windows(2, u"Bold"),
        Windows(1, u"Glyph 日本語", 0x0411)},
       true},
      {"each language's name", FamilyInEachLanguage(), true},
      {"typographic and WWS names before the font's",
       {Windows(1, u"Glyph Family"), Windows(2, u"Regular"), Windows(16, u"Glyph Typographic"),
        Windows(17, u"Light"), Windows(21, u"Glyph WWS"), Windows(22, u"Book")},
       true},
      {"platforms in fontconfig's order",
       {{1, 0, 0, 1, "Glyph Mac Caf\x8e"},
        {0, 3, 0, 1, Utf16(u"Glyph Unicode")},
        Windows(1, u"Glyph Windows"),
        {1, 0, 0, 2, "Regular"}},
       true},
      {"names without a language last",
       {Windows(1, u"Glyph Windows"),
        {0, 3, 0, 1, Utf16(u"Glyph Unicode")},
        {0, 4, 0, 1, Utf16(u"Glyph Unicode Full")}},
       true},
      {"Mac names with Microsoft's English and another Microsoft language",
       {{1, 0, 0x0409, 1, "Glyph Latin \xe9"}, {1, 0, 0x0407, 1, "Glyph Dropped"}},
       true},
      {"duplicates in other case and spacing, blank names, trimmed ones",
       {Windows(1, u"Glyph Twice"), Windows(1, u"GLYPHTWICE", 0x0809), Windows(1, u"   ", 0x0c09),
        Windows(1, u"  Glyph Padded \r\n", 0x1009), Windows(1, u"Glyph Spaced  ", 0x1409),
        Windows(1, u"GLYPH \u00C4", 0x0407), Windows(1, u"glyph \u00E4", 0x040c)},
       true},
      {"an unpaired surrogate drops the name, a NUL ends it",
       {Windows(1, u"Glyph \xD800 Broken"),
        Windows(1, std::u16string(u"Glyph Cut\0Off", 13), 0x0809)},
       true},
      {"no family nor style: FreeType's, else the file's name",
       {Windows(6, u"GlyphPostScript")},
       true},
      {"a style in a language not converted here",
       {Windows(1, u"Glyph Styled"), Windows(2, u"Vet", 0x0436)},
       true},
      {"a family in a language not converted here",
       {Windows(1, u"Glyph Styled"), Windows(1, u"Glyph Afrikaans", 0x0436)},
       false},
      {"ASCII in iconv's encodings, the same as a name before",
       {Windows(1, u"Glyph Ascii"), {3, 4, 0x0404, 1, "Glyph Ascii"}, {1, 1, 11, 1, "GlyphAscii"}},
       true},
      {"ASCII in iconv's encodings, a name of its own", {{1, 1, 11, 1, "Glyph Ascii"}}, false},
      {"Big5", {Windows(1, u"Glyph Big5"), {3, 4, 0x0404, 1, "\xa4\xa4\xa4\xe5"}}, false},
      {"Mac Roman that fontconfig takes for Shift JIS", {{1, 0, 0, 1, "\x83\x65\x83\x58"}}, false},
      {"a Mac language other than English", {{1, 0, 2, 1, "Glyph Deutsch"}}, false},
      {"a style that fontconfig shifts in place", {Windows(2, u"\tBold")}, false},
  };
  const std::string work = Isolation().WorkDir() + "/named";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Adds the case's label to failures raised inside ReadsAsFontconfig as well, which itself
    // knows only the path.
    SCOPED_TRACE(cases[i].Name);
    const std::string file = work + "/named-" + std::to_string(i) + ".ttf";
    MakeNamedFont(file, cases[i].Names);
    // Checked in both directions: a case marked false fails as soon as the reader answers, even if
    // its answer equals fontconfig's. Such a case must be changed to true when the reader learns
    // to handle it.
    EXPECT_EQ(ReadsAsFontconfig(file), cases[i].Read);
  }
}

}  // namespace
}  // namespace test
}  // namespace glyphdeck
