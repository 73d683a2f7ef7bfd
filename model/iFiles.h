// The executable's names.
#pragma once

#include <string>
#include <string_view>

namespace glyphdeck {

// Called once at start with the executable's full path.
void SetAppExePath(std::string exePath);
const std::string& AppExePath();

// The executable's file name without folder and extension.
const std::string& AppBaseName();

// The executable's file name cut at its first dot, every byte after the first lower-cased
// (a to z): GLYPHDECK.EXE gives "Glyphdeck".
std::string ApplicationTitleOf(std::string_view exePath);
std::string ApplicationTitle();

}  // namespace glyphdeck
