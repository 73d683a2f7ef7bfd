// Helper process of the leftover test: installs the font file named on the command line for
// the session (in the environment it was given), writes "installed" to stdout, then waits
// until it is killed.
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>

#include "FontTestEnvironment.h"
#include "model/iFont.h"
#include "platform/fonts/SessionFontTable.h"
#include "platform/fonts/SessionFontKeeper.h"

int main(int argc, char** argv) {
  if (argc != 2)
    return 2;
  glyphdeck::TSessionFontKeeper::Start();
  QGuiApplication app(argc, argv);
  glyphdeck::TSessionFontTable table;
  glyphdeck::test::NullShell shell;
  glyphdeck::TFontFile entry(argv[1], table, shell);
  if (!entry.Install())
    return 1;
  std::puts("installed");
  std::fflush(stdout);
  for (;;)
    ::pause();
}
