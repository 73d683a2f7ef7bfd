// The walk itself where the scan cannot show it: its bounds, the folders it holds open, and how
// it ends when a callback throws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "gather/iWalkFolder.h"
#include "tests/support/GatherTestSupport.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Descriptors of this process open on the folder or below it; others may come and go
// meanwhile (one did, once, under the sanitizers).
std::size_t DescriptorsBelow(const std::string& folder) {
  std::size_t count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    count += !error && (target == folder || target.starts_with(folder + "/"));
  }
  return count;
}

// Every event of a walk as one line: "F path", "D path" or "SKIP <why> path".
struct TWalkEvents {
  std::vector<std::string> Lines;

  TFolderWalk Walker(TWalkLimits limits = {}) {
    return TFolderWalk(
        [this](const std::string& path, bool, bool&) { Lines.push_back("F " + path); },
        [this](const std::string& path, bool&) { Lines.push_back("D " + path); },
        [this](TWalkSkip why, const std::string& path) {
          Lines.push_back("SKIP " + std::to_string(static_cast<int>(why)) + " " + path);
        },
        limits);
  }
};

TEST(WalkFolderTest, AnExceptionFromACallbackPassesOn) {
  const std::string root = FreshFolder();
  Touch(root + "/a/b/c/deep.ttf");
  TFolderWalk walk([](const std::string&, bool, bool&) { throw std::runtime_error("deep"); },
                   [](const std::string&, bool&) {}, [](TWalkSkip, const std::string&) {});
  EXPECT_THROW(walk.Walk(root), std::runtime_error);
}

TEST(WalkFolderTest, NoFolderIsHeldOpenWhileTheCallbacksRun) {
  const std::string root = FreshFolder();
  Touch(root + "/a/b/c/d/e/f/deep.ttf");
  std::vector<std::size_t> during;
  TFolderWalk walk(
      [&](const std::string&, bool, bool&) { during.push_back(DescriptorsBelow(root)); },
      [&](const std::string&, bool&) { during.push_back(DescriptorsBelow(root)); },
      [](TWalkSkip, const std::string&) {});
  EXPECT_TRUE(walk.Walk(root));
  EXPECT_THAT(during, testing::Each(0u));
  EXPECT_EQ(during.size(), 7u);
}

// The bound cuts the walk where it is reached: what was walked is the unbounded walk's start,
// and every later walk of the same object ends at once.
TEST(WalkFolderTest, TheEntryBoundEndsTheWalkAfterTheFirstEntriesInWalkOrder) {
  const std::string root = FreshFolder();
  for (const char* name : {"a.ttf", "sub/b.ttf", "sub/deep/c.ttf", "sub/d.ttf", "e.ttf", "f.ttf"})
    Touch(root + "/" + name);
  TWalkEvents all;
  ASSERT_TRUE(all.Walker().Walk(root));
  ASSERT_EQ(all.Lines.size(), 8u);

  for (const std::size_t bound : {0u, 1u, 3u, 5u, 7u}) {
    TWalkEvents bounded;
    TFolderWalk walk = bounded.Walker({.MaxEntries = bound});
    EXPECT_FALSE(walk.Walk(root)) << bound;
    EXPECT_TRUE(walk.EntryBoundReached());
    ASSERT_FALSE(bounded.Lines.empty());
    EXPECT_THAT(bounded.Lines.back(), testing::StartsWith("SKIP 5 " + root)) << bound;
    bounded.Lines.pop_back();
    EXPECT_LE(bounded.Lines.size(), bound);
    EXPECT_THAT(bounded.Lines,
                ElementsAreArray(all.Lines.begin(), all.Lines.begin() + bounded.Lines.size()))
        << bound;
    EXPECT_FALSE(walk.Walk(root + "/sub"));
  }
  TWalkEvents exact;
  EXPECT_TRUE(exact.Walker({.MaxEntries = 8}).Walk(root)) << "the bound itself is taken";
}

TEST(WalkFolderTest, AFolderBelowTheDepthBoundIsNotEntered) {
  const std::string root = FreshFolder();
  Touch(root + "/1/2/3/deep.ttf");
  Touch(root + "/1/2/ok.ttf");
  TWalkEvents events;
  EXPECT_TRUE(events.Walker({.MaxDepth = 2}).Walk(root));
  EXPECT_THAT(events.Lines, testing::UnorderedElementsAre(
                                "D " + root + "/1", "D " + root + "/1/2", "D " + root + "/1/2/3",
                                "SKIP 0 " + root + "/1/2/3", "F " + root + "/1/2/ok.ttf"));
}

TEST(WalkFolderTest, AFolderThatIsGoneOrNoFolderIsPassedOverInSilence) {
  const std::string root = FreshFolder();
  Touch(root + "/file.ttf");
  TWalkEvents events;
  TFolderWalk walk = events.Walker();
  EXPECT_TRUE(walk.Walk(root + "/gone"));
  EXPECT_TRUE(walk.Walk(root + "/file.ttf"));
  EXPECT_THAT(events.Lines, IsEmpty());
}

}  // namespace
}  // namespace glyphdeck::test
