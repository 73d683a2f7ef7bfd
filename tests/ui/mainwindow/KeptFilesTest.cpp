// What the main window keeps of the user's files: a list or settings file it cannot read is
// left as it is, settings keep their bytes, a killed save's leftovers go, and the window
// placement read from the settings lands on the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <memory>

#include "model/iListFile.h"
#include "tests/support/FileAccessGuard.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/ui/support/MainWindowTest.h"
#include "tests/ui/support/TestApplication.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/mainwindow/Main.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using KeptFilesTest = MainWindowTest;

// What identifies a file system entry as it stands: replacing or rewriting it changes this.
std::string EntryState(const std::string& path) {
  struct stat st {};
  // lstat looks at a link itself and not at its target, so a link replaced by a regular file shows
  // as another inode and mode. A path that has gone gives "missing", which differs from any state
  // of an existing entry.
  if (::lstat(path.c_str(), &st) != 0)
    return "missing";
  // A save through a new file and a rename changes the inode number; a rewrite in place shows in
  // the size or the time.
  std::string state = std::to_string(st.st_ino) + " " + std::to_string(st.st_mode) + " " +
                      std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_nsec);
  if (S_ISLNK(st.st_mode))
    state += " -> " + std::filesystem::read_symlink(path).string();
  return state;
}

void MakeSparse(const std::string& path, std::size_t size) {
  // resize_file needs an existing file, hence the empty one first. Growing it writes no data, so
  // on a file system with holes a file just past a large limit costs next to no disk space.
  WriteFile(path, "");
  std::filesystem::resize_file(path, size);
}

TEST_F(KeptFilesTest, FilesThatCannotBeReadAreNamedAndNeverOverwritten) {
  struct Case {
    const char* Kind;
    // Makes the file at the path; returns the reason its read fails with.
    std::string (*Make)(const std::string& path, std::size_t limit);
  };
  const Case cases[] = {
      {"no permission",
       [](const std::string& path, std::size_t) {
         // Were these settings read, the Red list would be current; the check for the White list
         // below shows that nothing of them was used.
         WriteFile(path, "[MenuListRed]\nChecked=1\n");
         ::chmod(path.c_str(), 0);
         return std::string("Permission denied");
       }},
      {"a FIFO",
       [](const std::string& path, std::size_t) {
         ::mkfifo(path.c_str(), 0600);
         // A plain open of a FIFO for reading waits until a writer comes, so the type has to be
         // found out without such a wait or the start would hang.
         return std::string("Not a regular file: a named pipe");
       }},
      {"a link to a device",
       [](const std::string& path, std::size_t) {
         // Reading /dev/zero comes to no end. The reason speaks of the device behind the link,
         // while EntryState watches the link itself.
         std::filesystem::create_symlink("/dev/zero", path);
         return std::string("Not a regular file: a device");
       }},
      {"a folder",
       [](const std::string& path, std::size_t) {
         std::filesystem::create_directories(path);
         return std::string("Is a directory");
       }},
      {"too large",
       [](const std::string& path, std::size_t limit) {
         // One byte over is the smallest size that is refused; the limit is passed in because
         // settings and lists each have their own.
         MakeSparse(path, limit + 1);
         return "File too large: more than " + std::to_string(limit) + " bytes";
       }},
  };
  const std::string white = List("MenuListWhite");
  for (const Case& c : cases) {
    Reset();
    // mkfifo and create_symlink do not make parent folders, so the folder must stand before the
    // cases run.
    std::filesystem::create_directories(Folder());
    const std::string iniReason = c.Make(Ini(), kConfigFileLimit);
    const std::string listReason = c.Make(white, kListFileLimit);
    // Taken before the start, so that a change made while loading would show as well as one made
    // by the saves.
    const std::string iniBefore = EntryState(Ini()), listBefore = EntryState(white);
    FileAccessGuard guard;
    TMainForm& form = Start();
    EXPECT_EQ(form.Session().ListFile(), white) << c.Kind;

    // Switching away tries to save White, which is refused; switching back tries to load it and
    // fails a second time.
    Find("MenuListGray")->trigger();   // leaves the White list: not written
    Find("MenuListWhite")->trigger();  // the Gray list is saved as ever
    TBoxAnswerer answerer;
    form.close();

    const std::string kept = ": left as it is, since it could not be read: ";
    // The lines follow the order of the work: the start loads the settings, then the list; the two
    // switches give one refused save and one failed load; closing refuses the list, then the
    // settings. The Gray list leaves no line, neither for its missing file nor for its save.
    EXPECT_THAT(Log(), ElementsAre("[FAILED]LOAD " + Ini() + ": " + iniReason + kLeftAsItIs,
                                   "[FAILED]LOAD " + white + ": " + listReason + kLeftAsItIs,
                                   "[FAILED]SAVE " + white + kept + listReason,
                                   "[FAILED]LOAD " + white + ": " + listReason + kLeftAsItIs,
                                   "[FAILED]SAVE " + white + kept + listReason,
                                   "[FAILED]SAVE " + Ini() + kept + iniReason))
        << c.Kind;
    // Both refusals at closing share one box.
    ASSERT_EQ(answerer.Boxes.size(), 1u) << c.Kind;
    EXPECT_THAT(
        answerer.Boxes[0].Text.toStdString(),
        testing::AllOf(HasSubstr(white + kept + listReason), HasSubstr(Ini() + kept + iniReason)))
        << c.Kind;
    EXPECT_EQ(EntryState(Ini()), iniBefore) << c.Kind;
    EXPECT_EQ(EntryState(white), listBefore) << c.Kind;
    EXPECT_TRUE(std::filesystem::exists(List("MenuListGray"))) << c.Kind;
  }
}

