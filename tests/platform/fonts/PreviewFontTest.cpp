// What the widgets draw an installed file in: the file's own face, a family of the session or
// of the system, and the characters the face lacks in a family that has them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "FontTestEnvironment.h"
#include "model/iFont.h"
#include "platform/fonts/FontPreview.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

const QString kHiragana = QString::fromUtf8("あ");

// The width of the dark pixels of the text drawn at 100 pixels: 50 a letter box of a regular
// test face, 80 of a bold one, 90 a hiragana box of the kana family.
int DrawnWidth(render::TSampleFont font, const QString& text) {
  font.PixelSize = 100;
  QImage image(400, 150, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setPen(Qt::black);
    render::DrawSample(painter, QPointF(10, 10), font, text);
  }
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return right < left ? 0 : right - left + 1;
}

TEST(PreviewFontTest, ABoldFileOfASystemFamilyIsDrawnBoldUntilItIsRemoved) {
  const std::string path = Isolation().WorkDir() + "/preview-bold.ttf";
  MakeFont(path, {kInstalledFamily + "|Bold"});
  TSessionFontTable table;
  NullShell shell;
  TFontFile entry(path, table, shell);
  EXPECT_FALSE(PreviewFont(entry, 100));

  ASSERT_TRUE(entry.Install());
  const std::optional<render::TSampleFont> preview = PreviewFont(entry, 100);
  ASSERT_TRUE(preview);
  EXPECT_EQ(DrawnWidth(*preview, "A"), 80) << "the file's face, though the system has a regular";
  EXPECT_EQ(DrawnWidth(FamilyFont(QString::fromStdString(kInstalledFamily), 100), "A"), 50);

  entry.Uninstall();
  EXPECT_FALSE(PreviewFont(entry, 100));
  EXPECT_EQ(DrawnWidth(*preview, "A"), 0) << "nothing of a removed file";
}

TEST(PreviewFontTest, AFamilyOnlyTheSessionHasIsDrawnInItsFilesFace) {
  const std::string path = Isolation().WorkDir() + "/preview-own.ttf";
  MakeFont(path, {"Glyph Session Only|Bold"});
  TSessionFontTable table;
  NullShell shell;
  TFontFile entry(path, table, shell);
  ASSERT_TRUE(entry.Install());
  const render::TSampleFont font = FamilyFont("Glyph Session Only", 100);
  EXPECT_EQ(font.Family, "Glyph Session Only");
  EXPECT_EQ(DrawnWidth(font, "A"), 80);
  entry.Uninstall();
  EXPECT_NE(DrawnWidth(FamilyFont("Glyph Session Only", 100), "A"), 80) << "fontconfig's choice";
}

TEST(PreviewFontTest, CharactersTheFontLacksAreDrawnInAFamilyThatHasThem) {
  const render::TSampleFont font = FamilyFont(QString::fromStdString(kInstalledFamily), 100);
  EXPECT_EQ(DrawnWidth(font, kHiragana), 90);
  EXPECT_EQ(DrawnWidth(font, "A" + kHiragana + "A"), 50 + 10 + 90 + 10 + 50);
}

}  // namespace
}  // namespace glyphdeck::test
