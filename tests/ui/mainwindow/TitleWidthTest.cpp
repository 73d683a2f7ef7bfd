// Where Qt draws the title bar itself (Wayland without the compositor's decorations), the
// window is wide enough that its centred title ends before the minimise button.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "ui/mainwindow/TitleWidth.h"

namespace glyphdeck::test {
namespace {

TEST(TitleWidthTest, TheWholeTitleShowsInQtsOwnTitleBar) {
  QFont font;
  font.setPixelSize(14);
  for (const char* title : {"glyphdeck-MainForm", "Glyphdeck-MainForm", "フォント-MainForm"}) {
    SCOPED_TRACE(title);
    const int width = WidthForTitle(QStringLiteral("wayland"), QString::fromUtf8(title));
    const int frame = width + 2 * 3;
    const int text = QFontMetrics(font).horizontalAdvance(QString::fromUtf8(title));
    const int minimiseButton = frame - 3 * 24 - 2 * 5 - 8;
    EXPECT_LE((frame + text) / 2, minimiseButton - 5);
    EXPECT_EQ(WidthForTitle(QStringLiteral("xcb"), QString::fromUtf8(title)), 0)
        << "the window manager draws the title bar";
  }
}

}  // namespace
}  // namespace glyphdeck::test
