// The main window's life: start-up from the settings and list files, switching lists, the
// message pane, the Misc options and the shutdown, with the real session font table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <filesystem>
#include <memory>

#include "model/iAppFiles.h"
#include "model/iFiles.h"
#include "model/iListFileFormat.h"
#include "platform/desktop/AppFolders.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/FileAccessGuard.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/MainWindowTest.h"
#include "tests/ui/support/TestApplication.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/mainwindow/Main.h"
#include "ui/shared/ImageList.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs the main window against real settings and list files in the test's own folder and compares
// the window, the message pane and the files. Files are written before Start, which reads them;
// the tests then trigger menu items by object name. Switching lists saves the list that is left,
// and close() uninstalls the fonts and saves the list and the settings, so files are read back
// after these. The array holds the mark menu's items in order, with the eight colours at indexes 1
// to 8, as the picture test needs.
const char* const kMarkItems[] = {
    "MenuMarkUsage", "MenuMarkWhite", "MenuMarkGray", "MenuMarkRed",     "MenuMarkYellow",
    "MenuMarkGreen", "MenuMarkCyan",  "MenuMarkBlue", "MenuMarkMagenda", "N3",
    "MenuMarkClear"};

using MainFormTest = MainWindowTest;

TEST_F(MainFormTest, FirstStartWithNoFilesHasTheDesignedState) {
  TMainForm& form = Start();
  EXPECT_EQ(form.windowTitle(), "glyphdeck-MainForm");
  EXPECT_EQ(QRect(form.x(), form.y(), form.width(), form.height()), QRect(396, 135, 260, 356));
  EXPECT_TRUE(Find("MenuShowHint")->isChecked());
  EXPECT_FALSE(Find("MenuTryAsIs")->isChecked());
  EXPECT_FALSE(form.Session().TryAsIs());
  EXPECT_TRUE(Find("MenuListWhite")->isChecked());
  EXPECT_EQ(form.Session().ListFile(), List("MenuListWhite"));
  EXPECT_EQ(form.Session().FontFiles().Count(), 0u);
  EXPECT_THAT(Log(), IsEmpty());

  const auto* page = Find<QTabWidget>("Page");
  EXPECT_EQ(page->currentIndex(), 0);
  EXPECT_EQ(page->tabText(0), "F&ONT");
  EXPECT_EQ(page->tabText(1), "&KANA");
  EXPECT_EQ(page->tabText(2), "&STEP");
  EXPECT_EQ(Find<QPlainTextEdit>("MemoMsg")->height(), 52);
  // The window grows from 356 to 456; the layout follows later, through events, hence the wait
  // before the pane's height is read.
  form.resize(260, 456);
  ASSERT_TRUE(WaitFor([page] { return page->height() > 250; }));
  EXPECT_EQ(Find<QPlainTextEdit>("MemoMsg")->height(), 52)
      << "the pages take what the window gains";
  EXPECT_FALSE(std::filesystem::exists(Folder())) << "nothing is written before the shutdown";
}

TEST_F(MainFormTest, OpenMenusShowTheImageListsPictures) {
  Start();
  for (const char* menu : {"MenuList", "PopupMark"}) {
    // popup() returns at once, where exec() would wait for a choice, and it emits aboutToShow, so
    // what a menu prepares on opening is done before the icons are read.
    Find<QMenu>(menu)->popup(QPoint(0, 0));
    Find<QMenu>(menu)->hide();
  }
  const TImageList pictures;
  const auto shows = [this, &pictures](std::string_view item, int picture) {
    return FForm->findChild<QAction*>(QString::fromUtf8(item.data(), item.size()))
               ->icon()
               .pixmap(TImageList::Size)
               .toImage() == pictures.Picture(picture).toImage();
  };
  // One index serves both menus. For i = 2 the mark item is kMarkItems[3], MenuMarkRed, with
  // picture 2, and the list item has picture FirstListPicture + 2.
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(shows(ListMenuItems[i], FirstListPicture + i)) << ListMenuItems[i];
    EXPECT_TRUE(shows(kMarkItems[1 + i], i)) << kMarkItems[1 + i];
  }
}

