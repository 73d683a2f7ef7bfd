// The FONT page with the real session font table: the list view's rows, hints and marking
// gestures, the buttons and the Font menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "model/iListFileFormat.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/MainWindowTest.h"
#include "ui/fontlist/FontListModel.h"
#include "ui/fontlist/FontPage.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Each test writes a list file, starts the window on it with StartWith, acts through clicks or the
// session, and then compares Names, Marks, the selected rows or the log. Row numbers are positions
// in the list at that moment, so they have to be taken anew after a sort or a deletion.
class FontPageTest : public MainWindowTest {
 protected:
  // The test's own folder of font files.
  static std::string Path(const std::string& name) {
    // The work folder serves the whole test process, so the running test's name keeps files such
    // as a.ttf of two tests apart. There is no current test outside a running one, so this can be
    // called only from within a test.
    return Font(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "/" +
                name);
  }

  // Starts with the White list holding the files, with their marks; files listed in fonts
  // are generated fonts of one family each (named after the file), others empty files.
  TMainForm& StartWith(const std::vector<std::pair<std::string, int>>& files,
                       const std::vector<std::string>& fonts = {}) {
    // Fonts are collected first and made in one generator run. A file that already exists is left
    // as it is: a test that calls StartWith in a loop pays for its fonts once, and one that made
    // its own file beforehand keeps it. The family is the name up to its first dot, so a.ttf
    // brings "Page a".
    std::vector<TTestFont> generated;
    for (const std::string& name : fonts) {
      if (!std::filesystem::exists(Path(name)))
        generated.push_back({Path(name), {"Page " + name.substr(0, name.find('.'))}});
    }
    // Even an empty batch would start the Python process, so tests without fonts skip it.
    if (!generated.empty())
      MakeFonts(generated);
    std::string list;
    for (const auto& [name, mark] : files) {
      // A name missing from fonts becomes an existing file of zero bytes. It can stand in the list
      // and be marked or sorted, but installing it fails. A real font left out of fonts by mistake
      // would be emptied here.
      if (std::find(fonts.begin(), fonts.end(), name) == fonts.end())
        WriteFile(Path(name), "");
      list += ListFileFormat::FormatLine(mark, Path(name));
    }
    // The list has to be on disk before Start, because the window takes its rows from the settings
    // folder as it starts.
    WriteFile(List("MenuListWhite"), list);
    TMainForm& form = Start();
    LB()->setFocus();
    return form;
  }

  // The list is read-only here but its entries are not, so tests install and uninstall directly
  // through Files().Files(i), without a button or a selection.
  const TFontFileList& Files() const { return FForm->Session().FontFiles(); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < Files().Count(); ++i)
      names.push_back(Files().Files(i).ShortName());
    return names;
  }
  std::vector<int> Marks() const {
    std::vector<int> marks;
    for (std::size_t i = 0; i < Files().Count(); ++i)
      marks.push_back(Files().Files(i).Mark());
    return marks;
  }
  // Replaces the selection. Rows are added one by one, so a row given twice counts once: {1, 1}
  // selects a single row. The focus row does not move, and a test that needs it elsewhere sets it
  // itself.
  void Select(const std::vector<int>& rows) {
    LB()->clearSelection();
    for (const int row : rows)
      LB()->selectionModel()->select(LB()->model()->index(row, 0), QItemSelectionModel::Select);
  }
  // In the viewport's coordinates, which is why clicks, hints and grabbed images in these tests
  // all go to the viewport and not to the list around it.
  QRect RowRect(int row) const { return LB()->visualRect(LB()->model()->index(row, 0)); }
  QString RowText(int row) const {
    return LB()->model()->index(row, 0).data(Qt::DisplayRole).toString();
  }

  // Opens the mark pop-up with a right click on the row, then clicks the item as the user
  // does, holding the modifier keys.
  void ClickMarkItem(const char* item, Qt::KeyboardModifiers keys, int row = 0) {
    // The row only decides where the pop-up opens; which rows the item acts on comes from the
    // selection and the keys. It must be scrolled into view to be clicked. An ASSERT that fails
    // here leaves this helper only, and the calling test goes on to its own checks.
    ClickAsUser(*LB()->viewport(), RowRect(row).center(), Qt::RightButton);
    auto* popup = Find<QMenu>("PopupMark");
    // The item is clicked at its place within the pop-up, so the pop-up has to be up before that
    // place is asked for.
    ASSERT_TRUE(WaitFor([popup] { return popup->isVisible(); }));
    ClickAsUser(*popup, popup->actionGeometry(Find(item)).center(), Qt::LeftButton, keys);
    // Waiting for the pop-up to close keeps a following gesture from finding this one still open
    // and taking it for its own.
    ASSERT_TRUE(WaitFor([popup] { return !popup->isVisible(); }));
  }

  // Qt ignores click() on a disabled button, so a test that expects no effect should also know
  // that the button was enabled.
  void Click(const char* button) { Find<QAbstractButton>(button)->click(); }
};

TEST_F(FontPageTest, RowsShowTheirNumberInstalledStateAndName) {
  // 1001 rows run the numbers from 0 to 1000, past the point where three digits are enough: 7 is
  // padded to "007", while 1000 takes a fourth digit. Only f999.ttf is a real font, so generating
  // stays cheap.
  std::vector<std::pair<std::string, int>> files;
  for (int i = 0; i < 1001; ++i)
    files.push_back({"f" + std::to_string(i) + ".ttf", -1});
  StartWith(files, {"f999.ttf"});
  ASSERT_TRUE(Files().Files(999).Install());
  EXPECT_EQ(RowText(0), "000 □f0.ttf");
  EXPECT_EQ(RowText(7), "007 □f7.ttf");
  EXPECT_EQ(RowText(999), "999 ■f999.ttf");
  EXPECT_EQ(RowText(1000), "1000 □f1000.ttf");
  EXPECT_THAT(SelectedRows(), ElementsAre(0)) << "a load selects row 0";
  EXPECT_EQ(LB()->currentIndex().row(), 0);
}

