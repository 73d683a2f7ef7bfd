// The scan of dropped files and folders over real folders: what it finds, in which order, what
// it passes over and how it ends.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <filesystem>

#include "model/iExtensions.h"
#include "tests/support/FileAccessGuard.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/ui/support/UiTestSupport.h"

namespace glyphdeck::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The files under folder in the order the file system lists them, each subfolder's where it
// is met; the .txt files left out.
void ListingOrder(const std::string& folder, std::vector<std::string>& files) {
  // A directory's order is up to the file system, so the expected list has to be read from disk;
  // it only matches the walk if the folders stay unchanged between the two.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // Recursing right here, not after the loop, puts a subfolder's files between those of its
    // parent, as the walk is expected to do.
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
  // Dropped files keep the order of the drop, not an alphabetical one: TWO.TTF was dropped before
  // one.ttf, and readme.txt between them falls out.
  std::vector<std::string> expected = {root + "/TWO.TTF", root + "/one.ttf"};
  ListingOrder(root + "/d1", expected);
  ListingOrder(root + "/d2", expected);

  // "/d2/" is dropped with a trailing slash while the expected paths were built from "/d2", so a
  // doubled slash in a found path would fail the comparison.
  const std::vector<std::string> found =
      RunScan({{root + "/TWO.TTF", root + "/readme.txt", root + "/one.ttf"},
               {root + "/d1", root + "/d2/"}});
  EXPECT_THAT(found, ElementsAreArray(expected));
}

TEST(ScanTest, FindsRegularFilesWhoseExtensionIsAListedOne) {
  const std::string root = FreshFolder();
  // Near misses on purpose: a prefix of an extension, an empty one, a listed one that is not the
  // last, and a dot that belongs to the folder's name. "fonts.ttf" is a folder, so it is entered
  // but not itself reported.
  for (const char* name :
       {"UPPER.TTF", "lower.ttf", "piece.tt", "dot.", ".hidden.otf", "readme.txt", "noext",
        "double.ttf.bak", "fonts.ttf/inner.pfb", "a.b/file"}) {
    Touch(root + "/" + name);
  }
  ASSERT_EQ(::mkfifo((root + "/pipe.ttf").c_str(), 0600), 0);
  // The link's own name decides about the extension and its target about the kind of file:
  // link.ttf counts although it leads to a .txt, while dead.ttf leads nowhere and does not.
  fs::create_symlink(root + "/readme.txt", root + "/link.ttf");
  fs::create_symlink(root + "/gone", root + "/dead.ttf");

  EXPECT_THAT(RunScan({{}, {root}}),
              UnorderedElementsAre(root + "/UPPER.TTF", root + "/lower.ttf", root + "/.hidden.otf",
                                   root + "/fonts.ttf/inner.pfb", root + "/link.ttf"));
}

TEST(ScanTest, AFileDroppedWithItsFolderIsFoundTwice) {
  const std::string root = FreshFolder();
  Touch(root + "/Arial.ttf");
  Touch(root + "/readme.txt");
  // The dropped file and the one met in the walk are both kept; nothing merges equal paths.
  EXPECT_THAT(RunScan({{root + "/Arial.ttf"}, {root}}),
              ElementsAre(root + "/Arial.ttf", root + "/Arial.ttf"));
}

TEST(ScanTest, ALinkOutIsFollowedAndNoFolderIsEnteredTwice) {
  const std::string root = FreshFolder();
  Touch(root + "/tree/a/f.ttf");
  Touch(root + "/other/g.ttf");
  // Link targets resolve from the folder that holds the link, here tree/a: "up" is tree, "self" is
  // tree/a again, and "out" is the sibling folder other.
  fs::create_directory_symlink("..", root + "/tree/a/up");
  fs::create_directory_symlink(".", root + "/tree/a/self");
  fs::create_directory_symlink("../../other", root + "/tree/a/out");
  // other is first reached through tree/a/out, so g.ttf is found under the link's path and the
  // later drop of other is a repeat. With "up" and "self" that makes three skips; which one is
  // named depends on the listing order.
  const TScanResult result = ScanToTheEnd({{}, {root + "/tree", root + "/other"}});
  EXPECT_THAT(result.Found,
              UnorderedElementsAre(root + "/tree/a/f.ttf", root + "/tree/a/out/g.ttf"));
  EXPECT_THAT(result.Skipped,
              ElementsAre(AllOf(StartsWith("[ SKIP ]SCAN ALREADY SCANNED " + root + "/"),
                                EndsWith(" and 2 more"))));
}