TEST_F(MainFormTest, TheListMenuHasTheItemsOfTheListFilesInOrder) {
  Start();
  const QList<QAction*> items = Find<QActionGroup>("ListGroup")->actions();
  ASSERT_EQ(static_cast<std::size_t>(items.size()), ListMenuItems.size());
  for (std::size_t i = 0; i < ListMenuItems.size(); ++i)
    EXPECT_EQ(items[static_cast<qsizetype>(i)]->objectName().toStdString(), ListMenuItems[i]);
}

TEST_F(MainFormTest, TheLastCheckedListItemIsCurrentAndWhiteWhenNoneIs) {
  struct Case {
    const char* Settings;
    const char* Current;
  };
  // White is checked by default, so the first case unchecks it, leaves none and falls back to
  // White. Of Red and Blue, Blue comes later and wins; 7 counts as checked just as 1 does.
  const Case cases[] = {
      {"[MenuListWhite]\nChecked=0\n", "MenuListWhite"},
      {"[MenuListRed]\nChecked=1\n[MenuListBlue]\nChecked=1\n", "MenuListBlue"},
      {"[MenuListWhite]\nChecked=0\n[MenuListCyan]\nChecked=7\n", "MenuListCyan"},
      {"[MenuListWhite]\nChecked=yes\n[MenuListGray]\nChecked=\n", "MenuListWhite"},
  };
  for (const Case& c : cases) {
    WriteFile(Ini(), c.Settings);
    TMainForm& form = Start();
    EXPECT_EQ(Find<QActionGroup>("ListGroup")->checkedAction()->objectName(), c.Current)
        << c.Settings;
    EXPECT_EQ(form.Session().ListFile(), List(c.Current)) << c.Settings;
  }
}

TEST_F(MainFormTest, SettingsSurviveARunAndEveryKeyIsWritten) {
  // The text holds what a rewrite could lose: a comment line, a key and a section the window does
  // not know, and a caption with a comma, quotes and an equals sign.
  WriteFile(Ini(),
            "; kept\n[MainForm]\nLeft=10\nTop=20\nWidth=300\nHeight=400\nUnknown=still here\n"
            "[MenuShowHint]\nChecked=0\n[MenuTryAsIs]\nChecked=1\n"
            "[MenuListRed]\nCaption=赤, \"warm\" = red\nChecked=1\n"
            "[MenuMarkUsage]\nCaption=How to mark...\n[Plugin]\nSetting=a,b\n");
  TMainForm& form = Start();
  EXPECT_EQ(QRect(form.x(), form.y(), form.width(), form.height()), QRect(10, 20, 300, 400));
  EXPECT_FALSE(Find("MenuShowHint")->isChecked());
  EXPECT_TRUE(form.Session().TryAsIs());
  EXPECT_EQ(Find("MenuListRed")->text(), "赤, \"warm\" = red");
  EXPECT_EQ(Find("MenuMarkUsage")->text(), "How to mark...");
  EXPECT_EQ(form.Session().ListFile(), List("MenuListRed"))
      << "captions do not name the list files";
  form.close();

  // A second reader takes the values from the disk, and the default "missing" tells a key that is
  // absent from one that is empty.
  TIniFile ini(Ini());
  ASSERT_TRUE(ini.Load());
  for (const char* key : {"Left", "Top", "Width", "Height"}) {
    EXPECT_NE(ini.ReadString("MainForm", key, "missing"), "missing") << key;
  }
  EXPECT_EQ(ini.ReadString("MenuShowHint", "Checked", ""), "0");
  EXPECT_EQ(ini.ReadString("MenuTryAsIs", "Checked", ""), "1");
  for (const std::string_view item : ListMenuItems) {
    EXPECT_EQ(ini.ReadString(item, "Checked", ""), item == "MenuListRed" ? "1" : "0");
    EXPECT_NE(ini.ReadString(item, "Caption", "missing"), "missing") << item;
  }
  EXPECT_EQ(ini.ReadString("MenuListRed", "Caption", ""), "赤, \"warm\" = red");
  EXPECT_EQ(ini.ReadString("MenuListGray", "Caption", ""), "Gray");
  for (const char* item : kMarkItems) {
    EXPECT_NE(ini.ReadString(item, "Caption", "missing"), "missing") << item;
  }
  EXPECT_EQ(ini.ReadString("N3", "Caption", ""), "-");
  EXPECT_EQ(ini.ReadString("MenuMarkUsage", "Caption", ""), "How to mark...");
  EXPECT_EQ(ini.ReadString("MainForm", "Unknown", ""), "still here");
  EXPECT_EQ(ini.ReadString("Plugin", "Setting", ""), "a,b");
  EXPECT_THAT(ReadFile(Ini()), testing::StartsWith("; kept\n"));

  FForm.reset();
  Start();
  EXPECT_EQ(Find("MenuListRed")->text(), "赤, \"warm\" = red");
}

