// Changes reach the list and settings files a moment after they are made, without a close, so
// that a crash or a kill loses at most that moment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>

#include "model/iListFileFormat.h"
#include "tests/ui/support/MainWindowTest.h"

namespace glyphdeck::test {
namespace {

using testing::HasSubstr;

class SavedChangesTest : public MainWindowTest {};

TEST_F(SavedChangesTest, AMarkAndAnOptionAreWrittenWithoutAClose) {
  const std::string font = Font("kept.ttf");
  WriteFile(font, "");
  WriteFile(List("MenuListWhite"), ListFileFormat::FormatLine(NoMark, font));
  Start();
  auto* view = Find<QListView>("LB");
  view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
  Find<QMenu>("PopupMark")->findChild<QAction*>("MenuMarkRed")->trigger();
  Find("MenuTryAsIs")->trigger();

  EXPECT_TRUE(WaitFor([this] {
    return ReadFile(List("MenuListWhite")) == ListFileFormat::FormatLine(2, Font("kept.ttf"));
  }));
  EXPECT_TRUE(WaitFor(
      [this] { return ReadFile(Ini()).find("[MenuTryAsIs]\nChecked=1") != std::string::npos; }));
  EXPECT_THAT(Log(), testing::IsEmpty());
}

}  // namespace
}  // namespace glyphdeck::test
