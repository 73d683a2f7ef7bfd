// The programs that this one starts get back what its start changed of its own process: the
// soft limit of descriptors (raised for the files that the session keeps open) and the signal
// mask (the termination signals, blocked in every thread).
#pragma once

#include <string>
#include <vector>

namespace glyphdeck {

// Call before the start changes either; a child gets what it was then.
void KeepStartingProcessState();

// In a child, between fork and exec (only async-signal-safe calls): the limit and the mask
// kept, where they were kept.
void RestoreStartingProcessState() noexcept;

// Starts the program at the path with the arguments (the first is its name), detached: no
// child to wait for, it outlives this process. False when it could not be started.
bool StartDetachedProgram(const std::string& path, const std::vector<std::string>& arguments);

}  // namespace glyphdeck