// A run in Japanese saved its defaults: this run shows its own, and saves them.
TEST_F(MainFormTest, ADefaultCaptionOfAnyLanguageIsTheDefaultOfThisOne) {
  // 赤 and Blue are defaults of the Japanese and the English run, so both give way to this run's
  // words. 緑色 is taken for no language's default, so it stays and is saved again.
  WriteFile(Ini(), "[MenuListRed]\nCaption=赤\n[MenuListBlue]\nCaption=Blue\n"
                   "[MenuMarkUsage]\nCaption=使い方...\n[MenuMarkClear]\nCaption=マークを消す\n"
                   "[MenuMarkGreen]\nCaption=緑色\n");
  Start();
  EXPECT_EQ(Find("MenuListRed")->text(), "Red");
  EXPECT_EQ(Find("MenuListBlue")->text(), "Blue");
  EXPECT_EQ(Find("MenuMarkUsage")->text(), "Usage...");
  EXPECT_EQ(Find("MenuMarkClear")->text(), "Mark Clear");
  EXPECT_EQ(Find("MenuMarkGreen")->text(), "緑色") << "the user's own caption";
  FForm->close();
  TIniFile ini(Ini());
  ASSERT_TRUE(ini.Load());
  EXPECT_EQ(ini.ReadString("MenuListRed", "Caption", ""), "Red");
  EXPECT_EQ(ini.ReadString("MenuMarkUsage", "Caption", ""), "Usage...");
  EXPECT_EQ(ini.ReadString("MenuMarkGreen", "Caption", ""), "緑色");
}

TEST_F(MainFormTest, TheCaptionDashMakesASeparatorAndAnyOtherAnItem) {
  // The dash alone decides: without it the separator N3 becomes an item with a text, and with it
  // the item MenuMarkClear becomes a separator.
  WriteFile(Ini(), "[N3]\nCaption=Between\n[MenuMarkClear]\nCaption=-\n");
  TMainForm& form = Start();
  EXPECT_FALSE(Find("N3")->isSeparator());
  EXPECT_EQ(Find("N3")->text(), "Between");
  EXPECT_TRUE(Find("MenuMarkClear")->isSeparator());
  EXPECT_TRUE(Find("N1")->text().isEmpty()) << "a separator shows no text";
  form.close();

  TIniFile ini(Ini());
  ASSERT_TRUE(ini.Load());
  EXPECT_EQ(ini.ReadString("N3", "Caption", ""), "Between");
  // A separator shows an empty text, yet the dash is what gets saved, so that the next start makes
  // a separator again.
  EXPECT_EQ(ini.ReadString("MenuMarkClear", "Caption", ""), "-");
}