// 41 folders, each with two links to the next: 2^40 paths, of which one is walked.
TEST(ScanTest, ALinkFarmEndsAtOnce) {
  const std::string farm = FreshFolder() + "/farm";
  for (int i = 0; i <= 40; ++i)
    fs::create_directories(farm + "/" + std::to_string(i));
  // Folder 40 gets no links and ends the chain. In each of the 40 folders before it one link is
  // entered and the other refused, hence one named skip "and 39 more".
  for (int i = 0; i < 40; ++i) {
    for (const char* link : {"a", "b"})
      fs::create_directory_symlink("../" + std::to_string(i + 1),
                                   farm + "/" + std::to_string(i) + "/" + link);
  }
  Touch(farm + "/40/font.ttf");
  const TScanResult result = ScanToTheEnd({{}, {farm + "/0"}});
  ASSERT_EQ(result.Found.size(), 1u);
  // Whether a or b is entered at each level depends on the listing order, so only the end of the
  // path is fixed.
  EXPECT_THAT(result.Found[0], EndsWith("/font.ttf"));
  EXPECT_THAT(result.Skipped,
              ElementsAre(AllOf(HasSubstr("ALREADY SCANNED"), EndsWith(" and 39 more"))));
}

TEST(ScanTest, PseudoFileSystemsAreNotEntered) {
  const std::string root = FreshFolder();
  Touch(root + "/real.ttf");
  fs::create_directory_symlink("/proc", root + "/proc");
  // Three refusals in walk order: /proc as dropped, the link to it inside root, then /sys. The
  // real folder between them is still scanned.
  const TScanResult result = ScanToTheEnd({{}, {"/proc", root, "/sys"}});
  EXPECT_THAT(result.Found, ElementsAre(root + "/real.ttf"));
  EXPECT_THAT(result.Skipped, ElementsAre("[ SKIP ]SCAN PSEUDO FILE SYSTEM /proc and 2 more"));
}

