// The scan of dropped files and folders over real folders: what it finds, in which order, and
// how it ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "model/iExtensions.h"
#include "tests/support/FileAccessGuard.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/ui/support/UiTestSupport.h"

namespace glyphdeck::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

// The files under folder in the order the file system lists them, each subfolder's where it
// is met; the .txt files left out.
void ListingOrder(const std::string& folder, std::vector<std::string>& files) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) {
      ListingOrder(entry.path(), files);
    } else if (entry.path().extension() != ".txt") {
      files.push_back(entry.path());
    }
  }
}

TEST(ScanTest, DroppedFilesComeFirstThenEachFolderInWalkOrder) {
  const std::string root = FreshFolder();
  for (const char* name : {"one.ttf", "TWO.TTF", "readme.txt"})
    Touch(root + "/" + name);
  // Files and folders made in turn, so that the listing holds files after a subfolder.
  for (const char* name : {"a.ttf", "b.otf", "sub1/s.ttf", "sub1/deep/t.fon", "c.pfb", "d.ttc",
                           "sub2/u.fnt", "sub2/note.txt", "e.fot"}) {
    Touch(root + "/d1/" + name);
  }
  Touch(root + "/d2/x.mmm");
  std::vector<std::string> expected = {root + "/TWO.TTF", root + "/one.ttf"};
  ListingOrder(root + "/d1", expected);
  ListingOrder(root + "/d2", expected);

  const std::vector<std::string> found =
      RunScan({{root + "/TWO.TTF", root + "/readme.txt", root + "/one.ttf"},
               {root + "/d1", root + "/d2/"}});
  EXPECT_THAT(found, ElementsAreArray(expected));
}

TEST(ScanTest, FindsRegularFilesWhoseExtensionIsAListedOneOrItsLeadingPiece) {
  const std::string root = FreshFolder();
  for (const char* name :
       {"UPPER.TTF", "lower.ttf", "piece.tt", "dot.", ".hidden.otf", "readme.txt", "noext",
        "double.ttf.bak", "fonts.ttf/inner.pfb", "a.b/file"}) {
    Touch(root + "/" + name);
  }
  ASSERT_EQ(::mkfifo((root + "/pipe.ttf").c_str(), 0600), 0);
  fs::create_symlink(root + "/readme.txt", root + "/link.ttf");
  fs::create_symlink(root + "/gone", root + "/dead.ttf");

  EXPECT_THAT(RunScan({{}, {root}}),
              UnorderedElementsAre(root + "/UPPER.TTF", root + "/lower.ttf", root + "/piece.tt",
                                   root + "/dot.", root + "/.hidden.otf",
                                   root + "/fonts.ttf/inner.pfb", root + "/link.ttf"));
}

TEST(ScanTest, AFileDroppedWithItsFolderIsFoundTwice) {
  const std::string root = FreshFolder();
  Touch(root + "/Arial.ttf");
  Touch(root + "/readme.txt");
  EXPECT_THAT(RunScan({{root + "/Arial.ttf"}, {root}}),
              ElementsAre(root + "/Arial.ttf", root + "/Arial.ttf"));
}

TEST(ScanTest, ALinkLoopEndsAndALinkToAnotherFolderIsFollowed) {
  const std::string root = FreshFolder();
  Touch(root + "/a/f.ttf");
  Touch(root + "/b/g.ttf");
  fs::create_directory_symlink("..", root + "/a/up");
  fs::create_directory_symlink(".", root + "/a/self");
  fs::create_directory_symlink("../b", root + "/a/tob");
  EXPECT_THAT(RunScan({{}, {root}}),
              UnorderedElementsAre(root + "/a/f.ttf", root + "/b/g.ttf", root + "/a/tob/g.ttf"));
}

TEST(ScanTest, AnUnreadableFolderIsPassedOver) {
  const std::string root = FreshFolder();
  Touch(root + "/locked/x.ttf");
  Touch(root + "/open/y.ttf");
  fs::permissions(root + "/locked", fs::perms::none);
  std::vector<std::string> found;
  {
    FileAccessGuard guard;
    found = RunScan({{}, {root, root + "/locked"}});
  }
  fs::permissions(root + "/locked", fs::perms::owner_all);
  EXPECT_THAT(found, ElementsAre(root + "/open/y.ttf"));
}

}  // namespace
}  // namespace glyphdeck::test
