#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "IsolatedEnvironment.h"
#include "RuntimeFolder.h"

namespace glyphdeck::test {
namespace {

// Without XDG_RUNTIME_DIR the folder is the user's own under the temporary folder, and it is
// used only while it stays a private folder of the user's.
TEST(RuntimeFolderTest, FallsBackToAPrivateFolderUnderTheTemporaryFolder) {
  const std::string tmp = Isolation().WorkDir() + "/tmp";
  std::filesystem::create_directories(tmp);
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("TMPDIR", tmp.c_str(), 1);
  const std::string expected = tmp + "/glyphdeck-" + std::to_string(::geteuid());

  EXPECT_EQ(RuntimeFolder(), expected);
  struct stat st {};
  ASSERT_EQ(::stat(expected.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  ::chmod(expected.c_str(), 0750);
  EXPECT_THROW(RuntimeFolder(), std::runtime_error);
  ::rmdir(expected.c_str());
  ::symlink(tmp.c_str(), expected.c_str());  // someone else's link in the way
  try {
    RuntimeFolder();
    ADD_FAILURE() << "a link was taken for the runtime folder";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 ("Refusing to use " + expected + ": it is not a folder owned by you.").c_str());
  }
}

}  // namespace
}  // namespace glyphdeck::test
