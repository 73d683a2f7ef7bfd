#include "TestApplication.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/iFiles.h"
#include "platform/fonts/SessionFontTable.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "tests/support/IsolatedEnvironment.h"
#include "ui/mainwindow/Application.h"

namespace glyphdeck::test {
namespace {

class TApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    TSessionFontKeeper::Start();  // while the process has one thread
    SetAppExePath(TestExePath());
    RemoveLeftoverSessionFonts();
    FApplication = std::make_unique<TApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApplication.reset(); }

 private:
  int FArgc = 1;
  char FName[9] = "ui_tests";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<TApplication> FApplication;
};

[[maybe_unused]] testing::Environment* const gApplicationEnvironment =
    testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

}  // namespace

std::string TestExePath() {
  return Isolation().WorkDir() + "/bin/glyphdeck";
}

}  // namespace glyphdeck::test
