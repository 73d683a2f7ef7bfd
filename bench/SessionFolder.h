// Where the benchmarks' session folder lies: it belongs on a tmpfs, as a desktop session's
// runtime folder is (session_tmpfs.sh gives the scripts one).
#pragma once

namespace glyphdeck::bench {

// Prints the program's session folder and whether it lies on a tmpfs.
void PrintSessionFolder();

}  // namespace glyphdeck::bench
