// The cache file of what font files' faces cover: its text read back, its bounds, and damaged
// or crafted texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>

#include "model/iFontFactsCache.h"

namespace glyphdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::UnorderedElementsAre;

// Both numbers of the stamp come from the size: 17 gives {17, 17000000119}. The product is taken
// in 64 bits and stays in range up to sizes of about 9.2 billion, well above the largest one here,
// 1 << 30.
TCachedFacts Entry(std::int64_t size, bool readable, std::vector<std::string> families,
                   std::vector<std::string> languages, bool recent = false,
                   std::shared_ptr<const TFaceDetails> details = nullptr) {
  auto facts = std::make_shared<TFontFacts>();
  facts->Readable = readable;
  facts->Families = std::move(families);
  facts->Languages = TLanguageSet(std::move(languages));
  facts->Details = std::move(details);
  return {{size, size * 1'000'000'007}, std::move(facts), recent};
}

// The list handed to the writer points into the cache, at path and entry alike, so the cache has
// to stay unchanged until the text is made.
std::string Text(const TFontFactsCache& cache, std::size_t limit = kFontFactsCacheLimit,
                 std::size_t memoryLimit = kFontFactsCacheMemoryLimit) {
  std::vector<TCachedFactsOf> entries;
  for (const auto& [path, entry] : cache)
    entries.emplace_back(&path, &entry);
  return FontFactsCacheText(entries, limit, memoryLimit);
}

// The pool of language sets dies when this returns, so a test that compares languages afterwards
// also shows that the entries hold their codes without it.
TFontFactsCache Parse(std::string_view text, std::size_t memoryLimit = kFontFactsCacheMemoryLimit) {
  TLanguageSets sets;
  return ParseFontFactsCache(text, sets, memoryLimit);
}

// Equal sizes and every written path found mean that both hold the same paths. The recent flag is
// not compared. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSame(const TFontFactsCache& read, const TFontFactsCache& written) {
  ASSERT_EQ(read.size(), written.size());
  for (const auto& [path, entry] : written) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(read.contains(path));
    const TCachedFacts& back = read.at(path);
    EXPECT_EQ(back.Stamp, entry.Stamp);
    EXPECT_EQ(back.Facts->Readable, entry.Facts->Readable);
    EXPECT_EQ(back.Facts->Families, entry.Facts->Families);
    EXPECT_EQ(back.Facts->Languages, entry.Facts->Languages);
    // Both or neither must have details; stopping here on a mismatch keeps the comparison below
    // from following a null pointer.
    ASSERT_EQ(back.Facts->Details == nullptr, entry.Facts->Details == nullptr);
    if (entry.Facts->Details != nullptr) {
      EXPECT_EQ(*back.Facts->Details, *entry.Facts->Details);
    }
  }
}

// A variable font's details, with texts of blanks, line breaks, digits and no UTF-8.
std::shared_ptr<const TFaceDetails> VariableDetails() {
  // Each call makes an object of its own, so two entries built from it start with equal but
  // separate details. An instance has one value for each axis, in the order of the axes: "Thin" is
  // wght 100 and GRAD 0.
  return std::make_shared<const TFaceDetails>(TFaceDetails{
      .Version = "Version 2.001; ttfautohint (v1.8)",
      .Designer = "A. Designer 12 3",
      .Manufacturer = "Foundry\nLine two",
      .VendorId = "GOOG",
      .LicenceDescription = "This Font Software is licensed under the SIL Open Font License",
      .LicenceUrl = "https://openfontlicense.org",
      .Copyright = "\xa9 2024 \xff",
      .Format = "CFF2",
      .ColourFormat = "COLR",
      .GlyphCount = 65535,
      .Axes = {{"wght", "Weight", 100, 400, 900}, {"GRAD", "Grade 2", -0.5f, 0, 1.25e-3f}},
      .Instances = {{"Thin", {100, 0}}, {"", {900, -0.5f}}},
      .FeatureTags = {"kern", "liga", "ss01"},
  });
}

