// What a scan passed over reaches the message pane once, with what it found in the list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/GatherTestSupport.h"
#include "tests/ui/support/MainWindowTest.h"

namespace glyphdeck::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class ScanSkipLinesTest : public MainWindowTest {};

// As an Open call from the desktop would: /proc, and a folder whose links lead back into it
// and into /proc, opened twice.
TEST_F(ScanSkipLinesTest, EachReasonIsOneLineOfThePaneAndTheFoundFontsAreAdded) {
  const std::string root = FreshFolder();
  Touch(root + "/fonts/a.ttf");
  std::filesystem::create_directory_symlink("..", root + "/fonts/up");
  std::filesystem::create_directory_symlink("/proc", root + "/fonts/proc");
  TMainForm& form = Start();

  form.Session().OpenFiles({"/proc", root, root});
  ASSERT_TRUE(WaitFor([&form] { return !form.Session().Scanning(); }));
  ASSERT_EQ(form.Session().FontFiles().Count(), 1u);
  EXPECT_EQ(form.Session().FontFiles().Files(0).FileName(), root + "/fonts/a.ttf");
  EXPECT_THAT(
      Log(),
      ElementsAre(AllOf(StartsWith("[ SKIP ]SCAN PSEUDO FILE SYSTEM /proc and 1 more")),
                  AllOf(StartsWith("[ SKIP ]SCAN ALREADY SCANNED "), EndsWith(" and 1 more"))));
}

}  // namespace
}  // namespace glyphdeck::test
