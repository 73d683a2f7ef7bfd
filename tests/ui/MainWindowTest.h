// The fixture of the main window's tests: the real session font table, the window started
// from the settings folder of the test's home, and ways to find its parts and read its log.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <memory>
#include <string>
#include <vector>

#include "IsolatedEnvironment.h"
#include "Main.h"
#include "SessionFontTable.h"
#include "UiTestSupport.h"

namespace glyphdeck::test {

class NullShell : public IShell {
 public:
  void ShellOpen(const std::string&) override {}
  void ShellProperties(const std::string&) override {}
  void ShowInFolder(const std::string&) override {}
};

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  // Closes nothing: a window still open is freed, and the settings folder removed.
  void TearDown() override;

  static std::string Folder() { return Isolation().ConfigHome() + "/glyphdeck/"; }
  static std::string Ini() { return Folder() + "glyphdeck.ini"; }
  static std::string List(const std::string& item) {
    return Folder() + "glyphdeck" + item + ".dat";
  }
  // A path below the work folder's fonts.
  static std::string Font(const std::string& name) {
    return Isolation().WorkDir() + "/fonts/" + name;
  }

  // Makes and shows the window.
  TMainForm& Start();

  template <typename T = QAction>
  T* Find(const char* name) const {
    return FForm->findChild<T*>(QString::fromLatin1(name));
  }

  std::vector<std::string> Log() const { return MessageLines(*FForm); }

  std::unique_ptr<TSessionFontTable> FTable;
  NullShell FShell;
  std::unique_ptr<TMainForm> FForm;
};

}  // namespace glyphdeck::test
