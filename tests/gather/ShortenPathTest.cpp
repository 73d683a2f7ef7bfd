// Shortening a folder path for its label: whole folders come off the front, at a cost that
// follows the label's width.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <chrono>
#include <iostream>
#include <utility>

#include "gather/iShortenPath.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

QFont KnownFont() {
  static const QString family = [] {
    const std::string path = Isolation().WorkDir() + "/shorten.ttf";
    MakeFont(path, {"Glyph Shorten"});
    return QFontDatabase::applicationFontFamilies(
               QFontDatabase::addApplicationFont(QString::fromStdString(path)))
        .value(0);
  }();
  QFont font(family);
  font.setPixelSize(13);
  return font;
}

struct TShortenCase {
  std::string Path;
  std::vector<std::string> Candidates;  // after the path itself, from the longest down
};

// Folder names longer than "..." here, so that every pass makes the text narrower.
TEST(ShortenPathTest, TheFirstCandidateThatFitsIsShown) {
  const TShortenCase cases[] = {
      {"/home/share/fonts/truetype/Sub",
       {"/.../share/fonts/truetype/Sub", "/.../fonts/truetype/Sub", "/.../truetype/Sub", "/.../Sub",
        ".../Sub", "Sub"}},
      {"/Sub", {"Sub"}},
      {"/Fonts/Sub", {"/.../Sub", ".../Sub", "Sub"}},
      {"Sub", {}},
      {"fonts/truetype/Sub", {".../truetype/Sub", ".../Sub", "Sub"}},
      {"/home/user/.fonts/Sub",
       {"/.../user/.fonts/Sub", "/.../.fonts/Sub", "/.../Sub", ".../Sub", "Sub"}},
      // The bytes of a multi-byte character are never taken for a "/".
      {"/日本語の/字体フォルダ/Sub", {"/.../字体フォルダ/Sub", "/.../Sub", ".../Sub", "Sub"}},
  };
  const QFontMetrics metrics(KnownFont());
  const auto width = [&metrics](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromStdString(text));
  };
  for (const TShortenCase& c : cases) {
    std::vector<std::string> all = {c.Path};
    all.insert(all.end(), c.Candidates.begin(), c.Candidates.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(ShortenPath(c.Path, width, width(all[i])), all[i]) << c.Path << " " << i;
      const std::string& next = all[std::min(i + 1, all.size() - 1)];
      EXPECT_EQ(ShortenPath(c.Path, width, width(all[i]) - 1), next) << c.Path << " " << i;
    }
  }
}

// A folder 1,000 levels deep with 255-letter names, as a scan's progress label gets it.
TEST(ShortenPathTest, ALongPathCostsWhatTheLabelHoldsNotWhatThePathIs) {
  const QFontMetrics metrics(KnownFont());
  std::size_t measured = 0;
  const auto width = [&metrics, &measured](const std::string& text) {
    measured += text.size();
    return metrics.horizontalAdvance(QString::fromStdString(text));
  };
  const auto deepPath = [](int levels) {
    std::string path;
    for (int i = 0; i < levels; ++i)
      path += "/" + std::string(255, static_cast<char>('a' + i % 26));
    return path + "/Sub";
  };
  const std::string deep = deepPath(1000);
  ASSERT_GT(deep.size(), 256'000u);
  const std::string shallow = deepPath(20);

  const auto start = std::chrono::steady_clock::now();
  const std::string shown = ShortenPath(deep, width, 360);
  const auto took = std::chrono::steady_clock::now() - start;
  const std::size_t deepMeasured = std::exchange(measured, 0);
  std::cout << "ShortenPath of a " << deep.size()
            << "-byte path for 360 px: " << std::chrono::duration<double, std::micro>(took).count()
            << " us, " << deepMeasured << " bytes measured\n";

  EXPECT_EQ(shown, "/.../Sub") << "no 255-letter folder fits";
  EXPECT_EQ(ShortenPath(shallow, width, 360), shown);
  EXPECT_EQ(measured, deepMeasured) << "the same end costs the same, however long the path";
  EXPECT_LT(deepMeasured, 4u * 360u * 12u);

  // A label wide enough for the last folder shows it.
  const std::string last = deep.substr(deep.rfind('/', deep.size() - 5));
  EXPECT_EQ(
      ShortenPath(deep, width, metrics.horizontalAdvance(QString::fromStdString("/..." + last))),
      "/..." + last);
}

}  // namespace
}  // namespace glyphdeck::test
