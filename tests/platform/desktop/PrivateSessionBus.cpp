/*
 * Runs a dbus-daemon on a generated configuration and points the environment at the address it
 * prints. Activatable services are files in a folder which that configuration names, so changing
 * one means rewriting its file and having the daemon reload. The object has to exist before the
 * process first asks Qt for the session bus, because Qt keeps that connection.
 */
#include "PrivateSessionBus.h"

#include <stdlib.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <filesystem>
#include <stdexcept>

#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck::test {

PrivateSessionBus::PrivateSessionBus(const std::string& folder)
    : FServiceFolder(folder + "/services") {
  std::filesystem::create_directories(FServiceFolder);
  const std::string config = folder + "/session.conf";
  // The daemon picks its own socket name under unix:dir, so the address is known only from its
  // output. The policy lets any client own any name.
  WriteFile(config,
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:dir=" +
                folder +
                "</listen>\n"
                "  <servicedir>" +
                FServiceFolder +
                "</servicedir>\n"
                "  <policy context=\"default\">\n"
                "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                "    <allow eavesdrop=\"true\"/>\n"
                "    <allow own=\"*\"/>\n"
                "  </policy>\n"
                "</busconfig>\n");
  // Without forking, the daemon stays the process that FDaemon can terminate and wait for.
  FDaemon.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                 QStringLiteral("--config-file=") + QString::fromStdString(config)});
  if (!FDaemon.waitForReadyRead(10000))
    throw std::runtime_error("dbus-daemon did not start");
  const QByteArray address = FDaemon.readLine().trimmed();
  ::setenv("DBUS_SESSION_BUS_ADDRESS", address.constData(), 1);
}

PrivateSessionBus::~PrivateSessionBus() {
  FDaemon.terminate();
  FDaemon.waitForFinished(5000);
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void PrivateSessionBus::SetActivatable(const std::string& name, const std::string& commandLine) {
  const std::string file = FServiceFolder + "/" + name + ".service";
  if (commandLine.empty()) {
    // Removing a file that does not exist is no error, so a name never set can be taken back too.
    std::filesystem::remove(file);
  } else {
    WriteFile(file, "[D-BUS Service]\nName=" + name + "\nExec=" + commandLine + "\n");
  }
  // The call waits for the reply, so the daemon has handled the request before a test goes on.
  QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
}

}  // namespace glyphdeck::test
