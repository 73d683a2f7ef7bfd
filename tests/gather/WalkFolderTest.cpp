// The walk itself where the scan cannot show it: how it ends when a callback throws.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "gather/iWalkFolder.h"
#include "tests/support/GatherTestSupport.h"

namespace glyphdeck::test {
namespace {

std::size_t OpenDescriptors() {
  const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

TEST(WalkFolderTest, AnExceptionFromACallbackPassesOnWithEveryListingClosed) {
  const std::string root = FreshFolder();
  Touch(root + "/a/b/c/deep.ttf");
  const std::size_t before = OpenDescriptors();
  EXPECT_THROW(WalkFolder(
                   root, [](const std::string&, bool, bool&) { throw std::runtime_error("deep"); },
                   [](const std::string&, bool&) {}),
               std::runtime_error);
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace glyphdeck::test
