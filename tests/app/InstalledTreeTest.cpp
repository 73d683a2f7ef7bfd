// The installed tree: installed into a scratch root, the program starts through the session
// bus by the installed D-Bus service file, as the desktop's launchers start it, and a
// package's staged install names the program where the package puts it.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <filesystem>
#include <string>

#include "tests/platform/desktop/PrivateSessionBus.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck::test {
namespace {

const std::string kServiceFile =
    "/share/dbus-1/services/" GLYPHDECK_TEST_APP_ID ".service";

// Installs the build tree with the prefix, below destDir when it is given; fails the test
// when the install fails.
void Install(const std::string& prefix, const std::string& destDir = {}) {
  QProcess install;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DESTDIR"), QString::fromStdString(destDir));
  install.setProcessEnvironment(environment);
  install.setProcessChannelMode(QProcess::MergedChannels);
  install.start(QStringLiteral(GLYPHDECK_TEST_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(GLYPHDECK_TEST_BUILD_DIR),
                 QStringLiteral("--prefix"), QString::fromStdString(prefix)});
  ASSERT_TRUE(install.waitForFinished(120000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
}

std::string ExecLine(const std::string& serviceFile) {
  const std::string text = ReadFile(serviceFile);
  const std::size_t start = text.find("\nExec=");
  if (start == std::string::npos)
    return {};
  return text.substr(start + 6, text.find('\n', start + 6) - start - 6);
}

bool HasOwner(const QString& name) {
  return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value();
}

TEST(InstalledTreeTest, TheBusStartsTheInstalledProgramForALauncher) {
  const std::string prefix = Isolation().WorkDir() + "/installed";
  Install(prefix);
  ASSERT_EQ(ExecLine(prefix + kServiceFile), prefix + "/bin/glyphdeck");

  int argc = 1;
  char name[] = "installed_tree_tests";
  char* argv[] = {name, nullptr};
  const QCoreApplication application(argc, argv);
  PrivateSessionBus bus(Isolation().Root() + "/bus");
  std::filesystem::copy_file(prefix + kServiceFile,
                             Isolation().Root() + "/bus/services/" GLYPHDECK_TEST_APP_ID ".service");
  QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
  const QString appId = QStringLiteral(GLYPHDECK_TEST_APP_ID);
  ASSERT_FALSE(HasOwner(appId));

  // gtk-launch and the file managers do this for a DBusActivatable desktop file.
  const QString path = QLatin1Char('/') + QString(appId).replace(QLatin1Char('.'), QLatin1Char('/'));
  QDBusMessage activate = QDBusMessage::createMethodCall(
      appId, path, QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
  activate << QVariantMap();
  const QDBusMessage reply = QDBusConnection::sessionBus().call(activate, QDBus::Block, 60000);
  EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  ASSERT_TRUE(HasOwner(appId));

  const uint pid = QDBusConnection::sessionBus().interface()->servicePid(appId).value();
  ASSERT_GT(pid, 0u);
  const std::string exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe");
  EXPECT_EQ(exe, prefix + "/bin/glyphdeck");
  ::kill(static_cast<pid_t>(pid), SIGTERM);
  const QDeadlineTimer deadline(30000);
  while (HasOwner(appId) && !deadline.hasExpired())
    QThread::msleep(20);
  EXPECT_FALSE(HasOwner(appId));
}

// CPack stages the package's files below DESTDIR with the prefix /usr.
TEST(InstalledTreeTest, AStagedInstallNamesTheProgramWhereThePackagePutsIt) {
  const std::string stage = Isolation().WorkDir() + "/stage";
  Install("/usr", stage);
  const std::string program = ExecLine(stage + "/usr" + kServiceFile);
  EXPECT_EQ(program, "/usr/bin/glyphdeck");
  EXPECT_TRUE(std::filesystem::is_regular_file(stage + program));
}

}  // namespace
}  // namespace glyphdeck::test