TEST(FontFactsCacheTest, EveryEntryReadsBackAsWritten) {
  const TFontFactsCache cache = {
      {"/fonts/latin.ttf", Entry(2940, true, {"Plain"}, {"en", "fr"})},
      {"/fonts/same-languages.ttf", Entry(3000, true, {"Other"}, {"en", "fr"})},
      // Bytes that are not UTF-8, blanks, line breaks and digits where lengths are.
      {"/fonts/\xff odd\nname 12 3.ttc",
       Entry(1 << 30, true, {"Family\n2 3", "\xe6\xba\x90\xe3\x83\x8e", ""}, {"ja", "zh-cn"})},
      {"/fonts/damaged.ttf", Entry(17, false, {}, {})},
      {"/fonts/no-languages.otf", Entry(5, true, {"Symbols"}, {})},
      {"/fonts/variable.ttf", Entry(9, true, {"Var"}, {"en"}, false, VariableDetails())},
      {"/fonts/bare.pfb",
       Entry(11, true, {"Type"}, {}, false, std::make_shared<const TFaceDetails>())},
  };
  ExpectSame(Parse(Text(cache)), cache);
  ExpectSame(Parse(Text(TFontFactsCache())), {});
}

// Equal details, as copies of one font or a generator's files have, are one copy once read.
TEST(FontFactsCacheTest, EqualDetailsAreSharedOnceRead) {
  TFontFactsCache cache;
  for (const char* path : {"/a/variable.ttf", "/b/variable.ttf"})
    cache.emplace(path, Entry(9, true, {"Var"}, {"en"}, false, VariableDetails()));
  // A changeable copy that differs in the glyph count alone, so one unequal field must be enough
  // to keep it apart.
  auto other = std::make_shared<TFaceDetails>(*VariableDetails());
  other->GlyphCount = 3;
  cache.emplace("/c/other.ttf", Entry(9, true, {"Var"}, {"en"}, false, std::move(other)));
  TFaceDetailsSets details;
  TLanguageSets sets;
  const TFontFactsCache read =
      ParseFontFactsCache(Text(cache), sets, kFontFactsCacheMemoryLimit, &details);
  ExpectSame(read, cache);
  const auto& shared = read.at("/a/variable.ttf").Facts->Details;
  EXPECT_EQ(read.at("/b/variable.ttf").Facts->Details, shared);
  EXPECT_NE(read.at("/c/other.ttf").Facts->Details, shared);
  EXPECT_EQ(details.Share(VariableDetails()), shared) << "and with what is read later";
}

TEST(FontFactsCacheTest, TheBoundKeepsWholeEntriesAndThisRunsFirst) {
  TFontFactsCache cache;
  for (int i = 0; i < 100; ++i)
    cache.emplace("/old/" + std::to_string(i) + ".ttf", Entry(i + 1, true, {"Old"}, {"en"}));
  for (int i = 0; i < 10; ++i)
    cache.emplace("/recent/" + std::to_string(i) + ".ttf",
                  Entry(i + 1, true, {"Recent"}, {"en"}, true));
  const std::size_t everything = Text(cache).size();
  // 110 entries go in and a quarter of their bytes is allowed: room for the 10 recent ones and
  // some of the old, but not for all.
  const std::size_t limit = everything / 4;

  const std::string text = Text(cache, limit);
  EXPECT_LE(text.size(), limit);
  const TFontFactsCache read = Parse(text);
  EXPECT_GT(read.size(), 10u);
  EXPECT_LT(read.size(), cache.size());
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(read.contains("/recent/" + std::to_string(i) + ".ttf")) << i;
  for (const auto& [path, entry] : read)
    EXPECT_EQ(entry.Facts->Families, cache.at(path).Facts->Families) << path;
  // Ten bytes are fewer than the 23 of the header line itself, so no entry can be kept, and the
  // result must still be parsed without an error.
  EXPECT_EQ(Parse(Text(cache, 10)).size(), 0u);
}

