// The window flags of the program's dialogs: a title bar with the caption and a close button,
// without minimise and maximise buttons where the window manager honours that.
#pragma once

#include <Qt>

namespace glyphdeck {

inline constexpr Qt::WindowFlags kDialogTitleBar =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace glyphdeck
