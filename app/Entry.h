// The program: one instance per session and configuration, the application, the session's
// font table and shell, and the main window until it closes.
#pragma once

#include <functional>

class QWidget;

namespace glyphdeck {

// Called with the main window right after it is shown (benchmarks time the start with it).
using TWindowShownEvent = std::function<void(QWidget& window)>;

// Returns the program's exit status.
int RunGlyphdeck(int argc, char** argv, const TWindowShownEvent& onShown = {});

}  // namespace glyphdeck
