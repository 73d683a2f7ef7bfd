// The fonts the forms ask for: the Japanese monospace face of the original forms first, then
// the faces a Linux desktop has in its place. Each names a family the system has, as
// fontconfig chooses it: Qt answers a family it lacks (the generic "Sans Serif" and
// "monospace" of Qt's themes among them) by searching all the system's fonts for a
// substitute, which costs seconds where thousands of fonts are installed.
#pragma once

#include <QFont>

namespace glyphdeck {

// Gives the application the family that fontconfig chooses for its font's family, in the
// same size. Needs the Qt GUI application, before any widget.
void UseInstalledApplicationFont();

// "ＭＳ ゴシック", else IPAGothic, Noto Sans Mono CJK JP or fontconfig's monospace face;
// 13 pixels. Needs a Qt GUI application.
QFont FormFont();

// The page control's tabs: Arial, else the application's face; bold, 11 pixels.
QFont PageFont();

}  // namespace glyphdeck
