/*
 * Turns paths and family names into font files by running a Python script as a child process. A
 * single font goes the same way as a batch: the request becomes one line of text per file, a pipe
 * carries the lines to the child's stdin, and the call returns after the child has ended, so the
 * files can be used at once.
 */
#include "TestFonts.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace glyphdeck::test {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

// Runs the generator in batch mode with `lines` on its stdin; throws unless it exits with 0.
void RunGenerator(const std::string& lines) {
  std::string python = kPython, script = GLYPHDECK_MAKE_TEST_FONT, batch = "--batch";
  char* argv[] = {python.data(), script.data(), batch.data(), nullptr};

  int pipeFds[2];
  if (::pipe(pipeFds) != 0)
    throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  // Left open in the child, the write end would keep its own stdin from ever reaching the end.
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, kPython, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  if (spawned != 0) {
    ::close(pipeFds[1]);
    throw std::runtime_error(std::string("cannot start ") + kPython);
  }
  // A pipe may take fewer bytes than offered, so each write goes on from done.
  for (std::size_t done = 0; done < lines.size();) {
    const ssize_t n = ::write(pipeFds[1], lines.data() + done, lines.size() - done);
    if (n <= 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  ::close(pipeFds[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the test font generator failed");
  }
}

void CreateParent(const std::string& path) {
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty())
    std::filesystem::create_directories(parent);
}

}  // namespace

void MakeFont(const std::string& path, const std::vector<std::string>& families) {
  MakeFonts({{path, families}});
}

void MakeFonts(const std::vector<TTestFont>& fonts) {
  std::string lines;
  for (const auto& font : fonts) {
    if (font.Families.empty())
      throw std::invalid_argument("a test font needs a family");
    CreateParent(font.Path);
    // Path "/x/f.ttc" with families A and B becomes "/x/f.ttc\tA\tB\n", so no name may hold a tab
    // or a line break.
    lines += font.Path;
    for (const auto& family : font.Families)
      lines += '\t' + family;
    lines += '\n';
  }
  RunGenerator(lines);
}

std::string WithoutFoundry(const std::string& family) {
  // "Page a [abc]" gives "Page a"; without both " [" and a closing bracket at the end the name
  // comes back whole.
  const auto open = family.rfind(" [");
  return open != std::string::npos && family.back() == ']' ? family.substr(0, open) : family;
}

}  // namespace glyphdeck::test
