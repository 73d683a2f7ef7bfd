// Program entry.
#include <QApplication>
#include <QMainWindow>

#include "ExePath.h"
#include "iFiles.h"

int main(int argc, char** argv) {
  glyphdeck::SetAppExePath(glyphdeck::ExecutablePath());
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QString::fromStdString(glyphdeck::ApplicationTitle() + "-MainForm"));
  window.setGeometry(396, 135, 260, 356);
  window.show();
  return app.exec();
}
