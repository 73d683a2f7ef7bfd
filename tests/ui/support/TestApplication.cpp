#include "TestApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "model/iFiles.h"
#include "platform/fonts/SessionFontTable.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "tests/support/IsolatedEnvironment.h"
#include "ui/mainwindow/Application.h"

namespace glyphdeck::test {
namespace {

// Of fonts-dejavu-core (scripts/install-deps.sh): outlines, unlike the test fonts' boxes.
constexpr char kSystemFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    TSessionFontKeeper::Start();  // while the process has one thread
    SetAppExePath(TestExePath());
    // The system's one font, as a desktop has some, in place before fontconfig first reads its
    // configuration: what the window's fonts name and the renderer draws the forms' samples in.
    std::filesystem::create_symlink(kSystemFont, Isolation().FontDir() + "/system.ttf");
    RemoveLeftoverSessionFonts();
    FApplication = std::make_unique<TApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApplication.reset(); }

 private:
  // Declared before FApplication so that they outlive it: Qt needs argc and argv for the
  // application's whole life.
  int FArgc = 1;
  char FName[9] = "ui_tests";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<TApplication> FApplication;
};

// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] testing::Environment* const gApplicationEnvironment =
    testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

}  // namespace

std::string TestExePath() {
  return Isolation().WorkDir() + "/bin/glyphdeck";
}

}  // namespace glyphdeck::test
