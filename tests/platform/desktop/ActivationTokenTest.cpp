/*
 * Checks that a space, a quote and a backslash each get a backslash in front, while a plain id
 * passes unchanged.
 */
#include "platform/desktop/ActivationToken.h"

#include <gtest/gtest.h>

namespace glyphdeck {
namespace {

TEST(ActivationTokenTest, TheStartupIdIsEscapedInTheRemoveMessage) {
  EXPECT_EQ(StartupRemoveMessage("launcher-12_TIME345"), "remove: ID=launcher-12_TIME345");
  EXPECT_EQ(StartupRemoveMessage("a b\"c\\d"), "remove: ID=a\\ b\\\"c\\\\d");
}

}  // namespace
}  // namespace glyphdeck
