// The program entry as a whole: a second start is refused or hands its files to the running
// window, the files named at the start are added, and a termination signal ends a run the
// normal way. Each test runs RunGlyphdeck, which makes its own application; what a
// test does inside the run starts from a Qt pre-routine, called when that application is made.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "InsideTheRun.h"
#include "app/Entry.h"
#include "gather/iScanQueue.h"
#include "model/iFiles.h"
#include "model/iFontList.h"
#include "model/iListFileFormat.h"
#include "platform/desktop/ApplicationBus.h"
#include "platform/desktop/ExePath.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/TerminationSignals.h"
#include "platform/fonts/SessionFontConfig.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/platform/desktop/PrivateSessionBus.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/mainwindow/Main.h"
#include "ui/scan/ScanFile.h"
#include "ui/session/ListSession.h"

extern char** environ;

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The session bus through which a second start reaches the running window.
class SessionBus : public testing::Environment {
 public:
  void SetUp() override { FBus = std::make_unique<PrivateSessionBus>(Isolation().Root() + "/bus"); }
  void TearDown() override { FBus.reset(); }

 private:
  std::unique_ptr<PrivateSessionBus> FBus;
};

const testing::Environment* const kSessionBus = testing::AddGlobalTestEnvironment(new SessionBus);

std::function<void()> gInsideTheRun;
// Every message box of the run, answered, so that an unexpected one fails a test instead of
// holding it up.
std::vector<TSeenBox> gBoxes;

void StartInsideTheRun() {
  AnswerMessageBoxes(*qApp, gBoxes);
  if (gInsideTheRun)
    gInsideTheRun();
}

int RunTheProgram(std::vector<std::string> arguments = {}) {
  static const bool added = (qAddPreRoutine(StartInsideTheRun), true);  // Qt keeps every one
  (void)added;
  arguments.insert(arguments.begin(), "glyphdeck");
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  return RunGlyphdeck(static_cast<int>(arguments.size()), argv.data());
}

// The working folder for the rest of a scope.
class ScopedWorkingFolder {
 public:
  explicit ScopedWorkingFolder(const std::string& folder)
      : FFormer(std::filesystem::current_path()) {
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
  }
  ~ScopedWorkingFolder() { std::filesystem::current_path(FFormer); }
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

 private:
  const std::filesystem::path FFormer;
};

std::string SettingsFolder() {
  return Isolation().ConfigHome() + "/glyphdeck/";
}

std::string SettingsFile() {
  return SettingsFolder() + AppBaseName() + ".ini";
}

// Runs action on every turn of the event loop until it returns true, or for at most 10 s;
// then closes the window, which ends the run.
void PollThenClose(TMainForm& form, std::function<bool()> action) {
  auto* poll = new QTimer(&form);
  const auto stopAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  QObject::connect(poll, &QTimer::timeout, [poll, &form, action = std::move(action), stopAt] {
    if (action() || std::chrono::steady_clock::now() > stopAt) {
      poll->stop();
      form.close();
    }
  });
  poll->start(10);
}

std::vector<std::string> Paths(const TFontFileList& list) {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < list.Count(); ++i)
    paths.emplace_back(list.Files(i).FileName());
  return paths;
}

// The running instance's session, or another runtime folder with the same configuration:
// both would share the include file and the list files, so both starts are refused. A start
// with files whose running copy has no window on the bus to take them is refused alike.
TEST(EntryTest, ASecondStartIsRefusedWithTheMessage) {
  const std::string otherRuntime = Isolation().WorkDir() + "/other-runtime";
  std::filesystem::create_directories(otherRuntime);
  std::filesystem::permissions(otherRuntime, std::filesystem::perms::owner_all);
  const std::string font = Isolation().WorkDir() + "/refused.ttf";
  WriteFile(font, "");
  const struct {
    std::string Runtime;
    std::vector<std::string> Arguments;
    int Status;  // 1: nothing named was added
  } cases[] = {{Isolation().RuntimeDir(), {}, 0},
               {otherRuntime, {}, 0},
               {Isolation().RuntimeDir(), {font}, 1}};
  for (const auto& [runtime, arguments, status] : cases) {
    SCOPED_TRACE(runtime + " with " + std::to_string(arguments.size()) + " argument(s)");
    TSingleInstance running(SettingsFolder());
    ASSERT_FALSE(running.Failed()) << running.FailureReason();
    const ScopedVariable variable("XDG_RUNTIME_DIR", runtime);
    gBoxes.clear();
    gInsideTheRun = WhenShown([](TMainForm& form) { form.close(); });  // were it to run

    EXPECT_EQ(RunTheProgram(arguments), status);
    ASSERT_EQ(gBoxes.size(), 1u);
    EXPECT_EQ(gBoxes[0].Caption, "情報");
    EXPECT_EQ(gBoxes[0].Text, "already booted. bye bye...");
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "no main window was made";
  }
}

