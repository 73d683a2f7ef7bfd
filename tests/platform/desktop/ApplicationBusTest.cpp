// Files handed from a second start to the running instance over a private session bus.
#include "platform/desktop/ApplicationBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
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
#include <tuple>

#include "PrivateSessionBus.h"
#include "tests/support/IsolatedEnvironment.h"

extern char** environ;

namespace glyphdeck {
namespace {

using test::Isolation;
using testing::ElementsAre;

const QString kAppId = QStringLiteral("org.example.glyph-deck");

// One bus and one application serve every test here. The bus starts first, so that the application
// and all connections made later find it, and it is stopped last.
class BusDesktop : public testing::Environment {
 public:
  void SetUp() override {
    FBus = std::make_unique<test::PrivateSessionBus>(Isolation().Root() + "/bus");
    // QCoreApplication keeps referring to argc and argv for as long as it lives, so they must
    // outlast SetUp.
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

// Registered during static initialization, before the tests run; googletest owns the object and
// deletes it.
const testing::Environment* const kBusDesktop = testing::AddGlobalTestEnvironment(new BusDesktop);

// Runs the event loop while it waits, because the running instance lives in this same thread and
// could not take a call if the test simply blocked. Gives up with false after ten seconds.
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
    // The pointers are collected only after the insert above, which may move the strings.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
      argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child starts in folder, which is what its relative paths are resolved against.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    ::posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
  }
  // Waits for a child whose end Status has not yet seen, so that none is left as a zombie.
  ~SecondStart() {
    if (!FStatus)
      ::waitpid(FPid, nullptr, 0);
  }

  // Never blocks, so it can be polled from WaitFor. The status is kept once read, since a child
  // can be waited for only once; an end by signal gives -1.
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

// The activations the running instance was asked for, in their order.
class RunningInstance {
 public:
  // The callback holds this object's address, so the object must stay where it was made.
  RunningInstance()
      : FBus(kAppId, [this](TActivation activation) { Seen.push_back(std::move(activation)); }) {}

  bool Registered() const { return FBus.Registered(); }

  // Declared before FBus, so it exists before the first activation can arrive and is destroyed
  // after the bus object that fills it.
  std::vector<TActivation> Seen;

