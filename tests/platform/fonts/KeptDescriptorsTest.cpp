// The room made at the start for the descriptors that added files keep.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/fonts/CheckedFontFile.h"

namespace glyphdeck::test {
namespace {

// The number of descriptors the process's table holds now.
long DescriptorTableSize() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("FDSize:"))
      return std::stol(line.substr(7));
  }
  return -1;
}

TEST(KeptDescriptorsTest, TheLimitIsRaisedAndTheTableGrownAtOnce) {
  ReserveKeptDescriptors();
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  EXPECT_EQ(limit.rlim_cur, limit.rlim_max);
  const long expected = limit.rlim_cur == RLIM_INFINITY
                            ? 4096
                            : std::min<long>(4096, static_cast<long>(limit.rlim_cur));
  EXPECT_GE(DescriptorTableSize(), expected);
}

}  // namespace
}  // namespace glyphdeck::test