// The include file that an earlier run left names the refused folder: it goes as well, so
// that the session's programs stop reading fonts from there. The reason is in the user's
// language, with the folders' names as they are.
TEST(EntryTest, AnUnsafeRuntimeFolderIsRefusedWithTheReason) {
  const std::string runtime = Isolation().RuntimeDir() + "/glyphdeck";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::all);
  const std::string shared = Isolation().WorkDir() + "/shared-runtime";
  std::filesystem::create_directories(shared);
  std::filesystem::permissions(shared, std::filesystem::perms::all);
  const struct {
    const char* Language;
    std::string Runtime;
    std::string Text;
  } cases[] = {
      {"C", Isolation().RuntimeDir(),
       "The program cannot start.\n\nRefusing to use " + runtime + ": other users can open it."},
      {"ja_JP", Isolation().RuntimeDir(),
       "プログラムを起動できません。\n\n" + runtime +
           " の使用を拒否しました: ほかのユーザーが開けます。"},
      {"ja_JP", shared,
       "プログラムを起動できません。\n\n" + shared + "/glyphdeck の使用を拒否しました: " + shared +
           " はほかのユーザーが書き込めます。"},
  };
  const QLocale former;
  const auto restoreLocale = qScopeGuard([&former] { QLocale::setDefault(former); });
  for (const auto& [language, runtimeDir, text] : cases) {
    SCOPED_TRACE(std::string(language) + " in " + runtimeDir);
    QLocale::setDefault(QLocale(QString::fromLatin1(language)));
    const ScopedVariable variable("XDG_RUNTIME_DIR", runtimeDir);
    WriteFile(SessionFontConfigPath(),
              "<fontconfig><dir>" + runtime + "/fonts</dir></fontconfig>\n");
    gBoxes.clear();

    EXPECT_EQ(RunTheProgram(), EXIT_FAILURE);
    ASSERT_EQ(gBoxes.size(), 1u);
    EXPECT_EQ(gBoxes[0].Text, QString::fromStdString(text));
    EXPECT_FALSE(std::filesystem::exists(SessionFontConfigPath()));
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "no main window was made";
  }
}

// As a drop of them would be: the files first in their order, then what the folders hold;
// relative names from the working folder, bytes as given.
TEST(EntryTest, TheFilesNamedAtTheStartAreAddedToTheList) {
  const std::string folder = Isolation().WorkDir() + "/named";
  for (const char* name : {"a.ttf", "\xFF\xFE.otf", "tree/b.ttc", "notes.txt"})
    WriteFile(folder + "/" + name, "");
  const ScopedWorkingFolder working(folder);
  std::vector<std::string> found;
  gInsideTheRun = WhenShown([&found](TMainForm& form) {
    PollThenClose(form, [&found, &form] {
      found = Paths(form.Session().FontFiles());
      return found.size() == 3;
    });
  });

  EXPECT_EQ(RunTheProgram({"tree", "a.ttf", folder + "/\xFF\xFE.otf", "notes.txt", ""}), 0);
  EXPECT_THAT(found,
              ElementsAre(folder + "/a.ttf", folder + "/\xFF\xFE.otf", folder + "/tree/b.ttc"));
  EXPECT_EQ(ReadFile(SettingsFolder() + AppBaseName() + "MenuListWhite.dat"),
            ListFileFormat::FormatLine(NoMark, folder + "/a.ttf") +
                ListFileFormat::FormatLine(NoMark, folder + "/\xFF\xFE.otf") +
                ListFileFormat::FormatLine(NoMark, folder + "/tree/b.ttc"));
  EXPECT_THAT(gBoxes, testing::IsEmpty());
}

