// Files handed from a second start to the running instance over a private session bus.
#include "platform/desktop/ApplicationBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QThread>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "PrivateSessionBus.h"
#include "tests/support/IsolatedEnvironment.h"

extern char** environ;

namespace glyphdeck {
namespace {

using test::Isolation;
using testing::ElementsAre;

const QString kAppId = QStringLiteral("org.example.glyph-deck");

class BusDesktop : public testing::Environment {
 public:
  void SetUp() override {
    FBus = std::make_unique<test::PrivateSessionBus>(Isolation().Root() + "/bus");
    static int argc = 1;
    static char name[] = "application_bus_tests";
    static char* argv[] = {name, nullptr};
    FApplication = std::make_unique<QCoreApplication>(argc, argv);
  }
  void TearDown() override {
    FApplication.reset();
    FBus.reset();
  }

 private:
  std::unique_ptr<test::PrivateSessionBus> FBus;
  std::unique_ptr<QCoreApplication> FApplication;
};

const testing::Environment* const kBusDesktop = testing::AddGlobalTestEnvironment(new BusDesktop);

bool WaitFor(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > 10000)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// Starts the second start's stand-in with the arguments as they are (bytes, not text) in
// folder; its exit status once it has ended.
class SecondStart {
 public:
  SecondStart(const std::string& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {GLYPHDECK_TEST_OPEN_IN_RUNNING, kAppId.toStdString()});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
      argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    ::posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
  }
  ~SecondStart() {
    if (!FStatus)
      ::waitpid(FPid, nullptr, 0);
  }

  std::optional<int> Status() {
    int status = 0;
    if (!FStatus && ::waitpid(FPid, &status, WNOHANG) == FPid)
      FStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return FStatus;
  }

 private:
  pid_t FPid = -1;
  std::optional<int> FStatus;
};

TEST(ApplicationBusTest, FilesOfASecondStartReachTheRunningInstanceByteForByte) {
  std::vector<std::vector<std::string>> opened;
  TApplicationBus bus(
      kAppId, [&opened](std::vector<std::string> paths) { opened.push_back(std::move(paths)); });
  ASSERT_TRUE(bus.Registered());
  const std::string odd = Isolation().WorkDir() + "/\xFF odd %41#.ttf";
  SecondStart start(Isolation().WorkDir(), {odd, "relative.ttf"});
  ASSERT_TRUE(WaitFor([&] { return start.Status() && !opened.empty(); }));
  EXPECT_EQ(start.Status(), 0);
  EXPECT_THAT(opened, ElementsAre(ElementsAre(odd, Isolation().WorkDir() + "/relative.ttf")));
}

TEST(ApplicationBusTest, WithoutARunningInstanceTheHandOverFails) {
  EXPECT_FALSE(OpenInRunningInstance(kAppId, {"/a.ttf"}));
}

TEST(ApplicationBusTest, OnlyLocalFileUrisAreTakenAndABadCallIsRefused) {
  std::vector<std::vector<std::string>> opened;
  TApplicationBus bus(
      kAppId, [&opened](std::vector<std::string> paths) { opened.push_back(std::move(paths)); });
  ASSERT_TRUE(bus.Registered());
  const auto call = [](const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        kAppId, QStringLiteral("/org/example/glyph_deck"),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("Open"));
    message.setArguments(arguments);
    std::optional<QDBusMessage::MessageType> answer;
    QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(message));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished,
                     [&answer](QDBusPendingCallWatcher* done) { answer = done->reply().type(); });
    EXPECT_TRUE(WaitFor([&answer] { return answer.has_value(); }));
    return answer.value_or(QDBusMessage::InvalidMessage);
  };
  EXPECT_EQ(call({QStringList{QStringLiteral("https://example.org/a.ttf"),
                              QStringLiteral("file:///tmp/caf\u00e9.ttf"),
                              QStringLiteral("file://elsewhere/b.ttf")},
                  QVariantMap()}),
            QDBusMessage::ReplyMessage);
  EXPECT_EQ(call({QStringLiteral("file:///tmp/a.ttf")}), QDBusMessage::ErrorMessage);
  ASSERT_TRUE(WaitFor([&opened] { return !opened.empty(); }));
  QCoreApplication::processEvents();
  EXPECT_THAT(opened, ElementsAre(ElementsAre("/tmp/caf\xC3\xA9.ttf")));
}

}  // namespace
}  // namespace glyphdeck
