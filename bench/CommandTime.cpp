/*
 * Spawns a command, waits for its end and returns the milliseconds between.
 */
#include "CommandTime.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "Stopwatch.h"

extern char** environ;

namespace glyphdeck::bench {

double CommandMs(std::vector<std::string> command) {
  std::vector<char*> argv;
  // The pointers lead into command's own strings, so it must stay unchanged until the spawn.
  for (std::string& argument : command)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    std::abort();
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Taken before the cleanup and the status check, so that the time covers just the spawn and the
  // wait.
  const double ms = MillisecondsSince(start);
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    std::abort();
  return ms;
}

}  // namespace glyphdeck::bench
