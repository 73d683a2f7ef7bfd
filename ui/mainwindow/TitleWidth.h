// The width a window needs for its title where Qt draws the title bar itself.
#pragma once

#include <QString>

namespace glyphdeck {

// On Wayland without the compositor's decorations (GNOME's), Qt's decoration plugin centres the
// title over the whole width and cuts it, without an ellipsis, where the minimise, maximise and
// close buttons begin: at the designed 260 pixels "glyphdeck-MainForm" showed as
// "glyphdeck-MainFor". The least width that shows the whole title there, 0 on other platforms.
int WidthForTitle(const QString& platformName, const QString& title);

}  // namespace glyphdeck