// The real program started a second time, in a folder of its own, with a relative name.
TEST(EntryTest, ASecondStartHandsItsFilesToTheRunningWindowAndEndsWithoutABox) {
  const std::string folder = Isolation().WorkDir() + "/second";
  WriteFile(folder + "/second.ttf", "");
  std::vector<std::string> found;
  int secondExit = -1;
  gInsideTheRun = WhenShown([&](TMainForm& form) {
    auto* second = new QProcess(&form);
    second->setWorkingDirectory(QString::fromStdString(folder));
    QObject::connect(second, &QProcess::finished, [&secondExit](int code) { secondExit = code; });
    second->start(QStringLiteral(GLYPHDECK_TEST_EXECUTABLE), {QStringLiteral("second.ttf")});
    PollThenClose(form, [&] {
      found = Paths(form.Session().FontFiles());
      return secondExit >= 0 && !found.empty();
    });
  });

  EXPECT_EQ(RunTheProgram(), 0);
  EXPECT_EQ(secondExit, 0) << "a box would have held it up";
  EXPECT_THAT(found, ElementsAre(folder + "/second.ttf"));
  EXPECT_THAT(gBoxes, testing::IsEmpty());
}

// The real program, by a later start without files or by a launcher's Activate, brings the
// minimized window forward. (The later start then waits on its box, which is not this test's.)
TEST(EntryTest, ALaterStartOrAnActivateBringsTheWindowForward) {
  const struct {
    const char* Name;
    QString Program;
    QStringList Arguments;
  } cases[] = {
      {"later start", QStringLiteral(GLYPHDECK_TEST_EXECUTABLE), {}},
      {"Activate",
       QStringLiteral("gdbus"),
       {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
        QStringLiteral(GLYPHDECK_TEST_APP_ID), QStringLiteral("--object-path"),
        ApplicationObjectPath(QStringLiteral(GLYPHDECK_TEST_APP_ID)), QStringLiteral("--method"),
        QStringLiteral("org.freedesktop.Application.Activate"), QStringLiteral("{}")}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.Name);
    bool forward = false;
    gInsideTheRun = WhenShown([&](TMainForm& form) {
      form.showMinimized();
      auto* starter = new QProcess(&form);
      starter->start(testCase.Program, testCase.Arguments);
      PollThenClose(form, [&forward, &form, starter] {
        forward = !form.isMinimized() && form.isActiveWindow();
        if (forward)
          starter->kill();
        return forward;
      });
    });

    EXPECT_EQ(RunTheProgram(), 0);
    EXPECT_TRUE(forward);
  }
}

// Names that lead nowhere are reported in the message pane (and on stderr) while the others
// are added; the run ends with 1 when none of the names could be added.
TEST(EntryTest, NamesThatLeadNowhereAreReportedAndTheOthersAdded) {
  const std::string folder = Isolation().WorkDir() + "/missing";
  WriteFile(folder + "/here.ttf", "");
  const ScopedWorkingFolder working(folder);
  const struct {
    std::vector<std::string> Names;
    std::vector<std::string> Added;
    int Status;
  } cases[] = {
      {{"gone.ttf", "/nowhere/at/all"}, {}, 1},
      {{"gone.ttf", "here.ttf"}, {folder + "/here.ttf"}, 0},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.Names.back());
    std::vector<std::string> found;
    QString pane;
    gInsideTheRun = WhenShown([&](TMainForm& form) {
      PollThenClose(form, [&] {
        found = Paths(form.Session().FontFiles());
        pane = form.findChild<QPlainTextEdit*>(QStringLiteral("MemoMsg"))->toPlainText();
        return found.size() == testCase.Added.size() && pane.contains(QStringLiteral("gone.ttf"));
      });
    });

    EXPECT_EQ(RunTheProgram(testCase.Names), testCase.Status);
    EXPECT_EQ(found, testCase.Added);
    EXPECT_THAT(pane.toStdString(),
                HasSubstr(" :[FAILED]OPEN " + folder + "/gone.ttf: No such file or directory"));
    EXPECT_THAT(gBoxes, testing::IsEmpty());
  }
}

