// For the start-up benchmark: ends the program once its window is on screen and the event
// loop has nothing left to do, printing the moment ("idle_at_us=<microseconds since the
// epoch>") to standard output.
#pragma once

class QWidget;

namespace glyphdeck {

// Call right after the window's show().
void QuitWhenIdle(QWidget& window);

// QuitWhenIdle when the environment variable GLYPHDECK_QUIT_WHEN_IDLE is set.
void QuitWhenIdleIfAsked(QWidget& window);

}  // namespace glyphdeck
