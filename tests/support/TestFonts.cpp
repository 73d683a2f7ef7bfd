/*
 * Turns C++ descriptions of fonts into lines of text and pipes them to a Python script that writes
 * the files. The public functions make the parent folders first, then hand their lines to
 * RunGenerator, which blocks until the script has ended.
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

// Runs the generator with `arguments` and `lines` on its stdin; throws unless it exits with 0.
void RunGenerator(std::vector<std::string> arguments, const std::string& lines) {
  // posix_spawn takes pointers to writable text, so the strings are local copies that must live
  // until the call returns.
  std::string python = kPython, script = GLYPHDECK_MAKE_TEST_FONT;
  std::vector<char*> argv = {python.data(), script.data()};
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  // A null pointer ends the argument list.
  argv.push_back(nullptr);

  int pipeFds[2];
  if (::pipe(pipeFds) != 0)
    throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  // The child must not keep the write end of its own stdin, or it would wait for an end of input
  // that never comes.
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, kPython, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  if (spawned != 0) {
    ::close(pipeFds[1]);
    throw std::runtime_error(std::string("cannot start ") + kPython);
  }
  // A pipe may take fewer bytes than offered, so the loop goes on from where the last write
  // stopped.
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
  // One line a font, fields parted by tabs: x.ttc with families A and B gives "x.ttc", tab, "A",
  // tab, "B".
  std::string lines;
  for (const auto& font : fonts) {
    if (font.Families.empty())
      throw std::invalid_argument("a test font needs a family");
    CreateParent(font.Path);
    lines += font.Path;
    for (const auto& family : font.Families)
      lines += '\t' + family;
    lines += '\n';
  }
  RunGenerator({"--batch"}, lines);
}

void MakeNamedFont(const std::string& path, const std::vector<TTestName>& names) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string lines;
  for (const TTestName& name : names) {
    lines += std::to_string(name.Platform) + ' ' + std::to_string(name.Encoding) + ' ' +
             std::to_string(name.Language) + ' ' + std::to_string(name.NameId) + ' ';
    // Unsigned, so that a byte above 127 gives a valid index: 0xe3 becomes "e3".
    for (const unsigned char byte : name.Bytes)
      lines += {kHex[byte >> 4], kHex[byte & 15]};
    lines += '\n';
  }
  CreateParent(path);
  RunGenerator({"--names", path}, lines);
}

std::string WithoutFoundry(const std::string& family) {
  // "Page a [x]" gives "Page a". The search comes first, so back() is not called on an empty name.
  const auto open = family.rfind(" [");
  return open != std::string::npos && family.back() == ']' ? family.substr(0, open) : family;
}

}  // namespace glyphdeck::test
