// The program entry as a whole: a second start is refused, and a termination signal ends a
// run the normal way. Each test runs RunGlyphdeck, which makes its own application; what a
// test does inside the run starts from a Qt pre-routine, called when that application is made.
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
#include "ScopedVariable.h"
#include "SessionFontConfig.h"
#include "SessionFontTable.h"
#include "SingleInstance.h"
#include "TestFonts.h"
#include "UiTestSupport.h"

namespace glyphdeck::test {
namespace {

using testing::HasSubstr;

std::function<void()> gInsideTheRun;
// Every message box of the run, answered, so that an unexpected one fails a test instead of
// holding it up.
std::vector<TSeenBox> gBoxes;

void StartInsideTheRun() {
  AnswerMessageBoxes(*qApp, gBoxes);
  if (gInsideTheRun)
    gInsideTheRun();
}

int RunTheProgram() {
  static const bool added = (qAddPreRoutine(StartInsideTheRun), true);  // Qt keeps every one
  (void)added;
  char name[] = "glyphdeck";
  char* argv[] = {name, nullptr};
  return RunGlyphdeck(1, argv);
}

std::string SettingsFolder() {
  return Isolation().ConfigHome() + "/glyphdeck/";
}

std::string SettingsFile() {
  return SettingsFolder() + "ui_entry_tests.ini";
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

// What to do inside the run: the action once the main window is on screen.
std::function<void()> WhenShown(std::function<void(TMainForm&)> action) {
  return [action = std::move(action)] {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
      if (TMainForm* form = ShownMainForm()) {
        poll->stop();
        action(*form);
      }
    });
    poll->start(10);
  };
}

// The running instance's session, or another runtime folder with the same configuration:
// both would share the include file and the list files, so both starts are refused.
TEST(EntryTest, ASecondStartIsRefusedWithTheMessage) {
  const std::string otherRuntime = Isolation().WorkDir() + "/other-runtime";
  std::filesystem::create_directories(otherRuntime);
  std::filesystem::permissions(otherRuntime, std::filesystem::perms::owner_all);
  for (const std::string& runtime : {Isolation().RuntimeDir(), otherRuntime}) {
    SCOPED_TRACE(runtime);
    TSingleInstance running(SettingsFolder());
    ASSERT_FALSE(running.Failed()) << running.FailureReason();
    const ScopedVariable variable("XDG_RUNTIME_DIR", runtime);
    gBoxes.clear();
    gInsideTheRun = WhenShown([](TMainForm& form) { form.close(); });  // were it to run

    EXPECT_EQ(RunTheProgram(), 0);
    ASSERT_EQ(gBoxes.size(), 1u);
    EXPECT_EQ(gBoxes[0].Caption, "情報");
    EXPECT_EQ(gBoxes[0].Text, "already booted. bye bye...");
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "no main window was made";
  }
}

// The include file that an earlier run left names the refused folder: it goes as well, so
// that the session's programs stop reading fonts from there.
TEST(EntryTest, AnUnsafeRuntimeFolderIsRefusedWithTheReason) {
  const std::string runtime = Isolation().RuntimeDir() + "/glyphdeck";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::all);
  WriteFile(SessionFontConfigPath(), "<fontconfig><dir>" + runtime + "/fonts</dir></fontconfig>\n");

  EXPECT_EQ(RunTheProgram(), EXIT_FAILURE);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0].Text,
            QString::fromStdString("Refusing to use " + runtime + ": other users can open it."));
  EXPECT_FALSE(std::filesystem::exists(SessionFontConfigPath()));
  EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "no main window was made";
}

class TerminationTest : public testing::TestWithParam<int> {};

TEST_P(TerminationTest, UninstallsAndSavesAsAClosedWindowDoes) {
  const std::string font = Isolation().WorkDir() + "/term.ttf";
  MakeFont(font, {"Terminated Face"});
  gInsideTheRun = WhenShown([&font](TMainForm& form) {
    form.FontFiles().AddFile(font)->Install();
    ::raise(GetParam());
  });

  EXPECT_EQ(RunTheProgram(), 0);
  const std::string prefix = SettingsFolder() + "ui_entry_tests";
  EXPECT_EQ(ReadFile(prefix + "MenuListWhite.dat"), "-1\t" + font + "\r\n");
  EXPECT_THAT(ReadFile(prefix + ".ini"), HasSubstr("[MenuListWhite]\nCaption=White\n"));
  EXPECT_THAT(
      std::vector(std::filesystem::recursive_directory_iterator(SessionFontFolder()),
                  std::filesystem::recursive_directory_iterator()),
      testing::Each(testing::Property(&std::filesystem::directory_entry::is_directory, true)))
      << "no font link is left";
  EXPECT_FALSE(std::filesystem::exists(SessionFontConfigPath())) << "the include goes too";
}

INSTANTIATE_TEST_SUITE_P(EntryTest, TerminationTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

// Started with nohup, the program outlives its terminal as the starter asked.
TEST(EntryTest, AHangupIgnoredAtStartStaysIgnored) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction former {};
  ::sigaction(SIGHUP, &ignore, &former);
  bool stayedOpen = false;
  gInsideTheRun = WhenShown([&stayedOpen](TMainForm& form) {
    ::raise(SIGHUP);
    QTimer::singleShot(100, &form, [&stayedOpen, &form] {
      stayedOpen = form.isVisible();
      form.close();
    });
  });

  EXPECT_EQ(RunTheProgram(), 0);
  EXPECT_TRUE(stayedOpen);
  ::sigaction(SIGHUP, &former, nullptr);
}

// Without XDG_RUNTIME_DIR the session's fonts go to a folder of the user's own that outlives
// the session, so the include file that names it lives no longer than the run: a killed
// run's is gone before the next one makes its application, and this run's when it ends.
TEST(EntryTest, WithoutARuntimeFolderTheIncludeLastsOnlyForTheRun) {
  const ScopedVariable unset("XDG_RUNTIME_DIR", nullptr);
  const std::string fallback = Isolation().Home() + "/.cache/glyphdeck/fonts";
  WriteFile(SessionFontConfigPath(), "<fontconfig><dir>" + fallback + "</dir></fontconfig>\n");
  bool includeAtStart = true;
  std::string includeWhileShown;
  const auto whenShown = WhenShown([&includeWhileShown](TMainForm& form) {
    includeWhileShown = ReadFile(SessionFontConfigPath());
    form.close();
  });
  gInsideTheRun = [&] {
    includeAtStart = std::filesystem::exists(SessionFontConfigPath());
    whenShown();
  };

  EXPECT_EQ(RunTheProgram(), 0);
  EXPECT_FALSE(includeAtStart);
  EXPECT_THAT(includeWhileShown, HasSubstr("<dir>" + fallback + "</dir>"));
  EXPECT_FALSE(std::filesystem::exists(SessionFontConfigPath()));
}

}  // namespace
}  // namespace glyphdeck::test