// A screen reader hears in words what the row's box and colour show.
TEST_F(FontPageTest, ARowsAccessibleNameSaysItsInstalledStateAndMark) {
  StartWith({{"plain.ttf", -1}, {"red.ttf", 2}}, {"red.ttf"});
  ASSERT_TRUE(Files().Files(1).Install());
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(LB());
  ASSERT_NE(list, nullptr);
  // One child a row and nothing else, so child(0) and child(1) below are rows 0 and 1.
  ASSERT_EQ(list->childCount(), 2);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "000 plain.ttf, not installed, no mark");
  EXPECT_EQ(list->child(1)->text(QAccessible::Name), "001 red.ttf, installed, mark Red");
}

TEST_F(FontPageTest, MarkGesturesFollowTheModifierKeysHeldAtTheClick) {
  // One gesture a case, on four files a.ttf to d.ttf, with the state before and after. A mark of
  // -1 is none; in these cases Red is 2, Green 4 and Blue 6. In the first case rows 1 and 3 are
  // selected, so {-1, 3, 5, -1} becomes {-1, 2, 5, 2}. In the first ctrl case Blue stands on rows
  // 0, 1 and 3, and row 3 is already installed: two installations and one skip, while the selected
  // row 2 is left alone.
  struct Case {
    const char* Name;
    std::vector<int> MarksBefore;
    std::vector<int> Selected;
    std::vector<int> InstalledBefore;
    const char* Item;
    Qt::KeyboardModifiers Keys;
    std::vector<int> MarksAfter;
    std::vector<int> SelectedAfter;
    std::vector<std::string> LogAfter;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                              ctrl = Qt::ControlModifier;
  const Case cases[] = {
      {"click marks the selected rows",
       {-1, 3, 5, -1},
       {1, 3},
       {},
       "MenuMarkRed",
       none,
       {-1, 2, 5, 2},
       {1, 3},
       {}},
      {"click with no row selected changes nothing",
       {-1, 3, 5, -1},
       {},
       {},
       "MenuMarkRed",
       none,
       {-1, 3, 5, -1},
       {},
       {}},
      {"shift selects exactly the rows of the mark",
       {4, 3, 4, -1},
       {1, 3},
       {},
       "MenuMarkGreen",
       shift,
       {4, 3, 4, -1},
       {0, 2},
       {}},
      {"shift with a mark no row carries deselects every row",
       {4, 3, 4, -1},
       {1, 3},
       {},
       "MenuMarkBlue",
       shift,
       {4, 3, 4, -1},
       {},
       {}},
      {"ctrl installs every row of the mark, selected or not, an installed one skipped",
       {6, 6, 1, 6},
       {2},
       {3},
       "MenuMarkBlue",
       ctrl,
       {6, 6, 1, 6},
       {2},
       {"[  OK  ]INSTALL a.ttf/Page a", "[  OK  ]INSTALL b.ttf/Page b",
        "[ SKIP ]ALREADY INSTALLED d.ttf"}},
      {"shift and ctrl uninstall the installed rows of the mark, the others silent",
       {6, 6, 1, 6},
       {},
       {1, 2},
       "MenuMarkBlue",
       shift | ctrl,
       {6, 6, 1, 6},
       {},
       {"[  OK  ]UNINSTALL b.ttf"}},
      {"mark clear clears the selected rows only, whatever the keys",
       {6, 6, 1, 6},
       {0, 2},
       {},
       "MenuMarkClear",
       shift,
       {-1, 6, -1, 6},
       {0, 2},
       {}},
  };
  const std::vector<std::string> names = {"a.ttf", "b.ttf", "c.ttf", "d.ttf"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::pair<std::string, int>> files;
    for (std::size_t i = 0; i < names.size(); ++i)
      files.push_back({names[i], c.MarksBefore[i]});
    StartWith(files, names);
    // Installed through the entries and not with a button, so the selection plays no part in
    // preparing the case.
    for (const int row : c.InstalledBefore)
      ASSERT_TRUE(Files().Files(static_cast<std::size_t>(row)).Install());
    Log();  // the lines of the installations before are shown, then cleared
    // The pane is reached as a plain QWidget and emptied through its Qt property. Without this the
    // INSTALL lines of InstalledBefore would stand in front of the lines that LogAfter expects.
    FForm->findChild<QWidget*>("MemoMsg")->setProperty("plainText", QString());
    Select(c.Selected);

    // The right click lands on row 0 in every case, also where row 0 is not selected. In the first
    // case its mark stays -1, which shows that the clicked row is not drawn into the gesture.
    ClickMarkItem(c.Item, c.Keys);
    EXPECT_EQ(Marks(), c.MarksAfter);
    EXPECT_EQ(SelectedRows(), c.SelectedAfter);
    EXPECT_EQ(Log(), c.LogAfter);
    FForm.reset();
    FTable->WaitForFontCaches();
  }
}

TEST_F(FontPageTest, GesturesOnAnEmptyListChangeNothing) {
  StartWith({});
  for (const auto keys : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
    // ClickMarkItem aims at the middle of a row, and an empty list has none, so the pop-up is
    // opened at a fixed point of the viewport instead.
    ClickAsUser(*LB()->viewport(), QPoint(20, 20), Qt::RightButton);
    auto* popup = Find<QMenu>("PopupMark");
    ASSERT_TRUE(WaitFor([popup] { return popup->isVisible(); }));
    ClickAsUser(*popup, popup->actionGeometry(Find("MenuMarkRed")).center(), Qt::LeftButton, keys);
  }
  EXPECT_EQ(Files().Count(), 0u);
  EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(FontPageTest, ThePopupLeavesTheSelectionAndTheFocusRowAlone) {
  StartWith({{"a.ttf", -1}, {"b.ttf", -1}, {"c.ttf", -1}});
  Select({0, 2});
  // NoUpdate moves the focus row to 2 without touching the selection of rows 0 and 2. The right
  // click then falls on row 1, which is neither selected nor focused, so a change of either by the
  // click would be seen.
  LB()->selectionModel()->setCurrentIndex(LB()->model()->index(2, 0),
                                          QItemSelectionModel::NoUpdate);
  ClickAsUser(*LB()->viewport(), RowRect(1).center(), Qt::RightButton);
  auto* popup = Find<QMenu>("PopupMark");
  ASSERT_TRUE(WaitFor([popup] { return popup->isVisible(); }));
  EXPECT_THAT(SelectedRows(), ElementsAre(0, 2));
  EXPECT_EQ(LB()->currentIndex().row(), 2);
  // Hidden before the next way of opening it is tried; otherwise the next wait would be met by the
  // pop-up that is still open.
  popup->hide();

  // So does the menu key, which the window system turns into a request of the focused list.
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10),
                            LB()->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(LB(), &menuKey);
  ASSERT_TRUE(WaitFor([popup] { return popup->isVisible(); }));
  EXPECT_THAT(SelectedRows(), ElementsAre(0, 2));
  popup->hide();

  // And Shift+F10, the menu key of keyboards without one.
  QTest::keyClick(LB(), Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(WaitFor([popup] { return popup->isVisible(); }));
  EXPECT_THAT(SelectedRows(), ElementsAre(0, 2));
  EXPECT_EQ(LB()->currentIndex().row(), 2);
  popup->hide();
}

TEST_F(FontPageTest, InstallAndUninstallActOnTheSelectedRows) {
  StartWith({{"a.ttf", -1}, {"b.ttf", -1}, {"bad.ttf", -1}}, {"a.ttf", "b.ttf"});
  // The first Install takes a.ttf and fails on the empty bad.ttf. The second skips a.ttf, now
  // installed, and takes b.ttf. The first Uninst removes both, and the second finds nothing
  // installed and writes nothing, so the log ends at six lines.
  Select({0, 2});
  Click("BtnInstall");
  Select({0, 1});
  Click("BtnInstall");
  Click("BtnUninst");
  Click("BtnUninst");
  EXPECT_THAT(Log(), ElementsAre("[  OK  ]INSTALL a.ttf/Page a", "[FAILED]INSTALL bad.ttf",
                                 "[ SKIP ]ALREADY INSTALLED a.ttf", "[  OK  ]INSTALL b.ttf/Page b",
                                 "[  OK  ]UNINSTALL a.ttf", "[  OK  ]UNINSTALL b.ttf"));
  EXPECT_FALSE(Find<QAbstractButton>("BtnTrash")->isEnabled());
}

TEST_F(FontPageTest, DeleteUninstallsFirstAndKeepsTheOtherRowsInOrder) {
  // Five different marks show that each entry keeps its own mark when its neighbours go: without
  // rows 1 and 3 they read 1, 3, 5. Of the two deleted files only b.ttf is installed, so only it
  // gets an UNINSTALL line.
  StartWith({{"a.ttf", 1}, {"b.ttf", 2}, {"c.ttf", 3}, {"d.ttf", 4}, {"e.ttf", 5}}, {"b.ttf"});
  ASSERT_TRUE(Files().Files(1).Install());
  Select({1, 3});
  Click("BtnDelete");
  EXPECT_THAT(Names(), ElementsAre("a.ttf", "c.ttf", "e.ttf"));
  EXPECT_THAT(Marks(), ElementsAre(1, 3, 5));
  EXPECT_THAT(Log(), ElementsAre("[  OK  ]INSTALL b.ttf/Page b", "[  OK  ]UNINSTALL b.ttf"));
  EXPECT_EQ(LB()->model()->rowCount(), 3);
  EXPECT_FALSE(Files().HasFileName("b.ttf")) << "a deleted name can be added again";

  // With nothing selected the button must delete nothing, neither the focus row nor the whole
  // list.
  Select({});
  Click("BtnDelete");
  EXPECT_EQ(Files().Count(), 3u);
}

// Qt's model tester checks the list model's indexes against its row count, also as rows go and
// come; the indexes past the rows, the columns and the rows' children are checked here.
TEST_F(FontPageTest, TheListModelGivesIndexesOfItsRowsOnly) {
  StartWith({{"a.ttf", -1}, {"b.ttf", -1}, {"c.ttf", -1}});
  const QAbstractItemModel& model = *LB()->model();
  // The tester stays attached to the model until the test ends, so it also follows the deletion
  // and the addition below. In Fatal mode an inconsistency stops the whole test program at once,
  // not just this test.
  const QAbstractItemModelTester tester(LB()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  // The row count is read anew at each call, so the same check fits 3 rows, then 1, then 2. It
  // asks for the row just past the end, row -1, a second column and a child of row 0.
  const auto noIndex = [&model] {
    const int rows = model.rowCount();
    return !model.index(rows, 0).isValid() && !model.index(-1, 0).isValid() &&
           !model.index(0, 1).isValid() && !model.index(0, 0, model.index(0, 0)).isValid();
  };
  EXPECT_TRUE(model.index(2, 0).isValid());
  EXPECT_TRUE(noIndex());
  Select({0, 2});
  Click("BtnDelete");
  ASSERT_EQ(model.rowCount(), 1);
  EXPECT_TRUE(noIndex());
  // Rows 0 and 2 are gone, so a.ttf is no longer in the list and can come back, behind b.ttf.
  // OpenFiles brings its row in later, on the event loop, hence the wait.
  FForm->Session().OpenFiles({Path("a.ttf")});
  ASSERT_TRUE(WaitFor([&model] { return model.rowCount() == 2; }));
  EXPECT_TRUE(model.index(1, 0).isValid());
  EXPECT_TRUE(noIndex());
}

TEST_F(FontPageTest, ClearAllAsksFirst) {
  StartWith({{"a.ttf", -1}, {"b.ttf", -1}}, {"a.ttf"});
  ASSERT_TRUE(Files().Files(0).Install());
  {
    // The answerer has to exist before the trigger, since a modal box holds the trigger call until
    // it is answered. Its own block ends it before the next one starts; two alive at once would
    // both go for the second box.
    TBoxAnswerer answerer(QStringLiteral("いいえ(&N)"));
    Find("MenuClearAll")->trigger();
    ASSERT_EQ(answerer.Boxes.size(), 1u);
    EXPECT_EQ(answerer.Boxes[0].Text, "Really?");
  }
  EXPECT_EQ(Files().Count(), 2u);
  EXPECT_THAT(Log(), ElementsAre("[  OK  ]INSTALL a.ttf/Page a"));
  {
    // After the yes, a.ttf is uninstalled before its row goes. b.ttf was never installed, so it
    // leaves no line in the log.
    TBoxAnswerer answerer(QStringLiteral("はい(&Y)"));
    Find("MenuClearAll")->trigger();
  }
  EXPECT_EQ(Files().Count(), 0u);
  EXPECT_EQ(LB()->model()->rowCount(), 0);
  EXPECT_THAT(Log(), ElementsAre("[  OK  ]INSTALL a.ttf/Page a", "[  OK  ]UNINSTALL a.ttf"));
}

TEST_F(FontPageTest, SortsReorderTheEntriesWhileTheSelectionStaysWithThePositions) {
  // By name, "a" comes before "B", so case does not count, and a second click does not turn the
  // order round. By mark the highest comes first: a and e with 7, c and d with 0, B with -1. By
  // state the installed d and e lead, each group in name order; had the order of the mark sort
  // been kept within a group, e would stand before d.
  StartWith({{"c.ttf", 0}, {"B.ttf", -1}, {"a.ttf", 7}, {"d.ttf", 0}, {"e.ttf", 7}},
            {"d.ttf", "e.ttf"});
  ASSERT_TRUE(Files().Files(3).Install());
  ASSERT_TRUE(Files().Files(4).Install());
  Select({0, 1});
  Click("BtnSortName");
  EXPECT_THAT(Names(), ElementsAre("a.ttf", "B.ttf", "c.ttf", "d.ttf", "e.ttf"));
  Click("BtnSortName");
  EXPECT_THAT(Names(), ElementsAre("a.ttf", "B.ttf", "c.ttf", "d.ttf", "e.ttf"));
  Click("BtnSortMark");
  EXPECT_THAT(Names(), ElementsAre("a.ttf", "e.ttf", "c.ttf", "d.ttf", "B.ttf"));
  Click("BtnSortStat");
  EXPECT_THAT(Names(), ElementsAre("d.ttf", "e.ttf", "a.ttf", "B.ttf", "c.ttf"));
  // The selection belongs to positions here: rows 0 and 1 were selected before the sorts, and stay
  // selected whichever files now stand there.
  EXPECT_THAT(SelectedRows(), ElementsAre(0, 1));
  EXPECT_EQ(RowText(0), "000 ■d.ttf");
}

TEST_F(FontPageTest, FontMenuEnablesWhatTheRowsAllow) {
  struct Case {
    std::size_t Rows;
    std::vector<int> Selected;
    bool FocusItems;
    bool ListItems;
  };
  // The items for a single file need exactly one selected row, and those for the whole list need
  // one row in the list, selected or not. {1, 1} is one row selected twice and so counts as one,
  // while {1, 2} is two.
  const Case cases[] = {{0, {}, false, false}, {3, {1}, true, true},    {3, {0, 2}, false, true},
                        {3, {}, false, true},  {3, {1, 1}, true, true}, {3, {1, 2}, false, true}};
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, int>> files;
    for (std::size_t i = 0; i < c.Rows; ++i)
      files.push_back({"r" + std::to_string(i) + ".ttf", -1});
    StartWith(files);
    auto* menu = Find<QMenu>("MenuFont");
    Select(c.Selected);
    // popup() returns at once, where exec() would hold the test until the menu closed, so the
    // items can be looked at while the menu is open.
    menu->popup(QPoint(0, 0));
    for (const char* item : {"MenuOpenAsIs", "MenuProperty", "MenuDirectory"})
      EXPECT_EQ(Find(item)->isEnabled(), c.FocusItems) << item << " rows " << c.Rows;
    for (const char* item : {"MenuUninsAll", "MenuClearAll"})
      EXPECT_EQ(Find(item)->isEnabled(), c.ListItems) << item << " rows " << c.Rows;
    menu->hide();
  }
}

TEST_F(FontPageTest, TryAsIsDrawsAnInstalledRowWhollyInItsOwnFace) {
  StartWith({{"box.ttf", -1}, {"plain.ttf", -1}}, {"box.ttf", "plain.ttf"});
  ASSERT_TRUE(Files().Files(0).Install());
  // The share of dark pixels in a row from x = left to x = right (the row's end for 0): the
  // test fonts draw letters and digits as filled boxes.
  const auto darkShare = [this](int row, int left, int right = 0) {
    // A QRect's right edge belongs to it, so right - 1 makes the range end before x = right. The
    // result is a share of the area and not a count, so ranges of different widths keep comparable
    // values.
    QRect rect = RowRect(row);
    rect.setLeft(left);
    if (right > 0)
      rect.setRight(right - 1);
    const QImage image = LB()->viewport()->grab(rect).toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x)
        dark += qGray(image.pixel(x, y)) < 128;
    }
    return static_cast<double>(dark) / (image.width() * image.height());
  };
  const int nameStart = 26 + LB()->fontMetrics().horizontalAdvance(QStringLiteral("000 \u25a0"));
  // Three digits at 7.8 pixels are 23.4 pixels wide, so a range of 20 stays within the number when
  // it is drawn in the file's face.
  const int numberEnd = 26 + 20;  // "000" in the file's boxes, 7.8 pixels a digit
  // Measured after the installation and before the menu item, so that the filled square is in both
  // pictures and the face is all that changes. Row 1 is a real font too, but not installed, and
  // serves as the control.
  const double numberBefore = darkShare(0, 26, numberEnd),
               installedBefore = darkShare(0, nameStart), plainBefore = darkShare(1, 26);
  Find("MenuTryAsIs")->trigger();
  // The boxes, in the file's regular face, are over half as dark again as the list's letters.
  EXPECT_GT(darkShare(0, nameStart), 1.5 * installedBefore) << "drawn in its boxes";
  EXPECT_GT(darkShare(0, 26, numberEnd), 1.5 * numberBefore) << "the number in the file's face too";
  EXPECT_DOUBLE_EQ(darkShare(1, 26), plainBefore) << "an entry not installed keeps the window font";
  // Choosing the item again turns it off. The same pixels over the same area give the same share,
  // so the values can be compared for equality.
  Find("MenuTryAsIs")->trigger();
  EXPECT_DOUBLE_EQ(darkShare(0, nameStart), installedBefore);
  EXPECT_DOUBLE_EQ(darkShare(0, 26, numberEnd), numberBefore);
}

