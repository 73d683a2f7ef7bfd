/*
 * Pins the text form of one list entry, a decimal mark, a TAB, the path and CR LF, both written
 * and read back. Reading splits at the first TAB, so a path may hold tabs, but not a line end or a
 * NUL.
 */
#include <gtest/gtest.h>

#include "model/iListFileFormat.h"

namespace glyphdeck {
namespace {

TEST(ListFileFormat, ALineIsTheMarkATabThePathAndCrLf) {
  EXPECT_EQ(ListFileFormat::FormatLine(NoMark, "/f/a.ttf"), "-1\t/f/a.ttf\r\n");
  EXPECT_EQ(ListFileFormat::FormatLine(7, "/f/\t b.otf"), "7\t/f/\t b.otf\r\n");
  std::string text = "0\t/x.ttf\r\n";
  ListFileFormat::AppendLine(text, 3, "y.ttf");
  EXPECT_EQ(text, "0\t/x.ttf\r\n3\ty.ttf\r\n");
}

TEST(ListFileFormat, AParsedLineGivesItsClampedMarkAndThePathAfterTheFirstTab) {
  // Marks are clamped to -1..7, so 12 gives 7. Text that is not wholly a number, as "3 " with its
  // space, gives -1, and so does a number too large to convert.
  const struct {
    const char* line;
    int mark;
    const char* path;
  } cases[] = {
      {"5\t/f/a.ttf", 5, "/f/a.ttf"},
      {"12\tp", 7, "p"},
      {"-5\tp", -1, "p"},
      {"+3\tp", 3, "p"},
      {"xy\tp", -1, "p"},
      {"\tp", -1, "p"},
      {"3 \tp", -1, "p"},
      {"2\ta\tb", 2, "a\tb"},
      {"4\t", 4, ""},
      {"99999999999999999999\tp", -1, "p"},
  };
  for (const auto& c : cases) {
    const std::optional<ListFileFormat::TLine> line = ListFileFormat::ParseLine(c.line);
    ASSERT_TRUE(line) << c.line;
    EXPECT_EQ(line->Mark, c.mark) << c.line;
    EXPECT_EQ(line->Path, c.path) << c.line;
  }
  EXPECT_FALSE(ListFileFormat::ParseLine("3/f/a.ttf")) << "no TAB, no entry";
  EXPECT_FALSE(ListFileFormat::ParseLine(""));
}

TEST(ListFileFormat, APathWithALineEndOrNulCannotBeStored) {
  EXPECT_TRUE(ListFileFormat::Storable("/f/\t a.ttf"));
  // The length 9 keeps the NUL and what follows it; without it the string would be the storable
  // "/f/a".
  for (const std::string& path :
       {std::string("/f/a\r.ttf"), std::string("/f/a\n.ttf"), std::string("/f/a\0.ttf", 9)})
    EXPECT_FALSE(ListFileFormat::Storable(path));
}

}  // namespace
}  // namespace glyphdeck
