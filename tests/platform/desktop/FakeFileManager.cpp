// Stands in for the desktop's file manager on the session bus: takes the name
// org.freedesktop.FileManager1, records the first call of that interface to the file named on
// the command line as "<method> <signature> <uri>...", answers it and ends. Prints "ready" once
// it owns the name; ends by itself after a while when no call comes.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSaveFile>
#include <QTimer>
#include <cstdio>

namespace {

const QString kService = QStringLiteral("org.freedesktop.FileManager1");

class TFakeFileManager : public QDBusVirtualObject {
 public:
  explicit TFakeFileManager(QString recordPath) : FRecordPath(std::move(recordPath)) {}

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != kService)
      return false;
    QStringList fields{message.member(), message.signature()};
    if (!message.arguments().isEmpty())
      fields += message.arguments().first().toStringList();
    QSaveFile record(FRecordPath);
    if (record.open(QIODevice::WriteOnly)) {
      record.write(fields.join(u' ').toUtf8() + '\n');
      record.commit();
    }
    connection.send(message.createReply());
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    return true;
  }

 private:
  QString FRecordPath;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2)
    return 2;
  TFakeFileManager fileManager(QString::fromLocal8Bit(argv[1]));
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager) ||
      !bus.registerService(kService)) {
    return 1;
  }
  std::puts("ready");
  std::fflush(stdout);
  QTimer::singleShot(30000, &app, &QCoreApplication::quit);
  return app.exec();
}