TEST_F(FontPageTest, TryAsIsDrawsAFileInstalledAgainAsItIsNow) {
  // StartWith finds this file and does not generate it again. It is still named in fonts there,
  // because otherwise it would be overwritten with an empty file.
  MakeFont(Path("same.ttf"), {"Page same"});
  StartWith({{"same.ttf", -1}}, {"same.ttf"});
  Find("MenuTryAsIs")->trigger();
  const int nameStart = 26 + LB()->fontMetrics().horizontalAdvance(QStringLiteral("000 \u25a0"));
  const auto name = [&] {
    return LB()->viewport()->grab(RowRect(0).adjusted(nameStart, 0, 0, 0)).toImage();
  };
  ASSERT_TRUE(Files().Files(0).Install());
  const QImage regular = name();
  Files().Files(0).Uninstall();
  // The same file name, family and text, now with boxes half as wide again.
  MakeFont(Path("same.ttf"), {"Page same|Bold"});
  // Path, family and row text are the same as at the first installation; only the contents of the
  // file differ. A picture equal to the first would mean that the earlier face was still in use.
  ASSERT_TRUE(Files().Files(0).Install());
  EXPECT_NE(name(), regular) << "drawn as the file is now";
}

TEST_F(FontPageTest, UniOverSomeRowsLeavesTheOtherRowsInTheirOwnFaces) {
  StartWith({{"a.ttf", -1}, {"b.ttf", -1}, {"c.ttf", -1}}, {"a.ttf", "b.ttf", "c.ttf"});
  Find("MenuTryAsIs")->trigger();
  // Selected before the first pictures, so the selection's colours are the same in all three sets
  // and cannot cause a difference.
  Select({0, 2});
  const auto rows = [this] {
    std::vector<QImage> images;
    for (int row = 0; row < 3; ++row)
      images.push_back(LB()->viewport()->grab(RowRect(row)).toImage());
    return images;
  };
  // "Try As Is" is already on, but nothing is installed yet, so these are the rows in the window's
  // font, as the uninstalled ones must look again at the end.
  const std::vector<QImage> plain = rows();
  for (std::size_t i = 0; i < 3; ++i)
    ASSERT_TRUE(Files().Files(i).Install());
  const std::vector<QImage> ownFaces = rows();
  // Makes sure that the own face can be told from the window's font; if the two looked alike, the
  // check of row 1 at the end would prove nothing.
  ASSERT_NE(ownFaces[1], plain[1]);

  Click("BtnUninst");
  const std::vector<QImage> after = rows();
  EXPECT_EQ(after[0], plain[0]);
  EXPECT_EQ(after[1], ownFaces[1]);
  EXPECT_EQ(after[2], plain[2]);
}

