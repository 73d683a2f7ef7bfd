// The per-session folder of this program's run-time files (session font links, the
// single-instance lock).
#pragma once

#include <string>

namespace glyphdeck {

// $XDG_RUNTIME_DIR/glyphdeck, or, where XDG_RUNTIME_DIR is unset or not an absolute path,
// the user's own $XDG_CACHE_HOME/glyphdeck (~/.cache/glyphdeck), whose missing folders are
// made with mode 0700 (and which, being the user's and writable by no one else, is made
// private when it is not: the font facts cache shares it). Spelt without symbolic links. The fontconfig include file names a
// folder in it and may outlive the run, so no other user may be able to change any folder
// on the way to it: each must be owned by the user or root and writable by no one else.
// Throws TStartRefusal with a message for the user that names the folder at fault.
std::string RuntimeFolder();

// The check for the last folder: creates it (0700) when missing, then demands that it is a
// real folder, owned by the user, with no access for group or others.
void EnsurePrivateFolder(const std::string& path);

}  // namespace glyphdeck
