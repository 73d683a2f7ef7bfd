// The floor of the start-up benchmark: a bare Qt main window, shown and quit once idle the
// same way as the program is, that reads and probes the list file given (ListProbe.h) on a
// thread while it builds, as the program loads its list. Its menu bar draws a line of text, as
// every main window does; a window without any text would not even read the font
// configuration before it is idle.
//
//   bare_qt_window [LIST_FILE]
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <string>
#include <thread>

#include "ListProbe.h"
#include "app/QuitWhenIdle.h"

int main(int argc, char** argv) {
  const std::string listFile = argc > 1 ? argv[1] : "";
  std::jthread probe([&listFile] {
    if (!listFile.empty())
      glyphdeck::bench::ProbeList(listFile);
  });
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare-MainForm"));
  window.setGeometry(396, 135, 260, 356);
  window.menuBar()->addMenu(QStringLiteral("File"));
  window.show();
  probe.join();  // the list is shown with the window
  glyphdeck::QuitWhenIdle(window);
  return QApplication::exec();
}
