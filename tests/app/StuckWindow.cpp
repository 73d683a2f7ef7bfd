// The program whose GUI thread gets stuck for good: once its window is on screen it installs
// the font named first, prints "stuck" and opens the FIFO named second, which no one writes.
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

void GetStuck() {
  glyphdeck::test::WhenShown([](glyphdeck::TMainForm& form) {
    form.Session().AddFiles({gFont});
    if (!form.Session().FontFiles().Files(0).Install())
      return;
    std::printf("stuck\n");
    std::fflush(stdout);
    ::open(gFifo.c_str(), O_RDONLY | O_CLOEXEC);
  })();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3)
    return 2;
  gFont = argv[1];
  gFifo = argv[2];
  qAddPreRoutine(GetStuck);
  char name[] = "glyphdeck";
  char* arguments[] = {name, nullptr};
  return glyphdeck::RunGlyphdeck(1, arguments);
}
