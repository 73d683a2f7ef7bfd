#include "Entry.h"

#include <QApplication>
#include <QScopeGuard>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "FileArguments.h"
#include "QuitWhenIdle.h"
#include "model/iAppFiles.h"
#include "model/iFiles.h"
#include "platform/desktop/AppFolders.h"
#include "platform/desktop/ApplicationBus.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/ExePath.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/TerminationSignals.h"
#include "platform/fonts/SessionFontConfig.h"
#include "platform/fonts/SessionFontTable.h"
#include "ui/mainwindow/Application.h"
#include "ui/mainwindow/Main.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/MessageBoxes.h"

namespace glyphdeck {
namespace {

int RunMainWindow(const std::string& settingsFolder, TListFileReader& listAhead,
                  const std::vector<std::string>& files) {
  TSessionFontTable fonts;
  TDesktopShell shell([] { ShowInfoBox(QStringLiteral("Hi!")); });
  TMainForm form(fonts, shell, settingsFolder, &listAhead);
  // Later starts hand their files to this window. This start's go to it from the event loop,
  // as a drop's do, so that an error in their scan is shown and the window goes on.
  const TApplicationBus bus(QGuiApplication::desktopFileName(),
                            [&form](std::vector<std::string> paths) { form.OpenFiles(paths); });
  if (!files.empty()) {
    QMetaObject::invokeMethod(
        &form, [&form, &files] { form.OpenFiles(files); }, Qt::QueuedConnection);
  }
  // A logout, Ctrl+C or a closed terminal closes the windows as the user would, the main
  // window's shutdown included. The main window first: it ends a running scan, whose dialog
  // refuses every other close. A window that cannot answer still takes the session's fonts
  // and the include with it; the list and the settings stay as last saved.
  TTerminationSignals terminations(
      [&form](int) {
        form.close();
        QApplication::closeAllWindows();
      },
      [] {
        RemoveSessionFontConfig();
        RemoveLeftoverSessionFonts();
      });
  form.show();
  QuitWhenIdleIfAsked(form);
  return QApplication::exec();
}

}  // namespace

int RunGlyphdeck(int argc, char** argv) {
  SetAppExePath(ExecutablePath());
  const std::string settingsFolder = SettingsFolder();
  TSingleInstance instance(settingsFolder);
  if (instance.AlreadyRunning()) {
    TApplication application(argc, argv);
    const std::vector<std::string> files = FileArguments(argc, argv);
    if (!files.empty() && OpenInRunningInstance(QGuiApplication::desktopFileName(), files))
      return EXIT_SUCCESS;
    ShowInfoBox(QStringLiteral("already booted. bye bye..."));
    return EXIT_SUCCESS;
  }
  // The include file names the session font folder only while a run uses it. A killed run's
  // goes now, also when this start fails (it may name a folder that is refused now), and this
  // run's when the run ends.
  if (instance.OwnsConfiguration())
    RemoveSessionFontConfig();
  if (instance.Failed()) {
    // No safe folder for the session's fonts, or no lock that says this run is alone.
    std::fprintf(stderr, "%s: %s\n", AppBaseName().c_str(), instance.FailureReason().c_str());
    TApplication application(argc, argv);
    ShowErrorBox(DisplayText(instance.FailureReason()));
    return EXIT_FAILURE;
  }

  const auto removeInclude = qScopeGuard(RemoveSessionFontConfig);
  // The list is read while the application and the window are made.
  TListFileReader listAhead(CheckedListFile(settingsFolder));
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
      return RunMainWindow(settingsFolder, listAhead, FileArguments(argc, argv));
    } catch (const std::exception& error) {
      startError = error.what();
    }
  }
  ShowErrorBox(DisplayText(startError));
  return EXIT_FAILURE;
}

}  // namespace glyphdeck
