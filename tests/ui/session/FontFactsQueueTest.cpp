// The session has the facts of every listed file read: the loaded list's and what a drop adds,
// into the program's cache folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "gather/iFontFactsIndex.h"
#include "model/iFileIO.h"
#include "model/iListFileFormat.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/MainWindowTest.h"

namespace glyphdeck::test {
namespace {

using testing::Contains;

class FontFactsQueueTest : public MainWindowTest {};

TEST_F(FontFactsQueueTest, TheLoadedListsFilesAndTheDroppedOnesBecomeKnownAndCached) {
  // The ranges decide the languages expected below: 0400-045F holds the whole Russian alphabet,
  // hence "ru", and 05D0-05EA the Hebrew letters, hence "he".
  MakeFonts({{Font("listed.ttf"), {"Listed Face||0400-045F"}},
             {Font("dropped/new.ttf"), {"Dropped Face||05D0-05EA"}}});
  WriteFile(List("MenuListWhite"), ListFileFormat::FormatLine(0, Font("listed.ttf")));
  TMainForm& form = Start();
  TFontFactsIndex& facts = form.Session().Facts();
  // Facts() gives null until the file has been read, so the assertion also guards the dereference
  // that follows.
  ASSERT_TRUE(WaitFor([&] { return facts.Facts(Font("listed.ttf")) != nullptr; }));
  EXPECT_THAT(facts.Facts(Font("listed.ttf"))->Languages, Contains("ru"));

  // The folder is opened, not the font, so new.ttf has to be found inside it first.
  form.Session().OpenFiles({Font("dropped")});
  ASSERT_TRUE(WaitFor([&] { return facts.Facts(Font("dropped/new.ttf")) != nullptr; }));
  EXPECT_THAT(facts.Facts(Font("dropped/new.ttf"))->Languages, Contains("he"));
  EXPECT_TRUE(WaitFor(
      [] { return IsRegularFile(Isolation().Home() + "/.cache/glyphdeck/font-facts.cache"); }));
}

TEST_F(FontFactsQueueTest, TheStartsListIsReadOnceTheWindowHasBeenDrawn) {
  MakeFonts({{Font("listed.ttf"), {"Listed Face"}}});
  WriteFile(List("MenuListWhite"), ListFileFormat::FormatLine(0, Font("listed.ttf")));
  // Built without show(), so that the state before the first drawing can be checked.
  FForm = std::make_unique<TMainForm>(*FTable, FShell, Folder());
  TFontFactsIndex& facts = FForm->Session().Facts();
  // Gives anything already posted its chance to run; without it the next two checks could pass
  // merely by coming too early.
  QCoreApplication::processEvents();
  // Nothing pending would also fit a file already read; the null facts below rule that out.
  EXPECT_EQ(facts.Pending(), 0u);
  EXPECT_EQ(facts.Facts(Font("listed.ttf")), nullptr);

  FForm->show();
  EXPECT_TRUE(WaitFor([&] { return facts.Facts(Font("listed.ttf")) != nullptr; }));
}

}  // namespace
}  // namespace glyphdeck::test
