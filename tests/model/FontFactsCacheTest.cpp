// The cache file of what font files' faces cover: its text read back, its bound, and damaged
// texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/iFontFactsCache.h"

namespace glyphdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::UnorderedElementsAre;

TCachedFacts Entry(std::int64_t size, bool readable, std::vector<std::string> families,
                   std::vector<std::string> languages, bool recent = false) {
  auto facts = std::make_shared<TFontFacts>();
  facts->Readable = readable;
  facts->Families = std::move(families);
  facts->Languages = std::move(languages);
  return {{size, size * 1'000'000'007}, std::move(facts), recent};
}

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
  }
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
  };
  ExpectSame(ParseFontFactsCache(FontFactsCacheText(cache)), cache);
  ExpectSame(ParseFontFactsCache(FontFactsCacheText({})), {});
}

TEST(FontFactsCacheTest, TheBoundKeepsWholeEntriesAndThisRunsFirst) {
  TFontFactsCache cache;
  for (int i = 0; i < 100; ++i)
    cache.emplace("/old/" + std::to_string(i) + ".ttf", Entry(i + 1, true, {"Old"}, {"en"}));
  for (int i = 0; i < 10; ++i)
    cache.emplace("/recent/" + std::to_string(i) + ".ttf",
                  Entry(i + 1, true, {"Recent"}, {"en"}, true));
  const std::size_t everything = FontFactsCacheText(cache).size();
  const std::size_t limit = everything / 4;

  const std::string text = FontFactsCacheText(cache, limit);
  EXPECT_LE(text.size(), limit);
  const TFontFactsCache read = ParseFontFactsCache(text);
  EXPECT_GT(read.size(), 10u);
  EXPECT_LT(read.size(), cache.size());
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(read.contains("/recent/" + std::to_string(i) + ".ttf")) << i;
  for (const auto& [path, entry] : read)
    EXPECT_EQ(entry.Facts->Families, cache.at(path).Facts->Families) << path;
  EXPECT_EQ(ParseFontFactsCache(FontFactsCacheText(cache, 10)).size(), 0u);
}

TEST(FontFactsCacheTest, ADamagedTextKeepsTheEntriesBeforeTheDamage) {
  const std::string header = "glyphdeck font facts 1\n";
  const std::string good = "L en fr\nF 10 20 1 0 6 5\n/a.ttfPlain\n";
  struct TCase {
    const char* Damage;
    std::string Text;
  };
  const TCase cases[] = {
      {"cut in the bytes", good + "F 10 20 1 0 6 5\n/b.ttfPla"},
      {"cut in the line", good + "F 10 20"},
      {"a length past the end", good + "F 10 20 1 0 6 99999999999\n/b.ttfPlain\n"},
      {"a length that is not a number", good + "F 10 20 1 0 6 x\n/b.ttfPlain\n"},
      {"a negative length", good + "F 10 20 1 0 -6\n/b.ttf\n"},
      {"an unknown language set", good + "F 10 20 1 7 6\n/b.ttf\n"},
      {"a readable flag of 2", good + "F 10 20 2 0 6\n/b.ttf\n"},
      {"an empty path", good + "F 10 20 1 0 0\n\n"},
      {"no line end after the bytes", good + "F 10 20 1 0 6\n/b.ttfX"},
      {"languages out of order", good + "L fr en\nF 10 20 1 1 6\n/b.ttf\n"},
      {"a language code with a blank", good + "L en  fr\nF 10 20 1 1 6\n/b.ttf\n"},
      {"a record of another kind", good + "X 1\nF 10 20 1 0 6\n/b.ttf\n"},
      {"a binary tail", good + std::string("\0\x01\xff", 3)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Damage);
    const TFontFactsCache read = ParseFontFactsCache(header + c.Text);
    EXPECT_THAT(read, UnorderedElementsAre(Key("/a.ttf")));
    EXPECT_THAT(read.at("/a.ttf").Facts->Languages, ElementsAre("en", "fr"));
  }
}

TEST(FontFactsCacheTest, AnotherFormatGivesNothing) {
  for (const std::string& text : {std::string(), std::string("glyphdeck font facts 2\nL en\n"),
                                  std::string("\x89PNG\r\n\x1a\n"), std::string(4096, 'F')})
    EXPECT_THAT(ParseFontFactsCache(text), IsEmpty());
}

}  // namespace
}  // namespace glyphdeck