// A chain of folders, each named name, made through descriptors so that the test is not bound
// by PATH_MAX; a font file at its bottom. Removed level by level when the chain goes, as a
// path or a descriptor per level would not do.
class TDeepChain {
 public:
  TDeepChain(std::string root, std::string name, int levels)
      : FRoot(std::move(root)), FName(std::move(name)) {
    // FRoot and not root: the parameter has already been moved from.
    int at = ::open(FRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < levels; ++i) {
      // EXPECT, since the ASSERT macros return from the function and cannot be used in a
      // constructor.
      EXPECT_EQ(::mkdirat(at, FName.c_str(), 0700), 0);
      // The next level is opened before its parent is closed, because openat needs the parent; so
      // no more than two descriptors of the chain are open at a time.
      const int next = ::openat(at, FName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(at);
      at = next;
    }
    ::close(::openat(at, "deep.ttf", O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    ::close(at);
  }
  ~TDeepChain() {
    const int root = ::open(FRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string child = FName + "/" + FName;
    // Each pass lifts the second level out as "moving", removes the emptied first level and gives
    // "moving" the first one's name, so the chain loses one level and no path grows. Three levels
    // take two passes; then the rename fails for want of a child, and remove_all takes the last
    // folder with its font file.
    while (::renameat(root, child.c_str(), root, "moving") == 0) {
      ::unlinkat(root, FName.c_str(), AT_REMOVEDIR);
      ::renameat(root, "moving", root, FName.c_str());
    }
    ::close(root);
    fs::remove_all(FRoot + "/" + FName);
  }
  // A copy would take the same chain down a second time.
  TDeepChain(const TDeepChain&) = delete;
  TDeepChain& operator=(const TDeepChain&) = delete;

 private:
  const std::string FRoot, FName;
};

TEST(ScanTest, AFolderBelowTheDepthBoundIsNotEnteredAndTheScanSaysSo) {
  const std::string root = FreshFolder();
  Touch(root + "/top.ttf");
  // 1,500 levels of "/d" add only 3,000 bytes, so the depth bound is met before the path length
  // can be.
  const TDeepChain chain(root, "d", 1'500);
  const TScanResult result = ScanToTheEnd({{}, {root}});
  EXPECT_THAT(result.Found, ElementsAre(root + "/top.ttf"));
  // The dropped folder is level 0: the 256th "d" is still entered, and the 257th is the one
  // refused and named.
  std::string tooDeep = root;
  for (int i = 0; i < 257; ++i)
    tooDeep += "/d";
  // The tail is 80 d's with 79 slashes between them, 159 characters, following the slash of
  // ".../".
  EXPECT_THAT(result.Skipped, ElementsAre("[ SKIP ]SCAN TOO DEEP (over 256 levels) .../" +
                                          tooDeep.substr(tooDeep.size() - 159)));
}

TEST(ScanTest, PathsTooLongForTheSystemAreRefused) {
  const std::string root = FreshFolder();
  const std::string name(255, 'n');
  // Each level adds 256 bytes with its slash, so 20 levels make 5,120 and the walk must hit the
  // 4,095 limit on the way down.
  const TDeepChain chain(root, name, 20);
  // This file is never created; its length alone has it refused. Dropped files come first, so it
  // is the one named and the folder in the chain is the "1 more".
  const std::string dropped = root + "/" + std::string(PATH_MAX, 'x') + ".ttf";
  const TScanResult result = ScanToTheEnd({{dropped}, {root}});
  EXPECT_THAT(result.Found, IsEmpty());
  EXPECT_THAT(result.Skipped, ElementsAre("[ SKIP ]SCAN PATH TOO LONG (over 4095 bytes) .../" +
                                          std::string(156, 'x') + ".ttf and 1 more"));
}

TEST(ScanTest, AFontNameWithALineBreakIsNotTakenAndTheLineSaysWhy) {
  const std::string root = FreshFolder();
  for (const char* name : {"ok.ttf", "two\nlines.ttf", "return\r.otf"})
    Touch(root + "/in/" + name);
  Touch(root + "/dropped\r\n.ttf");
  const TScanResult result = ScanToTheEnd({{root + "/dropped\r\n.ttf"}, {root + "/in"}});
  EXPECT_THAT(result.Found, ElementsAre(root + "/in/ok.ttf"));
  // The line shows the break as a visible \r\n, since the raw characters would split the message
  // itself.
  EXPECT_THAT(result.Skipped,
              ElementsAre("[ SKIP ]SCAN LINE BREAK IN NAME (a list file cannot hold it) " + root +
                          "/dropped\\r\\n.ttf and 2 more"));
}

TEST(ScanTest, AnUnreadableFolderIsPassedOver) {
  const std::string root = FreshFolder();
  Touch(root + "/locked/x.ttf");
  Touch(root + "/open/y.ttf");
  fs::permissions(root + "/locked", fs::perms::none);
  TScanResult result;
  {
    FileAccessGuard guard;
    // The locked folder is met twice, inside root and as a drop of its own. Both count as
    // unreadable: a folder that could not be opened is not reported as already scanned.
    result = ScanToTheEnd({{}, {root, root + "/locked"}});
  }
  // Owner rights come back before the checks, as a folder without them could not be emptied when
  // the tree is removed.
  fs::permissions(root + "/locked", fs::perms::owner_all);
  EXPECT_THAT(result.Found, ElementsAre(root + "/open/y.ttf"));
  EXPECT_THAT(result.Skipped,
              ElementsAre("[ SKIP ]SCAN UNREADABLE " + root + "/locked and 1 more"));
}

}  // namespace
}  // namespace glyphdeck::test