TEST_F(FontPageTest, TheHintOfARowIsItsInfoTextAsPlainText) {
  // The name is chosen to suffer if the hint were read as markup: "<b>" would vanish and "&amp;"
  // would turn into "&". The file is empty, so the hint ends with no families added.
  StartWith({{"<b>x&amp;.ttf", -1}});
  const auto hintAt = [this](QPoint pos) {
    QHelpEvent event(QEvent::ToolTip, pos, LB()->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(LB()->viewport(), &event);
    return ShownHint();
  };
  const QString hint = hintAt(RowRect(0).center());
  EXPECT_TRUE(hint.startsWith("FONT名:" + QString::fromStdString(Path("<b>x&amp;.ttf")) + "\n"))
      << hint.toStdString();
  EXPECT_TRUE(hint.endsWith("追加数:0\n追加名:")) << hint.toStdString();
  // The returned text is not used here. Qt takes a tooltip down after a short delay, so the check
  // waits for it to go.
  hintAt(QPoint(5, RowRect(0).bottom() + 20));
  EXPECT_TRUE(WaitFor([] { return !QToolTip::isVisible(); })) << "none below the last row";
}

// A collection's hint ends in a long line of family names; no line of a hint is broken where
// the text has no break, whatever the screen's width.
TEST_F(FontPageTest, TheHintKeepsOnlyTheLineBreaksOfItsText) {
  // Twelve pieces make a name of 170 characters, full of spaces and hyphens at which a text layout
  // may break a line. The length comes from the name alone, so an empty file will do.
  std::string name;
  for (int i = 0; i < 12; ++i)
    name += "Wide-Family " + std::to_string(i) + ",";
  StartWith({{name + ".ttc", -1}});
  const QPoint pos = RowRect(0).center();
  QHelpEvent event(QEvent::ToolTip, pos, LB()->viewport()->mapToGlobal(pos));
  QApplication::sendEvent(LB()->viewport(), &event);
  ASSERT_TRUE(WaitFor([] { return !ShownHint().isEmpty(); }));
  const QLabel* tip = ShownTooltip();
  ASSERT_NE(tip, nullptr);
  // Repeats the tooltip's layout with its own font, text and width and counts the lines that come
  // out. A line that did not fit would be broken in two and counted twice, so the sum would exceed
  // the line breaks in the text plus one.
  QTextDocument laidOut;
  laidOut.setDefaultFont(tip->font());
  laidOut.setDocumentMargin(0);
  laidOut.setHtml(tip->text());
  laidOut.setTextWidth(tip->contentsRect().width());
  laidOut.size();  // lays it out
  int lines = 0;
  for (QTextBlock block = laidOut.begin(); block.isValid(); block = block.next())
    lines += block.layout()->lineCount();
  EXPECT_EQ(lines, ShownHint().count('\n') + 1) << ShownHint().toStdString();
}

// Counts the tooltip requests that reach the object it watches.
class TTooltipRequests : public QObject {
 public:
  int Count = 0;

 protected:
  // Returning false lets the event go on to the viewport, so the hints still appear while they are
  // counted.
  bool eventFilter(QObject*, QEvent* event) override {
    Count += event->type() == QEvent::ToolTip;
    return false;
  }
};

TEST_F(FontPageTest, TheHintIsAskedForAgainEverySecondWhileThePointerRests) {
  StartWith({{"rest.ttf", -1}});
  TTooltipRequests requests;
  LB()->viewport()->installEventFilter(&requests);
  QCursor::setPos(LB()->viewport()->mapToGlobal(RowRect(0).center()));
  ASSERT_TRUE(WaitFor([] { return !ShownHint().isEmpty(); }));
  // The requests up to the first hint are the baseline; two more have to follow. At one a second
  // this takes about two seconds, and the limit of ten leaves room for a slow machine.
  const int shown = requests.Count;
  EXPECT_TRUE(WaitFor([&] { return requests.Count - shown >= 2; }, 10000))
      << "so that it follows the entry (an installation)";
}

TEST_F(FontPageTest, NewRowsAtTheEndLeaveTheSelectionAlone) {
  StartWith({{"a.ttf", -1}, {"b.ttf", -1}});
  Select({1});
  WriteFile(Path("c.ttf"), "");
  // AddFiles has its row in the list when it returns, so the count is checked without the wait
  // that OpenFiles needs.
  FForm->Session().AddFiles({Path("c.ttf")});
  EXPECT_EQ(LB()->model()->rowCount(), 3);
  EXPECT_THAT(SelectedRows(), ElementsAre(1));
}

// Whatever changes, the rows that stay keep their selection (moving with their entries where
// rows above them go) and the list keeps its scroll position.
TEST_F(FontPageTest, AChangeOfTheListKeepsTheSelectionAndTheScrollPosition) {
  // 300 rows are far more than the window shows, so there is a scroll position to lose. Numbers
  // from 100 to 399 all have three digits, which makes name order and number order the same.
  std::vector<std::pair<std::string, int>> files;
  for (int i = 100; i < 400; ++i)
    files.push_back({"f" + std::to_string(i) + ".ttf", -1});
  StartWith(files);
  WriteFile(Path("new.ttf"), "");
  TListSession& session = FForm->Session();
  // The cases run one after another in the same window, each on the list that the one before left;
  // their order matters. Marking makes rows 120 and 130 red, the sort then brings those two
  // entries to the top, and the deletions work on the sorted list.
  const struct {
    const char* change;
    std::function<void()> make;
    std::vector<int> selectedAfter;
  } cases[] = {
      {"a row added",
       [&] {
         const int rows = LB()->model()->rowCount();
         session.OpenFiles({Path("new.ttf")});
         ASSERT_TRUE(WaitFor([&] { return LB()->model()->rowCount() == rows + 1; }));
       },
       {120, 130}},
      {"a row marked", [&] { ClickMarkItem("MenuMarkRed", Qt::NoModifier, 130); }, {120, 130}},
      {"sorted", [&] { Click("BtnSortMark"); }, {120, 130}},
      {"a row above removed",
       [&] {
         session.DeleteRows({{10, 10}});
       },
       {119, 129}},
      {"runs above and between removed",
       [&] {
         // Each pair is a first and a last row, both included. Rows 10, 20 and 21 lie above 120,
         // which moves up to 117; row 125 goes as well before 130, which moves up four to 126.
         session.DeleteRows({{10, 10}, {20, 21}, {125, 125}});
       },
       {117, 126}},
      {"the selected rows deleted", [&] { Click("BtnDelete"); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // Selected and scrolled anew for each case, since the case before moved or deleted the
    // selected rows. Row 125 in the middle puts both selected rows near the centre of the view.
    Select({120, 130});
    LB()->scrollTo(LB()->model()->index(125, 0), QAbstractItemView::PositionAtCenter);
    const int scrolled = LB()->verticalScrollBar()->value();
    // A list that was not scrolled would keep position 0 whatever happened, and the comparison
    // below would say nothing.
    ASSERT_GT(scrolled, 0);
    c.make();
    EXPECT_EQ(SelectedRows(), c.selectedAfter);
    EXPECT_EQ(LB()->verticalScrollBar()->value(), scrolled);
  }
  EXPECT_EQ(Marks().front(), 2) << "the sort by mark came after the mark";

  // The focus row of deleted rows goes to the first row after it that stays.
  Select({120, 130});
  LB()->selectionModel()->setCurrentIndex(LB()->model()->index(130, 0),
                                          QItemSelectionModel::NoUpdate);
  // Row 131 is the first to stay after the focus row. With 120 and 130 deleted above it, it moves
  // up two, to 129.
  const std::string after = Names()[131];
  Click("BtnDelete");
  EXPECT_EQ(LB()->currentIndex().row(), 129);
  EXPECT_EQ(Names()[129], after);
}

// How many pixels of the image have the colour.
int PixelsOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      count += image.pixel(x, y) == colour;
  }
  return count;
}

// Adwaita's wide margins with a tall caption font need more than the fixed 35 pixels; centred
// together, picture and caption would lose the picture's top. Every pixel of the picture's
// own colour stays on the button.
TEST_F(FontPageTest, TheButtonPicturesAreWholeUnderAStyleWithWideMargins) {
  StartWith({});
  // The factory gives null when the style is not installed. QWidget::setStyle does not take
  // ownership, so this pointer must outlive the buttons' use of the style.
  const std::unique_ptr<QStyle> adwaita(QStyleFactory::create(QStringLiteral("Adwaita-Dark")));
  ASSERT_NE(adwaita, nullptr) << "the adwaita-qt6 package";
  for (const char* name : {"BtnInstall", "BtnUninst", "BtnSortName", "BtnSortStat", "BtnSortMark",
                           "BtnDelete", "BtnTrash"}) {
    SCOPED_TRACE(name);
    auto* button = Find<QAbstractButton>(name);
    button->setStyle(adwaita.get());
    QFont tall = button->font();
    tall.setPixelSize(20);
    button->setFont(tall);
    // Taken in the mode the button draws it in: a disabled button such as BtnTrash shows an
    // altered picture, whose colours the normal one would not have.
    const QImage picture =
        button->icon()
            .pixmap(16, 16, button->isEnabled() ? QIcon::Normal : QIcon::Disabled)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    // Only fully opaque pixels count. A half transparent one mixes with the button's background
    // and could not be found again by its colour.
    std::map<QRgb, int> opaque;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (qAlpha(picture.pixel(x, y)) == 255)
          ++opaque[picture.pixel(x, y)];
      }
    }
    ASSERT_FALSE(opaque.empty());
    const auto [colour, count] = *std::max_element(
        opaque.begin(), opaque.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // At least as many, not exactly as many, because caption or frame may use the same colour. If
    // 40 pixels of the picture have it and a cut takes off 5, the button shows 35 and the check
    // fails.
    EXPECT_GE(PixelsOf(button->grab().toImage().convertToFormat(QImage::Format_ARGB32), colour),
              count);
    // Back to the application's style, since the test's own style object is destroyed before the
    // window is.
    button->setStyle(nullptr);
  }
}

