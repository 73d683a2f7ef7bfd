// Where the running executable lies.
#pragma once

#include <string>

namespace glyphdeck {

// The executable's full path as the system reports it (not the working folder).
std::string ExecutablePath();

}  // namespace glyphdeck
