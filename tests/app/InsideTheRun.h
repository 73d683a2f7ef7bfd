// What a test does inside a run of RunGlyphdeck, which makes its own application: the main
// window is found once it is on screen.
#pragma once

#include <functional>

namespace glyphdeck {
class TMainForm;
}

namespace glyphdeck::test {

// The main window once it is on screen.
TMainForm* ShownMainForm();

// What to do inside the run (from a Qt pre-routine): the action once the main window is on
// screen.
std::function<void()> WhenShown(std::function<void(TMainForm&)> action);

}  // namespace glyphdeck::test
