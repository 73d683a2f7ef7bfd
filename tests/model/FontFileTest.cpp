/*
 * Checks how a font file entry passes installs, uninstalls and shell actions on to the font table
 * and the shell, and what it reports about itself and its file. The fixture puts fakes in both
 * places: a test names the families a path offers, acts on the entry, then compares the log lines
 * and the recorded calls, whose order matters. An entry calls the table even while it is
 * destroyed, so the table has to outlive it. The last tests read file times and sizes from disk
 * and turn them into text.
 */
#include <fcntl.h>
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
  // With no families the path stays unknown to the fake table, and an install of it fails. The
  // entry keeps references to the fixture's members, which is fine as the tests' local entries are
  // destroyed before the fixture.
  std::unique_ptr<TFontFile> Entry(const std::string& path, std::vector<std::string> families) {
    if (!families.empty())
      fonts.Fonts[path] = std::move(families);
    auto entry = std::make_unique<TFontFile>(path, fonts, shell);
    // The sink captures the fixture, so a line logged during the entry's destruction would land in
    // the log as well.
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
  // The other members keep their defaults, so this also checks that a failed look leaves no stray
  // time or size.
  EXPECT_EQ(entry->Times(), TFontFileTimes{.Error = ENOENT});  // no such file: zero times
  EXPECT_EQ(entry->InfoText(),
            "FONT名:/fonts/a:b.ttf\r\n作成日:-\r\n更新日:-\r\n接触日:-\r\n"
            "サイズ:- (the file is gone)\r\n追加数:0\r\n追加名:");
}

TEST_F(FontFileTest, InstallAndUninstallKeepTheLastInstallation) {
  auto entry = Entry("/fonts/pair.ttc", {"Noto Serif", "Noto Sans Mono", "@Noto Sans Mono"});
  EXPECT_TRUE(entry->Install());
  EXPECT_TRUE(entry->Installed());
  // The count takes in the "@" family, which the list of names below leaves out: three added, two
  // named.
  EXPECT_EQ(entry->AddCount(), 3);
  EXPECT_EQ(entry->AddedNames(), "Noto Sans Mono,Noto Serif");  // case-insensitive order, no "@"
  EXPECT_EQ(entry->FontName(), "Noto Sans Mono");               // spaces stay whole
  EXPECT_EQ(entry->StatusName(), "■pair.ttc");
  EXPECT_EQ(entry->PreviewFontName("Sans"), "Noto Sans Mono");

  // Uninstalling ends the installed state but keeps the count and names of the last installation.
  // The preview may not use them any more, so it falls back to the font passed in.
  entry->Uninstall();
  EXPECT_FALSE(entry->Installed());
  EXPECT_EQ(entry->AddCount(), 3);
  EXPECT_EQ(entry->FontName(), "Noto Sans Mono");
  EXPECT_EQ(entry->PreviewFontName("Sans"), "Sans");
  EXPECT_NE(entry->InfoText().find("\r\n追加数:3\r\n追加名:Noto Sans Mono,Noto Serif"),
            std::string::npos);
  EXPECT_EQ(log, (std::vector<std::string>{"[  OK  ]INSTALL pair.ttc/Noto Sans Mono,Noto Serif",
                                           "[  OK  ]UNINSTALL pair.ttc"}));
  // Each change of the table is followed by its own broadcast, and the broadcast comes after the
  // change.
  EXPECT_EQ(fonts.Calls, (std::vector<std::string>{"add /fonts/pair.ttc", "broadcast",
                                                   "remove /fonts/pair.ttc", "broadcast"}));
}

TEST_F(FontFileTest, SkipLinesCallNothing) {
  auto entry = Entry("/fonts/a.ttf", {"Alpha"});
  entry->Uninstall();
  EXPECT_TRUE(fonts.Calls.empty());
  ASSERT_TRUE(entry->Install());
  // Forgets the calls of the successful install, so that the check after the second one sees that
  // call alone.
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
  // The install succeeds, yet no family counts as added. Without an added name there is nothing to
  // preview, and the log line ends right after the slash.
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
  // The attempt itself is recorded; the missing "broadcast" shows that a failure announces no
  // change.
  EXPECT_EQ(fonts.Calls, std::vector<std::string>{"add /fonts/garbage.ttf"});
}

