#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

#include "model/iSharedPath.h"

namespace glyphdeck {
namespace {

// Copies hold the one block: each outlives the others, whatever the order they go in, and the
// bytes stay as given (a NUL among them too), with a NUL after them.
TEST(SharedPath, CopiesShareTheBytesAndOutliveEachOther) {
  const std::string bytes("/fonts/\xff\x01\0b.ttf", 16);
  auto first = std::make_unique<TSharedPath>(bytes);
  TSharedPath copy = *first;
  TSharedPath assigned;
  assigned = copy;
  EXPECT_EQ(copy.View().data(), first->View().data());
  first.reset();
  TSharedPath moved = std::move(copy);
  EXPECT_TRUE(copy.View().empty());
  EXPECT_EQ(moved.View(), bytes);
  EXPECT_EQ(assigned.View(), bytes);
  EXPECT_EQ(moved.CStr()[bytes.size()], '\0');
  moved = TSharedPath("/other.otf");
  EXPECT_STREQ(moved.CStr(), "/other.otf");
  EXPECT_EQ(assigned.View(), bytes);
  EXPECT_STREQ(TSharedPath().CStr(), "");
}

TEST(SharedPath, ASetOfThemFindsAView) {
  const std::unordered_set<TSharedPath, TSharedPathHash, TSharedPathEqual> paths = {
      "/a.ttf", std::string("/b.ttf")};
  EXPECT_TRUE(paths.contains(std::string_view("/b.ttf")));
  EXPECT_FALSE(paths.contains(std::string_view("/c.ttf")));
}

}  // namespace
}  // namespace glyphdeck
