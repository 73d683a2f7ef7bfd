// The program with the font named first installed once its window is on screen; it then prints
// "installed". With a FIFO named second, its GUI thread then opens it, which no one writes, and
// stays stuck for good.
#include <fcntl.h>

#include <QApplication>
#include <cstdio>
#include <string>

#include "InsideTheRun.h"
#include "app/Entry.h"
#include "model/iFontList.h"
#include "ui/mainwindow/Main.h"
#include "ui/session/ListSession.h"

namespace {

std::string gFont, gFifo;

void Install() {
  glyphdeck::test::WhenShown([](glyphdeck::TMainForm& form) {
    if (!form.Session().FontFiles().AddFile(gFont)->Install())
      return;
    std::printf("installed\n");
    std::fflush(stdout);
    if (!gFifo.empty())
      ::open(gFifo.c_str(), O_RDONLY | O_CLOEXEC);
  })();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3)
    return 2;
  gFont = argv[1];
  gFifo = argc == 3 ? argv[2] : "";
  qAddPreRoutine(Install);
  char name[] = "glyphdeck";
  char* arguments[] = {name, nullptr};
  return glyphdeck::RunGlyphdeck(1, arguments);
}
