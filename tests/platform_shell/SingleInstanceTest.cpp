// The single-instance lock between processes.
#include "SingleInstance.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QProcess>

#include "IsolatedEnvironment.h"

namespace glyphdeck {
namespace {

// Starts the lock holder and returns once it has said what it got.
QByteArray StartLockHolder(QProcess& holder) {
  holder.start(QStringLiteral(GLYPHDECK_TEST_LOCK_HOLDER), {});
  // The holder flushes its one line before it waits on its input, so the line arrives while the
  // process still runs. After ten seconds without output the result is empty, which matches none
  // of the expected words.
  if (!holder.waitForReadyRead(10000))
    return {};
  return holder.readLine().trimmed();
}

TEST(SingleInstanceTest, LockOfAnotherProcessHoldsUntilThatProcessIsKilled) {
  QProcess holder;
  ASSERT_EQ(StartLockHolder(holder), "holding");
  {
    const TSingleInstance second;
    EXPECT_TRUE(second.AlreadyRunning());
    EXPECT_FALSE(second.Failed());
  }
  holder.kill();
  // The lock goes with the process, so its end must be certain before the next attempt, which
  // could otherwise still find the lock held.
  ASSERT_TRUE(holder.waitForFinished());
  const TSingleInstance next;
  EXPECT_FALSE(next.AlreadyRunning());
  EXPECT_FALSE(next.Failed());
}

TEST(SingleInstanceTest, OtherProcessesAreRefusedUntilTheInstanceEnds) {
  {
    const TSingleInstance running;
    ASSERT_FALSE(running.AlreadyRunning());
    QProcess second;
    EXPECT_EQ(StartLockHolder(second), "already running");
    second.waitForFinished();
  }
  QProcess later;
  EXPECT_EQ(StartLockHolder(later), "holding");
  // The end of input lets the holder leave its reading loop and exit by itself; without it the
  // wait below would run into its timeout.
  later.closeWriteChannel();
  later.waitForFinished();
}

TEST(SingleInstanceTest, FailsWhenTheRuntimeFolderIsUnusable) {
  const std::string runtime = test::Isolation().WorkDir() + "/runtime";
  test::WriteFile(runtime + "/glyphdeck", "not a folder");
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const TSingleInstance instance;
  EXPECT_TRUE(instance.Failed());
  EXPECT_FALSE(instance.AlreadyRunning());
  EXPECT_EQ(instance.FailureReason(),
            "Refusing to use " + runtime + "/glyphdeck: it is not a folder owned by you.");
  ::setenv("XDG_RUNTIME_DIR", test::Isolation().RuntimeDir().c_str(), 1);
}

}  // namespace
}  // namespace glyphdeck