// Qt's own options reach Qt; after "--" every argument is a name.
TEST(EntryTest, QtsOptionsWorkAndADoubleDashEndsTheOptions) {
  const std::string folder = Isolation().WorkDir() + "/dashes";
  WriteFile(folder + "/-style", "");
  WriteFile(folder + "/-reverse.ttf", "");
  const ScopedWorkingFolder working(folder);
  std::vector<std::string> found;
  bool reversed = false;
  QString style;
  gInsideTheRun = WhenShown([&](TMainForm& form) {
    reversed = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    style = QApplication::style()->name();
    PollThenClose(form, [&] {
      found = Paths(form.Session().FontFiles());
      return !found.empty();
    });
  });

  EXPECT_EQ(RunTheProgram({"-reverse", "-style", "fusion", "--", "-reverse.ttf", "-style"}), 0);
  EXPECT_TRUE(reversed);
  EXPECT_EQ(style, "fusion");
  EXPECT_THAT(found, ElementsAre(folder + "/-reverse.ttf"));
}

// The real program, in a terminal: help and version on stdout, a refused option with the usage
// on stderr, a name that leads nowhere on stderr before the window opens (its exit status is
// the run's, above).
TEST(EntryTest, TheCommandLineAnswersInTheTerminal) {
  const struct {
    QStringList Arguments;
    int Status;
    std::string Stdout;
    std::string Stderr;
  } cases[] = {
      {{QStringLiteral("--help")},
       0,
       "Usage: " GLYPHDECK_TEST_EXECUTABLE " [options] [FILE|FOLDER]...",
       ""},
      {{QStringLiteral("-h")}, 0, "-v, --version", ""},
      {{QStringLiteral("--version")}, 0, "glyphdeck " GLYPHDECK_TEST_VERSION "\n", ""},
      {{QStringLiteral("-v"), QStringLiteral("a.ttf")},
       0,
       "glyphdeck " GLYPHDECK_TEST_VERSION "\n",
       ""},
      {{QStringLiteral("--bogus"), QStringLiteral("a.ttf")},
       2,
       "",
       "Unknown option 'bogus'.\nUsage: "},
      {{QStringLiteral("-bogus")}, 2, "", "Unknown option 'bogus'."},
  };
  const auto Shows = [](const std::string& text) -> testing::Matcher<const std::string&> {
    if (text.empty())
      return testing::IsEmpty();
    return HasSubstr(text);
  };
  for (const auto& [arguments, status, out, err] : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QProcess program;
    program.start(QStringLiteral(GLYPHDECK_TEST_EXECUTABLE), arguments);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), status);
    const std::string written = program.readAllStandardOutput().toStdString();
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_THAT(written, Shows(out));
    EXPECT_THAT(errors, Shows(err));
  }

  QProcess missing;
  missing.start(QStringLiteral(GLYPHDECK_TEST_EXECUTABLE), {QStringLiteral("/nowhere.ttf")});
  missing.setReadChannel(QProcess::StandardError);
  QByteArray reported;
  while (!reported.endsWith('\n') && missing.waitForReadyRead(10000))
    reported += missing.readAll();
  EXPECT_EQ(reported, "glyphdeck: /nowhere.ttf: No such file or directory\n");
  missing.kill();  // its window is open
  missing.waitForFinished(10000);
}

// A Japanese user's terminal: the program's own texts and Qt's are Japanese.
TEST(EntryTest, TheCommandLineAnswersInTheUsersLanguage) {
  const struct {
    QStringList Arguments;
    std::vector<std::string> Shown;
  } cases[] = {
      {{QStringLiteral("--help")},
       {"フォントファイルをずっとインストールすることなく試せます",
        "このヘルプを表示して終了します", "[ファイル|フォルダー]..."}},
      {{QStringLiteral("--bogus")}, {"bogus", "このヘルプを表示して終了します"}},
  };
  for (const auto& [arguments, shown] : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLYPHDECK_TEST_EXECUTABLE), arguments);
    ASSERT_TRUE(program.waitForFinished(10000));
    const std::string written =
        (program.readAllStandardOutput() + program.readAllStandardError()).toStdString();
    for (const std::string& text : shown)
      EXPECT_THAT(written, HasSubstr(text));
  }
}

