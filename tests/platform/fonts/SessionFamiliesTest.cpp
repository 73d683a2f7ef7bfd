// The session's family counts: what an addition reports as new, and when a family goes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/fonts/SessionFamilies.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SessionFamiliesTest, AFamilyIsNewOnlyWhenNoSourceHasItInAnyCase) {
  TSessionFamilies families({"Ärger", "Sans"});
  EXPECT_THAT(families.Add({"ärger", "Öl", "SANS", "öl"}), ElementsAre("Öl"));
  EXPECT_THAT(families.Add({"ÖL"}), IsEmpty());
  EXPECT_THAT(families.Names(), ElementsAre("Sans", "Ärger", "Öl"));  // by code point, as Qt sorts
}

TEST(SessionFamiliesTest, AFamilyStaysUntilItsLastSourceGoes) {
  TSessionFamilies families({"System"});
  ASSERT_THAT(families.Add({"Shared", "Mono"}), ElementsAre("Mono", "Shared"));
  ASSERT_THAT(families.Add({"shared", "system"}), IsEmpty());

  EXPECT_FALSE(families.Remove({"Shared", "Mono"}));  // the second file still has "shared"
  EXPECT_THAT(families.Names(), ElementsAre("Shared", "System"));
  EXPECT_FALSE(families.Remove({"shared", "system"}));  // the system still has "System"
  EXPECT_THAT(families.Names(), ElementsAre("System"));
  EXPECT_THAT(families.Add({"Mono", "Mono"}), ElementsAre("Mono"));  // one source, twice
  EXPECT_TRUE(families.Remove({"Mono", "Mono"}));
  EXPECT_THAT(families.Names(), ElementsAre("System"));
}

}  // namespace
}  // namespace glyphdeck::test
