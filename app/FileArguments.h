// The files and folders named on the program's command line.
#pragma once

#include <string>
#include <vector>

namespace glyphdeck {

// argv[1] to argv[argc - 1], made absolute against the working folder with their bytes as
// given. Left out: empty ones, and relative ones when the working folder is gone. Call once
// the application has taken its own options out of argv.
std::vector<std::string> FileArguments(int argc, char** argv);

}  // namespace glyphdeck
