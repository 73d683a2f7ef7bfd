// The single-instance locks between processes, and between runs that would share files.
#include "platform/desktop/SingleInstance.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <filesystem>
#include <functional>

#include "tests/support/FileAccessGuard.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ScopedVariable.h"

namespace glyphdeck {
namespace {

namespace fs = std::filesystem;
using test::Isolation;
using test::ScopedVariable;

constexpr char kLockName[] = "/{6D1B8E4C-3A57-4F2E-9C0B-7E85A1D4F3B6}.lock";

std::string DefaultSettingsFolder() {
  return Isolation().ConfigHome() + "/glyphdeck/";
}

// A private folder of the test's, made on first use.
std::string PrivateFolder(const std::string& name) {
  const std::string folder = Isolation().WorkDir() + "/" + name;
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  return folder;
}

// Starts the lock holder and returns once it has said what it got.
QByteArray StartLockHolder(QProcess& holder) {
  holder.start(QStringLiteral(GLYPHDECK_TEST_LOCK_HOLDER), {});
  if (!holder.waitForReadyRead(10000))
    return {};
  return holder.readLine().trimmed();
}

TEST(SingleInstanceTest, LockOfAnotherProcessHoldsUntilThatProcessIsKilled) {
  QProcess holder;
  ASSERT_EQ(StartLockHolder(holder), "holding");
  {
    const TSingleInstance second(DefaultSettingsFolder());
    EXPECT_TRUE(second.AlreadyRunning());
    EXPECT_FALSE(second.Failed());
  }
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished());
  const TSingleInstance next(DefaultSettingsFolder());
  EXPECT_FALSE(next.AlreadyRunning());
  EXPECT_FALSE(next.Failed());
}

TEST(SingleInstanceTest, OtherProcessesAreRefusedUntilTheInstanceEnds) {
  {
    const TSingleInstance running(DefaultSettingsFolder());
    ASSERT_FALSE(running.AlreadyRunning());
    QProcess second;
    EXPECT_EQ(StartLockHolder(second), "already running");
    second.waitForFinished();
  }
  QProcess later;
  EXPECT_EQ(StartLockHolder(later), "holding");
  later.closeWriteChannel();
  later.waitForFinished();
}

// Two runs that share the session font folder, the fontconfig include file (which lies in
// the configuration) or the settings folder would undo each other's fonts and overwrite each
// other's lists; only runs that share none of them may both go on.
TEST(SingleInstanceTest, RunsThatShareAnyOfTheirFoldersCannotBothRun) {
  const std::string portable = PrivateFolder("portable") + "/";
  const std::string otherPortable = PrivateFolder("other-portable") + "/";
  const std::string otherRuntime = PrivateFolder("other-runtime");
  const std::string otherConfiguration = PrivateFolder("other-config");
  struct TCase {
    const char* Name;
    bool OtherRuntime;
    bool OtherConfiguration;
    std::string FirstSettings;
    std::string SecondSettings;  // empty: the second run's configuration folder
    bool Refused;
  };
  const TCase cases[] = {
      {"another runtime folder", true, false, DefaultSettingsFolder(), "", true},
      {"another configuration", false, true, DefaultSettingsFolder(), "", true},
      {"two portable copies sharing the configuration", true, false, portable, otherPortable, true},
      {"only a portable settings folder shared", true, true, portable, portable, true},
      {"nothing shared", true, true, DefaultSettingsFolder(), "", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TSingleInstance first(c.FirstSettings);
    ASSERT_FALSE(first.AlreadyRunning() || first.Failed()) << first.FailureReason();
    const ScopedVariable runtime("XDG_RUNTIME_DIR",
                                 c.OtherRuntime ? otherRuntime : Isolation().RuntimeDir());
    const std::string configuration =
        c.OtherConfiguration ? otherConfiguration : Isolation().ConfigHome();
    const ScopedVariable configurationHome("XDG_CONFIG_HOME", configuration);
    const TSingleInstance second(c.SecondSettings.empty() ? configuration + "/glyphdeck/"
                                                          : c.SecondSettings);
    EXPECT_EQ(second.AlreadyRunning(), c.Refused);
    EXPECT_FALSE(second.Failed()) << second.FailureReason();
  }
}

// A portable copy whose folder this user cannot write to (one an administrator set up, a
// read-only medium): no run of theirs can write there, so there is nothing to guard, and the
// start goes on.
TEST(SingleInstanceTest, ASettingsFolderThatCannotBeWrittenIsNotLocked) {
  const std::string readOnly = PrivateFolder("read-only");
  const test::FileAccessGuard guard;
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  const TSingleInstance instance(readOnly + "/");
  EXPECT_FALSE(instance.AlreadyRunning());
  EXPECT_FALSE(instance.Failed()) << instance.FailureReason();
  fs::permissions(readOnly, fs::perms::owner_all);
}

TEST(SingleInstanceTest, EachWayTheLockFailsSaysWhy) {
  const std::string folder = Isolation().RuntimeDir() + "/glyphdeck";
  const std::string path = folder + kLockName;
  struct TCase {
    const char* Name;
    std::function<void()> Plant;
    std::string Reason;
  };
  const std::string elsewhere = Isolation().WorkDir() + "/elsewhere.lock";
  test::WriteFile(elsewhere, "");
  const TCase cases[] = {
      {"a link", [&] { fs::create_symlink(elsewhere, path); },
       "Refusing to use the lock file " + path + ": it is a symbolic link."},
      {"a folder", [&] { fs::create_directory(path); },
       "Cannot open the lock file " + path + ": Is a directory"},
      {"a FIFO", [&] { ::mkfifo(path.c_str(), 0600); },
       "Refusing to use the lock file " + path + ": it is not a regular file."},
      {"a file that cannot be written",
       [&] {
         test::WriteFile(path, "");
         ::chmod(path.c_str(), 0400);
       },
       "Cannot open the lock file " + path + ": Permission denied"},
      {"an unusable runtime folder",
       [&] {
         fs::remove(folder);
         test::WriteFile(folder, "");
       },
       "Refusing to use " + folder + ": it is not a folder owned by you."},
  };
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
  const test::FileAccessGuard guard;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::error_code ignored;
    fs::remove(path, ignored);
    c.Plant();
    const TSingleInstance instance(DefaultSettingsFolder());
    EXPECT_TRUE(instance.Failed());
    EXPECT_FALSE(instance.AlreadyRunning());
    EXPECT_EQ(instance.FailureReason(), c.Reason);
    fs::remove(path, ignored);
  }
  fs::remove(folder);
  EXPECT_FALSE(TSingleInstance(DefaultSettingsFolder()).Failed()) << "it recovers";
}

}  // namespace
}  // namespace glyphdeck
