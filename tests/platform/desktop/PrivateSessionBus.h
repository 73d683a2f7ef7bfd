// A dbus-daemon of the test's own as the session bus of the test process and its children.
#pragma once

#include <QProcess>
#include <string>

namespace glyphdeck::test {

class PrivateSessionBus {
 public:
  // Starts the daemon with its configuration and its folder of activatable services in folder;
  // DBUS_SESSION_BUS_ADDRESS names it from then on. Throws when the daemon does not start.
  explicit PrivateSessionBus(const std::string& folder);
  // Stops the daemon.
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  // Lets the bus start commandLine when a call goes to name; an empty commandLine takes that
  // back.
  void SetActivatable(const std::string& name, const std::string& commandLine);

 private:
  std::string FServiceFolder;
  QProcess FDaemon;
};

}  // namespace glyphdeck::test
