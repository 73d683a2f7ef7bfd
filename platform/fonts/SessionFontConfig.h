// The fontconfig include file through which the session's programs read the session font
// folder.
#pragma once

#include <string>

namespace glyphdeck {

// $XDG_CONFIG_HOME/fontconfig/conf.d/90-glyphdeck-session.conf (XDG_CONFIG_HOME defaults to
// ~/.config, also when it is not an absolute path).
std::string SessionFontConfigPath();

// Writes the include file for the folder, atomically, unless it holds that text already.
// Throws TStartRefusal with the reason when it cannot be written, or when XML cannot
// name the folder (control characters other than tab, line feed and carriage return, bytes
// that are not UTF-8).
void EnsureSessionFontConfig(const std::string& fontFolder);

// Removes the include file, if there is one: the session's programs no longer read the
// session font folder once they reload their configuration.
void RemoveSessionFontConfig();

}  // namespace glyphdeck
