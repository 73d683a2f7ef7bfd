// The floor of the start-up benchmark: a bare Qt main window, shown and quit once idle the
// same way as the program is. Its menu bar draws a line of text, as every main window does; a
// window without any text would not even read the font configuration before it is idle.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/QuitWhenIdle.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare-MainForm"));
  window.setGeometry(396, 135, 260, 356);
  window.menuBar()->addMenu(QStringLiteral("File"));
  window.show();
  glyphdeck::QuitWhenIdle(window);
  return QApplication::exec();
}
