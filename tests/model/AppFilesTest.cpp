// The names of the settings file and the list files.
#include <gtest/gtest.h>

#include "model/iAppFiles.h"
#include "model/iFiles.h"

namespace glyphdeck::test {
namespace {

TEST(AppFilesTest, FileNamesFollowTheExecutablesBaseName) {
  SetAppExePath("/opt/tools/Glyphdeck.bin");
  EXPECT_EQ(SettingsFileName("/f/"), "/f/Glyphdeck.ini");
  EXPECT_EQ(ListFileName("/f/", "MenuListMagenda"), "/f/GlyphdeckMenuListMagenda.dat");
}

}  // namespace
}  // namespace glyphdeck::test