TEST_F(FontPageTest, ButtonsStandInARowWithTheirCaptionsAndHints) {
  StartWith({});
  // Three buttons share the caption "Srt", so the hint, repeated as the accessible name, is what
  // tells them apart. The order of this table is also the order on screen and of the Tab key: the
  // buttons are 30 wide, so the third starts at x = 60.
  const std::vector<std::tuple<const char*, const char*, const char*>> buttons = {
      {"BtnInstall", "Ins", "try to install selected font files"},
      {"BtnUninst", "Uni", "uninstall selected font files"},
      {"BtnSortName", "Srt", "sort by font file name"},
      {"BtnSortStat", "Srt", "sort by installed or not"},
      {"BtnSortMark", "Srt", "sort by kind of postit"},
      {"BtnDelete", "Del", "delete selected font files from list"},
      {"BtnTrash", "Trs", "trash selected font files"},
  };
  QWidget* previous = nullptr;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto& [name, caption, hint] = buttons[i];
    auto* button = Find<QAbstractButton>(name);
    EXPECT_EQ(button->geometry(), QRect(static_cast<int>(30 * i), 4, 30, 35)) << name;
    EXPECT_EQ(button->text(), caption);
    EXPECT_EQ(button->toolTip(), hint);
    EXPECT_EQ(button->accessibleName(), hint);
    EXPECT_FALSE(button->icon().isNull()) << name;
    if (previous != nullptr) {
      EXPECT_EQ(previous->nextInFocusChain(), button) << name;
    }
    previous = button;
  }
}

