// Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in a terminal, the terminal closed) into
// a call on the GUI thread, so the program can close its window the normal way. A signal that
// the program was started ignoring (nohup) stays ignored. One instance at a time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QSocketNotifier;

namespace glyphdeck {

class TTerminationSignals {
 public:
  // How long the GUI thread has to take a signal up before the signal ends the program anyway.
  static constexpr std::chrono::seconds kAnswerTime{5};

  // Needs a Qt application; onSignal runs from its event loop with the signal's number. A
  // signal that the event loop has not taken up within kAnswerTime (its thread is stuck) runs
  // onUnanswered on a thread of its own, then ends the program as the signal's default
  // action does; what onUnanswered throws is ignored, and one that takes longer than
  // kAnswerTime is cut short by SIGALRM.
  TTerminationSignals(std::function<void(int)> onSignal, std::function<void()> onUnanswered);
  // Puts the signals' former handlers back.
  ~TTerminationSignals();
  TTerminationSignals(const TTerminationSignals&) = delete;
  TTerminationSignals& operator=(const TTerminationSignals&) = delete;

 private:
  void Watch(std::stop_token stop, const std::function<void()>& onUnanswered);

  std::unique_ptr<QSocketNotifier> FNotifier;
  std::mutex FMutex;
  std::condition_variable_any FAnswered;
  unsigned FAnsweredCount = 0;  // the signals counted when the event loop last took them up
  std::jthread FWatchdog;
};

}  // namespace glyphdeck
