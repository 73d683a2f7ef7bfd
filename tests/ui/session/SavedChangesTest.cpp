// Changes reach the list and settings files a moment after they are made, without a close, so
// that a crash or a kill loses at most that moment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "model/iListFileFormat.h"
#include "tests/support/FileAccessGuard.h"
#include "tests/ui/support/MainWindowTest.h"

namespace glyphdeck::test {
namespace {

using testing::HasSubstr;

class SavedChangesTest : public MainWindowTest {
 protected:
  // The window with one listed file, its row selected.
  void StartWithOneRow() {
    WriteFile(Font("kept.ttf"), "");
    WriteFile(List("MenuListWhite"), ListFileFormat::FormatLine(NoMark, Font("kept.ttf")));
    Start();
    LB()->selectionModel()->select(LB()->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
  }
  void Mark(const char* item) const {
    Find<QMenu>("PopupMark")->findChild<QAction*>(item)->trigger();
  }
  long LinesOf(const std::string& line) const {
    const std::vector<std::string> log = Log();
    return std::count(log.begin(), log.end(), line);
  }
};

TEST_F(SavedChangesTest, AMarkAndAnOptionAreWrittenWithoutAClose) {
  StartWithOneRow();
  Mark("MenuMarkRed");
  Find("MenuTryAsIs")->trigger();

  EXPECT_TRUE(WaitFor([] {
    return ReadFile(List("MenuListWhite")) == ListFileFormat::FormatLine(2, Font("kept.ttf"));
  }));
  EXPECT_TRUE(WaitFor(
      [] { return ReadFile(Ini()).find("[MenuTryAsIs]\nChecked=1") != std::string::npos; }));
  EXPECT_THAT(Log(), testing::IsEmpty());
}

// Marking ten times a second for three seconds: the list is written a second after the first
// mark, while the marks still come, not once they stop.
TEST_F(SavedChangesTest, ChangesThatKeepComingAreWrittenASecondAfterTheFirst) {
  StartWithOneRow();
  int marks = 0;
  QTimer marking;
  marking.setInterval(100);
  QObject::connect(&marking, &QTimer::timeout, [&] {
    Mark(++marks % 2 == 0 ? "MenuMarkRed" : "MenuMarkWhite");
    if (marks == 30)
      marking.stop();
  });
  Mark("MenuMarkRed");
  marking.start();

  ASSERT_TRUE(WaitFor([] {
    return ReadFile(List("MenuListWhite")) != ListFileFormat::FormatLine(NoMark, Font("kept.ttf"));
  }));
  EXPECT_LT(marks, 20) << "written about a second after the first mark, with more coming";
}

// Each file's failing writes are said once, and once that they work again.
TEST_F(SavedChangesTest, AFailingAutosaveIsSaidWhenItBeginsAndWhenItEnds) {
  StartWithOneRow();
  int saves = 0;
  QObject::connect(&FForm->Session(), &TListSession::SavingSettings, [&saves] { ++saves; });
  const std::string failed = "[FAILED]SAVE " + List("MenuListWhite") + ": Permission denied";
  const std::string works = "[  OK  ]SAVE " + List("MenuListWhite");
  {
    FileAccessGuard guard;
    ::chmod(Folder().c_str(), 0555);
    Mark("MenuMarkRed");
    ASSERT_TRUE(WaitFor([&] { return saves == 1; }));
    Mark("MenuMarkBlue");
    ASSERT_TRUE(WaitFor([&] { return saves == 2; }));
    EXPECT_EQ(LinesOf(failed), 1);
    ::chmod(Folder().c_str(), 0755);
  }
  Mark("MenuMarkGreen");
  ASSERT_TRUE(WaitFor([&] { return saves == 3; }));
  EXPECT_EQ(ReadFile(List("MenuListWhite")), ListFileFormat::FormatLine(4, Font("kept.ttf")));
  Mark("MenuMarkCyan");
  ASSERT_TRUE(WaitFor([&] { return saves == 4; }));
  EXPECT_EQ(LinesOf(failed), 1);
  EXPECT_EQ(LinesOf(works), 1);
  const std::vector<std::string> log = Log();
  EXPECT_LT(std::find(log.begin(), log.end(), failed), std::find(log.begin(), log.end(), works));
}

}  // namespace
}  // namespace glyphdeck::test
