// The program's icon: drawn at each size the window system asks for.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/shared/AppIcon.h"

namespace glyphdeck::test {
namespace {

TEST(AppIconTest, DrawsTheCardAtEachSizeAskedForOnATransparentGround) {
  const QIcon icon = ApplicationIcon();
  EXPECT_EQ(icon.availableSizes(),
            (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
  const QRgb cream = qRgb(0xFF, 0xFB, 0xF0);
  for (const int side : {16, 48, 128}) {
    SCOPED_TRACE(side);
    const QImage picture = icon.pixmap(side, side).toImage();
    ASSERT_EQ(picture.size(), QSize(side, side));
    const auto at = [&](int x, int y) { return picture.pixel(x * side / 64, y * side / 64); };
    EXPECT_EQ(qAlpha(at(1, 1)), 0);
    EXPECT_EQ(at(50, 12), cream);
  }
  // Asked for a wider picture, the card keeps its shape in the middle.
  const QImage wide = icon.pixmap(QSize(128, 64)).toImage();
  ASSERT_EQ(wide.size(), QSize(128, 64));
  EXPECT_EQ(qAlpha(wide.pixel(20, 32)), 0);
  EXPECT_EQ(wide.pixel(32 + 50, 12), cream);
}

}  // namespace
}  // namespace glyphdeck::test
