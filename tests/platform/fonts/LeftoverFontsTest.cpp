// A run that is killed takes its links and its include with it (its keeper removes them);
// what outlives the keeper too goes at the next start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "FontTestEnvironment.h"
#include "platform/fonts/SessionFontConfig.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

extern char** environ;

namespace glyphdeck::test {
namespace {

using testing::IsEmpty;

// Starts the helper that installs the font, and waits until it reports the installation.
pid_t StartInstalledRun(const std::string& fontPath) {
  int out[2];
  if (::pipe(out) != 0)
    return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string program = GLYPHDECK_INSTALL_AND_WAIT, font = fontPath;
  char* argv[] = {program.data(), font.data(), nullptr};
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  char reply[16] = {};
  const ssize_t n = ::read(out[0], reply, sizeof reply - 1);
  ::close(out[0]);
  if (pid > 0 && (n <= 0 || std::string(reply) != "installed\n")) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
  }
  return pid;
}

// The process a session link leads into, from its target /proc/<pid>/fd/<n>.
pid_t LinkedProcess() {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SessionFontFolder())) {
    if (entry.is_symlink()) {
      const std::string target = std::filesystem::read_symlink(entry.path()).string();
      return static_cast<pid_t>(std::atoi(target.c_str() + std::strlen("/proc/")));
    }
  }
  return -1;
}

// Whether the condition holds within ten seconds, looked at every few milliseconds.
bool BecomesTrue(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(LeftoverFontsTest, AKilledRunsFontsAndIncludeGoWithItAndItsLinksNeverLedIntoIt) {
  const std::string font = Isolation().WorkDir() + "/killed.ttf";
  MakeFont(font, {"Glyph Killed"});
  const pid_t run = StartInstalledRun(font);
  ASSERT_GT(run, 0);
  const pid_t linked = LinkedProcess();
  EXPECT_GT(linked, 0);
  EXPECT_NE(linked, run);  // the keeper's descriptors, not the run's
  ASSERT_TRUE(std::filesystem::exists(SessionFontConfigPath()));
  ASSERT_TRUE(Contains(FamiliesListedByFcList(), "Glyph Killed"));

  ::kill(run, SIGKILL);
  ::waitpid(run, nullptr, 0);
  EXPECT_TRUE(BecomesTrue([] {
    try {
      return SessionFolderEntries().empty() && !std::filesystem::exists(SessionFontConfigPath());
    } catch (const std::filesystem::filesystem_error&) {
      return false;  // an entry went while the listing read it
    }
  }));
  EXPECT_FALSE(Contains(FamiliesListedByFcList(), "Glyph Killed"));
}

TEST(LeftoverFontsTest, LinksThatOutliveTheKeeperTooAreGoneAfterTheNextStart) {
  const std::string font = Isolation().WorkDir() + "/killed.ttf";
  MakeFont(font, {"Glyph Killed"});
  const pid_t run = StartInstalledRun(font);
  ASSERT_GT(run, 0);
  ::kill(LinkedProcess(), SIGKILL);  // the keeper first, so that nothing cleans after the run
  ::kill(run, SIGKILL);
  ::waitpid(run, nullptr, 0);
  ASSERT_FALSE(SessionFolderEntries().empty());

  RemoveLeftoverSessionFonts();
  EXPECT_THAT(SessionFolderEntries(), IsEmpty());
  EXPECT_FALSE(Contains(FamiliesListedByFcList(), "Glyph Killed"));
  TSessionFontTable table;
  EXPECT_FALSE(Contains(table.ScreenFonts(), "Glyph Killed"));
}

}  // namespace
}  // namespace glyphdeck::test