TEST(FontFactsCacheTest, ADamagedTextKeepsTheEntriesBeforeTheDamage) {
  const std::string header = "glyphdeck font facts 2\n";
  // After F come the stamp numbers 10 and 20, readable 1, language set 0, path length 6, one
  // family, its length 5, and 0 for no details. The bytes follow with nothing between them: 6 for
  // "/a.ttf", 5 for "Plain". Sets are numbered from 0 in the order of their L lines.
  const std::string good = "L en fr\nF 10 20 1 0 6 1 5 0\n/a.ttfPlain\n";
  struct TCase {
    const char* Damage;
    std::string Text;
  };
  // Where a second L line is the damage, the record names set 1 to reach it. In the last case nine
  // empty texts, a glyph count of 7 and an axis with a tag and name of 4 bytes each come first, so
  // that nan stands where the axis's first value belongs.
  const TCase cases[] = {
      {"cut in the bytes", good + "F 10 20 1 0 6 1 5 0\n/b.ttfPla"},
      {"cut in the line", good + "F 10 20"},
      {"a length past the end", good + "F 10 20 1 0 6 1 99999999999 0\n/b.ttfPlain\n"},
      {"a length that is not a number", good + "F 10 20 1 0 6 1 x 0\n/b.ttfPlain\n"},
      {"a negative length", good + "F 10 20 1 0 -6 0 0\n/b.ttf\n"},
      {"an unknown language set", good + "F 10 20 1 7 6 0 0\n/b.ttf\n"},
      {"a readable flag of 2", good + "F 10 20 2 0 6 0 0\n/b.ttf\n"},
      {"an empty path", good + "F 10 20 1 0 0 0 0\n\n"},
      {"no line end after the bytes", good + "F 10 20 1 0 6 0 0\n/b.ttfX"},
      {"languages out of order", good + "L fr en\nF 10 20 1 1 6 0 0\n/b.ttf\n"},
      {"a language code with a blank", good + "L en  fr\nF 10 20 1 1 6 0 0\n/b.ttf\n"},
      {"a record of another kind", good + "X 1\nF 10 20 1 0 6 0 0\n/b.ttf\n"},
      {"a binary tail", good + std::string("\0\x01\xff", 3)},
      {"a field left over", good + "F 10 20 1 0 6 0 0 7\n/b.ttf\n"},
      {"more families than fields", good + "F 10 20 1 0 6 9 0\n/b.ttf\n"},
      {"details cut short", good + "F 10 20 1 0 6 0 1 0 0\n/b.ttf\n"},
      {"an axis value that is no number",
       good + "F 10 20 1 0 6 0 1 0 0 0 0 0 0 0 0 0 7 1 4 4 nan 0 1 0 0\n/b.ttfwghtwght\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Damage);
    const TFontFactsCache read = Parse(header + c.Text);
    EXPECT_THAT(read, UnorderedElementsAre(Key("/a.ttf")));
    EXPECT_THAT(read.at("/a.ttf").Facts->Languages, ElementsAre("en", "fr"));
  }
}

// What the heap has grown by since it held before (glibc's count, which a sanitizer's
// allocator leaves as it is).
std::size_t HeapGrowth(std::size_t before) {
  const std::size_t now = mallinfo2().uordblks;
  // The counts are unsigned, so a heap that shrank would wrap to a huge growth if it were not cut
  // to 0.
  return now > before ? now - before : 0;
}

std::string Codes(int count) {
  std::string codes;
  for (int i = 0; i < count; ++i) {
    char code[16];
    // The blank in front lets the codes follow an L directly. The zeros make number order and byte
    // order the same, as the reader refuses a set out of order. Codes(2) gives " x00000 x00001".
    std::snprintf(code, sizeof code, " x%05d", i);
    codes += code;
  }
  return codes;
}

// A file's language set is read once and shared by every entry that names it: a cache of a
// few hundred kilobytes once held gigabytes, a copy of its set for every entry.
TEST(FontFactsCacheTest, EntriesShareTheirLanguageSetsAsTheFileDoes) {
  // The set takes 3000 * 7 = 21,000 bytes and an entry 29, so the text is about 79 KB. A set for
  // each entry would come to 6 million codes, far past the 4 MiB allowed below.
  std::string text = "glyphdeck font facts 2\nL" + Codes(3000) + "\n";
  for (int i = 0; i < 2000; ++i) {
    const std::string path = "/" + std::to_string(100000 + i) + ".ttf";
    text += "F 1 1 1 0 " + std::to_string(path.size()) + " 0 0\n" + path + "\n";
  }
  ASSERT_LT(text.size(), 100u << 10);
  // Taken once the text is there, so that its own memory is not counted. The cache read has to be
  // alive at the second look.
  const std::size_t before = mallinfo2().uordblks;
  const TFontFactsCache read = Parse(text);
  EXPECT_LT(HeapGrowth(before), 4u << 20);
  ASSERT_EQ(read.size(), 2000u);
  const TLanguageSet& first = read.at("/100000.ttf").Facts->Languages;
  EXPECT_EQ(first.size(), 3000u);
  for (const auto& [path, entry] : read)
    EXPECT_TRUE(entry.Facts->Languages.SharesCodesWith(first)) << path;

  // Written back, the set is still written once.
  std::vector<TCachedFactsOf> entries;
  for (const auto& [path, entry] : read)
    entries.emplace_back(&path, &entry);
  EXPECT_LT(FontFactsCacheText(entries).size(), text.size() + 100);
}

// Texts made to cost much memory for their size are read up to the memory bound, which the
// writer keeps too, so that what it writes reads back whole.
TEST(FontFactsCacheTest, WhatATextCanMakeTheReaderHoldIsBounded) {
  constexpr std::size_t kBound = 4u << 20;
  const std::string header = "glyphdeck font facts 2\nL en\nF 1 1 1 0 6 1 5 0\n/a.ttfPlain\n";
  std::string emptyNames;  // 100,000 names of no bytes an entry: 3 MiB for 200 KB
  for (int i = 0; i < 3; ++i) {
    emptyNames += "F 1 1 1 0 6 100000";
    for (int n = 0; n < 100000; ++n)
      emptyNames += " 0";
    emptyNames += " 0\n/" + std::to_string(i) + ".ttf\n";
  }
  std::string sets;  // sets of made-up languages, each named once
  // Two-digit numbers keep the path at the 7 bytes the record states. The header's own set is
  // number 0, so i = 10 names set 1. Each set has a different count of codes, so none can be
  // shared.
  for (int i = 10; i < 50; ++i)
    sets += "L" + Codes(4000 + i) + "\nF 1 1 1 " + std::to_string(i - 9) + " 7 0 0\n/" +
            std::to_string(i) + ".ttf\n";
  for (const std::string& crafted : {emptyNames, sets}) {
    SCOPED_TRACE(crafted.substr(0, 20));
    const std::size_t before = mallinfo2().uordblks;
    const TFontFactsCache read = Parse(header + crafted, kBound);
    EXPECT_LT(HeapGrowth(before), 2 * kBound);
    EXPECT_TRUE(read.contains("/a.ttf"));
    EXPECT_GT(read.size(), 1u);
    EXPECT_LT(read.size(), 1 + crafted.size() / 1000);
  }

  TFontFactsCache cache;
  // At 32 bytes a string, 200 empty names take 6,400 bytes, so 1000 entries need about 6 MB, more
  // than the bound, although their text is short.
  for (int i = 0; i < 1000; ++i)
    cache.emplace("/" + std::to_string(i) + ".ttf",
                  Entry(1, true, std::vector<std::string>(200, ""), {"en"}));
  const std::string text = Text(cache, kFontFactsCacheLimit, kBound);
  // Read with the default bound, this counts what the writer let through; reading under the
  // writer's own bound must then lose none of it.
  const std::size_t written = Parse(text).size();
  EXPECT_LT(written, cache.size());
  EXPECT_EQ(Parse(text, kBound).size(), written);
}

// A cache of version 1, without face details, reads as empty (its files are read again), yet is
// known as a cache file, so that it is written over.
TEST(FontFactsCacheTest, AnotherFormatGivesNothing) {
  const std::string version1 = "glyphdeck font facts 1\nL en\nF 1 1 1 0 6 5\n/a.ttfPlain\n";
  EXPECT_TRUE(IsFontFactsCacheText(version1));
  EXPECT_THAT(Parse(version1), IsEmpty());
  for (const std::string& text : {std::string(), std::string("glyphdeck font facts 3\nL en\n"),
                                  std::string("\x89PNG\r\n\x1a\n"), std::string(4096, 'F')})
    EXPECT_THAT(Parse(text), IsEmpty());
}

}  // namespace
}  // namespace glyphdeck