TEST_F(MainFormTest, SwitchingListsSavesUninstallsAndLoadsTheOtherList) {
  MakeFonts({{Font("b.ttf"), {"Switch Bee"}},
             {Font("a.ttf"), {"Switch Ay"}},
             {Font("c.ttf"), {"Switch Cee"}},
             {Font("red.ttf"), {"Switch Red"}}});
  // The file has the order b, a, c and only a has a mark. The changes below, a mark on c and the
  // sort by name, live in memory until the switch.
  WriteFile(List("MenuListWhite"), ListFileFormat::FormatLine(NoMark, Font("b.ttf")) +
                                       ListFileFormat::FormatLine(2, Font("a.ttf")) +
                                       ListFileFormat::FormatLine(NoMark, Font("c.ttf")));
  WriteFile(List("MenuListRed"), ListFileFormat::FormatLine(5, Font("red.ttf")));
  TMainForm& form = Start();
  // The reference is used on both sides of the switch: the session refills the same list object,
  // so it stays valid, but Files(0) is another file afterwards.
  const TFontFileList& list = form.Session().FontFiles();
  ASSERT_EQ(list.Count(), 3u);
  ASSERT_TRUE(list.Files(0).Install());
  ASSERT_TRUE(list.Files(2).Install());
  list.Files(2).SetMark(7);
  form.Session().SortList(TSortKind::skFileName);

  Find("MenuListRed")->trigger();
  // The saved lines are a, b, c with mark 7 on c: the switch writes the list as it stood in
  // memory, before the other is loaded.
  EXPECT_EQ(ReadFile(List("MenuListWhite")), ListFileFormat::FormatLine(2, Font("a.ttf")) +
                                                 ListFileFormat::FormatLine(NoMark, Font("b.ttf")) +
                                                 ListFileFormat::FormatLine(7, Font("c.ttf")));
  EXPECT_THAT(Log(), ElementsAre(HasSubstr("INSTALL b.ttf"), HasSubstr("INSTALL c.ttf"),
                                 "[  OK  ]UNINSTALL b.ttf", "[  OK  ]UNINSTALL c.ttf"));
  EXPECT_FALSE(testing::Value(FTable->ScreenFonts(), testing::Contains("Switch Bee")));
  EXPECT_EQ(form.Session().ListFile(), List("MenuListRed"));
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.Files(0).FileName(), Font("red.ttf"));
  EXPECT_EQ(list.Files(0).Mark(), 5);
  EXPECT_FALSE(list.Files(0).Installed());

  // The item that is checked already changes nothing.
  std::filesystem::remove(List("MenuListWhite"));
  // A repeated switch that saved the White list again would bring the removed file back.
  Find("MenuListRed")->trigger();
  EXPECT_FALSE(std::filesystem::exists(List("MenuListWhite")));
  EXPECT_EQ(list.Count(), 1u);
}

// The start's list is read ahead and shown before its reader knows which files exist: once
// shown, before any event, the window holds the rows and the scroll range of the existing
// files alone, as its first frame draws them.
TEST_F(MainFormTest, TheStartShowsTheReadAheadListsExistingFilesOnly) {
  std::string existing, mixed;
  // Even numbers get a file, so mixed names 40 files of which 20 exist, f0, f2 and on to f38;
  // existing names those 20 alone.
  for (int i = 0; i < 40; ++i) {
    const std::string line =
        ListFileFormat::FormatLine(NoMark, Font("f" + std::to_string(i) + ".ttf"));
    mixed += line;
    if (i % 2 == 0) {
      WriteFile(Font("f" + std::to_string(i) + ".ttf"), "");
      existing += line;
    }
  }
  WriteFile(List("MenuListWhite"), existing);
  Start();
  // The run with the 20 existing files alone gives the scroll range to expect. At 0 the comparison
  // below would prove nothing.
  const int scrollRange = LB()->verticalScrollBar()->maximum();
  ASSERT_GT(scrollRange, 0) << "the rows fill more than the view";
  // The first window has to go before the list is rewritten, since a closing window saves its own
  // list to the same path.
  Reset();

  WriteFile(List("MenuListWhite"), mixed);
  TListFileReader reader(List("MenuListWhite"));
  TMainForm& form = Start(&reader);
  ASSERT_EQ(form.Session().FontFiles().Count(), 20u);
  EXPECT_EQ(LB()->model()->rowCount(), 20);
  EXPECT_THAT(LB()->model()->index(1, 0).data().toString().toStdString(),
              testing::EndsWith("□f2.ttf"));
  EXPECT_EQ(LB()->verticalScrollBar()->maximum(), scrollRange);
  EXPECT_EQ(SelectedRows(), std::vector<int>{0});
}

