// What the widgets draw an installed file in, on either backend: the file's own face, and the
// characters the font lacks in a family that has them.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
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
int DrawnWidth(QFont font, const QString& text) {
  font.setPixelSize(100);
  QImage image(400, 150, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // Where the caller puts what follows on the same baseline and line.
    EXPECT_EQ(DrawInFont(painter, QPointF(10, 10), font, text), QFontMetrics(font).ascent());
    EXPECT_EQ(AdvanceInFont(font, text), QFontMetrics(font).horizontalAdvance(text));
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

// The family of each run of glyphs the document's first block is drawn in, and whether the
// run has every glyph it needs.
QString DrawnFamilies(QTextDocument& document) {
  QImage image(400, 150, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  document.drawContents(&painter);  // lays it out
  QStringList families;
  const QTextLayout& layout = *document.firstBlock().layout();
  for (const QGlyphRun& run :
       layout.lineCount() > 0 ? layout.lineAt(0).glyphRuns() : QList<QGlyphRun>()) {
    const bool complete = !run.glyphIndexes().contains(0);
    families << run.rawFont().familyName() + (complete ? "" : " (missing glyphs)");
  }
  families.sort();
  return families.join(", ");
}

TEST(PreviewFontTest, ABoldFileOfASystemFamilyIsDrawnBoldUntilItIsRemoved) {
  const std::string path = Isolation().WorkDir() + "/preview-bold.ttf";
  MakeFont(path, {kInstalledFamily + "|Bold"});
  TSessionFontTable table;
  NullShell shell;
  TFontFile entry(path, table, shell);
  EXPECT_FALSE(PreviewFont(entry));

  ASSERT_TRUE(entry.Install());
  const std::optional<QFont> preview = PreviewFont(entry);
  ASSERT_TRUE(preview);
  EXPECT_EQ(DrawnWidth(*preview, "A"), 80) << "the file's face, though the system has a regular";
  EXPECT_EQ(DrawnWidth(QFont(QString::fromStdString(kInstalledFamily)), "A"), 50);

  entry.Uninstall();
  DeliverPostedEvents();
  EXPECT_FALSE(PreviewFont(entry));
  EXPECT_FALSE(QFontDatabase::styles(QString::fromStdString(kInstalledFamily)).contains("Bold"));
}

TEST(PreviewFontTest, CharactersTheFontLacksAreDrawnInAFamilyThatHasThem) {
  const QFont font(QString::fromStdString(kInstalledFamily));
  EXPECT_EQ(DrawnWidth(font, kHiragana), 90) << "a row";
  EXPECT_EQ(DrawnWidth(font, "A" + kHiragana + "A"), 50 + 10 + 90 + 10 + 50);

  QTextDocument document;
  document.setPlainText("Ab");
  QFont withAbsent = font;
  withAbsent.setFamilies({QString::fromStdString(kInstalledFamily), "Glyph Absent"});
  const QFont shown = ShowInFont(document, withAbsent);
  EXPECT_EQ(shown.families(), withAbsent.families()) << "what a page builds the next font on";
  document.setDefaultFont(shown);
  EXPECT_EQ(DrawnFamilies(document).toStdString(), kInstalledFamily);
  QTextCursor(&document).insertText(kHiragana);  // as the user types it
  EXPECT_EQ(DrawnFamilies(document).toStdString(), kInstalledFamily + ", " + kKanaFamily);
}

}  // namespace
}  // namespace glyphdeck::test
