/*
 * Drives the main window as a user would and reads back its log and the state of its menus. SetUp
 * makes the font table, and Start writes the list file and builds the window over that table.
 * ShowPage, Click, Log and MenusEnabled work on that window, so Start has to come before them.
 */
#include "PageTest.h"

#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "UiTestSupport.h"
#include "model/iAppFiles.h"
#include "model/iListFileFormat.h"
#include "platform/desktop/AppFolders.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck::test {
namespace {

std::string SettingsFolder() {
  return Isolation().ConfigHome() + "/glyphdeck/";
}

}  // namespace

void PageTest::SetUp() {
  FTable = std::make_unique<TSessionFontTable>();
}

void PageTest::TearDown() {
  // The window goes first, because it was given the table by reference.
  FForm.reset();
  FTable.reset();
  std::error_code ignored;
  std::filesystem::remove_all(SettingsFolder(), ignored);
}

std::string PageTest::Font(const std::string& name) {
  return Isolation().WorkDir() + "/fonts/" + name;
}

TMainForm& PageTest::Start(const std::vector<std::pair<int, std::string>>& entries) {
  std::string list;
  for (const auto& [mark, path] : entries)
    list += ListFileFormat::FormatLine(mark, path);
  // Written before the window is made, as that loads the list from this folder. Without entries
  // the file is written empty.
  WriteFile(ListFileName(SettingsFolder(), "MenuListWhite"), list);
  FForm = std::make_unique<TMainForm>(*FTable, FShell, SettingsFolder());
  FForm->show();
  // Focus goes to the widgets of the active window only.
  FForm->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
  return *FForm;
}

void PageTest::ShowPage(int index) {
  QTabBar* tabs = Find<QTabWidget>("Page")->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  ASSERT_EQ(tabs->currentIndex(), index);
}

void PageTest::Click(const char* name) {
  QTest::mouseClick(Find(name), Qt::LeftButton);
}

std::vector<std::string> PageTest::Log() const {
  return MessageLines(*FForm);
}

std::vector<bool> PageTest::MenusEnabled() const {
  std::vector<bool> enabled;
  for (const char* menu : {"MenuFile", "MenuFont", "MenuList", "MenuMisc"})
    enabled.push_back(Find<QMenu>(menu)->menuAction()->isEnabled());
  return enabled;
}

}  // namespace glyphdeck::test
