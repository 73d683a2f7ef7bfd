// Damaged copies of a valid font: each installation ends in one of its two lines, and a
// failed one leaves no link behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "FontTestEnvironment.h"
#include "model/iFont.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/DamagedFonts.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

TEST(DamagedFontTest, EachCopyInstallsOrFailsCleanly) {
  const std::string work = Isolation().WorkDir();
  MakeFont(work + "/valid.ttc", {"Glyph Damaged", "Glyph Damaged Two"});
  const auto copies = DamagedCopies(ReadFile(work + "/valid.ttc"), 150, 200);
  TSessionFontTable table;
  NullShell shell;
  int installed = 0;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const std::string name = "damaged-" + std::to_string(i) + ".ttc";
    WriteFile(work + "/" + name, copies[i]);
    TFontFile entry(work + "/" + name, table, shell);
    LogLines log;
    log.Attach(entry);
    if (entry.Install()) {
      ++installed;
      EXPECT_THAT(log.Last(), StartsWith("[  OK  ]INSTALL " + name + "/"));
      entry.Uninstall();
      EXPECT_EQ(log.Last(), "[  OK  ]UNINSTALL " + name);
    } else {
      EXPECT_EQ(log.Last(), "[FAILED]INSTALL " + name);
      EXPECT_THAT(SessionFolderEntries(), IsEmpty()) << name;
    }
  }
  EXPECT_THAT(SessionFolderEntries(), IsEmpty());
  EXPECT_GT(installed, 0);  // the flipped copies are not all refused
}

}  // namespace
}  // namespace glyphdeck::test