TEST_F(MainFormTest, ClosingUninstallsThenSavesTheListAndTheSettings) {
  MakeFonts({{Font("close.ttf"), {"Closing Face"}}});
  WriteFile(List("MenuListGreen"), ListFileFormat::FormatLine(3, Font("close.ttf")));
  WriteFile(Ini(), "[MenuListGreen]\nChecked=1\n");
  TMainForm& form = Start();
  ASSERT_TRUE(form.Session().FontFiles().Files(0).Install());
  // Both files are removed while the window runs, so what is found after close() was written by
  // it.
  std::filesystem::remove(List("MenuListGreen"));
  std::filesystem::remove(Ini());

  form.close();
  EXPECT_THAT(Log(), ElementsAre(HasSubstr("INSTALL close.ttf"), "[  OK  ]UNINSTALL close.ttf"));
  EXPECT_FALSE(form.Session().FontFiles().Files(0).Installed());
  EXPECT_FALSE(testing::Value(FTable->ScreenFonts(), testing::Contains("Closing Face")));
  EXPECT_EQ(ReadFile(List("MenuListGreen")), ListFileFormat::FormatLine(3, Font("close.ttf")));
  EXPECT_THAT(ReadFile(Ini()), HasSubstr("[MenuListGreen]\nChecked=1\nCaption=Green\n"));
}

TEST_F(MainFormTest, ExitClosesTheWindow) {
  TMainForm& form = Start();
  Find("MenuExit")->trigger();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(std::filesystem::exists(Ini()));
}

TEST_F(MainFormTest, TheMessagePaneKeepsTheLast101Lines) {
  TMainForm& form = Start();
  for (int i = 0; i < 150; ++i)
    form.AddMessage("message " + std::to_string(i));
  const std::vector<std::string> lines = Log();
  // Of messages 0 to 149 the last 101 stay: 149 - 101 + 1 = 49 is the first.
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines.front(), "message 49");
  EXPECT_EQ(lines.back(), "message 149");
  // The pane's text has a time before each message, which Log() leaves out. MatchesRegex must
  // match the whole text, and the dot takes line breaks too, so .* covers the other 100 lines.
  EXPECT_THAT(Find<QPlainTextEdit>("MemoMsg")->toPlainText().toStdString(),
              testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9] :message 49\n.*"));
}

TEST_F(MainFormTest, TheNewestLineStandsAtTheBottomOfThePane) {
  TMainForm& form = Start();
  auto* memo = Find<QPlainTextEdit>("MemoMsg");
  for (int i = 0; i < 6; ++i)
    form.AddMessage("message " + std::to_string(i));
  ASSERT_EQ(Log().size(), 6u);
  const QPoint bottom(2, memo->viewport()->height() - 2);
  // The nine characters are "message 5" without the time in front. A point in blank space gives
  // the nearest line, so this check alone would pass with message 5 at the top and nothing below;
  // the next one rules that out.
  EXPECT_EQ(memo->cursorForPosition(bottom).block().text().right(9), "message 5");
  EXPECT_NE(memo->cursorForPosition(QPoint(2, 2)).block().text().right(9), "message 5")
      << "no blank space below the newest line";
}

