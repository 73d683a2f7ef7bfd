// The shell actions against a private session bus with a stand-in file manager, and a stub
// xdg-open first on PATH.
#include "platform/desktop/DesktopShell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QThread>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "PrivateSessionBus.h"
#include "platform/desktop/ChildProcess.h"
#include "platform/desktop/ExePath.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck {
namespace {

using test::Isolation;
using testing::HasSubstr;

const std::string kFileManager = "org.freedesktop.FileManager1";
// This program's application id in these tests.
const std::string kOwnId = "org.glyphdeck.shelltest";

std::string XdgOpenRecordPath() {
  return Isolation().Root() + "/xdg-open.txt";
}
// What the stub xdg-open says of its own process.
std::string XdgOpenStatePath() {
  return XdgOpenRecordPath() + ".state";
}
std::string FileManagerRecordPath() {
  return Isolation().Root() + "/file-manager.txt";
}

// What a child wrote to path, once it is there (empty when it never comes).
std::string AwaitRecord(const std::string& path) {
  for (int attempt = 0; attempt < 500 && !std::filesystem::exists(path); ++attempt) {
    QThread::msleep(20);
  }
  return std::filesystem::exists(path) ? test::ReadFile(path) : std::string();
}

// The message of what action throws; empty when it throws nothing.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

// The desktop of every test here, for the whole process (Qt keeps its session bus connection
// for the life of the process).
class ShellDesktop : public testing::Environment {
 public:
  void SetUp() override {
    ::setenv("PATH", (std::string(GLYPHDECK_TEST_STUB_DIR ":") + std::getenv("PATH")).c_str(), 1);
    ::setenv("GLYPHDECK_TEST_XDG_OPEN_RECORD", XdgOpenRecordPath().c_str(), 1);
    gBus = std::make_unique<test::PrivateSessionBus>(Isolation().Root() + "/bus");
    static int argc = 1;
    static char name[] = "platform_shell_tests";
    static char* argv[] = {name, nullptr};
    FApplication = std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromStdString(kOwnId));
  }

  void TearDown() override {
    FApplication.reset();
    gBus.reset();
  }

  static inline std::unique_ptr<test::PrivateSessionBus> gBus;

 private:
  std::unique_ptr<QGuiApplication> FApplication;
};

const testing::Environment* const kShellDesktop =
    testing::AddGlobalTestEnvironment(new ShellDesktop);

class DesktopShellTest : public testing::Test {
 protected:
  void TearDown() override {
    FFileManager.kill();
    FFileManager.waitForFinished();
    ShellDesktop::gBus->SetActivatable(kFileManager, "");
    std::filesystem::remove(XdgOpenRecordPath());
    std::filesystem::remove(XdgOpenStatePath());
    std::filesystem::remove(FileManagerRecordPath());
  }

  // The file manager, running now or started by the bus on the first call.
  void ProvideFileManager(bool running) {
    if (!running) {
      ShellDesktop::gBus->SetActivatable(
          kFileManager, GLYPHDECK_TEST_FAKE_FILE_MANAGER " " + FileManagerRecordPath());
      return;
    }
    FFileManager.start(QStringLiteral(GLYPHDECK_TEST_FAKE_FILE_MANAGER),
                       {QString::fromStdString(FileManagerRecordPath())});
    ASSERT_TRUE(FFileManager.waitForReadyRead(10000));
    ASSERT_EQ(FFileManager.readLine(), "ready\n");
  }

  static std::string XdgOpenRecord() { return AwaitRecord(XdgOpenRecordPath()); }
  static std::string FileManagerRecord() { return AwaitRecord(FileManagerRecordPath()); }

  // A file whose name has a space, a "%" and a byte that is not UTF-8.
  static std::string OddlyNamedFile() {
    const std::string path = Isolation().WorkDir() + "/a b%\xE9.ttf";
    test::WriteFile(path, "font");
    return path;
  }
  static std::string OddlyNamedFileUrl() {
    return "file://" + Isolation().WorkDir() + "/a%20b%25%E9.ttf";
  }

  int FRequestFailures = 0;
  TDesktopShell FShell{[this] { ++FRequestFailures; }};
  QProcess FFileManager;
};

