// The program's application object: its name, icon and translations, and the one place where
// an exception that leaves an event handler is caught. The exception's message is shown in an
// error box and the program goes on.
#pragma once

#include <QApplication>

namespace glyphdeck {

class TApplication : public QApplication {
  Q_OBJECT

 public:
  // The application id, which is the desktop file's name (without ".desktop"), ties the
  // windows to the installed desktop file and icon.
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace glyphdeck
