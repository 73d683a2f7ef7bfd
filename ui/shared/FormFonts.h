// The fonts the forms ask for: the Japanese monospace face of the original forms first, then
// the faces a Linux desktop has in its place.
#pragma once

#include <QFont>

namespace glyphdeck {

// "ＭＳ ゴシック", else IPAGothic, Noto Sans Mono CJK JP or the system's fixed-pitch face;
// 13 pixels. Needs a Qt GUI application.
QFont FormFont();

// The page control's tabs: Arial, else the application's face; bold, 11 pixels.
QFont PageFont();

}  // namespace glyphdeck
