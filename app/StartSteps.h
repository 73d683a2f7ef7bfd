// The steps of the start whose order matters, each made only from the step it needs.
#pragma once

#include <exception>
#include <string>

#include "model/iListFile.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/TerminationSignals.h"
#include "platform/fonts/FontConfigPreload.h"
#include "platform/fonts/SessionFontTable.h"
#include "ui/mainwindow/Application.h"

namespace glyphdeck {

// What the process does before its first thread: keeps the state that the programs it starts get
// back (KeepStartingProcessState), grows the descriptor table (ReserveKeptDescriptors) and sets
// the user's locale, which the application sets again as it is made: setlocale is not safe while
// other threads run.
struct TBeforeAnyThread {
  TBeforeAnyThread();
};

// The process while it has a single thread: made first, it does what must come before any
// thread, then blocks the termination signals, which every later thread inherits, and the
// start's next thread, the list's reader, is made from it.
class TSingleThreadedStart : private TBeforeAnyThread {
 public:
  // Blocks the termination signals, taken by their watchdog thread, once the base is made.
  TSingleThreadedStart() = default;
  TSingleThreadedStart(const TSingleThreadedStart&) = delete;
  TSingleThreadedStart& operator=(const TSingleThreadedStart&) = delete;

  TTerminationSignals& Terminations() { return FTerminations; }
  // Starts reading the settings folder's checked list, to be loaded while the application and
  // the window are made. A list file is replaced whole, so a running instance's writing does
  // no harm.
  TListFileReader ReadCheckedList(const std::string& settingsFolder) const;

 private:
  TTerminationSignals FTerminations;
};

// The session as this run owns it: made from an instance that holds every lock, it removes the
// session fonts that an ended run left, then has fontconfig load on a thread of its own while
// the application, which is made from it, is made: nothing reads the font list of an ended
// run, and the session's font table, made from it too, waits for that loading.
class TOwnedSession {
 public:
  explicit TOwnedSession(const TSingleInstance& instance);
  TOwnedSession(const TOwnedSession&) = delete;
  TOwnedSession& operator=(const TOwnedSession&) = delete;

  // Why the leftovers could not be removed (the run cannot go on); null when they were.
  const std::exception_ptr& StartError() const { return FStartError; }
  TApplication MakeApplication(int& argc, char** argv) const;
  // Waits for fontconfig's loading: before anything else asks fontconfig or Qt for a font.
  void WaitForFontConfig() { FFontConfig.Wait(); }
  TSessionFontTable MakeFontTable();

 private:
  std::exception_ptr FStartError;  // first: the leftovers go
  TFontConfigPreload FFontConfig;  // then fontconfig loads
};

}  // namespace glyphdeck