class TerminationTest : public testing::TestWithParam<int> {};

TEST_P(TerminationTest, UninstallsAndSavesAsAClosedWindowDoes) {
  const std::string font = Isolation().WorkDir() + "/term.ttf";
  MakeFont(font, {"Terminated Face"});
  gInsideTheRun = WhenShown([&font](TMainForm& form) {
    form.Session().AddFiles({font});
    form.Session().FontFiles().Files(0).Install();
    ::kill(::getpid(), GetParam());  // to the process, as another program sends it
  });

  EXPECT_EQ(RunTheProgram(), 0);
  const std::string prefix = SettingsFolder() + AppBaseName();
  EXPECT_EQ(ReadFile(prefix + "MenuListWhite.dat"), ListFileFormat::FormatLine(NoMark, font));
  EXPECT_THAT(ReadFile(prefix + ".ini"), HasSubstr("[MenuListWhite]\nCaption=White\n"));
  EXPECT_THAT(
      std::vector(std::filesystem::recursive_directory_iterator(SessionFontFolder()),
                  std::filesystem::recursive_directory_iterator()),
      testing::Each(testing::Property(&std::filesystem::directory_entry::is_directory, true)))
      << "no font link is left";
  EXPECT_FALSE(std::filesystem::exists(SessionFontConfigPath())) << "the include goes too";
}

// What the process writes to stderr, into a file, for the rest of a scope.
class StderrCapture {
 public:
  explicit StderrCapture(const std::string& path) : FFormer(::dup(STDERR_FILENO)) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
  }
  ~StderrCapture() {
    std::fflush(stderr);
    ::dup2(FFormer, STDERR_FILENO);
    ::close(FFormer);
  }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

 private:
  const int FFormer;
};

// No one may be there to answer a box when a signal asks for the close (a logout): what the
// box would say goes to stderr, and the run ends.
TEST(EntryTest, ATerminationWhoseCloseCannotWriteTheListShowsNoBoxAndSaysSoOnStderr) {
  SetAppExePath(ExecutablePath());  // as the run does
  const std::string list = SettingsFolder() + AppBaseName() + "MenuListWhite.dat";
  std::filesystem::remove(list);
  std::filesystem::create_directories(list);  // a list that cannot be read is kept as it is
  const std::string errors = Isolation().WorkDir() + "/close-errors.txt";
  gBoxes.clear();
  gInsideTheRun = WhenShown([](TMainForm&) { ::kill(::getpid(), SIGTERM); });
  int status = -1;
  {
    const StderrCapture capture(errors);
    status = RunTheProgram();
  }
  std::filesystem::remove(list);

  EXPECT_EQ(status, 0);
  EXPECT_THAT(gBoxes, testing::IsEmpty());
  EXPECT_THAT(ReadFile(errors),
              HasSubstr(AppBaseName() + ": These files could not be written:\n" + list + ": "));
}

// The scan's dialog, which no one else may close, does not keep the window open.
TEST(EntryTest, ATerminationDuringAScanAddsWhatWasFoundAndSaves) {
  const std::string folder = Isolation().WorkDir() + "/scanned";
  WriteFile(folder + "/found.ttf", "");
  WriteFile(folder + "-held/held.ttf", "");
  bool leftOpen = false;
  const TWalkGate gate(1);  // the second folder waits
  gInsideTheRun = WhenShown([&](TMainForm& form) {
    form.Session().Scans().SetStepHook(gate.Hook());
    form.Session().OpenFiles({folder, folder + "-held"});
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, [&form, &leftOpen, poll] {
      const TScanFileForm* dialog = ShownScanDialog();
      if (dialog == nullptr ||
          dialog->findChild<QLabel*>(QStringLiteral("LblCount"))->text() == "LblCount") {
        return;
      }
      poll->stop();
      ::kill(::getpid(), SIGTERM);
      QTimer::singleShot(5000, &form, [&form, &leftOpen] {
        leftOpen = true;
        form.close();
      });
    });
    poll->start(10);
  });

  EXPECT_EQ(RunTheProgram(), 0);
  EXPECT_FALSE(leftOpen);
  EXPECT_EQ(ReadFile(SettingsFolder() + AppBaseName() + "MenuListWhite.dat"),
            ListFileFormat::FormatLine(NoMark, folder + "/found.ttf"));
}

