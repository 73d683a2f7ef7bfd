#include "Entry.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "AppFolders.h"
#include "Application.h"
#include "DesktopShell.h"
#include "DisplayText.h"
#include "ExePath.h"
#include "Main.h"
#include "MessageBoxes.h"
#include "QuitWhenIdle.h"
#include "SessionFontTable.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "iFiles.h"

namespace glyphdeck {
namespace {

int RunMainWindow() {
  TSessionFontTable fonts;
  TDesktopShell shell([] { ShowInfoBox(QStringLiteral("Hi!")); });
  TMainForm form(fonts, shell, SettingsFolder());
  // A logout or Ctrl+C closes the windows as the user would, the main window's shutdown included.
  TTerminationSignals terminations([](int) { QApplication::closeAllWindows(); });
  form.show();
  QuitWhenIdleIfAsked(form);
  return QApplication::exec();
}

}  // namespace

int RunGlyphdeck(int argc, char** argv) {
  SetAppExePath(ExecutablePath());
  TSingleInstance instance;
  if (instance.Failed()) {
    // Without a private runtime folder there is nowhere safe for the session's fonts.
    std::fprintf(stderr, "%s: %s\n", AppBaseName().c_str(), instance.FailureReason().c_str());
    TApplication application(argc, argv);
    ShowErrorBox(DisplayText(instance.FailureReason()));
    return EXIT_FAILURE;
  }
  if (instance.AlreadyRunning()) {
    TApplication application(argc, argv);
    ShowInfoBox(QStringLiteral("already booted. bye bye..."));
    return EXIT_SUCCESS;
  }

  // Before the application exists, so that nothing reads the font list of an ended run.
  std::string startError;
  try {
    RemoveLeftoverSessionFonts();
  } catch (const std::runtime_error& error) {
    startError = error.what();
  }
  TApplication application(argc, argv);
  if (startError.empty()) {
    try {
      return RunMainWindow();
    } catch (const std::exception& error) {
      startError = error.what();
    }
  }
  ShowErrorBox(DisplayText(startError));
  return EXIT_FAILURE;
}

}  // namespace glyphdeck
