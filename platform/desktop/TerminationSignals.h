// Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in a terminal, the terminal closed) into
// a call on the GUI thread, so the program can close its window the normal way. A signal that
// the program was started ignoring (nohup) stays ignored. One instance at a time.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace glyphdeck {

class TTerminationSignals {
 public:
  // Needs a Qt application; onSignal runs from its event loop with the signal's number.
  explicit TTerminationSignals(std::function<void(int)> onSignal);
  // Puts the signals' former handlers back.
  ~TTerminationSignals();
  TTerminationSignals(const TTerminationSignals&) = delete;
  TTerminationSignals& operator=(const TTerminationSignals&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> FNotifier;
};

}  // namespace glyphdeck