// What rows the view paints.
class TPaintedRows : public QStyledItemDelegate {
 public:
  // Draws nothing and only notes the row. The function is const in Qt's interface, which is why
  // the list of rows is mutable.
  void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    Rows.push_back(index.row());
  }
  mutable std::vector<int> Rows;
};

// A ready sample has its row painted again; rows at both ends of the screen, ready in one
// turn of the event loop, repaint those two rows, not the screen between them.
TEST_F(FontPageTest, RowsChangedAtBothEndsOfTheScreenRepaintOnlyThemselves) {
  std::vector<std::pair<std::string, int>> files;
  for (int i = 0; i < 12; ++i)
    files.push_back({"f" + std::to_string(i) + ".ttf", -1});
  StartWith(files);
  TPaintedRows painted;
  // The view does not own its delegate, so the former one stays alive and is put back at the end,
  // before the local one is destroyed.
  QAbstractItemDelegate* const own = LB()->itemDelegate();
  LB()->setItemDelegate(&painted);
  // Finds the last row that is wholly in view. It must be at least 5, so that there are rows in
  // between that could be painted by mistake.
  int last = 11;
  while (last > 0 && !LB()->viewport()->rect().contains(RowRect(last)))
    --last;
  ASSERT_GE(last, 5);
  // One full painting is let through and forgotten, so that what is noted afterwards comes from
  // the two updates alone.
  LB()->viewport()->update();
  ASSERT_TRUE(WaitFor([&] { return !painted.Rows.empty(); }));
  QApplication::processEvents();
  painted.Rows.clear();

  LB()->update(LB()->model()->index(0, 0));
  LB()->update(LB()->model()->index(last, 0));
  ASSERT_TRUE(WaitFor([&] { return painted.Rows.size() >= 2; }));
  QApplication::processEvents();
  // The order in which the view paints the two rows does not matter. Had it painted the whole
  // stretch between them, every row from 0 to last would be noted.
  std::sort(painted.Rows.begin(), painted.Rows.end());
  EXPECT_THAT(painted.Rows, ElementsAre(0, last));
  LB()->setItemDelegate(own);
}

