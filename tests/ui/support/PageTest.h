// What the tests of the KANA and STEP pages share: the main window over the real session font
// table with its White list written first, and the user's clicks on tabs and buttons.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/fonts/SessionFontTable.h"
#include "tests/support/NullPlatform.h"
#include "ui/mainwindow/Main.h"
#include "ui/session/ListSession.h"

namespace glyphdeck::test {

inline constexpr int kFontPage = 0;
inline constexpr int kKanaPage = 1;
inline constexpr int kStepPage = 2;
inline constexpr int kGlyphPage = 3;

class PageTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A path in the test's font folder (not one the font configuration reads).
  static std::string Font(const std::string& name);

  // Writes the entries (mark, path) as the White list and shows the window.
  TMainForm& Start(const std::vector<std::pair<int, std::string>>& entries = {});
  // Clicks the page's tab.
  void ShowPage(int index);
  // Clicks the widget in its middle.
  void Click(const char* name);
  std::vector<std::string> Log() const;
  // Whether the four top-level menus can be opened.
  std::vector<bool> MenusEnabled() const;

  template <typename T = QWidget>
  T* Find(const char* name) const {
    T* found = FForm->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  std::unique_ptr<TSessionFontTable> FTable;
  NullShell FShell;
  std::unique_ptr<TMainForm> FForm;
};

}  // namespace glyphdeck::test