TEST_F(FontFileTest, DestroyingAnInstalledEntryUninstallsSilently) {
  auto entry = Entry("/fonts/a.ttf", {"Alpha"});
  ASSERT_TRUE(entry->Install());
  // Drops the install's line, so anything found in the log afterwards comes from the destruction.
  log.clear();
  entry.reset();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(fonts.Calls.back(), "broadcast");
  // The removal has to come directly before the broadcast, as in an explicit uninstall.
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

// Whatever reads the file (here the font table) moves its access time: the hint shows the
// time from before the first such read, not the install's.
TEST_F(FontFileTest, TheAccessTimeIsReadBeforeTheFileIsFirstOpened) {
  // Sets the access time itself instead of reading the file, since a mount option such as noatime
  // or relatime may keep a plain read from changing it.
  struct TouchingFontTable : FakeFontTable {
    TAddedFonts AddFontResource(const std::string& path) override {
      // UTIME_OMIT leaves the modification time alone, so the old value can still be expected of
      // it at the end.
      const timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
      ::utimensat(AT_FDCWD, path.c_str(), now, 0);
      return FakeFontTable::AddFontResource(path);
    }
  };
  TouchingFontTable touching;
  const std::string path = test::Isolation().WorkDir() + "/touched.ttf";
  test::WriteFile(path, "");
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
  const TDateTime oldTime{std::chrono::seconds{1000000000}};
  // Declared after the table it refers to and therefore destroyed before it.
  TFontFile entry(path, touching, shell);

  // The result is not checked: the table touches the file before it answers, which is all this
  // test needs.
  entry.Install();
  // Without this check the next one would also pass if the file had never been touched, and would
  // prove nothing.
  ASSERT_NE(GetFileTimes(path).Accessed, oldTime) << "the table touched the file";
  EXPECT_EQ(entry.Times().Accessed, oldTime);
  EXPECT_EQ(entry.Times().Modified, oldTime);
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
  // Allows a second of difference, as the two times need not come from the same clock reading.
  EXPECT_LE(times.Created, times.Modified + std::chrono::seconds(1));
  EXPECT_EQ(GetFileTimes(path + ".missing"), TFontFileTimes{.Error = ENOENT});
}

TEST(FileTimes, TextHasFourLinesInTheFixedPattern) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  TFontFileTimes times;
  times.Created = TDateTime{std::chrono::seconds{1700000000}};
  times.Modified = TDateTime{std::chrono::seconds{1700000061}};
  // Zero seconds is a valid time and is printed as a date, because Error is 0 here. The dashes
  // below depend on Error, not on the time being zero.
  times.Accessed = TDateTime{std::chrono::seconds{0}};
  times.Size = 5000000000;  // beyond 32 bits
  EXPECT_EQ(FileTimesText(times),
            "作成日:2023/11/14 22:13:20\r\n更新日:2023/11/14 22:14:21\r\n"
            "接触日:1970/01/01 00:00:00\r\nサイズ:5000000000bytes");

  // A file that could not be looked at shows no date of 1970 and no 0 bytes.
  const struct {
    int Error;
    const char* Said;
  } failures[] = {{ENOENT, "the file is gone"},
                  {ENOTDIR, "the file is gone"},
                  {EACCES, "the file cannot be looked at: Permission denied"}};
  // ENOTDIR arises when a folder of the path has become a plain file, so the font file is just as
  // gone as with ENOENT. Other errors are quoted in the system's words.
  for (const auto& [error, said] : failures) {
    EXPECT_EQ(FileTimesText({.Error = error}),
              "作成日:-\r\n更新日:-\r\n接触日:-\r\nサイズ:- (" + std::string(said) + ")");
  }
}

}  // namespace
}  // namespace glyphdeck