// Misc > "Show Samples": the sample bar above the list and, after each row's name, its file's
// sample, rendered on a worker thread.
class ListSamplesTest : public FontPageTest {
 protected:
  // The role has no value while the worker thread is still rendering. A sample that failed counts
  // as ready too: it carries a reason in place of an image.
  bool SampleReady(int row) const {
    return LB()->model()->index(row, 0).data(TFontListModel::SampleRole).isValid();
  }
  // The pixels of the row from x = left on (and to x = right where it is given) that pass.
  int PixelsOf(int row, int left, const std::function<bool(QRgb)>& passes, int right = 0) const {
    QRect rect = RowRect(row);
    rect.setLeft(left);
    if (right > 0)
      rect.setRight(right - 1);
    const QImage image = LB()->viewport()->grab(rect).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x)
        count += passes(image.pixel(x, y));
    }
    return count;
  }
  static bool Dark(QRgb pixel) { return qGray(pixel) < 128; }
  // The grey of a reason; the rows' backgrounds are never grey.
  static bool Grey(QRgb pixel) {
    // Equal channels between 97 and 175: (128, 128, 128) passes, while black, white and any tinted
    // colour do not.
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qGray(pixel) > 96 &&
           qGray(pixel) < 176;
  }
  // Measured in the list's own font, from the number to the end of the file name. Whatever is
  // drawn to the right of it belongs to the sample.
  int NameEnd(int row) const { return 26 + LB()->fontMetrics().horizontalAdvance(RowText(row)); }
  QLineEdit* SampleText() const { return Find<QLineEdit>("SampleText"); }
  // The sample bar is made when samples are first shown.
  bool SampleTextShown() const {
    const auto* text = FForm->findChild<QLineEdit*>(QStringLiteral("SampleText"));
    return text != nullptr && text->isVisible();
  }
  QSpinBox* SampleSize() const { return Find<QSpinBox>("SampleSize"); }
};