TEST_F(DesktopShellTest, PathReachesXdgOpenAsFileUrlOfItsBytes) {
  const std::string path = OddlyNamedFile();
  FShell.ShellOpen(path);
  const std::string record = XdgOpenRecord();
  EXPECT_EQ(record, OddlyNamedFileUrl() + "\n");
  const QByteArray encodedPath = QByteArray::fromStdString(record).mid(7).chopped(1);
  EXPECT_EQ(QByteArray::fromPercentEncoding(encodedPath).toStdString(), path);
  EXPECT_EQ(FRequestFailures, 0);
}

TEST_F(DesktopShellTest, LinksReachXdgOpenWithTheirEncodingKept) {
  const struct {
    std::string link;
    std::string passed;
  } cases[] = {
      {"https://example.org/find?q=a%20b&lang=ja", "https://example.org/find?q=a%20b&lang=ja"},
      {"MailTo:someone@example.org?subject=from%20%5Bglyphdeck%5D%20user",
       "mailto:someone@example.org?subject=from%20%5Bglyphdeck%5D%20user"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    FShell.ShellOpen(c.link);
    EXPECT_EQ(XdgOpenRecord(), c.passed + "\n");
    std::filesystem::remove(XdgOpenRecordPath());
  }
  EXPECT_EQ(FRequestFailures, 0);
}

// The user's desktop: a MIME database that knows three font types by name, this program
// (by its id, and by its command under an older id), another viewer, and the defaults.
void InstallDesktopPrograms() {
  const std::string data = Isolation().Home() + "/.local/share";
  test::WriteFile(data + "/mime/packages/fonts.xml",
                  "<?xml version=\"1.0\"?>\n"
                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                  " <mime-type type=\"font/ttf\"><glob pattern=\"*.ttf\"/></mime-type>\n"
                  " <mime-type type=\"font/otf\"><glob pattern=\"*.otf\"/></mime-type>\n"
                  " <mime-type type=\"font/woff\"><glob pattern=\"*.woff\"/></mime-type>\n"
                  "</mime-info>\n");
  ASSERT_EQ(QProcess::execute(QStringLiteral("update-mime-database"),
                              {QString::fromStdString(data + "/mime")}),
            0);
  const auto program = [&data](const std::string& id, const std::string& command,
                               const std::string& types) {
    test::WriteFile(data + "/applications/" + id, "[Desktop Entry]\nType=Application\nName=" + id +
                                                      "\nExec=" + command +
                                                      " %f\nMimeType=" + types + "\n");
  };
  program(kOwnId + ".desktop", "/bin/true", "font/ttf;font/otf;font/woff;");
  program("old-self.desktop", ExecutablePath(), "font/woff;");
  program("other-viewer.desktop", GLYPHDECK_TEST_OTHER_VIEWER, "font/ttf;font/woff;");
  // GIO finds the programs of a type through the cache that packages' triggers make.
  ASSERT_EQ(QProcess::execute(QStringLiteral("update-desktop-database"),
                              {QString::fromStdString(data + "/applications")}),
            0);
  test::WriteFile(Isolation().ConfigHome() + "/mimeapps.list",
                  "[Default Applications]\nfont/ttf=" + kOwnId + ".desktop\nfont/otf=" + kOwnId +
                      ".desktop\nfont/woff=old-self.desktop\n");
}

// Where this program is the default, the next program registered for the type opens the
// file; where there is none, or no file, the reason comes back.
TEST_F(DesktopShellTest, OpenAsIsSkipsThisProgram) {
  InstallDesktopPrograms();
  const std::string ttf = OddlyNamedFile();
  const std::string woff = Isolation().WorkDir() + "/a.woff";
  const std::string otf = Isolation().WorkDir() + "/a.otf";
  test::WriteFile(woff, "font");
  test::WriteFile(otf, "font");
  const struct {
    std::string Path;
    std::string Opened;  // by the other viewer
    std::string Reason;
  } cases[] = {
      {ttf, ttf, ""},
      {woff, woff, ""},
      {otf, "", "No other program is registered for font/otf files."},
      {Isolation().WorkDir() + "/gone.ttf", "", "No such file or directory"},
  };
  for (const auto& [path, opened, reason] : cases) {
    SCOPED_TRACE(path);
    const TFileResult result = FShell.OpenWithOtherProgram(path);
    EXPECT_EQ(result.Ok, reason.empty()) << result.Reason;
    EXPECT_THAT(result.Reason, HasSubstr(reason));
    if (!opened.empty()) {
      EXPECT_EQ(XdgOpenRecord(), opened + "\n");
    }
    std::filesystem::remove(XdgOpenRecordPath());
  }
  EXPECT_EQ(FRequestFailures, 0);
}

// The programs that the shell starts have the descriptor limit and the signal mask that the
// process started with, not the limit that its start raised for the session's fonts nor the
// termination signals that it blocked (a viewer would run with 20,000 descriptors, and no
// SIGTERM could end it).
TEST_F(DesktopShellTest, ProgramsStartedGetTheProcessesStartingLimitAndSignalMask) {
  InstallDesktopPrograms();
  const std::string ttf = OddlyNamedFile();
  rlimit former{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &former), 0);
  ASSERT_GT(former.rlim_max, 512u) << "no room to raise the limit";
  rlimit limit = former;
  limit.rlim_cur = 512;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  KeepStartingProcessState();
  // As the program's start does.
  limit.rlim_cur = limit.rlim_max;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  sigset_t terminations;
  ::sigemptyset(&terminations);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    ::sigaddset(&terminations, signal);
  sigset_t formerMask;
  ::pthread_sigmask(SIG_BLOCK, &terminations, &formerMask);

  // xdg-open is a shell script, and the shell clears its signal mask itself.
  const struct {
    const char* Route;
    std::function<void()> Start;
    std::string State;
  } routes[] = {{"xdg-open", [&] { FShell.ShellOpen(ttf); }, "512\n"},
                {"GIO", [&] { EXPECT_TRUE(FShell.OpenWithOtherProgram(ttf).Ok); },
                 "512\nSigBlk:\t0000000000000000\n"}};
  for (const auto& [route, start, state] : routes) {
    SCOPED_TRACE(route);
    start();
    EXPECT_FALSE(XdgOpenRecord().empty());
    EXPECT_EQ(test::ReadFile(XdgOpenStatePath()), state);
    std::filesystem::remove(XdgOpenRecordPath());
  }
  ::pthread_sigmask(SIG_SETMASK, &formerMask, nullptr);
  ::setrlimit(RLIMIT_NOFILE, &former);
}