// Counts the tooltip requests that reach the widget it watches.
class TTooltipCounter : public QObject {
 public:
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ToolTip)
      ++Count;
    return false;
  }
};

TEST_F(MainFormTest, ShowHintSwitchesTheWindowsTooltips) {
  Start();
  auto* memo = Find<QPlainTextEdit>("MemoMsg");
  memo->setToolTip(QStringLiteral("the log"));
  TTooltipCounter counter;
  memo->installEventFilter(&counter);
  const auto askForHint = [memo, &counter] {
    const int before = counter.Count;
    // The request is sent directly, as hovering would need a pointer and a delay; sendEvent
    // returns after delivery, so the count can be compared at once.
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), memo->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(memo, &event);
    return counter.Count > before;
  };
  EXPECT_TRUE(askForHint());
  Find("MenuShowHint")->trigger();
  EXPECT_FALSE(Find("MenuShowHint")->isChecked());
  EXPECT_FALSE(askForHint());
  Find("MenuShowHint")->trigger();
  EXPECT_TRUE(askForHint());
}

TEST_F(MainFormTest, TryAsIsFollowsItsMenuItem) {
  TMainForm& form = Start();
  Find("MenuTryAsIs")->trigger();
  EXPECT_TRUE(form.Session().TryAsIs());
  Find("MenuTryAsIs")->trigger();
  EXPECT_FALSE(form.Session().TryAsIs());
}

TEST_F(MainFormTest, UnwritableFilesAreLoggedAndReportedAtShutdown) {
  // The settings file is made while the folder still takes new files; mode 0555 then leaves them
  // readable but lets none be created.
  WriteFile(Ini(), "[MainForm]\nLeft=1\n");
  ::chmod(Folder().c_str(), 0555);
  FileAccessGuard guard;
  TMainForm& form = Start();
  // Leaving White saves it, so its failure is logged here, before the shutdown, and the box at the
  // end names only Gray and the settings.
  Find("MenuListGray")->trigger();
  // It has to exist before close(), which opens a box that needs an answer.
  TBoxAnswerer answerer;
  form.close();

  const std::string reason = ": Permission denied";
  EXPECT_THAT(Log(), ElementsAre("[FAILED]SAVE " + List("MenuListWhite") + reason,
                                 "[FAILED]SAVE " + List("MenuListGray") + reason,
                                 "[FAILED]SAVE " + Ini() + reason));
  ASSERT_EQ(answerer.Boxes.size(), 1u);
  EXPECT_EQ(answerer.Boxes[0].Caption, "glyphdeck");
  EXPECT_THAT(answerer.Boxes[0].Text.toStdString(),
              testing::AllOf(HasSubstr(List("MenuListGray") + reason), HasSubstr(Ini() + reason),
                             testing::Not(HasSubstr("MenuListWhite"))));
  EXPECT_EQ(ReadFile(Ini()), "[MainForm]\nLeft=1\n");
}

TEST_F(MainFormTest, UnreadableFilesAreLoggedAndLeaveTheDefaults) {
  // Red is checked in a file that cannot be read, so the default White is the current list, and
  // its file is the second one to fail: the settings come first because they choose the list.
  WriteFile(Ini(), "[MenuListRed]\nChecked=1\n");
  WriteFile(List("MenuListWhite"), "");
  ::chmod(Ini().c_str(), 0);
  ::chmod(List("MenuListWhite").c_str(), 0);
  FileAccessGuard guard;
  TMainForm& form = Start();
  EXPECT_THAT(Log(), ElementsAre("[FAILED]LOAD " + Ini() + ": Permission denied" + kLeftAsItIs,
                                 "[FAILED]LOAD " + List("MenuListWhite") + ": Permission denied" +
                                     kLeftAsItIs));
  EXPECT_EQ(form.Session().ListFile(), List("MenuListWhite"));
}

}  // namespace
}  // namespace glyphdeck::test
