// The floor of the start-up benchmark: a bare Qt main window, shown and quit once idle the
// same way as the program is, that reads and probes the list file given (ListProbe.h) on a
// thread while it builds, as the program loads its list. Its menu bar draws a line of text, as
// every main window does; a window without any text would not even read the font
// configuration before it is idle. Its font names the family fontconfig chooses for the
// theme's, as the program's fonts do.
//
//   bare_qt_window [LIST_FILE]
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <string>
#include <thread>

#include "ListProbe.h"
#include "bench/QuitWhenIdle.h"

namespace {

void UseInstalledFamily() {
  QFont font = QApplication::font();
  FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>(qPrintable(font.family())));
  FcConfigSubstitute(nullptr, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, request, &result);
  FcChar8* family = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
    font.setFamilies({QString::fromUtf8(reinterpret_cast<const char*>(family))});
    QApplication::setFont(font);
  }
  if (match != nullptr)
    FcPatternDestroy(match);
  FcPatternDestroy(request);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string listFile = argc > 1 ? argv[1] : "";
  std::jthread probe([&listFile] {
    if (!listFile.empty())
      glyphdeck::bench::ProbeList(listFile);
  });
  QApplication application(argc, argv);
  UseInstalledFamily();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare-MainForm"));
  window.setGeometry(396, 135, 260, 356);
  window.menuBar()->addMenu(QStringLiteral("File"));
  window.show();
  probe.join();  // the list is shown with the window
  glyphdeck::QuitWhenIdle(window);
  return QApplication::exec();
}
