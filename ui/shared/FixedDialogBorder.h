// A dialog with a fixed border and no border icons: no system menu, no minimise, maximise or
// close button. Window managers such as Openbox draw those buttons on every title bar, whatever
// a window asks for, so the window manager draws no frame at all and the dialog draws a border
// of its own.
#pragma once

#include <Qt>

class QDialog;

namespace glyphdeck {

inline constexpr Qt::WindowFlags kFixedDialogBorder = Qt::Dialog | Qt::CustomizeWindowHint;

// Draws the dialog's border, a line in the style's dark shade around its edge.
void DrawFixedDialogBorder(QDialog& dialog);

}  // namespace glyphdeck