TEST_F(ListSamplesTest, ARowShowsItsFilesSampleInItsFaceAndADamagedFileItsReason) {
  StartWith({{"box.ttf", -1}, {"damaged.ttf", -1}}, {"box.ttf"});
  ASSERT_FALSE(SampleTextShown());
  // What is dark behind the name without samples, to be taken off the count once they are shown.
  const int plainDark = PixelsOf(0, NameEnd(0), Dark);
  Find("MenuShowSamples")->trigger();
  ASSERT_TRUE(SampleText()->isVisible());
  EXPECT_TRUE(SampleText()->accessibleName() == "Sample text" &&
              SampleSize()->accessibleName() == "Sample size");
  ASSERT_TRUE(WaitFor([this] { return SampleReady(0) && SampleReady(1); }));
  QApplication::processEvents();

  // The file's boxes at 24 pixels after the name, each over a dozen pixels dark.
  const int sampleDark = PixelsOf(0, NameEnd(0), Dark);
  // 7 * 12 * 12 asks for 1008 more dark pixels than before, as seven boxes of 12 by 12 would give.
  // A box 600 units wide of 1000 measures 14.4 pixels at size 24, so there is some margin.
  EXPECT_GT(sampleDark, plainDark + 7 * 12 * 12) << "the file's name in its boxes";
  EXPECT_EQ(PixelsOf(0, NameEnd(0), Grey), 0);
  const auto damaged =
      LB()->model()->index(1, 0).data(TFontListModel::SampleRole).value<TListSample>();
  EXPECT_TRUE(damaged.Image.isNull());
  EXPECT_FALSE(damaged.Reason.isEmpty());
  EXPECT_GT(PixelsOf(1, NameEnd(1), Grey), 10) << "its reason in grey";

  // Another text is rendered anew; the row is empty meanwhile, never the old text.
  SampleText()->setText(QStringLiteral("I"));
  // This relies on the new text dropping the old sample at once. If it stayed, the wait would end
  // immediately and the count below would be that of the old, longer text.
  ASSERT_TRUE(WaitFor([this] { return SampleReady(0); }));
  QApplication::processEvents();
  const int oneBox = PixelsOf(0, NameEnd(0), Dark);
  EXPECT_LT(oneBox, sampleDark / 3);
  EXPECT_GT(oneBox, 0);

  // "Try As Is" still draws an installed row's name in its own face, the sample as before.
  ASSERT_TRUE(Files().Files(0).Install());
  // Taken after the installation, so the change from empty to filled square is not counted as an
  // effect of the face.
  const int nameBefore = PixelsOf(0, 26, Dark, NameEnd(0));
  Find("MenuTryAsIs")->trigger();
  // A third more, in whole numbers: 300 dark pixels before call for more than 400. The
  // multiplication comes first because 4 / 3 alone would be 1.
  EXPECT_GT(PixelsOf(0, 26, Dark, NameEnd(0)), 4 * nameBefore / 3) << "the name in its boxes";
}

TEST_F(ListSamplesTest, TheSizeControlSetsTheRowHeight) {
  StartWith({{"a.ttf", -1}, {"b.ttf", -1}}, {"a.ttf", "b.ttf"});
  EXPECT_EQ(RowRect(1).height(), 18);
  Find("MenuShowSamples")->trigger();
  const auto sampleHeight = [this] {
    return LB()
        ->model()
        ->index(0, 0)
        .data(TFontListModel::SampleRole)
        .value<TListSample>()
        .Image.height();
  };
  // Up, down and up again, so that rows are seen to shrink as well as grow. At size 8 the sample
  // may be lower than the text, and 18, the height without samples, remains the least.
  for (const int size : {48, 8, 100}) {
    SampleSize()->setValue(size);
    ASSERT_TRUE(WaitFor([this] { return SampleReady(0); }));
    QApplication::processEvents();
    EXPECT_GE(RowRect(1).height(), std::max(18, sampleHeight())) << size;
    // A QRect's bottom is its last line of pixels, so the next row starts one below: no gap and no
    // overlap after the change of height.
    EXPECT_EQ(RowRect(1).top(), RowRect(0).bottom() + 1) << size;
  }
  Find("MenuShowSamples")->trigger();
  EXPECT_EQ(RowRect(1).height(), 18);
  EXPECT_FALSE(SampleText()->isVisible());
}

TEST_F(ListSamplesTest, TheSettingTextAndSizeAreKeptInTheSettingsFile) {
  StartWith({{"a.ttf", -1}}, {"a.ttf"});
  Find("MenuShowSamples")->trigger();
  SampleText()->setText(QStringLiteral("Grüße"));
  SampleSize()->setValue(30);
  // Closing the window is what writes the settings; the file is read while the form still exists,
  // before it is freed.
  FForm->close();
  const std::string ini = ReadFile(Ini());
  EXPECT_THAT(ini, testing::HasSubstr("[MenuShowSamples]"));
  EXPECT_THAT(ini, testing::HasSubstr("[ListSamples]"));
  FForm.reset();
  // Start and not StartWith, so that the second window opens on the files the first one left and
  // nothing is written in between by the test. The text has letters outside ASCII, which have to
  // survive the way through the file.
  Start();
  EXPECT_TRUE(Find("MenuShowSamples")->isChecked());
  EXPECT_TRUE(SampleText()->isVisible());
  EXPECT_EQ(SampleText()->text(), QStringLiteral("Grüße"));
  EXPECT_EQ(SampleSize()->value(), 30);
  // The second round saves the setting as off. The next window then starts with no sample bar to
  // be seen, so turning it off is remembered as well as turning it on.
  Find("MenuShowSamples")->trigger();
  FForm->close();
  FForm.reset();
  Start();
  EXPECT_FALSE(Find("MenuShowSamples")->isChecked());
  EXPECT_FALSE(SampleTextShown());
}

}  // namespace
}  // namespace glyphdeck::test
