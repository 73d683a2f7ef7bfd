// glyphdeck-thumbnailer as a file manager runs it: a PNG of the file's first face, or an error
// exit and no file.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <filesystem>

#include "app/thumbnailer/ThumbnailText.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck::test {
namespace {

TEST(ThumbnailTextTest, ShowsLatinWhereCoveredAndTheFontsOwnScript) {
  const struct {
    std::vector<std::string> Languages;
    std::vector<char32_t> Characters;  // sorted, given for a font of no language
    const char* Latin;
    const char* Script;
  } kCases[] = {
      {{"el", "en", "fr", "ru"}, {}, "Aa", ""},     // a Latin font with Greek and Cyrillic
      {{"en", "ja", "zh-cn"}, {}, "Aa", "あア永"},  // Japanese over the Chinese it covers too
      {{"ar", "fa"}, {}, "", "أبج"},
      {{"bg", "ru"}, {}, "", "Абв"},
      {{"und-zsye"}, {}, "", "😀"},                                          // emoji
      {{}, {U' ', U'\u2660', U'\u2663', U'\u2665', U'\u2666'}, "", "♠♣♥"},  // symbols
      {{}, {}, "Aa", ""},
  };
  for (const auto& c : kCases) {
    const TThumbnailText text = ThumbnailText(c.Languages, c.Characters);
    EXPECT_EQ(text.Latin.toStdString(), c.Latin) << c.Script;
    EXPECT_EQ(text.Script.toStdString(), c.Script) << c.Script;
  }
}

struct TRun {
  int Exit = -1;
  std::string Output;
};

TRun Thumbnail(const std::vector<std::string>& arguments) {
  const std::string output = Isolation().WorkDir() + "/thumbnail.png";
  std::filesystem::remove(output);
  QStringList list;
  for (const std::string& argument : arguments)
    list << QString::fromStdString(argument);
  list << QString::fromStdString(output);
  QProcess process;
  process.start(GLYPHDECK_TEST_THUMBNAILER, list);
  if (!process.waitForFinished(30000))
    return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, output};
}

// Pixels darker than the paper: the drawn text.
int InkPixels(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ink += qGray(image.pixel(x, y)) < 128;
  return ink;
}

TEST(ThumbnailerTest, DrawsTheFileIntoASquarePngOfTheAskedSize) {
  for (const auto& [font, size] :
       {std::pair{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 128},
        std::pair{"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 256}}) {
    const TRun run = Thumbnail({"-s", std::to_string(size), font});
    ASSERT_EQ(run.Exit, 0) << font;
    const QImage image(QString::fromStdString(run.Output));
    EXPECT_EQ(image.size(), QSize(size, size)) << font;
    EXPECT_GT(InkPixels(image), size * size / 100) << font;
  }
  // A file URL, as %u gives it, and the default size.
  const TRun run = Thumbnail({"file:///usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  ASSERT_EQ(run.Exit, 0);
  EXPECT_EQ(QImage(QString::fromStdString(run.Output)).size(), QSize(128, 128));
}

TEST(ThumbnailerTest, AFileThatDrawsNothingOrAWrongCallLeavesNoFile) {
  const std::string damaged = Isolation().WorkDir() + "/damaged.ttf";
  WriteFile(damaged, std::string("\0\1\0\0\0\x10", 6) + std::string(200, '\x7f'));
  const struct {
    std::vector<std::string> Arguments;
    int Exit;
  } kCases[] = {
      {{"-s", "128", damaged}, 1},
      {{"-s", "128", Isolation().WorkDir() + "/missing.ttf"}, 1},
      {{"-s", "0", damaged}, 2},
      {{"-s", "many", damaged}, 2},
      {{}, 2},
  };
  for (const auto& c : kCases) {
    const TRun run = Thumbnail(c.Arguments);
    EXPECT_EQ(run.Exit, c.Exit) << c.Arguments.size();
    EXPECT_FALSE(std::filesystem::exists(run.Output)) << c.Arguments.size();
  }
}

}  // namespace
}  // namespace glyphdeck::test
