// What the gather tests share: a fresh folder per test, a scan run to its end, and a gate that
// holds a walk where a test wants it still running.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gather/iDroppedNames.h"
#include "gather/iFileScan.h"

namespace glyphdeck::test {

// An empty folder of the test's own under the work folder.
std::string FreshFolder();

// Makes an empty file, with its folders.
void Touch(const std::string& path);

// Runs a scan for the font extensions to its end on the event loop and returns what it found;
// RunScan also expects it to end without an error.
TScanResult ScanToTheEnd(TDroppedNames dropped);
std::vector<std::string> RunScan(TDroppedNames dropped);

// Holds a walk before its step number holdAt (counted from 0) until Open, or until the walk is
// asked to stop; the steps after pass at once.
class TWalkGate {
 public:
  explicit TWalkGate(int holdAt = 0);

  TScanStepHook Hook() const;
  // A walk waits at the gate.
  bool Reached() const;
  void Open();

 private:
  struct TState {
    explicit TState(int holdAt) : HoldAt(holdAt) {}
    const int HoldAt;
    int Steps = 0;
    bool Reached = false;
    bool Open = false;
    mutable std::mutex Lock;
    std::condition_variable_any Wake;
  };
  std::shared_ptr<TState> FState;
};

}  // namespace glyphdeck::test
