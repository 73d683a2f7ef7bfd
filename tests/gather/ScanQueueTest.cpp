// Drops scanned in turn: the drops that arrive during a scan wait and are scanned together, and
// a closing window takes what the running scan has found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <stdexcept>

#include "gather/iScanQueue.h"
#include "model/iExtensions.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/ui/support/UiTestSupport.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The slots note each signal in the order it comes, so that a test can compare whole histories and
// not just the last state. Both font files are on disk before a test body adds its first drop.
class ScanQueueTest : public testing::Test {
 protected:
  ScanQueueTest() {
    Touch(FRoot + "/a.ttf");
    Touch(FRoot + "/b/b.otf");
    QObject::connect(&FQueue, &TScanQueue::Found,
                     [this](const std::vector<std::string>& found) { FFound.push_back(found); });
    QObject::connect(&FQueue, &TScanQueue::ScanningChanged,
                     [this](bool scanning) { FScanning.push_back(scanning); });
    QObject::connect(&FQueue, &TScanQueue::ScanStarted, [this](TFileScan&) { ++FStarted; });
    QObject::connect(&FQueue, &TScanQueue::Failed,
                     [this](const std::string& reason) { FFailures.push_back(reason); });
    QObject::connect(&FQueue, &TScanQueue::Skipped,
                     [this](const std::vector<std::string>& lines) { FSkipped.push_back(lines); });
  }

  const std::string FRoot = FreshFolder();
  std::vector<std::vector<std::string>> FFound;
  std::vector<bool> FScanning;
  std::vector<std::string> FFailures;
  std::vector<std::vector<std::string>> FSkipped;
  int FStarted = 0;
  // Declared last and so destroyed first: the connected lambdas write into the members above,
  // which have to outlive the queue.
  TScanQueue FQueue{std::string(FontFileExtensions)};
};

TEST_F(ScanQueueTest, DropsDuringAScanWaitAndAreScannedTogetherInTheirOrder) {
  TWalkGate gate;
  FQueue.SetStepHook(gate.Hook());
  FQueue.Add({{FRoot + "/a.ttf"}, {}});
  ASSERT_TRUE(WaitFor([&gate] { return gate.Reached(); }));
  // The gate is still shut here, so all of these arrive while the first scan runs. Together they
  // name the file 1000 times and the folder 1000 times.
  for (int i = 0; i < 1000; ++i)
    FQueue.Add({{FRoot + "/a.ttf"}, {FRoot + "/b"}});
  EXPECT_TRUE(FQueue.Scanning());
  gate.Open();
  ASSERT_TRUE(WaitFor([this] { return FFound.size() == 2; }));
  EXPECT_THAT(FFound[0], ElementsAre(FRoot + "/a.ttf"));
  // Every dropped file is looked at, the folder walked once in the scan.
  ASSERT_EQ(FFound[1].size(), 1001u);
  // Each drop keeps its place, its file before its folder: a.ttf, then b.otf from the one walk of
  // /b, then the a.ttf of the next drop. That makes 1000 + 1 paths.
  EXPECT_THAT(std::vector(FFound[1].begin(), FFound[1].begin() + 3),
              ElementsAre(FRoot + "/a.ttf", FRoot + "/b/b.otf", FRoot + "/a.ttf"));
  // Of the 1000 mentions of /b one is walked and 999 are skipped. They share one line that names
  // the first and counts the other 998.
  EXPECT_THAT(FSkipped, ElementsAre(ElementsAre("[ SKIP ]SCAN ALREADY SCANNED " + FRoot +
                                                "/b and 998 more")));
  EXPECT_EQ(FStarted, 2) << "the waiting drops share one scan";
  // One true and one false for two scans: the queue does not report a pause between them.
  EXPECT_THAT(FScanning, ElementsAre(true, false));
  EXPECT_FALSE(FQueue.Scanning());
}

TEST_F(ScanQueueTest, AbortAndTakeGivesWhatTheRunningScanFoundAndForgetsTheWaitingDrops) {
  TWalkGate gate(1);  // the first folder walked, the second held
  FQueue.SetStepHook(gate.Hook());
  Touch(FRoot + "/c/c.ttf");
  FQueue.Add({{}, {FRoot + "/b", FRoot + "/c"}});
  // Waits behind the held scan. Its file must show up neither in what is taken nor in a later
  // signal.
  FQueue.Add({{FRoot + "/a.ttf"}, {}});
  ASSERT_TRUE(WaitFor([&gate] { return gate.Reached(); }));

  // The gate is opened only further down, so this call has to return while the walk is still held
  // before /c.
  const TScanResult taken = FQueue.AbortAndTake();
  EXPECT_THAT(taken.Found, ElementsAre(FRoot + "/b/b.otf"));
  EXPECT_FALSE(FQueue.Scanning());
  EXPECT_THAT(FScanning, ElementsAre(true, false));
  gate.Open();
  // Delivers whatever is still queued for this thread, so that a late result of the aborted scan
  // would show in FFound.
  QCoreApplication::processEvents();
  EXPECT_THAT(FFound, IsEmpty());
}

TEST_F(ScanQueueTest, AWalkThatFailsIsReportedWithWhatItFoundAndTheNextDropIsScanned) {
  // The count runs on over both scans. It equals 2 once, so the first scan fails at its second
  // step and the next one passes.
  int steps = 0;
  FQueue.SetStepHook([&steps](std::stop_token) {
    if (++steps == 2)
      throw std::runtime_error("The walk failed");
  });
  // The same file twice gives the scan two steps: the first finds it, the second throws, and one
  // path is left to report.
  FQueue.Add({{FRoot + "/a.ttf", FRoot + "/a.ttf"}, {}});
  ASSERT_TRUE(WaitFor([this] { return FFound.size() == 1; }));
  FQueue.Add({{}, {FRoot + "/b"}});
  ASSERT_TRUE(WaitFor([this] { return FFound.size() == 2; }));
  EXPECT_THAT(FFailures, ElementsAre("The walk failed"));
  EXPECT_THAT(FFound, ElementsAre(ElementsAre(FRoot + "/a.ttf"), ElementsAre(FRoot + "/b/b.otf")));
}

}  // namespace
}  // namespace glyphdeck::test
