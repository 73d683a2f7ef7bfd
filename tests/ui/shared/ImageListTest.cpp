// The image list's pictures: a mark tag or a list icon in each mark colour, on a transparent
// ground.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/shared/ImageList.h"

namespace glyphdeck::test {
namespace {

TEST(ImageListTest, EachPictureShowsItsMarkColourOnATransparentGround) {
  const QRgb colours[] = {0xFFFFFF, 0xC0C0C0, 0xFF0000, 0xFFFF00,
                          0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF};
  const TImageList list;
  for (int index = 0; index < TImageList::Count; ++index) {
    const QImage picture = list.Picture(index).toImage();
    ASSERT_EQ(picture.size(), QSize(16, 16)) << index;
    const bool tag = index < FirstListPicture;
    // The tag's body lies left of the centre on its diagonal; the icon's body in its middle.
    const QPoint body = tag ? QPoint(5, 10) : QPoint(8, 10);
    EXPECT_EQ(picture.pixel(body) & 0xFFFFFF, colours[index % 8]) << index;
    EXPECT_EQ(qAlpha(picture.pixel(body)), 255) << index;
    EXPECT_EQ(qAlpha(picture.pixel(tag ? QPoint(0, 0) : QPoint(0, 15))), 0) << index;
    if (tag) {
      EXPECT_EQ(picture.pixel(12, 4), qRgb(255, 255, 255)) << "the white tip, " << index;
    }
  }
}

}  // namespace
}  // namespace glyphdeck::test
