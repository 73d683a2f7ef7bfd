// A paragraph laid out for an editable view: lines wrap at the width where ICU allows, hard
// breaks always break, and text positions and x positions map to each other on every line.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "RenderTestFonts.h"
#include "platform/fonts/render/ParagraphLayout.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

using render::TParagraphLayout;

// Boxes 6 pixels wide at 10 pixels (TestFonts.h), a line 10 high.
render::TSampleFont BoxFont() {
  static const std::string path = [] {
    const std::string made = Isolation().WorkDir() + "/paragraph.ttf";
    MakeFont(made, {"Glyph Paragraph"});
    return made;
  }();
  return render::TSampleFont::OfFile(render::TFontFileRef::FromPath(path), 0, 10);
}

std::vector<QString> LineTexts(const TParagraphLayout& layout, const QString& text) {
  std::vector<QString> texts;
  for (const TParagraphLayout::TLine& line : layout.Lines())
    texts.push_back(text.mid(line.Start, line.Length));
  return texts;
}

TEST(ParagraphLayoutTest, LinesWrapAtTheWidthAndAtHardBreaks) {
  const QString text = QStringLiteral("aaa bbb ccc dddddddddd\nee\n");
  const TParagraphLayout layout(BoxFont(), text, 50);  // eight boxes and a bit
  ASSERT_TRUE(layout.Result().Drawn);
  EXPECT_EQ(LineTexts(layout, text),
            (std::vector<QString>{"aaa bbb ", "ccc ", "dddddddddd", "ee", ""}));
  for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
    const TParagraphLayout::TLine& line = layout.Lines()[i];
    EXPECT_DOUBLE_EQ(line.Top, 10.0 * static_cast<double>(i));
    EXPECT_DOUBLE_EQ(line.Baseline, line.Top + 8);
  }
  EXPECT_DOUBLE_EQ(layout.Lines()[0].Width, 42);  // without its trailing space
  EXPECT_DOUBLE_EQ(layout.Lines()[2].Width, 60);  // a word wider than the line keeps it whole
  EXPECT_DOUBLE_EQ(layout.Height(), 50);
  // A caret where a line wraps is at the start of the next; one before a hard break stays.
  EXPECT_EQ(layout.LineOf(8), 1);
  EXPECT_EQ(layout.LineOf(22), 2);
  EXPECT_EQ(layout.LineOf(23), 3);
  EXPECT_EQ(layout.LineOf(static_cast<int>(text.size())), 4);
}

TEST(ParagraphLayoutTest, PositionsAndXMapToEachOtherOnEveryLine) {
  const QString text = QString::fromUtf8("abc def\nمرحبا abc");
  const TParagraphLayout layout(BoxFont(), text, 0);
  ASSERT_EQ(layout.Lines().size(), 2u);
  for (int position = 0; position <= text.size(); ++position) {
    const int line = layout.LineOf(position);
    const QPointF caret(layout.CaretX(position), layout.Lines()[line].Top + 5);
    EXPECT_EQ(layout.PositionAt(caret), position) << position;
  }
  EXPECT_DOUBLE_EQ(layout.CaretX(0), 0);
  EXPECT_DOUBLE_EQ(layout.CaretX(2), 12);
  EXPECT_DOUBLE_EQ(layout.CaretX(7), 42);
  // Right to left: the Arabic word's first letter is at its right end, the word on the left.
  EXPECT_GT(layout.CaretX(8), layout.CaretX(9));
  EXPECT_LT(layout.CaretX(14), layout.CaretX(8));
  // A selection across the directions shows as a span per run.
  const auto spans = layout.SelectionSpans(1, 10, 16);
  ASSERT_EQ(spans.size(), 2u);
  for (const auto& [from, to] : spans)
    EXPECT_LT(from, to);
}

// Each line of a paragraph takes the paragraph's direction, also one that starts with a word
// of the other direction.
TEST(ParagraphLayoutTest, LinesFollowTheirParagraphsDirection) {
  const QString text = QString::fromUtf8("aaaaaaaa مرحبا bb\nمرحبا bb");
  const TParagraphLayout layout(BoxFont(), text, 50);
  ASSERT_EQ(layout.Lines().size(), 3u);
  const TParagraphLayout::TLine& wrapped = layout.Lines()[1];
  EXPECT_EQ(text.mid(wrapped.Start, wrapped.Length), QString::fromUtf8("مرحبا bb"));
  EXPECT_FALSE(wrapped.RightToLeft);
  EXPECT_TRUE(layout.Lines()[2].RightToLeft);
  // Left to right, the Arabic word comes first; right to left, it comes last.
  const int latin = static_cast<int>(text.indexOf("bb", wrapped.Start));
  EXPECT_LT(layout.CaretX(wrapped.Start + 1), layout.CaretX(latin));
  const int second = layout.Lines()[2].Start;
  EXPECT_GT(layout.CaretX(second + 1), layout.CaretX(second + 7));
}

TEST(ParagraphLayoutTest, DrawsEachLineBelowTheOneBefore) {
  const QString text = QStringLiteral("ab\ncd");
  const TParagraphLayout layout(BoxFont(), text, 0);
  QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  layout.Draw(painter, QPointF(0, 0));
  painter.end();
  // Boxes from x 0.5 to 5.5 and 7 high on the baselines at 8 and 18.
  EXPECT_EQ(qGray(image.pixel(3, 6)), 0);
  EXPECT_EQ(qGray(image.pixel(3, 16)), 0);
  EXPECT_EQ(qGray(image.pixel(3, 9)), 255);
  EXPECT_EQ(qGray(image.pixel(3, 25)), 255);
}

}  // namespace
}  // namespace glyphdeck::test
