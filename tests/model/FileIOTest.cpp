// Whole-file reads and writes: what a read refuses, and what a killed write leaves behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>

#include "model/iFileIO.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck {
namespace {

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  // Names of one level only, with dot files, folders and links included, so that a leftover of any
  // kind shows up in a comparison.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(FileIO, ASweepRemovesWhatAKilledWriteLeftAndNothingElse) {
  const std::string dir = test::Isolation().WorkDir() + "/sweep/";
  test::WriteFile(dir + "glyphdeck.ini", "old");
  // Each name misses the temporary file's pattern, "." + name + ".glyphdeck-save-" + six letters
  // or digits, by one thing: no leading dot, five characters, seven, a "-" among them, no file
  // name, no marker.
  const std::set<std::string> foreign = {"glyphdeck.ini.glyphdeck-save-AbC123",
                                         ".glyphdeck.ini.glyphdeck-save-AbC12",
                                         ".glyphdeck.ini.glyphdeck-save-AbC1234",
                                         ".glyphdeck.ini.glyphdeck-save-AbC-23",
                                         ".glyphdeck-save-AbC123",
                                         ".glyphdeck.ini.AbC123"};
  for (const std::string& name : foreign)
    test::WriteFile(dir + name, "not ours");
  // This name and the link's below do fit the pattern, but a folder and a symbolic link are not
  // files a write left, so the sweep has to spare both, and the link's target too.
  std::filesystem::create_directory(dir + ".folder.glyphdeck-save-AbC123");
  test::WriteFile(dir + "elsewhere/victim", "not ours");
  std::filesystem::create_symlink("elsewhere/victim", dir + ".link.glyphdeck-save-AbC123");

  // A write that the file size limit kills half-way, as a kill -9 would.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // SIGXFSZ dumps core by default, so the core limit is zero. The 4,096-byte file limit stops
    // the 65,536-byte write long before it is complete.
    const rlimit noCore{0, 0}, small{4096, 4096};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::setrlimit(RLIMIT_FSIZE, &small);
    WriteFileAtomically(dir + "glyphdeck.ini", std::string(1 << 16, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Had the write returned, the child would have exited with 0 and this would fail, so the sweep
  // below is known to face a write that was really cut off.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  const std::set<std::string> before = Names(dir);
  // The five are glyphdeck.ini, the folder, the link, "elsewhere" and the temporary file, whose
  // random suffix is why it is counted and not named.
  ASSERT_EQ(before.size(), foreign.size() + 5) << "the killed write left its temporary file";

  RemoveInterruptedWrites(dir);
  std::set<std::string> kept = foreign;
  kept.insert({"glyphdeck.ini", ".folder.glyphdeck-save-AbC123", "elsewhere",
               ".link.glyphdeck-save-AbC123"});
  EXPECT_EQ(Names(dir), kept);
  // The killed write had touched only its temporary file, so the old content is whole.
  EXPECT_EQ(test::ReadFile(dir + "glyphdeck.ini"), "old");
  EXPECT_EQ(test::ReadFile(dir + "elsewhere/victim"), "not ours");
}

// A linked file's write leaves its temporary file beside the link's final target, in a folder
// that may hold other people's files: only that target's own go there.
TEST(FileIO, ASweepFollowsTheFoldersLinksToTheirTargets) {
  const std::string root = test::Isolation().WorkDir() + "/linked/";
  const std::string settings = root + "settings/";
  const std::string dotfiles = root + "dotfiles/";
  test::WriteFile(dotfiles + "list.dat", "old");
  std::filesystem::create_directories(settings);
  std::filesystem::create_directories(root + "middle");
  std::filesystem::create_symlink("../dotfiles/list.dat", root + "middle/list.dat");
  std::filesystem::create_symlink("../middle/list.dat", settings + "list.dat");  // a chain of two
  // A link whose target and target folder are both missing must not stop the sweep from following
  // the others.
  std::filesystem::create_symlink("../nowhere/gone.dat", settings + "dangling.dat");
  // The first name fits the pattern but belongs to other.dat, to which no link in settings leads;
  // the second has seven characters at its end.
  const std::set<std::string> others = {".other.dat.glyphdeck-save-AbC123",
                                        ".list.dat.glyphdeck-save-AbC1234", "list.dat"};
  for (const std::string& name : others)
    test::WriteFile(dotfiles + name, "not ours");
  test::WriteFile(dotfiles + ".list.dat.glyphdeck-save-AbC123", "killed");
  // Right name, wrong folder: middle/list.dat is itself a link, so no write puts its temporary
  // file here. The two names counted at the end are that link and this file.
  test::WriteFile(root + "middle/.list.dat.glyphdeck-save-AbC123", "not ours");

  // Passed without its trailing slash, unlike in the test above; both forms have to work.
  RemoveInterruptedWrites(settings.substr(0, settings.size() - 1));
  EXPECT_EQ(Names(dotfiles), others);
  EXPECT_EQ(Names(root + "middle").size(), 2u) << "a link between is no target";
}

TEST(FileIO, TheSizeBoundHoldsForAFileThatDoesNotTellItsSize) {
  std::string bytes;
  bool missing = false;
  // Files under /proc report a size of 0, so a check before reading would let this one through;
  // the bound has to be applied to the bytes as they arrive. On refusal the caller gets no partial
  // content.
  const TFileResult result = ReadWholeFile("/proc/self/maps", bytes, missing, 16);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "File too large: more than 16 bytes");
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(ReadWholeFile("/proc/self/maps", bytes, missing));
  EXPECT_FALSE(bytes.empty());
}

// Renamed over, a FIFO or a device that a link leads to would be gone for everyone.
TEST(FileIO, AWriteThroughALinkLeavesAFileOfAnotherKindAlone) {
  const std::string dir = test::Isolation().WorkDir() + "/fifo-write/";
  std::filesystem::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir + "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("pipe", dir + "list.dat");
  const TFileResult result = WriteFileAtomically(dir + "list.dat", "-1\t/a.ttf\r\n");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "Not a regular file: a named pipe");
  EXPECT_TRUE(std::filesystem::is_fifo(dir + "pipe"));
  // The refusal also leaves no temporary file behind, and the link is still there.
  EXPECT_EQ(Names(dir), (std::set<std::string>{"list.dat", "pipe"}));
}

TEST(FileIO, CreateFolderMakesTheMissingFoldersAndReportsFailure) {
  const std::string folder = test::Isolation().WorkDir() + "/a/b/c/";
  EXPECT_TRUE(CreateFolder(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // A folder that already exists counts as success, so callers need not check first.
  EXPECT_TRUE(CreateFolder(folder));

  test::WriteFile(test::Isolation().WorkDir() + "/file", "");
  // A regular file stands where a parent folder is needed, and the reason is the system's own text
  // for that error.
  const TFileResult result = CreateFolder(test::Isolation().WorkDir() + "/file/sub/");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "Not a directory");
}

}  // namespace
}  // namespace glyphdeck
