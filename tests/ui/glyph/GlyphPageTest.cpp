// The GLYPH page: the FONT page's current file, installed or not, cell by cell under its
// Unicode blocks, what a cell is, and its characters copied.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QTest>

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/PageTest.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/glyph/GlyphGrid.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> Titles(const TGlyphSections& sections) {
  std::vector<std::string> titles;
  for (const TGlyphSection& section : sections.Sections)
    titles.push_back(section.Title.toStdString());
  return titles;
}

TEST(GlyphSectionsTest, CharactersGoUnderTheirBlocksAndUnmappedGlyphsLast) {
  render::TFaceGlyphs glyphs;
  glyphs.Readable = true;
  glyphs.GlyphCount = 6;
  glyphs.Mapped = {{U'A', 1}, {U'B', 2}, {U'\u3042', 3}, {U'\U0001F600', 4}};
  glyphs.Unmapped = {0, 5};
  const TGlyphSections sections = SectionsOf(glyphs);
  EXPECT_THAT(Titles(sections), ElementsAre("Basic Latin 2/128", "Hiragana 1/96", "Emoticons 1/80",
                                            "Glyphs without a character 2"));
  ASSERT_EQ(sections.Cells.size(), 6u);
  EXPECT_EQ(sections.Sections[3].FirstCell, 4u);
  EXPECT_EQ(sections.Cells[4].Glyph, 0u);
  EXPECT_EQ(sections.Cells[4].Character, 0u);
}

class GlyphPageTest : public PageTest {
 protected:
  TGlyphGrid& Grid() const { return *Find<TGlyphGrid>("Grid"); }
  std::string Info() const { return Find<QLabel>("LblGlyph")->text().toStdString(); }

  std::size_t CellOf(char32_t character) const {
    const std::vector<TGlyphCell>& cells = Grid().Sections().Cells;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
      if (cells[cell].Character == character)
        return cell;
    }
    ADD_FAILURE() << "no cell for " << static_cast<unsigned>(character);
    return 0;
  }

  void ClickCell(std::size_t cell, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, modifiers, Grid().CellRect(cell).center());
  }
};

TEST_F(GlyphPageTest, ShowsTheCurrentRowsFileByBlockWithWhatACellIs) {
  MakeFonts({{Font("kana.ttf"), {"Kana Face|Kana"}}, {Font("plain.ttf"), {"Plain Face"}}});
  Start({{-1, Font("plain.ttf")}, {-1, Font("kana.ttf")}});
  auto* list = Find<QListView>("LB");
  list->setCurrentIndex(list->model()->index(1, 0));
  ShowPage(kGlyphPage);

  // Not installed: the file is read as it is.
  EXPECT_THAT(Titles(Grid().Sections()),
              ElementsAre("Basic Latin 63/128", "Hiragana 86/96", "Glyphs without a character 1"));
  EXPECT_THAT(Find<QLabel>("LblFile")->text().toStdString(),
              HasSubstr("150 glyphs, 149 characters"));

  const std::size_t a = CellOf(U'A');
  // The pointer comes into the grid, then goes to the cell.
  QTest::mouseMove(Grid().viewport(), QPoint(1, 1));
  QTest::mouseMove(Grid().viewport(), Grid().CellRect(a).center());
  EXPECT_THAT(Info(), HasSubstr("U+0041 LATIN CAPITAL LETTER A"));
  ClickCell(CellOf(U'\u3042'));
  EXPECT_THAT(Info(), HasSubstr("U+3042 HIRAGANA LETTER A"));
  EXPECT_THAT(Info(), HasSubstr("g3042"));  // the glyph's name in the file

  // The cell is drawn in the file's face: its glyph is a filled box.
  const QImage shown = Grid().viewport()->grab().toImage();
  const QRect box = Grid().CellRect(a).adjusted(8, 8, -8, -8);
  EXPECT_LT(qGray(shown.pixel(box.center())), 128);

  ClickCell(CellOf(U'B'), Qt::ControlModifier);
  QApplication::clipboard()->clear();
  QTest::keyClick(Grid().viewport(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "B\u3042");

  // Another current row is read when the page is entered again.
  ShowPage(kFontPage);
  list->setCurrentIndex(list->model()->index(0, 0));
  ShowPage(kGlyphPage);
  EXPECT_THAT(Titles(Grid().Sections()),
              ElementsAre("Basic Latin 63/128", "Glyphs without a character 1"));
}

TEST_F(GlyphPageTest, AFileThatCannotBeReadSaysWhyAndShowsNoCells) {
  WriteFile(Font("broken.ttf"), std::string(64, 'x'));
  Start({{-1, Font("broken.ttf")}});
  ShowPage(kGlyphPage);
  EXPECT_THAT(Find<QLabel>("LblFile")->text().toStdString(), HasSubstr("broken.ttf: "));
  EXPECT_TRUE(Grid().Sections().Cells.empty());
}

}  // namespace
}  // namespace glyphdeck::test
