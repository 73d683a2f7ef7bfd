// The floor of the start-up benchmark: a bare Qt window, shown and quit once idle the same
// way as the program is.
#include <QApplication>
#include <QMainWindow>

#include "QuitWhenIdle.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare-MainForm"));
  window.setGeometry(396, 135, 260, 356);
  window.show();
  glyphdeck::QuitWhenIdle(window);
  return QApplication::exec();
}
