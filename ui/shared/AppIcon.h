// The program's icon, drawn in code (the same picture as the installed glyphdeck.svg).
#pragma once

#include <QIcon>

namespace glyphdeck {

// Needs a Qt GUI application.
QIcon ApplicationIcon();

}  // namespace glyphdeck
