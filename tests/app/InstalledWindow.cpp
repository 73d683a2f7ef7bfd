// The program with the font named first installed once its window is on screen; it then prints
// "installed". With "--stuck FIFO" next, its GUI thread then opens the FIFO, which no one
// writes, and stays stuck for good. The names after those are the run's own.
#include <fcntl.h>

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "InsideTheRun.h"
#include "app/Entry.h"
#include "model/iFontList.h"
#include "ui/mainwindow/Main.h"
#include "ui/session/ListSession.h"

namespace {

std::string gFont, gFifo;

void Install() {
  glyphdeck::test::WhenShown([](glyphdeck::TMainForm& form) {
    form.Session().AddFiles({gFont});
    const glyphdeck::TFontFileList& list = form.Session().FontFiles();
    std::size_t row = 0;
    while (row < list.Count() && list.Files(row).FileName() != gFont)
      ++row;
    if (row == list.Count() || !list.Files(row).Install())
      return;
    std::printf("installed\n");
    std::fflush(stdout);
    if (!gFifo.empty())
      ::open(gFifo.c_str(), O_RDONLY | O_CLOEXEC);
  })();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    return 2;
  gFont = argv[1];
  int names = 2;
  if (argc > 3 && std::string(argv[2]) == "--stuck") {
    gFifo = argv[3];
    names = 4;
  }
  qAddPreRoutine(Install);
  char name[] = "glyphdeck";
  std::vector<char*> arguments{name};
  arguments.insert(arguments.end(), argv + names, argv + argc);
  arguments.push_back(nullptr);
  return glyphdeck::RunGlyphdeck(static_cast<int>(arguments.size()) - 1, arguments.data());
}
