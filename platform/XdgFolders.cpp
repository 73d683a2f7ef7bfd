/*
 * Finds the user's home and configuration folders from the environment, with fallbacks where a
 * variable is unusable.
 */
#include "XdgFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace glyphdeck {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

std::string ConfigHome() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative value counts as unset: "conf" gives the .config folder under the home.
  if (config != nullptr && config[0] == '/')
    return config;
  return HomeFolder() + "/.config";
}

}  // namespace glyphdeck
