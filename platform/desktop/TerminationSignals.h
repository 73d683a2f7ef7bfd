// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in a terminal, the terminal closed) end the
// program through its window's close, or, where that cannot be, through a watchdog thread.
// They are blocked in every thread from the start and taken by the watchdog alone, so that
// they act whatever the other threads do (one stuck in a read of a stalled share included)
// and none ends the program by its default action before the session's fonts are gone. A
// signal that the program was started ignoring (nohup) stays ignored. One instance at a time.
#pragma once

#include <signal.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

namespace glyphdeck {

class TTerminationSignals {
 public:
  // How long the program has, from the first signal, to end by its close; then the watchdog
  // ends it.
  static constexpr std::chrono::seconds kCloseTime{10};

  // Call before any other thread is made: threads inherit the blocked signals. Until
  // SetCleanUp or CloseOnSignal, a signal ends the program at once, as its default action does.
  TTerminationSignals();
  // Stops the watchdog; signals that came since are dropped and the former mask is back.
  ~TTerminationSignals();
  TTerminationSignals(const TTerminationSignals&) = delete;
  TTerminationSignals& operator=(const TTerminationSignals&) = delete;

  // What must go when the program ends without its close (the session's fonts). From now on a
  // signal that no close has ended the program for within kCloseTime runs cleanUp on the
  // watchdog thread and then ends the program as the signal's default action does; what
  // cleanUp throws is ignored, and one that takes longer than kCloseTime is cut short by
  // SIGALRM.
  void SetCleanUp(std::function<void()> cleanUp);

  // While the returned object lives, the first signal (also one that came before) runs close
  // with its number, once, from the event loop of the calling thread. Later signals add
  // nothing: the close is under way, and kCloseTime counts from the first.
  [[nodiscard]] std::unique_ptr<QObject> CloseOnSignal(std::function<void(int)> close);

 private:
  class TCloseReceiver;

  void Watch(std::stop_token stop);
  // Under FLock: the first signal arms the deadline and asks for the close.
  void Take(int signal);
  void PostClose();

  sigset_t FTaken{};       // those not ignored at the start
  sigset_t FFormerMask{};  // the making thread's
  int FSignalFd = -1;
  int FStopFd = -1;
  std::mutex FLock;
  // Under FLock.
  int FFirstSignal = 0;
  std::chrono::steady_clock::time_point FDeadline;
  std::function<void()> FCleanUp;
  TCloseReceiver* FReceiver = nullptr;
  bool FClosePosted = false;
  std::jthread FWatchdog;  // last: started once everything it uses is made
};

}  // namespace glyphdeck
