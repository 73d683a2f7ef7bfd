#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "model/iFont.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck {
namespace {

using test::FakeFontTable;
using test::FakeShell;

class FontFileTest : public testing::Test {
 protected:
  std::unique_ptr<TFontFile> Entry(const std::string& path, std::vector<std::string> families) {
    if (!families.empty())
      fonts.Fonts[path] = std::move(families);
    auto entry = std::make_unique<TFontFile>(path, fonts, shell);
    entry->SetOnLog([this](const std::string& line) { log.push_back(line); });
    return entry;
  }

  FakeFontTable fonts;
  FakeShell shell;
  std::vector<std::string> log;
};

TEST_F(FontFileTest, NewEntryIsUninstalledAndUnmarked) {
  auto entry = Entry("/fonts/a:b.ttf", {});
  EXPECT_EQ(entry->ShortName(), "a:b.ttf");  // ":" is an ordinary character
  EXPECT_EQ(entry->StatusName(), "□a:b.ttf");
  EXPECT_EQ(entry->Mark(), -1);
  EXPECT_EQ(entry->AddCount(), 0);
  EXPECT_EQ(entry->PreviewFontName("Sans"), "Sans");
  EXPECT_EQ(entry->Times(), TFontFileTimes{});  // no such file: zero times
  EXPECT_EQ(entry->InfoText().substr(entry->InfoText().rfind("\r\n")), "\r\n追加名:");
}

TEST_F(FontFileTest, InstallAndUninstallKeepTheLastInstallation) {
  auto entry = Entry("/fonts/pair.ttc", {"Noto Serif", "Noto Sans Mono", "@Noto Sans Mono"});
  EXPECT_TRUE(entry->Install());
  EXPECT_TRUE(entry->Installed());
  EXPECT_EQ(entry->AddCount(), 3);
  EXPECT_EQ(entry->AddedNames(), "Noto Sans Mono,Noto Serif");  // case-insensitive order, no "@"
  EXPECT_EQ(entry->FontName(), "Noto Sans Mono");               // spaces stay whole
  EXPECT_EQ(entry->StatusName(), "■pair.ttc");
  EXPECT_EQ(entry->PreviewFontName("Sans"), "Noto Sans Mono");

  entry->Uninstall();
  EXPECT_FALSE(entry->Installed());
  EXPECT_EQ(entry->AddCount(), 3);
  EXPECT_EQ(entry->FontName(), "Noto Sans Mono");
  EXPECT_EQ(entry->PreviewFontName("Sans"), "Sans");
  EXPECT_NE(entry->InfoText().find("\r\n追加数:3\r\n追加名:Noto Sans Mono,Noto Serif"),
            std::string::npos);
  EXPECT_EQ(log, (std::vector<std::string>{"[  OK  ]INSTALL pair.ttc/Noto Sans Mono,Noto Serif",
                                           "[  OK  ]UNINSTALL pair.ttc"}));
  EXPECT_EQ(fonts.Calls, (std::vector<std::string>{"add /fonts/pair.ttc", "broadcast",
                                                   "remove /fonts/pair.ttc", "broadcast"}));
}

TEST_F(FontFileTest, SkipLinesCallNothing) {
  auto entry = Entry("/fonts/a.ttf", {"Alpha"});
  entry->Uninstall();
  EXPECT_TRUE(fonts.Calls.empty());
  ASSERT_TRUE(entry->Install());
  fonts.Calls.clear();
  EXPECT_TRUE(entry->Install());
  EXPECT_TRUE(fonts.Calls.empty());
  EXPECT_EQ(log,
            (std::vector<std::string>{"[ SKIP ]NOT INSTALLED a.ttf", "[  OK  ]INSTALL a.ttf/Alpha",
                                      "[ SKIP ]ALREADY INSTALLED a.ttf"}));
}

TEST_F(FontFileTest, FamiliesPresentAlreadyAreNotNew) {
  auto entry = Entry("/fonts/dejavu.ttf", {"DEJAVU SANS"});
  EXPECT_TRUE(entry->Install());
  EXPECT_EQ(entry->AddedNames(), "");
  EXPECT_EQ(entry->FontName(), "");
  EXPECT_EQ(entry->PreviewFontName("Sans"), "Sans");
  EXPECT_EQ(log.back(), "[  OK  ]INSTALL dejavu.ttf/");
}

TEST_F(FontFileTest, FailedInstallBroadcastsNothing) {
  auto entry = Entry("/fonts/garbage.ttf", {});
  EXPECT_FALSE(entry->Install());
  EXPECT_FALSE(entry->Installed());
  EXPECT_EQ(entry->AddCount(), 0);
  EXPECT_EQ(log, std::vector<std::string>{"[FAILED]INSTALL garbage.ttf"});
  EXPECT_EQ(fonts.Calls, std::vector<std::string>{"add /fonts/garbage.ttf"});
}

TEST_F(FontFileTest, DestroyingAnInstalledEntryUninstallsSilently) {
  auto entry = Entry("/fonts/a.ttf", {"Alpha"});
  ASSERT_TRUE(entry->Install());
  log.clear();
  entry.reset();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(fonts.Calls.back(), "broadcast");
  EXPECT_EQ(fonts.Calls[fonts.Calls.size() - 2], "remove /fonts/a.ttf");
}

TEST_F(FontFileTest, OpenAsIsWithNoOtherProgramSaysSoInTheLog) {
  auto entry = Entry("/fonts/new/a.ttf", {});
  shell.OtherProgram = {false, "No other program is registered for font/ttf files."};
  entry->OpenAsIs();
  EXPECT_EQ(log,
            (std::vector<std::string>{
                "[FAILED]OPEN AS IS a.ttf: No other program is registered for font/ttf files."}));
}

TEST_F(FontFileTest, ShellActionsGetTheFullPath) {
  auto entry = Entry("/fonts/new/a.ttf", {});
  entry->OpenAsIs();
  entry->ShowProperties();
  entry->OpenDirectory();
  EXPECT_EQ(shell.Calls,
            (std::vector<std::string>{"open with other /fonts/new/a.ttf",
                                      "properties /fonts/new/a.ttf", "folder /fonts/new/a.ttf"}));
}

TEST(FileTimes, ReadsTimesAndSizeOfAFile) {
  const std::string path = test::Isolation().WorkDir() + "/sized.ttf";
  test::WriteFile(path, std::string(1234, 'x'));
  ::chmod(path.c_str(), 0);  // no read permission is needed to look at the times
  const TFontFileTimes times = GetFileTimes(path);
  EXPECT_EQ(times.Size, 1234);
  EXPECT_NE(times.Modified, TDateTime{});
  EXPECT_LE(times.Created, times.Modified + std::chrono::seconds(1));
  EXPECT_EQ(GetFileTimes(path + ".missing"), TFontFileTimes{});
}

TEST(FileTimes, TextHasFourLinesInTheFixedPattern) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  TFontFileTimes times;
  times.Created = TDateTime{std::chrono::seconds{1700000000}};
  times.Modified = TDateTime{std::chrono::seconds{1700000061}};
  times.Accessed = TDateTime{std::chrono::seconds{0}};
  times.Size = 5000000000;  // beyond 32 bits
  EXPECT_EQ(FileTimesText(times),
            "作成日:2023/11/14 22:13:20\r\n更新日:2023/11/14 22:14:21\r\n"
            "接触日:1970/01/01 00:00:00\r\nサイズ:5000000000bytes");
}

}  // namespace
}  // namespace glyphdeck
