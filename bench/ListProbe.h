// The least a list load must do, for the start-up benchmark's floor: read the list file and
// list each folder that it names once.
#pragma once

#include <cstddef>
#include <string>

namespace glyphdeck::bench {

// Returns the number of folder entries listed.
std::size_t ProbeList(const std::string& listFile);

}  // namespace glyphdeck::bench
