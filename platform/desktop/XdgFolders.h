// The user's folders as the XDG base directory rules name them.
#pragma once

#include <string>

namespace glyphdeck {

// $HOME, or the user's home folder from the password database when HOME is unset.
std::string HomeFolder();

// $XDG_CONFIG_HOME when it is an absolute path, else the home folder's ".config".
std::string ConfigHome();

// $XDG_CACHE_HOME when it is an absolute path, else the home folder's ".cache".
std::string CacheHome();

}  // namespace glyphdeck
