// For the start-up benchmark: ends the program once its window is on screen and the event
// loop has nothing left to do, printing the moment ("idle_at_us=<microseconds since the
// epoch>") to standard output.
#pragma once

class QWidget;

namespace glyphdeck {

// Call right after the window's show().
void QuitWhenIdle(QWidget& window);

}  // namespace glyphdeck
