// A run that is killed leaves its links behind; the next start removes them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "FontTestEnvironment.h"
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

TEST(LeftoverFontsTest, LinksOfAKilledRunAreGoneAfterTheNextStart) {
  const std::string font = Isolation().WorkDir() + "/killed.ttf";
  MakeFont(font, {"Glyph Killed"});
  const pid_t run = StartInstalledRun(font);
  ASSERT_GT(run, 0);
  ::kill(run, SIGKILL);
  ::waitpid(run, nullptr, 0);
  // Its links lead nowhere once its descriptors are gone, but they are still there.
  ASSERT_FALSE(SessionFolderEntries().empty());

  RemoveLeftoverSessionFonts();
  EXPECT_THAT(SessionFolderEntries(), IsEmpty());
  EXPECT_FALSE(Contains(FamiliesListedByFcList(), "Glyph Killed"));
  TSessionFontTable table;
  EXPECT_FALSE(Contains(table.ScreenFonts(), "Glyph Killed"));
}

}  // namespace
}  // namespace glyphdeck::test
