#include "IsolatedEnvironment.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace glyphdeck::test {
namespace {

void SetEnv(const char* name, const std::string& value) {
  ::setenv(name, value.c_str(), 1);
}

// True when no folder from the root down to this one can be changed by another user.
bool PrivateChain(const std::string& folder) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::canonical(folder, error);
  if (error)
    return false;
  for (;;) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0 ||
        (st.st_uid != 0 && st.st_uid != ::geteuid())) {
      return false;
    }
    if (path == path.parent_path())
      return true;
    path = path.parent_path();
  }
}

// Where the test roots go. Not under the shared temporary folder: the program refuses a
// session folder below a folder that other users can write to. The user's runtime folder is
// a private tmpfs, as the session folder normally is; without one, the build tree, or the
// user's cache folder when the build tree lies below a shared folder.
std::string ScratchFolder() {
  std::vector<std::string> candidates;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/')
    candidates.push_back(runtime);
  candidates.push_back(GLYPHDECK_TEST_SCRATCH_DIR);
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    candidates.push_back(std::string(home) + "/.cache/glyphdeck-test-scratch");
  for (const std::string& candidate : candidates) {
    std::error_code ignored;
    std::filesystem::create_directories(candidate, ignored);
    if (PrivateChain(candidate))
      return candidate;
  }
  throw std::runtime_error("no folder for the tests' homes that other users cannot change");
}

}  // namespace

IsolatedEnvironment::IsolatedEnvironment() {
  std::string pattern = ScratchFolder() + "/glyphdeck-test-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  // Spelt without links, as the program spells the folders it checks.
  FRoot = std::filesystem::canonical(buffer.data()).string();
  for (const auto& dir :
       {Home(), ConfigHome(), FRoot + "/home/.local/share", FRoot + "/home/.cache",
        FRoot + "/home/.local/state", FontDir(), WorkDir()}) {
    std::filesystem::create_directories(dir);
  }
  ::mkdir(RuntimeDir().c_str(), 0700);

  SetEnv("HOME", Home());
  SetEnv("XDG_CONFIG_HOME", ConfigHome());
  SetEnv("XDG_DATA_HOME", FRoot + "/home/.local/share");
  SetEnv("XDG_CACHE_HOME", FRoot + "/home/.cache");
  SetEnv("XDG_STATE_HOME", FRoot + "/home/.local/state");
  SetEnv("XDG_RUNTIME_DIR", RuntimeDir());
  SetEnv("XDG_CONFIG_DIRS", FRoot + "/etc-xdg");
  SetEnv("XDG_DATA_DIRS", FRoot + "/share");
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  SetEnv("QT_QPA_PLATFORM", "offscreen");
  // The tests expect the untranslated texts whatever the user's language; a test program that
  // runs in another language is given it in GLYPHDECK_TEST_LANG.
  const char* language = std::getenv("GLYPHDECK_TEST_LANG");
  SetEnv("LANG", language != nullptr ? language : "C.UTF-8");
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
    ::unsetenv(name);

  // Fonts come from the test's folder and, as users have it, from the per-user include folder.
  const std::string conf = FRoot + "/fonts.conf";
  WriteFile(conf,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
            "<fontconfig>\n  <dir>" +
                FontDir() + "</dir>\n  <cachedir>" + FRoot +
                "/home/.cache/fontconfig</cachedir>\n"
                "  <include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/conf.d</include>\n"
                "</fontconfig>\n");
  SetEnv("FONTCONFIG_FILE", conf);
  ::unsetenv("FONTCONFIG_PATH");
}

IsolatedEnvironment::~IsolatedEnvironment() {
  std::error_code ignored;
  std::filesystem::permissions(FRoot, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(FRoot, ignored);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace glyphdeck::test