TEST_F(DesktopShellTest, LinkThatIsNoUrlIsReportedAsFailedRequest) {
  FShell.ShellOpen("http://[example.org/");
  EXPECT_EQ(FRequestFailures, 1);
}

class FileManagerCallTest : public DesktopShellTest,
                            public testing::WithParamInterface<std::tuple<bool, bool>> {};

// Parameters: which action (properties or folder), and whether the file manager is running
// already or started by the bus.
TEST_P(FileManagerCallTest, ReachesFileManagerWithFileUri) {
  const auto [properties, running] = GetParam();
  ProvideFileManager(running);
  const std::string path = OddlyNamedFile();
  if (properties) {
    FShell.ShellProperties(path);
  } else {
    FShell.ShowInFolder(path);
  }
  EXPECT_EQ(FileManagerRecord(), std::string(properties ? "ShowItemProperties" : "ShowItems") +
                                     " ass " + OddlyNamedFileUrl() + "\n");
  EXPECT_FALSE(std::filesystem::exists(XdgOpenRecordPath()));
}

INSTANTIATE_TEST_SUITE_P(, FileManagerCallTest, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Properties" : "Folder") +
                                  (std::get<1>(info.param) ? "Running" : "Started");
                         });

TEST_F(DesktopShellTest, PropertiesOfDeletedFileThrowsNoSuchFile) {
  ProvideFileManager(true);
  try {
    FShell.ShellProperties(Isolation().WorkDir() + "/gone.ttf");
    ADD_FAILURE() << "no error";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    EXPECT_THAT(error.what(), HasSubstr("No such file or directory"));
  }
}

TEST_F(DesktopShellTest, PropertiesWithoutFileManagerThrowsTheBusReason) {
  const std::string path = OddlyNamedFile();
  EXPECT_THAT(ErrorOf([&] { FShell.ShellProperties(path); }), HasSubstr(kFileManager));
}

TEST_F(DesktopShellTest, FolderWithoutFileManagerOpensFolderWithTrailingSlash) {
  FShell.ShowInFolder(Isolation().WorkDir() + "/sub dir/font.ttf");
  EXPECT_EQ(XdgOpenRecord(), "file://" + Isolation().WorkDir() + "/sub%20dir/\n");
}

}  // namespace
}  // namespace glyphdeck
