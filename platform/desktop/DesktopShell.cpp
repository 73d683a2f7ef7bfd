/*
 * Turns the shell requests into an xdg-open start, a GIO launch or a D-Bus call to the file
 * manager. Links and paths go through UrlOf into one URL form. The two file manager requests first
 * ask FileManagerMissing whether the service runs or can be started; without it ShellProperties
 * throws, while ShowInFolder falls back to ShellOpen on the folder.
 */
#include "DesktopShell.h"

#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "ChildProcess.h"
#include "ExePath.h"
#include "FileUrl.h"
#include "OtherProgram.h"

namespace glyphdeck {
namespace {

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString kFileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

// An absolute path starts with "/" and so never matches; a relative name such as "notes:old" does,
// and counts as a link.
bool HasUrlScheme(const std::string& text) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
  return scheme.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
      .hasMatch();
}

QUrl UrlOf(const std::string& text) {
  if (!HasUrlScheme(text))
    return FileUrl(text);
  // The text is taken as already encoded, so "%2F" in a link stays "%2F"; the tolerant mode also
  // accepts characters that should have been encoded, such as a space.
  return QUrl::fromEncoded(QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                           QUrl::TolerantMode);
}

// The bus's reason why the file manager can be neither reached nor started; none when it can.
std::optional<QString> FileManagerMissing(const QDBusConnection& bus) {
  // Comes first because interface() gives a null pointer on a bus that is not connected.
  if (!bus.isConnected())
    return bus.lastError().message();
  QDBusConnectionInterface* busInfo = bus.interface();
  const QDBusReply<QString> owner = busInfo->serviceOwner(kFileManagerService);
  if (owner.isValid())
    return std::nullopt;
  // A service without an owner is still usable when the bus can start it on the first call.
  const QDBusReply<QStringList> startable = busInfo->activatableServiceNames();
  if (startable.isValid() && startable.value().contains(kFileManagerService))
    return std::nullopt;
  return owner.error().message();
}

// Sends the call without waiting for its answer (the bus starts the file manager when needed).
void CallFileManager(const QDBusConnection& bus, const QString& method, const std::string& path) {
  QDBusMessage call = QDBusMessage::createMethodCall(kFileManagerService, kFileManagerPath,
                                                     kFileManagerService, method);
  // The two arguments are the list of URIs and the startup id. An encoded URL is plain ASCII, so
  // fromLatin1 loses nothing, and bytes of a name that are not UTF-8 travel percent-encoded.
  call << QStringList{QString::fromLatin1(FileUrl(path).toEncoded())} << QString();
  bus.send(call);
}

}  // namespace

TDesktopShell::TDesktopShell(std::function<void()> onRequestFailed)
    : FOnRequestFailed(std::move(onRequestFailed)) {}

void TDesktopShell::ShellOpen(const std::string& text) {
  // Stays empty when UrlOf throws, as FileUrl does for a relative path with an unknown current
  // folder; that and an invalid URL end in the same callback.
  std::optional<QUrl> url;
  try {
    url = UrlOf(text);
  } catch (const std::exception&) {
  }
  if (!url || !url->isValid()) {
    FOnRequestFailed();
    return;
  }
  // Started here rather than by Qt's desktop services, so that it gets the starting state of
  // the process (ChildProcess.h). What the handler makes of it is not reported.
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!xdgOpen.isEmpty())
    StartDetachedProgram(xdgOpen.toStdString(), {"xdg-open", url->toEncoded().toStdString()});
}

TFileResult TDesktopShell::OpenWithOtherProgram(const std::string& path) {
  // The qualified name picks the free function; unqualified, the call would find this member. The
  // suffix makes the desktop file name an id of the form GIO reports.
  return glyphdeck::OpenWithOtherProgram(
      path, QGuiApplication::desktopFileName().toStdString() + ".desktop", ExecutablePath());
}

void TDesktopShell::ShellProperties(const std::string& path) {
  struct stat info {};
  // Checked before the bus, so that a deleted file is reported by its errno whether or not a file
  // manager is there.
  if (::stat(path.c_str(), &info) != 0)
    throw std::system_error(errno, std::generic_category());
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (const auto reason = FileManagerMissing(bus))
    throw std::runtime_error(reason->toStdString());
  CallFileManager(bus, QStringLiteral("ShowItemProperties"), path);
}

void TDesktopShell::ShowInFolder(const std::string& path) {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (FileManagerMissing(bus)) {
    // Cuts after the last slash: "/home/me/a.txt" gives "/home/me/".
    ShellOpen(path.substr(0, path.rfind('/') + 1));
    return;
  }
  CallFileManager(bus, QStringLiteral("ShowItems"), path);
}

}  // namespace glyphdeck