// The installed_window program, which installs the font and says so; its GUI thread then
// gets stuck in the FIFO when one is named.
class InstalledWindow {
 public:
  // With the variables added to the test's environment, and the names on its command line.
  explicit InstalledWindow(const std::string& font, const std::string& fifo = "",
                           std::vector<std::string> variables = {},
                           const std::vector<std::string>& names = {}) {
    std::vector<std::string> arguments{GLYPHDECK_INSTALLED_WINDOW, font};
    if (!fifo.empty())
      arguments.insert(arguments.end(), {"--stuck", fifo});
    arguments.insert(arguments.end(), names.begin(), names.end());
    for (char** variable = environ; *variable != nullptr; ++variable)
      variables.emplace_back(*variable);
    const auto pointers = [](std::vector<std::string>& strings) {
      std::vector<char*> all;
      for (std::string& string : strings)
        all.push_back(string.data());
      all.push_back(nullptr);
      return all;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(variables);
    int output[2];
    EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
    FPid = ::fork();
    if (FPid == 0) {
      ::dup2(output[1], STDOUT_FILENO);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(output[1]);
    // A failure guard only: a run that never installs fails instead of hanging.
    pollfd ready{output[0], POLLIN, 0};
    char said[10] = {};
    FInstalled = ::poll(&ready, 1, 60'000) == 1 && ::read(output[0], said, 9) == 9 &&
                 std::string(said) == "installed";
    ::close(output[0]);
  }
  ~InstalledWindow() {
    if (!FEnded) {
      ::kill(FPid, SIGKILL);
      ::waitpid(FPid, nullptr, 0);
    }
  }
  InstalledWindow(const InstalledWindow&) = delete;
  InstalledWindow& operator=(const InstalledWindow&) = delete;

  pid_t Pid() const { return FPid; }
  bool Installed() const { return FInstalled; }

  // The wait status once the run has ended, running meanwhile between looks; none when it has
  // not ended by the time given (a failure guard: a run that never ends fails the test).
  std::optional<int> Ended(std::chrono::seconds giveUp, const std::function<void()>& meanwhile) {
    const auto giveUpAt = std::chrono::steady_clock::now() + giveUp;
    int status = 0;
    while (std::chrono::steady_clock::now() < giveUpAt) {
      if (::waitpid(FPid, &status, WNOHANG) == FPid) {
        FEnded = true;
        return status;
      }
      meanwhile();
    }
    return std::nullopt;
  }

 private:
  pid_t FPid = -1;
  bool FInstalled = false;
  bool FEnded = false;
};

bool HasSessionFontLinks() {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SessionFontFolder())) {
    if (entry.is_symlink())
      return true;
  }
  return false;
}

void Pause() {
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// A window whose GUI thread is stuck (in an open of a FIFO that no one writes) cannot close
// itself: the signal still ends the program, and the session's fonts and the include go.
TEST(EntryTest, ATerminationThatTheWindowCannotAnswerStillEndsTheRunAndRemovesItsFonts) {
  const std::string font = Isolation().WorkDir() + "/stuck.ttf";
  MakeFont(font, {"Stuck Face"});
  const std::string fifo = Isolation().WorkDir() + "/stuck.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  InstalledWindow run(font, fifo);
  ASSERT_TRUE(run.Installed());
  EXPECT_TRUE(HasSessionFontLinks() && std::filesystem::exists(SessionFontConfigPath()));

  ::kill(run.Pid(), SIGTERM);
  const std::optional<int> status =
      run.Ended(TTerminationSignals::kCloseTime + std::chrono::seconds(50), Pause);
  ASSERT_TRUE(status) << "the stuck run did not end";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
  EXPECT_FALSE(HasSessionFontLinks());
  EXPECT_FALSE(std::filesystem::exists(SessionFontConfigPath()));
}

// Signals as fast as they can be sent, of all three kinds, until the run ends: it closes as
// the first one asked, saving its list, and no later one ends it before its fonts are gone.
TEST(EntryTest, AFloodOfTerminationsClosesTheRunOnceAndLeavesNoFontsBehind) {
  const std::string font = Isolation().WorkDir() + "/flood.ttf";
  MakeFont(font, {"Flood Face"});
  InstalledWindow run(font);
  ASSERT_TRUE(run.Installed());
  ASSERT_TRUE(std::filesystem::exists(SessionFontConfigPath()));

  const std::optional<int> status = run.Ended(std::chrono::seconds(60), [&run] {
    for (int i = 0; i < 300; ++i)
      ::kill(run.Pid(), std::array{SIGTERM, SIGINT, SIGHUP}[i % 3]);
  });
  ASSERT_TRUE(status) << "the flooded run did not end";
  EXPECT_FALSE(std::filesystem::exists(SessionFontConfigPath()));
  EXPECT_FALSE(HasSessionFontLinks());
  const std::string list =
      std::filesystem::path(GLYPHDECK_INSTALLED_WINDOW).filename().string() + "MenuListWhite.dat";
  EXPECT_THAT(ReadFile(SettingsFolder() + list), HasSubstr("\t" + font + "\r\n"));
}

// Whatever reads a name ending in "stalled" (a listed file's facts, a dropped folder's
// listing) never returns, as on a share that stopped answering, and holds its thread for good:
// the run still closes as asked and ends, its locks free for the next start. The scan hands
// over what it found before.
TEST(EntryTest, ARunWithAThreadStuckInAReadStillClosesAndEndsFreeingItsLocks) {
  const std::string font = Isolation().WorkDir() + "/shown.ttf";
  MakeFont(font, {"Shown Face"});
  const std::string listFile =
      SettingsFolder() + std::filesystem::path(GLYPHDECK_INSTALLED_WINDOW).filename().string() +
      "MenuListWhite.dat";
  const std::string listed = Isolation().WorkDir() + "/on-a-share-stalled.ttf";
  MakeFont(listed, {"Stalled Face"});
  const std::string dropped = Isolation().WorkDir() + "/dropped";
  WriteFile(dropped + "/found.ttf", "");
  std::filesystem::create_directories(dropped + "/share-stalled");
  const struct {
    const char* Stuck;
    std::string Listed;
    std::vector<std::string> Names;
    std::string Reached;
  } cases[] = {
      {"facts worker", listed, {}, listed},
      {"scan", "", {dropped + "/found.ttf", dropped}, dropped + "/share-stalled"},
  };
  for (const auto& [stuck, list, names, reached] : cases) {
    SCOPED_TRACE(stuck);
    WriteFile(listFile, list.empty() ? "" : "-1\t" + list + "\r\n");
    std::filesystem::remove(reached + ".reached");
    // Under AddressSanitizer, whose library must otherwise come first.
    const char* const sanitizer = std::getenv("ASAN_OPTIONS");
    InstalledWindow run(font, "",
                        {"LD_PRELOAD=" GLYPHDECK_STALLED_READS,
                         "ASAN_OPTIONS=" + std::string(sanitizer != nullptr ? sanitizer : "") +
                             ":verify_asan_link_order=0"},
                        names);
    ASSERT_TRUE(run.Installed());
    // A failure guard only: a run that never reads the name fails instead of hanging.
    for (int i = 0; i < 3000 && !std::filesystem::exists(reached + ".reached"); ++i)
      Pause();
    ASSERT_TRUE(std::filesystem::exists(reached + ".reached")) << "nothing reads it";

    ::kill(run.Pid(), SIGTERM);
    const std::optional<int> status = run.Ended(std::chrono::seconds(60), Pause);
    ASSERT_TRUE(status) << "the run did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "not by its close: " << *status;
    const TSingleInstance next(SettingsFolder());
    EXPECT_FALSE(next.AlreadyRunning());
    EXPECT_FALSE(next.Failed()) << next.FailureReason();
    if (!names.empty()) {
      EXPECT_THAT(ReadFile(listFile), HasSubstr("\t" + names[0] + "\r\n"));
    }
  }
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
    ::kill(::getpid(), SIGHUP);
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
