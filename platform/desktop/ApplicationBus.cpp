#include "ApplicationBus.h"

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

}  // namespace

class TApplicationBus::TOpenObject : public QDBusVirtualObject {
 public:
  explicit TOpenObject(TOpenEvent onOpen) : FOnOpen(std::move(onOpen)) {}

  QString introspect(const QString&) const override {
    return QStringLiteral(
        "<interface name=\"org.freedesktop.Application\">"
        "<method name=\"Open\"><arg type=\"as\" name=\"uris\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "</interface>");
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != kInterface || message.member() != QLatin1String("Open"))
      return false;
    if (message.signature() != QLatin1String("asa{sv}")) {
      connection.send(
          message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                   QStringLiteral("Open takes (as, a{sv})")));
      return true;
    }
    std::vector<std::string> paths;
    // URIs are ASCII when percent-encoded; raw bytes of other senders arrive as UTF-8.
    for (const QString& uri : message.arguments().first().toStringList()) {
      const QByteArray bytes = uri.toUtf8();
      if (auto path = FileUrlPath(std::string_view(bytes.constData(), bytes.size())))
        paths.push_back(std::move(*path));
    }
    connection.send(message.createReply());
    QMetaObject::invokeMethod(
        this, [this, paths = std::move(paths)]() mutable { FOnOpen(std::move(paths)); },
        Qt::QueuedConnection);
    return true;
  }

 private:
  const TOpenEvent FOnOpen;
};

QString ApplicationObjectPath(const QString& appId) {
  QString path = QLatin1Char('/') + appId;
  path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
  return path;
}

TApplicationBus::TApplicationBus(const QString& appId, TOpenEvent onOpen)
    : FAppId(appId), FObject(std::make_unique<TOpenObject>(std::move(onOpen))) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  FRegistered = bus.isConnected() &&
                bus.registerVirtualObject(ApplicationObjectPath(appId), FObject.get()) &&
                bus.registerService(appId);
}

TApplicationBus::~TApplicationBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (FRegistered)
    bus.unregisterService(FAppId);
  bus.unregisterObject(ApplicationObjectPath(FAppId));
}

bool OpenInRunningInstance(const QString& appId, const std::vector<std::string>& paths,
                           int timeoutMs) {
  QStringList uris;
  for (const std::string& path : paths)
    uris.push_back(QString::fromLatin1(FileUrl(path).toEncoded()));
  QDBusMessage call = QDBusMessage::createMethodCall(appId, ApplicationObjectPath(appId),
                                                     kInterface, QStringLiteral("Open"));
  call << uris << QVariantMap();
  const QDBusConnection bus = QDBusConnection::sessionBus();
  return bus.isConnected() &&
         bus.call(call, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
}

}  // namespace glyphdeck
