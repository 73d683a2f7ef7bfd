// Where the session's run-time files go, and which folders are refused for them.
#include "platform/desktop/RuntimeFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ios>
#include <stdexcept>

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ScopedVariable.h"

namespace glyphdeck::test {
namespace {

namespace fs = std::filesystem;

std::string RefusalOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "accepted";
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Without a usable XDG_RUNTIME_DIR the folder is the user's own under the cache folder,
// made private where missing, and used only while it stays a private folder of the user's.
TEST(RuntimeFolderTest, FallsBackToAPrivateFolderUnderTheCacheFolder) {
  const std::string cache = Isolation().WorkDir() + "/new/cache";
  const ScopedVariable cacheHome("XDG_CACHE_HOME", cache);
  const std::string expected = cache + "/glyphdeck";
  for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative/runtime"}) {
    const ScopedVariable unusable("XDG_RUNTIME_DIR", runtime);
    EXPECT_EQ(RuntimeFolder(), expected) << (runtime ? runtime : "unset");
  }
  for (const std::string& made : {Isolation().WorkDir() + "/new", cache, expected})
    EXPECT_EQ(ModeOf(made), 0700u) << made;

  const ScopedVariable unset("XDG_RUNTIME_DIR", nullptr);
  // As the font facts cache, which shares the folder, once made it: the program's own.
  for (const mode_t mode : {0755, 0750}) {
    ::chmod(expected.c_str(), mode);
    EXPECT_EQ(RefusalOf(RuntimeFolder), "accepted") << std::oct << mode;
    EXPECT_EQ(ModeOf(expected), 0700u);
  }
  ::chmod(expected.c_str(), 0777);
  EXPECT_EQ(RefusalOf(RuntimeFolder), "Refusing to use " + expected + ": other users can open it.");
  ::rmdir(expected.c_str());
  std::filesystem::create_symlink(cache, expected);  // someone else's link in the way
  EXPECT_EQ(RefusalOf(RuntimeFolder),
            "Refusing to use " + expected + ": it is not a folder owned by you.");
}

// Every folder the runtime folder hangs from counts, not only the last: a folder that others
// can write to lets them replace what lies below it, and a sticky one, as /tmp is, lets them
// create it anew once it is gone, while the include file still names it.
TEST(RuntimeFolderTest, AFolderOnTheWayThatOthersCanChangeIsRefused) {
  struct TCase {
    const char* Name;
    mode_t Mode;
    bool OtherOwner;
  };
  const TCase cases[] = {
      {"open to all", 0777, false},
      {"sticky like tmp", 01777, false},
      {"writable by others only", 0757, false},
      {"another user's", 0755, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.OtherOwner && ::geteuid() != 0)
      continue;  // only root can give a folder away
    const std::string open = Isolation().WorkDir() + "/" + c.Name;
    const std::string runtime = open + "/runtime";
    fs::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    ::chmod(open.c_str(), c.Mode);
    if (c.OtherOwner) {
      ASSERT_EQ(::chown(open.c_str(), 65534, 65534), 0);
    }
    const ScopedVariable variable("XDG_RUNTIME_DIR", runtime);
    EXPECT_EQ(RefusalOf(RuntimeFolder),
              "Refusing to use " + runtime + "/glyphdeck: " + open +
                  (c.OtherOwner ? " belongs to another user." : " can be written by other users."));
    EXPECT_FALSE(fs::exists(runtime + "/glyphdeck")) << "nothing is made below it";
  }
}

// A link counts for nothing: the folder is named by where it leads, so a link that lies in
// an open folder cannot lead the include file elsewhere later.
TEST(RuntimeFolderTest, IsSpeltWithoutTheLinksOnTheWay) {
  const std::string open = Isolation().WorkDir() + "/open";
  fs::create_directories(open);
  ::chmod(open.c_str(), 01777);
  const std::string link = open + "/runtime";
  ASSERT_EQ(::symlink(Isolation().RuntimeDir().c_str(), link.c_str()), 0);
  const ScopedVariable variable("XDG_RUNTIME_DIR", link);
  EXPECT_EQ(RuntimeFolder(), Isolation().RuntimeDir() + "/glyphdeck");
}

}  // namespace
}  // namespace glyphdeck::test
