// The scan of dropped files and folders over real folders: what it finds, in which order, and
// how it ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "gather/iFileScan.h"
#include "model/iExtensions.h"
#include "tests/support/FileAccessGuard.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/scan/ScanFile.h"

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

TEST(ScanTest, AbortEndsTheWalkAndKeepsWhatWasFound) {
  const std::string root = FreshFolder();
  for (int i = 0; i < 10; ++i)
    Touch(root + "/f" + std::to_string(i) + ".ttf");
  std::vector<std::string> once;
  ListingOrder(root, once);
  // The same folder dropped so often that the walk is still going when "Abort" is pressed.
  const std::size_t drops = 100000;
  std::optional<std::vector<std::string>> found;
  const auto scan = ScanFiles(
      FontFileExtensions, {{}, std::vector<std::string>(drops, root)}, nullptr, QFont(),
      [&found](std::vector<std::string> paths, std::exception_ptr) { found = std::move(paths); });
  TScanFileForm* dialog = ShownScanDialog();
  ASSERT_NE(dialog, nullptr);
  auto* count = dialog->findChild<QLabel*>(QStringLiteral("LblCount"));
  ASSERT_TRUE(WaitFor([count] { return count->text() != "LblCount"; }));
  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtnAbort")), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&found] { return found.has_value(); }));

  EXPECT_EQ(ShownScanDialog(), nullptr);
  ASSERT_FALSE(found->empty());
  ASSERT_LT(found->size(), drops * once.size());
  for (std::size_t i = 0; i < found->size(); ++i)
    ASSERT_EQ((*found)[i], once[i % once.size()]) << i;
}

// The labels as the dialog shows them when the scan ends.
struct TFinalLabels {
  QString Extensions, Directory, File, Count;
};

class TLabelsAtHide : public QObject {
 public:
  explicit TLabelsAtHide(QWidget& dialog) { dialog.installEventFilter(this); }
  std::optional<TFinalLabels> Labels;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      const auto text = [watched](const char* name) {
        return watched->findChild<QLabel*>(QString::fromLatin1(name))->text();
      };
      Labels = {text("LblExtensions"), text("LblDirectory"), text("LblFile"), text("LblCount")};
    }
    return false;
  }
};

TEST(ScanTest, TheLabelsShowTheLastStepAndKeepTheirTextsUntilAStepSetsThem) {
  const std::string root = FreshFolder();
  Touch(root + "/a.ttf");
  Touch(root + "/b.txt");
  Touch(root + "/tree/sub/c.otf");
  std::filesystem::create_directories(root + "/empty");
  struct TCase {
    TDroppedNames Dropped;
    const char* Directory;  // the end of the label's text
    const char* File;
    const char* Count;
  };
  const TCase cases[] = {
      {{{root + "/a.ttf", root + "/b.txt"}, {}}, "LblDirectory", "b.txt", "1 file(s) are found."},
      {{{}, {root + "/empty"}}, "LblDirectory", "LblFile", "LblCount"},
      {{{}, {root + "/tree"}}, "/sub", "c.otf", "1 file(s) are found."},
  };
  for (const TCase& c : cases) {
    bool ended = false;
    const auto scan =
        ScanFiles(FontFileExtensions, c.Dropped, nullptr, QFont(),
                  [&ended](std::vector<std::string>, std::exception_ptr) { ended = true; });
    TLabelsAtHide labels(*ShownScanDialog());
    ASSERT_TRUE(WaitFor([&ended] { return ended; }));
    ASSERT_TRUE(labels.Labels.has_value());
    EXPECT_EQ(labels.Labels->Extensions,
              ".FON,.FNT,.TTF,.TTC,.FOT,.OTF,.OTC,.WOFF,.WOFF2,.MMM,.PFA,.PFB,.PFM");
    EXPECT_TRUE(labels.Labels->Directory.endsWith(QString::fromLatin1(c.Directory)))
        << labels.Labels->Directory.toStdString();
    EXPECT_EQ(labels.Labels->File, c.File);
    EXPECT_EQ(labels.Labels->Count, c.Count);
  }
}

}  // namespace
}  // namespace glyphdeck::test
