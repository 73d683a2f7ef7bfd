// Where the settings file and the list files are looked for.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "model/iFiles.h"
#include "platform/desktop/AppFolders.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck::test {
namespace {

class AppFoldersTest : public testing::Test {
 protected:
  void SetUp() override { SetAppExePath(FBin + "/glyphdeck"); }
  // The environment belongs to the whole process, so the value the test unset or replaced is put
  // back for whatever runs next.
  void TearDown() override { ::setenv("XDG_CONFIG_HOME", Isolation().ConfigHome().c_str(), 1); }

  const std::string FBin = Isolation().WorkDir() + "/bin";
};

TEST_F(AppFoldersTest, TheConfigFolderUnlessTheExecutablesFolderHoldsTheSettings) {
  EXPECT_EQ(SettingsFolder(), Isolation().ConfigHome() + "/glyphdeck/");

  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsFolder(), Isolation().Home() + "/.config/glyphdeck/");
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
  // A relative value counts as if the variable were unset, hence the same answer as above.
  EXPECT_EQ(SettingsFolder(), Isolation().Home() + "/.config/glyphdeck/");

  // An empty file is enough to win. This step comes last because the file stays there and would
  // decide the earlier checks too.
  WriteFile(FBin + "/glyphdeck.ini", "");
  EXPECT_EQ(SettingsFolder(), FBin + "/");
}

}  // namespace
}  // namespace glyphdeck::test
