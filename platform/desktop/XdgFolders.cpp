#include "XdgFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace glyphdeck {
namespace {

// The variable when it holds an absolute path (the rules ignore relative ones), else the
// folder of that name in the home folder.
std::string BaseFolder(const char* variable, const char* inHome) {
  const char* folder = std::getenv(variable);
  if (folder != nullptr && folder[0] == '/')
    return folder;
  return HomeFolder() + inHome;
}

}  // namespace

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

std::string ConfigHome() {
  return BaseFolder("XDG_CONFIG_HOME", "/.config");
}

std::string CacheHome() {
  return BaseFolder("XDG_CACHE_HOME", "/.cache");
}

}  // namespace glyphdeck
