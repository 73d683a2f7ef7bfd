/*
 * Lets a second start of the program hand its files and startup tokens to the running one over the
 * D-Bus session bus. The receiving side registers an object and a service name, checks each call,
 * replies at once and passes the activation to the callback later from the event loop. The sending
 * side packs the same data into a call and reports whether it was answered. Both sides derive the
 * object path from the application id with one function, so they have to use the same id.
 */
#include "ApplicationBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>

#include "FileUrl.h"
#include "FileUrlPath.h"

namespace glyphdeck {
namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");
const QString kActivationToken = QStringLiteral("activation-token");
const QString kStartupId = QStringLiteral("desktop-startup-id");

QDBusMessage InvalidArguments(const QDBusMessage& message, const QString& text) {
  return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), text);
}

// The local files among the URIs. URIs are ASCII when percent-encoded; raw bytes of other
// senders arrive as UTF-8.
std::vector<std::string> LocalPaths(const QStringList& uris) {
  // URIs for which FileUrlPath gives no path are dropped, so the result can be shorter than the
  // input or empty.
  std::vector<std::string> paths;
  for (const QString& uri : uris) {
    // Kept in a variable because the string_view below points into it.
    const QByteArray bytes = uri.toUtf8();
    if (auto path = FileUrlPath(std::string_view(bytes.constData(), bytes.size())))
      paths.push_back(std::move(*path));
  }
  return paths;
}

// The call's tokens (the rest of the activation is the caller's).
TActivation ActivationOf(const QVariant& platformData) {
  // The nested map arrives in D-Bus form and needs qdbus_cast to unpack it. A key that is absent
  // gives an empty string.
  const auto data = qdbus_cast<QVariantMap>(platformData);
  TActivation activation;
  activation.ActivationToken = data.value(kActivationToken).toString().toStdString();
  activation.StartupId = data.value(kStartupId).toString().toStdString();
  return activation;
}

// The reverse of ActivationOf: empty tokens are left out, and the receiver reads a missing key as
// empty again.
QVariantMap PlatformDataOf(const TActivation& activation) {
  QVariantMap data;
  if (!activation.ActivationToken.empty())
    data.insert(kActivationToken, QString::fromStdString(activation.ActivationToken));
  if (!activation.StartupId.empty())
    data.insert(kStartupId, QString::fromStdString(activation.StartupId));
  return data;
}

}  // namespace

class TApplicationBus::TApplicationObject : public QDBusVirtualObject {
 public:
  explicit TApplicationObject(TActivateEvent onActivate) : FOnActivate(std::move(onActivate)) {}

  // This text only describes the interface. Calls are dispatched in handleMessage, so a change to
  // a method or its signature has to be made in both.
  QString introspect(const QString&) const override {
    return QStringLiteral(
        "<interface name=\"org.freedesktop.Application\">"
        "<method name=\"Activate\">"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "<method name=\"Open\"><arg type=\"as\" name=\"uris\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "<method name=\"ActivateAction\">"
        "<arg type=\"s\" name=\"action_name\" direction=\"in\"/>"
        "<arg type=\"av\" name=\"parameter\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "</interface>");
  }

  // Returning false tells Qt that the message was not handled here; returning true means that a
  // reply or an error has been sent.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != kInterface)
      return false;
    const QString method = message.member();
    const QList<QVariant> arguments = message.arguments();
    TActivation activation;
    if (method == QLatin1String("Activate")) {
      // The signature check comes before the arguments are indexed, since it is what guarantees
      // that they exist and have the expected types.
      if (message.signature() != QLatin1String("a{sv}"))
        return Refuse(message, connection, QStringLiteral("Activate takes (a{sv})"));
      activation = ActivationOf(arguments[0]);
    } else if (method == QLatin1String("Open")) {
      if (message.signature() != QLatin1String("asa{sv}"))
        return Refuse(message, connection, QStringLiteral("Open takes (as, a{sv})"));
      activation = ActivationOf(arguments[1]);
      activation.Paths = LocalPaths(arguments[0].toStringList());
    } else if (method == QLatin1String("ActivateAction")) {
      // A well-formed call is answered with an error too, because no actions are offered.
      if (message.signature() != QLatin1String("sava{sv}"))
        return Refuse(message, connection, QStringLiteral("ActivateAction takes (s, av, a{sv})"));
      return Refuse(message, connection,
                    QStringLiteral("There is no action named ") + arguments[0].toString());
    } else {
      return false;
    }
    // The reply goes out before the callback runs, so a blocked caller does not wait for the work
    // of the activation.
    connection.send(message.createReply());
    // Queued with this object as context, so Qt drops the pending call if the object is destroyed
    // first. The lambda is mutable so that it can move its captured activation on.
    QMetaObject::invokeMethod(
        this,
        [this, activation = std::move(activation)]() mutable {
          FOnActivate(std::move(activation));
        },
        Qt::QueuedConnection);
    return true;
  }

 private:
  static bool Refuse(const QDBusMessage& message, const QDBusConnection& connection,
                     const QString& text) {
    connection.send(InvalidArguments(message, text));
    return true;
  }

  const TActivateEvent FOnActivate;
};

// For example, "org.example.my-app" becomes "/org/example/my_app"; a hyphen is not allowed in an
// object path.
QString ApplicationObjectPath(const QString& appId) {
  QString path = QLatin1Char('/') + appId;
  path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
  return path;
}

TApplicationBus::TApplicationBus(const QString& appId, TActivateEvent onActivate)
    : FAppId(appId), FObject(std::make_unique<TApplicationObject>(std::move(onActivate))) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The object is registered before the name, so a caller that sees the name finds the object
  // already there. A failed step skips the ones after it.
  FRegistered = bus.isConnected() &&
                bus.registerVirtualObject(ApplicationObjectPath(appId), FObject.get()) &&
                bus.registerService(appId);
}

TApplicationBus::~TApplicationBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (FRegistered)
    bus.unregisterService(FAppId);
  // Done even when FRegistered is false, because the object may have been registered before the
  // service name was refused.
  bus.unregisterObject(ApplicationObjectPath(FAppId));
}

TActivation ThisStartsActivation(std::vector<std::string> paths) {
  TActivation activation;
  activation.Paths = std::move(paths);
  activation.ActivationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN").toStdString();
  activation.StartupId = qEnvironmentVariable("DESKTOP_STARTUP_ID").toStdString();
  return activation;
}

// Without paths this calls Activate with the platform data alone; with paths it calls Open with
// the URIs first. The order of the arguments has to match the signatures that handleMessage
// checks.
bool ActivateRunningInstance(const QString& appId, const TActivation& activation, int timeoutMs) {
  const QString path = ApplicationObjectPath(appId);
  const std::vector<std::string>& paths = activation.Paths;
  QDBusMessage call;
  if (paths.empty()) {
    call = QDBusMessage::createMethodCall(appId, path, kInterface, QStringLiteral("Activate"));
  } else {
    QStringList uris;
    // The encoded URL is plain ASCII, so reading it as Latin-1 loses nothing.
    for (const std::string& file : paths)
      uris.push_back(QString::fromLatin1(FileUrl(file).toEncoded()));
    call = QDBusMessage::createMethodCall(appId, path, kInterface, QStringLiteral("Open"));
    call << uris;
  }
  call << PlatformDataOf(activation);
  const QDBusConnection bus = QDBusConnection::sessionBus();
  // An error reply or a timeout is not a ReplyMessage and gives false, as does a missing session
  // bus.
  return bus.isConnected() &&
         bus.call(call, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
}

}  // namespace glyphdeck
