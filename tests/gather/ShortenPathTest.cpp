// Shortening a folder path for its label: each pass takes one whole folder off the front.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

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
      {"Sub", {}},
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

TEST(ShortenPathTest, CutFirstFolderTakesOneWholeFolderIntoTheDots) {
  const struct {
    std::string Dir, Cut;
  } cases[] = {
      {"/", ""},
      {"/usr/", "/.../"},
      {"/usr/share/", "/.../share/"},
      {"/.../share/fonts/", "/.../fonts/"},
      {".../fonts/", ".../"},
      {".../", ""},
      // A short hidden folder is a name of its own, not the dots of an earlier pass.
      {"/.a/b/", "/.../b/"},
  };
  for (const auto& c : cases) {
    std::string dir = c.Dir;
    CutFirstFolder(dir);
    EXPECT_EQ(dir, c.Cut) << c.Dir;
  }
}

}  // namespace
}  // namespace glyphdeck::test
