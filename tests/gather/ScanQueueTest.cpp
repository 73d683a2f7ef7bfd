// Drops scanned in turn: one that arrives during a scan waits, and a closing window takes what
// the running scan has found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <stdexcept>

#include "gather/iScanQueue.h"
#include "model/iExtensions.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/ui/support/UiTestSupport.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;

class ScanQueueTest : public testing::Test {
 protected:
  ScanQueueTest() {
    Touch(FRoot + "/a.ttf");
    Touch(FRoot + "/b/b.otf");
  }

  // So many copies of the folder that the scan is still running when the test goes on.
  TDroppedNames LongDrop() const { return {{}, std::vector<std::string>(100000, FRoot + "/b")}; }

  const std::string FRoot = FreshFolder();
  std::vector<std::vector<std::string>> FFound;
  std::vector<bool> FScanning;
  TScanQueue FQueue{std::string(FontFileExtensions), nullptr, QFont(),
                    [this](std::vector<std::string> found) { FFound.push_back(std::move(found)); },
                    [this](bool scanning) { FScanning.push_back(scanning); }};
};

TEST_F(ScanQueueTest, ADropDuringAScanWaitsItsTurn) {
  FQueue.Add({{FRoot + "/a.ttf"}, {}});
  FQueue.Add({{}, {FRoot + "/b"}});
  EXPECT_TRUE(FQueue.Scanning());
  ASSERT_TRUE(WaitFor([this] { return FFound.size() == 2; }));
  EXPECT_THAT(FFound, ElementsAre(ElementsAre(FRoot + "/a.ttf"), ElementsAre(FRoot + "/b/b.otf")));
  EXPECT_THAT(FScanning, ElementsAre(true, false));
  EXPECT_FALSE(FQueue.Scanning());
  EXPECT_EQ(ShownScanDialog(), nullptr);
}

TEST_F(ScanQueueTest, AbortAndTakeGivesWhatTheRunningScanFoundAndForgetsTheWaitingDrops) {
  FQueue.Add(LongDrop());
  FQueue.Add({{FRoot + "/a.ttf"}, {}});
  auto* count = ShownScanDialog()->findChild<QLabel*>(QStringLiteral("LblCount"));
  ASSERT_TRUE(WaitFor([count] { return count->text() != "LblCount"; }));

  const std::vector<std::string> found = FQueue.AbortAndTake();
  ASSERT_FALSE(found.empty());
  EXPECT_LT(found.size(), 100000u);
  EXPECT_EQ(found.front(), FRoot + "/b/b.otf");
  EXPECT_FALSE(FQueue.Scanning());
  EXPECT_EQ(ShownScanDialog(), nullptr);
  EXPECT_THAT(FScanning, ElementsAre(true, false));
  WaitFor([] { return false; }, 100);
  EXPECT_TRUE(FFound.empty());
}

TEST_F(ScanQueueTest, AnExceptionFromTheFoundPathsHandlerIsShownAndTheNextDropIsScanned) {
  TBoxAnswerer answerer;
  int calls = 0;
  std::vector<std::string> second;
  TScanQueue queue(
      std::string(FontFileExtensions), nullptr, QFont(),
      [&](std::vector<std::string> found) {
        if (++calls == 1)
          throw std::runtime_error("Adding failed");
        second = std::move(found);
      },
      [](bool) {});
  queue.Add({{FRoot + "/a.ttf"}, {}});
  queue.Add({{}, {FRoot + "/b"}});
  ASSERT_TRUE(WaitFor([&] { return calls == 2 && !answerer.Boxes.empty(); }));
  EXPECT_EQ(answerer.Boxes[0].Text, "Adding failed");
  EXPECT_THAT(second, ElementsAre(FRoot + "/b/b.otf"));
  EXPECT_FALSE(queue.Scanning());
}

}  // namespace
}  // namespace glyphdeck::test
