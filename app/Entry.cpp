#include "Entry.h"

#include <QApplication>
#include <QScopeGuard>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "FileArguments.h"
#include "StartSteps.h"
#include "model/iFiles.h"
#include "platform/desktop/ActivationToken.h"
#include "platform/desktop/AppFolders.h"
#include "platform/desktop/ApplicationBus.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/ExePath.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/StartRefusal.h"
#include "platform/desktop/TerminationSignals.h"
#include "platform/fonts/SessionFontConfig.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "platform/fonts/SessionFontTable.h"
#include "ui/mainwindow/Application.h"
#include "ui/mainwindow/Main.h"
#include "ui/session/ListSession.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/FormFonts.h"
#include "ui/shared/MessageBoxes.h"

namespace glyphdeck {
namespace {

// Missing ones are reported in the message pane; the others are scanned and added.
void OpenNamed(TMainForm& form, const TNamedPaths& named) {
  for (const TMissingPath& missing : named.Missing)
    form.AddMessage("[FAILED]OPEN " + missing.Path + ": " + missing.Reason);
  if (!named.Found.empty())
    form.Session().OpenFiles(named.Found);
}

// Brings the window forward for a later start or a launcher and hands it their files.
void Activate(TMainForm& form, const TActivation& activation) {
  UseActivationToken(activation.ActivationToken);
  form.BringForward();
  CompleteStartup(activation.StartupId);
  OpenNamed(form, NamedPaths(activation.Paths));
}

int RunMainWindow(const std::string& settingsFolder, TListFileReader& listAhead,
                  TOwnedSession& session, TTerminationSignals& terminations,
                  const TNamedPaths& named, const TWindowShownEvent& onShown) {
  // Later starts and the desktop's launchers bring the window forward and hand it their
  // files, from the event loop, which begins once the window is there: the name is had while
  // fontconfig still loads. This start's files go to the window from the event loop too, as
  // a drop's do, so that an error in their scan is shown and the window goes on.
  TMainForm* window = nullptr;
  // A box shown while the window is made runs the event loop before the window exists; what
  // comes then waits for it.
  std::vector<TActivation> early;
  const TApplicationBus bus(QGuiApplication::desktopFileName(),
                            [&window, &early](TActivation activation) {
                              if (window == nullptr)
                                early.push_back(std::move(activation));
                              else
                                Activate(*window, activation);
                            });
  TSessionFontTable fonts = session.MakeFontTable();
  UseInstalledApplicationFont();
  TDesktopShell shell([] { ShowInfoBox(QCoreApplication::translate("glyphdeck::Entry", "Hi!")); });
  TMainForm form(fonts, shell, settingsFolder, &listAhead);
  window = &form;
  QMetaObject::invokeMethod(
      &form,
      [&form, &named, &early] {
        OpenNamed(form, named);
        for (const TActivation& activation : std::exchange(early, {}))
          Activate(form, activation);
      },
      Qt::QueuedConnection);
  // The program ends with the main window, whatever else is open then.
  QObject::connect(&form, &TMainForm::Closed, &QCoreApplication::quit);
  // A logout, Ctrl+C or a closed terminal closes the windows as the user would, the main
  // window's shutdown included, with no box that no one may answer. The main window first: it
  // ends a running scan, whose dialog refuses every other close.
  const auto closeOnSignal = terminations.CloseOnSignal([&form](int) {
    form.CloseWithoutBoxes();
    QApplication::closeAllWindows();
  });
  form.show();
  if (onShown)
    onShown(form);
  return QApplication::exec();
}

// The missing ones on stderr. EXIT_FAILURE when names were given and none of them can be
// added.
int ReportNamed(const std::vector<std::string>& names, const TNamedPaths& named) {
  for (const TMissingPath& missing : named.Missing)
    std::fprintf(stderr, "%s: %s: %s\n", AppBaseName().c_str(), missing.Path.c_str(),
                 missing.Reason.c_str());
  return !names.empty() && named.Found.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

// The platform's refusal in the user's language, its paths and the system's texts as they are.
QString Translated(const TStartRefusal& refusal) {
  const QString text = QCoreApplication::translate("glyphdeck::StartRefusal", refusal.Text());
  return DisplayText(FilledIn(text.toLocal8Bit().toStdString(), refusal.Arguments()));
}

// A refusal in the user's language; any other error's text as it stands.
QString Translated(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const TStartRefusal& refusal) {
    return Translated(refusal);
  } catch (const std::exception& other) {
    return DisplayText(other.what());
  }
}

// The box of a start that cannot go on: what happened, then why, in the user's language.
QString RefusedStart(const QString& reason) {
  return QCoreApplication::translate("glyphdeck::Entry", "The program cannot start.") +
         QStringLiteral("\n\n") + reason;
}

}  // namespace

int RunGlyphdeck(int argc, char** argv, const TWindowShownEvent& onShown) {
  const TCommandLine line = ParseCommandLine(argc, argv);
  switch (line.Action) {
    case TCommandLine::TAction::PrintHelp:
    case TCommandLine::TAction::PrintVersion:
      std::fputs(line.Text.c_str(), stdout);
      return EXIT_SUCCESS;
    case TCommandLine::TAction::Refuse:
      std::fputs(line.Text.c_str(), stderr);
      return kUsageError;
    case TCommandLine::TAction::Run:
      break;
  }
  SetAppExePath(ExecutablePath());
  try {
    TSessionFontKeeper::Start();  // before the first thread too
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s: %s\n", AppBaseName().c_str(), error.what());
    return EXIT_FAILURE;
  }
  const TNamedPaths named = NamedPaths(line.Names);
  const int namedStatus = ReportNamed(line.Names, named);
  TArgumentVector qtArguments(line.QtArguments);
  int& qtArgc = qtArguments.Count();
  char** const qtArgv = qtArguments.Values();

  const std::string settingsFolder = SettingsFolder();
  TSingleThreadedStart singleThreaded;
  TListFileReader listAhead = singleThreaded.ReadCheckedList(settingsFolder);
  TSingleInstance instance(settingsFolder);
  if (instance.AlreadyRunning()) {
    const TActivation activation = ThisStartsActivation(named.All());
    TApplication application(qtArgc, qtArgv);
    // The running window comes forward and takes the files; without files this start still
    // says that it ends, over that window.
    const bool handedOver = ActivateRunningInstance(QGuiApplication::desktopFileName(), activation);
    if (!handedOver || activation.Paths.empty())
      ShowInfoBox(QCoreApplication::translate("glyphdeck::Entry", "already booted. bye bye..."));
    if (!handedOver)
      return line.Names.empty() ? EXIT_SUCCESS : EXIT_FAILURE;  // none of them was added
    return namedStatus;
  }
  // The include file names the session font folder only while a run uses it. A killed run's
  // goes now, also when this start fails (it may name a folder that is refused now), and this
  // run's when the run ends.
  if (instance.OwnsConfiguration())
    RemoveSessionFontConfig();
  if (instance.Failed()) {
    // No safe folder for the session's fonts, or no lock that says this run is alone.
    std::fprintf(stderr, "%s: %s\n", AppBaseName().c_str(), instance.FailureReason().c_str());
    TApplication application(qtArgc, qtArgv);
    ShowErrorBox(RefusedStart(Translated(instance.Failure())));
    return EXIT_FAILURE;
  }

  // Until this run has taken back its fonts and removed its include, the keeper holds the
  // locks, and removes both itself should the run end without doing it.
  TSessionFontKeeper& keeper = TSessionFontKeeper::Get();
  for (const int lock : instance.LockFiles())
    keeper.Hold(lock);
  const auto releaseKeeper = qScopeGuard([&keeper] { keeper.Release(); });
  const auto removeInclude = qScopeGuard(RemoveSessionFontConfig);
  // A run that a signal cannot close (a thread stuck) still takes the session's fonts and the
  // include with it; the list and the settings stay as last saved.
  singleThreaded.Terminations().SetCleanUp([] {
    RemoveSessionFontConfig();
    RemoveLeftoverSessionFonts();
  });
  TOwnedSession session(instance);
  TApplication application = session.MakeApplication(qtArgc, qtArgv);
  PreloadWindowPlugins();  // while fontconfig loads
  std::exception_ptr startError = session.StartError();
  if (!startError) {
    try {
      const int status = RunMainWindow(settingsFolder, listAhead, session,
                                       singleThreaded.Terminations(), named, onShown);
      return status != EXIT_SUCCESS ? status : namedStatus;
    } catch (const std::exception&) {
      startError = std::current_exception();
    }
  }
  session.WaitForFontConfig();
  ShowErrorBox(RefusedStart(Translated(startError)));
  return EXIT_FAILURE;
}

}  // namespace glyphdeck
