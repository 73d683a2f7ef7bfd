// The wall time of a command run to its end, its output thrown away: the floors that other
// programs give (find, fc-scan).
#pragma once

#include <string>
#include <vector>

namespace glyphdeck::bench {

// Runs the program (looked up on PATH) with the arguments; aborts unless it exits with 0.
double CommandMs(std::vector<std::string> command);

}  // namespace glyphdeck::bench
