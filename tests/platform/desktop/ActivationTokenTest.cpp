#include "platform/desktop/ActivationToken.h"

#include <gtest/gtest.h>

namespace glyphdeck {
namespace {

TEST(ActivationTokenTest, TheStartupIdIsEscapedInTheRemoveMessage) {
  EXPECT_EQ(StartupRemoveMessage("launcher-12_TIME345"), "remove: ID=launcher-12_TIME345");
  EXPECT_EQ(StartupRemoveMessage("a b\"c\\d"), "remove: ID=a\\ b\\\"c\\\\d");
}

// An id that no launcher can have announced (a 30 MB one over the bus would be 1.5 million X
// messages) ends no sequence: no message is sent for it. Escapes count towards the bound.
TEST(ActivationTokenTest, AnIdWhoseMessagePassesTheBoundHasNoMessage) {
  const std::size_t prefix = std::string("remove: ID=").size();
  const std::size_t fits = kMostStartupMessageBytes - 1 - prefix;  // with the NUL
  const struct {
    std::string Id;
    bool Sent;
  } cases[] = {
      {"", false},
      {std::string(fits, 'x'), true},
      {std::string(fits + 1, 'x'), false},
      {std::string(fits - 1, 'x') + " ", false},
      {std::string(30'000'000, 'x'), false},
  };
  for (const auto& [id, sent] : cases) {
    SCOPED_TRACE(id.size());
    const std::string message = StartupRemoveMessage(id);
    EXPECT_EQ(!message.empty(), sent);
    EXPECT_LT(message.size(), kMostStartupMessageBytes);
  }
}

}  // namespace
}  // namespace glyphdeck
