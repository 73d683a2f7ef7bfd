// The Info dialog's pictures, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace glyphdeck {

// The logo: the program's name over a row of the eight mark tags; 219 × 53, transparent.
QPixmap InfoLogo();

// The OK button's check mark, 16 × 16.
QIcon CheckMarkGlyph();

}  // namespace glyphdeck
