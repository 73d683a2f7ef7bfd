/*
 * Gives scan tests an empty folder each, runs scans to their end while waiting for the Ended
 * signal, and can park a walk at a chosen step through a hook that shares its state with the test.
 */
#include "GatherTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "IsolatedEnvironment.h"
#include "model/iExtensions.h"
#include "tests/ui/support/UiTestSupport.h"

namespace glyphdeck::test {

std::string FreshFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // A parameterized test has slashes in its name, which would otherwise nest folders:
  // "Some/Suite.Case/0" becomes "Some_Suite.Case_0".
  std::ranges::replace(name, '/', '_');
  const std::string folder = Isolation().WorkDir() + "/" + name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void Touch(const std::string& path) {
  WriteFile(path, "");
}

TScanResult ScanToTheEnd(TDroppedNames dropped) {
  // Declared before the scan so that it outlives it, since the handler writes here.
  std::optional<TScanResult> result;
  TFileScan scan(FontFileExtensions, {std::move(dropped)});
  QObject::connect(&scan, &TFileScan::Ended, [&result](TScanResult ended) { result = ended; });
  EXPECT_TRUE(WaitFor([&result] { return result.has_value(); }));
  return result.value_or(TScanResult{});
}

std::vector<std::string> RunScan(TDroppedNames dropped) {
  const TScanResult result = ScanToTheEnd(std::move(dropped));
  EXPECT_EQ(result.Error, "");
  return result.Found;
}

TWalkGate::TWalkGate(int holdAt) : FState(std::make_shared<TState>(holdAt)) {}

TScanStepHook TWalkGate::Hook() const {
  return [state = FState](std::stop_token stop) {
    std::unique_lock lock(state->Lock);
    // With HoldAt 2, the step that finds Steps at 2 waits and leaves it at 3, so later steps pass.
    if (state->Steps++ != state->HoldAt)
      return;
    state->Reached = true;
    // Waiting releases the lock, so Reached and Open can take it. A stop request also ends the
    // wait, and a gate opened beforehand does not block.
    state->Wake.wait(lock, stop, [&state] { return state->Open; });
  };
}

bool TWalkGate::Reached() const {
  const std::lock_guard lock(FState->Lock);
  return FState->Reached;
}

void TWalkGate::Open() {
  {
    const std::lock_guard lock(FState->Lock);
    FState->Open = true;
  }
  FState->Wake.notify_all();
}

}  // namespace glyphdeck::test
