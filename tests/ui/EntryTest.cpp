// The program entry as a whole: a second start is refused, and SIGTERM ends a run the normal
// way. Each test runs RunGlyphdeck, which makes its own application; what a test does inside
// the run starts from a Qt pre-routine, called when that application is made.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "Entry.h"
#include "IsolatedEnvironment.h"
#include "Main.h"
#include "SessionFontTable.h"
#include "SingleInstance.h"
#include "TestFonts.h"
#include "UiTestSupport.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::function<void()> gInsideTheRun;

void StartInsideTheRun() {
  if (gInsideTheRun)
    gInsideTheRun();
}

int RunTheProgram() {
  qAddPreRoutine(StartInsideTheRun);
  char name[] = "glyphdeck";
  char* argv[] = {name, nullptr};
  return RunGlyphdeck(1, argv);
}

std::string SettingsFolder() {
  return Isolation().ConfigHome() + "/glyphdeck/";
}

// The main window once it is on screen.
TMainForm* ShownMainForm() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* form = dynamic_cast<TMainForm*>(window);
    if (form != nullptr && form->isVisible())
      return form;
  }
  return nullptr;
}

TEST(EntryTest, ASecondStartIsRefusedWithTheMessage) {
  TSingleInstance running;
  ASSERT_FALSE(running.Failed()) << running.FailureReason();
  std::vector<TSeenBox> boxes;
  gInsideTheRun = [&boxes] { AnswerMessageBoxes(*qApp, boxes); };

  EXPECT_EQ(RunTheProgram(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Caption, "情報");
  EXPECT_EQ(boxes[0].Text, "already booted. bye bye...");
  EXPECT_FALSE(std::filesystem::exists(SettingsFolder())) << "no main window was made";
}

TEST(EntryTest, AnUnsafeRuntimeFolderIsRefusedWithTheReason) {
  const std::string runtime = Isolation().RuntimeDir() + "/glyphdeck";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::all);
  std::vector<TSeenBox> boxes;
  gInsideTheRun = [&boxes] { AnswerMessageBoxes(*qApp, boxes); };

  EXPECT_EQ(RunTheProgram(), EXIT_FAILURE);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text,
            QString::fromStdString("Refusing to use " + runtime + ": other users can open it."));
  EXPECT_FALSE(std::filesystem::exists(SettingsFolder())) << "no main window was made";
}

TEST(EntryTest, SigtermUninstallsAndSavesAsAClosedWindowDoes) {
  const std::string font = Isolation().WorkDir() + "/term.ttf";
  MakeFont(font, {"Terminated Face"});
  gInsideTheRun = [&font] {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, &font] {
      TMainForm* form = ShownMainForm();
      if (form == nullptr)
        return;
      poll->stop();
      form->FontFiles().AddFile(font)->Install();
      ::raise(SIGTERM);
    });
    poll->start(10);
  };

  EXPECT_EQ(RunTheProgram(), 0);
  const std::string prefix = SettingsFolder() + "ui_entry_tests";
  EXPECT_EQ(ReadFile(prefix + "MenuListWhite.dat"), "-1\t" + font + "\r\n");
  EXPECT_THAT(ReadFile(prefix + ".ini"), testing::HasSubstr("[MenuListWhite]\nCaption=White\n"));
  EXPECT_THAT(
      std::vector(std::filesystem::recursive_directory_iterator(SessionFontFolder()),
                  std::filesystem::recursive_directory_iterator()),
      testing::Each(testing::Property(&std::filesystem::directory_entry::is_directory, true)))
      << "no font link is left";
}

}  // namespace
}  // namespace glyphdeck::test
