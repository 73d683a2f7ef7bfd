// The per-session folder of this program's run-time files (session font links, the
// single-instance lock).
#pragma once

#include <string>

namespace glyphdeck {

// $XDG_RUNTIME_DIR/glyphdeck, or, where XDG_RUNTIME_DIR is unset, glyphdeck-<uid> under the
// temporary folder; created with mode 0700 when missing. Throws std::runtime_error with a
// message for the user when the folder is not a folder of the user's, or is open to others.
std::string RuntimeFolder();

// The same check for any folder: creates it (0700) when missing, then demands that it is a
// real folder, owned by the user, with no access for group or others.
void EnsurePrivateFolder(const std::string& path);

}  // namespace glyphdeck