 private:
  TApplicationBus FBus;
};

using Paths = std::vector<std::string>;
using Contents = std::tuple<Paths, std::string, std::string>;

// The paths, the activation token and the startup id of each activation.
std::vector<Contents> ContentsOf(const std::vector<TActivation>& activations) {
  std::vector<Contents> contents;
  for (const TActivation& activation : activations)
    contents.emplace_back(activation.Paths, activation.ActivationToken, activation.StartupId);
  return contents;
}

// The type of the answer to a call of the interface's method.
QDBusMessage::MessageType Call(const QString& method, const QVariantList& arguments) {
  // The object path is the id with a slash in front, dots turned into slashes and the hyphen into
  // an underscore: "org.example.glyph-deck" gives "/org/example/glyph_deck".
  QDBusMessage message =
      QDBusMessage::createMethodCall(kAppId, QStringLiteral("/org/example/glyph_deck"),
                                     QStringLiteral("org.freedesktop.Application"), method);
  message.setArguments(arguments);
  std::optional<QDBusMessage::MessageType> answer;
  // Sent without blocking, because the instance that answers needs this thread's event loop, which
  // WaitFor turns.
  QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(message));
  QObject::connect(&watcher, &QDBusPendingCallWatcher::finished,
                   [&answer](QDBusPendingCallWatcher* done) { answer = done->reply().type(); });
  EXPECT_TRUE(WaitFor([&answer] { return answer.has_value(); }));
  // Without an answer in time this is neither a reply nor an error, so the caller's comparison
  // fails as well.
  return answer.value_or(QDBusMessage::InvalidMessage);
}

// Open with the files, or Activate without; each with this start's token.
TEST(ApplicationBusTest, ASecondStartReachesTheRunningInstanceByteForByteWithItsToken) {
  RunningInstance running;
  ASSERT_TRUE(running.Registered());
  // The name holds a byte that is not UTF-8, a space, a "%41" that would become "A" if decoded
  // once too often, and a "#" that would begin a fragment in a URI.
  const std::string odd = Isolation().WorkDir() + "/\xFF odd %41#.ttf";
  ::setenv("XDG_ACTIVATION_TOKEN", "token-1", 1);
  // The child receives its environment when it is spawned, so the token has to be set before this
  // line.
  SecondStart withFiles(Isolation().WorkDir(), {odd, "relative.ttf"});
  // The child's exit and the activation can be seen in either order, so both are awaited.
  ASSERT_TRUE(WaitFor([&] { return withFiles.Status() && running.Seen.size() == 1; }));
  ::unsetenv("XDG_ACTIVATION_TOKEN");
  ::setenv("DESKTOP_STARTUP_ID", "launcher-2_TIME42", 1);
  SecondStart without(Isolation().WorkDir(), {});
  ASSERT_TRUE(WaitFor([&] { return without.Status() && running.Seen.size() == 2; }));
  ::unsetenv("DESKTOP_STARTUP_ID");

  EXPECT_EQ(withFiles.Status(), 0);
  EXPECT_EQ(without.Status(), 0);
  // The odd name arrives unchanged, the relative one joined to the child's folder. Each start
  // fills only the field whose variable was set, and the start without files has no paths.
  EXPECT_THAT(ContentsOf(running.Seen),
              ElementsAre(Contents{{odd, Isolation().WorkDir() + "/relative.ttf"}, "token-1", ""},
                          Contents{{}, "", "launcher-2_TIME42"}));
}

TEST(ApplicationBusTest, WithoutARunningInstanceTheHandOverFails) {
  // No instance exists in this test, so nobody owns the id on the bus; the call has to report that
  // both with a file and without.
  EXPECT_FALSE(ActivateRunningInstance(kAppId, ThisStartsActivation({"/a.ttf"})));
  EXPECT_FALSE(ActivateRunningInstance(kAppId, ThisStartsActivation({})));
}

// As the desktop's launchers call it; only local file URIs are taken. A call with the wrong
// arguments, or for an action (the program has none), is refused and activates nothing.
TEST(ApplicationBusTest, TheDesktopsCallsAreAnsweredAndBadOnesRefused) {
  RunningInstance running;
  ASSERT_TRUE(running.Registered());
  const QVariantMap token{{QStringLiteral("activation-token"), QStringLiteral("launcher")},
                          {QStringLiteral("desktop-startup-id"), QStringLiteral("launcher")}};
  EXPECT_EQ(Call(QStringLiteral("Activate"), {token}), QDBusMessage::ReplyMessage);
  // The web address and the file URI naming another host are dropped, yet the call as a whole
  // still succeeds with the one local file.
  EXPECT_EQ(Call(QStringLiteral("Open"), {QStringList{QStringLiteral("https://example.org/a.ttf"),
                                                      QStringLiteral("file:///tmp/caf\u00e9.ttf"),
                                                      QStringLiteral("file://elsewhere/b.ttf")},
                                          QVariantMap()}),
            QDBusMessage::ReplyMessage);
  // A single string instead of a list of URIs and a map, so the signature does not match.
  EXPECT_EQ(Call(QStringLiteral("Open"), {QStringLiteral("file:///tmp/a.ttf")}),
            QDBusMessage::ErrorMessage);
  EXPECT_EQ(Call(QStringLiteral("Activate"), {}), QDBusMessage::ErrorMessage);
  EXPECT_EQ(Call(QStringLiteral("ActivateAction"),
                 {QStringLiteral("quit"), QVariantList(), QVariantMap()}),
            QDBusMessage::ErrorMessage);
  // Waiting for two or more and then processing events once more gives a surplus activation the
  // chance to show up; ElementsAre then accepts exactly two.
  ASSERT_TRUE(WaitFor([&running] { return running.Seen.size() >= 2; }));
  QCoreApplication::processEvents();
  EXPECT_THAT(ContentsOf(running.Seen), ElementsAre(Contents{{}, "launcher", "launcher"},
                                                    Contents{{"/tmp/caf\xC3\xA9.ttf"}, "", ""}));
}

}  // namespace
}  // namespace glyphdeck
