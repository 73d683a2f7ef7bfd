// Where the settings file and the eight list files live, and the program's cache.
#pragma once

#include <string>
#include <string_view>

#include "model/iFileIO.h"

namespace glyphdeck {

// The program's folder in the user's configuration, ending in "/": $XDG_CONFIG_HOME/glyphdeck/
// (~/.config/glyphdeck/ when XDG_CONFIG_HOME is unset or not an absolute path).
std::string ConfigurationFolder();

// The folder of the settings and list files, ending in "/": the executable's folder when it
// holds the settings file already (a portable copy), else ConfigurationFolder().
// Needs SetAppExePath.
std::string SettingsFolder();

// The program's folder in the user's cache, ending in "/": $XDG_CACHE_HOME/glyphdeck/
// (~/.cache/glyphdeck/ when XDG_CACHE_HOME is unset or not an absolute path).
std::string CacheFolder();

}  // namespace glyphdeck
