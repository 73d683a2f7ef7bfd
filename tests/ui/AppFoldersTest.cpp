// Where the settings file and the list files are looked for.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "AppFolders.h"
#include "IsolatedEnvironment.h"
#include "iFiles.h"

namespace glyphdeck::test {
namespace {

class AppFoldersTest : public testing::Test {
 protected:
  void SetUp() override { SetAppExePath(FBin + "/glyphdeck"); }
  // The variable belongs to the whole process, so it is put back after each test, also after a
  // failed one.
  void TearDown() override { ::setenv("XDG_CONFIG_HOME", Isolation().ConfigHome().c_str(), 1); }

  const std::string FBin = Isolation().WorkDir() + "/bin";
};

TEST_F(AppFoldersTest, TheConfigFolderUnlessTheExecutablesFolderHoldsTheSettings) {
  EXPECT_EQ(SettingsFolder(), Isolation().ConfigHome() + "/glyphdeck/");

  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsFolder(), Isolation().Home() + "/.config/glyphdeck/");
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
  // A relative path counts as no path at all, as the XDG rules ask, so the folder is the same as
  // with the variable unset.
  EXPECT_EQ(SettingsFolder(), Isolation().Home() + "/.config/glyphdeck/");

  // An empty file is enough, since its presence decides and not its contents.
  WriteFile(FBin + "/glyphdeck.ini", "");
  EXPECT_EQ(SettingsFolder(), FBin + "/");
}

TEST_F(AppFoldersTest, FileNamesFollowTheExecutablesBaseName) {
  // The folder and the last extension go and the case stays: "Glyphdeck.bin" gives the base name
  // "Glyphdeck".
  SetAppExePath("/opt/tools/Glyphdeck.bin");
  EXPECT_EQ(SettingsFileName("/f/"), "/f/Glyphdeck.ini");
  EXPECT_EQ(ListFileName("/f/", "MenuListMagenda"), "/f/GlyphdeckMenuListMagenda.dat");
}

TEST_F(AppFoldersTest, CreateFolderMakesTheMissingFoldersAndReportsFailure) {
  const std::string folder = Isolation().WorkDir() + "/a/b/c/";
  EXPECT_TRUE(CreateFolder(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // A folder that is already there counts as success.
  EXPECT_TRUE(CreateFolder(folder));

  // A plain file in the middle of the path cannot hold a folder, which makes the call fail.
  WriteFile(Isolation().WorkDir() + "/file", "");
  const TFileResult result = CreateFolder(Isolation().WorkDir() + "/file/sub/");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "Not a directory");
}

}  // namespace
}  // namespace glyphdeck::test
