// The program: one instance per session and configuration, the application, the session's
// font table and shell, and the main window until it closes.
#pragma once

namespace glyphdeck {

// Returns the program's exit status.
int RunGlyphdeck(int argc, char** argv);

}  // namespace glyphdeck
