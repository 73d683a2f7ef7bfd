// The fixture of the main window's tests: the real session font table, the window started
// from the settings folder of the test's home, and ways to find its parts and read its log.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QListView>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/NullPlatform.h"
#include "ui/mainwindow/Main.h"
#include "ui/session/ListSession.h"

namespace glyphdeck::test {

// How the message pane's line about a file that could not be read ends.
inline const std::string kLeftAsItIs = "; the file is left as it is";

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { Reset(); }
  // Frees the window (without closing it) and removes the settings folder.
  void Reset();

  static std::string Folder() { return Isolation().ConfigHome() + "/glyphdeck/"; }
  static std::string Ini() { return Folder() + "glyphdeck.ini"; }
  static std::string List(const std::string& item) {
    return Folder() + "glyphdeck" + item + ".dat";
  }
  // A path below the work folder's fonts.
  static std::string Font(const std::string& name) {
    return Isolation().WorkDir() + "/fonts/" + name;
  }

  // Makes and shows the window, which loads its list through readAhead when given.
  TMainForm& Start(TListFileReader* readAhead = nullptr);

  template <typename T = QAction>
  T* Find(const char* name) const {
    return FForm->findChild<T*>(QString::fromLatin1(name));
  }

  std::vector<std::string> Log() const { return MessageLines(*FForm); }

  // The FONT page's list and its selected rows, top to bottom.
  QListView* LB() const { return Find<QListView>("LB"); }
  std::vector<int> SelectedRows() const;

  std::unique_ptr<TSessionFontTable> FTable;
  NullShell FShell;
  std::unique_ptr<TMainForm> FForm;
};

}  // namespace glyphdeck::test