TEST_F(KeptFilesTest, SettingsKeepTheirLineEndsAndCaptionBytes) {
  // Shift-JIS bytes, not UTF-8, in a caption; CR LF line ends; blanks around a value.
  WriteFile(Ini(), "[MainForm]\r\nLeft = 10\r\n[MenuListRed]\r\nCaption=\x90\xd4\r\nChecked=1\r\n");
  Start().close();
  const std::string written = ReadFile(Ini());
  // The line "Left = 10" keeps its blanks, as its value has not changed. The three missing keys
  // are added to their section with the window's default values, ahead of the blank line and the
  // next section.
  EXPECT_THAT(written, testing::StartsWith(
                           "[MainForm]\r\nLeft = 10\r\nTop=135\r\nWidth=260\r\nHeight=356\r\n"
                           "[MenuListRed]\r\nCaption=\x90\xd4\r\nChecked=1\r\n\r\n"));
  // Looks for a line feed without a carriage return before it, so the sections added at the end
  // must use the file's line ends too.
  EXPECT_THAT(written, testing::Not(testing::ContainsRegex("[^\r]\n")));
}

TEST_F(KeptFilesTest, StartRemovesWhatAKilledSaveLeft) {
  // Both names start with a dot and end in the same six characters; the difference is the
  // "glyphdeck-save" part, so a clean-up that went by the ending alone would delete the foreign
  // file.
  const std::string leftover = Folder() + ".glyphdeck.ini.glyphdeck-save-Ab12Cd";
  const std::string foreign = Folder() + ".notes.txt.Ab12Cd";
  WriteFile(leftover, "half");
  WriteFile(foreign, "someone's");
  Start();
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(std::filesystem::exists(foreign));
}

TEST_F(KeptFilesTest, TheStoredPlacementIsBroughtOntoTheScreen) {
  // The expected places are worked out for this screen size, so any other stops the test here.
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
  struct Case {
    const char* Settings;
    QRect Placed;
  };
  // The size is cut to the screen first, then the corner is moved. Left=100000 with the width 260
  // gives 800 - 260 = 540, and Top=100000 with the height 356 gives 800 - 356 = 444; negative
  // values become 0. The largest int values are there because adding a width to such a Left does
  // not fit in an int.
  const Case cases[] = {
      {"Left=100000\n", {540, 135, 260, 356}},
      {"Left=700\nTop=-30\n", {540, 0, 260, 356}},
      {"Left=-100000\nTop=100000\n", {0, 444, 260, 356}},
      {"Width=2147483647\nHeight=2147483647\n", {0, 0, 800, 800}},
      {"Left=2147483647\nTop=2147483647\nWidth=2147483647\nHeight=2147483647\n", {0, 0, 800, 800}},
      {"Left=-2147483648\nTop=-2147483648\n", {0, 0, 260, 356}},
  };
  for (const Case& c : cases) {
    Reset();
    WriteFile(Ini(), std::string("[MainForm]\n") + c.Settings);
    TMainForm& form = Start();
    EXPECT_EQ(QRect(form.x(), form.y(), form.width(), form.height()), c.Placed) << c.Settings;
    form.close();
    // The file is read back to see that closing stores the corrected placement and not the numbers
    // it was given. No case expects -1, so a missing key fails the comparison.
    TIniFile ini(Ini());
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(
        QRect(ini.ReadInteger("MainForm", "Left", -1), ini.ReadInteger("MainForm", "Top", -1),
              ini.ReadInteger("MainForm", "Width", -1), ini.ReadInteger("MainForm", "Height", -1)),
        c.Placed)
        << c.Settings;
  }
}

}  // namespace
}  // namespace glyphdeck::test
