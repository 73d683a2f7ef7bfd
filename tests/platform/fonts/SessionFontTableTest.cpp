// The session font table with the real fontconfig and the sample renderer, through the model's
// installation where the behaviour is what the user sees.
#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "FontTestEnvironment.h"
#include "model/iFont.h"
#include "platform/fonts/FontPreview.h"
#include "platform/fonts/SessionFontConfig.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Entries a test makes are locals of its body, so they go before the fixture's members. The order
// matters: an entry works through Table and Shell, and its log callback writes into Log.
class SessionFontTableTest : public testing::Test {
 protected:
  // Joins plain bytes, so a name may hold a subfolder ("a/Same.ttf") or bytes that are not UTF-8.
  std::string Work(const std::string& name) const { return Isolation().WorkDir() + "/" + name; }

  // Only makes the entry; the table gets the file at Install. The log is attached first, and as
  // all entries of a test share it, Log.Last() is the newest line of whichever entry wrote last.
  std::unique_ptr<TFontFile> Entry(const std::string& path) {
    auto entry = std::make_unique<TFontFile>(path, Table, Shell);
    Log.Attach(*entry);
    return entry;
  }

  TSessionFontTable Table;
  NullShell Shell;
  LogLines Log;
};

struct InstallCase {
  const char* Name;
  std::vector<std::string> Families;  // of the file; a collection when more than one
  std::string FileName;
  std::string Line;  // the Install line
  // Counts the faces the table took, not the new families: 2 for the collection with an "@"
  // family, whose line names one family, and 1 for a family the system already has, whose line
  // names none.
  int AddCount;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const InstallCase& c, std::ostream* os) {
  *os << c.Name;
}

class InstallLineTest : public SessionFontTableTest,
                        public testing::WithParamInterface<InstallCase> {};

// One file goes through a whole cycle. The last log line is read directly after each call, before
// the next call can add another.
TEST_P(InstallLineTest, ReportsWhatTheFileAdds) {
  const InstallCase& c = GetParam();
  MakeFont(Work(c.FileName), c.Families);
  auto entry = Entry(Work(c.FileName));

  EXPECT_TRUE(entry->Install());
  EXPECT_EQ(Log.Last(), c.Line);
  EXPECT_EQ(entry->AddCount(), c.AddCount);
  // The font's name is the first of the comma-separated new families. For "Glyph Pair Alpha,Glyph
  // Pair Zeta" the comma is at 16, which leaves "Glyph Pair Alpha". With one name, find gives npos
  // and substr keeps it whole; with no new family both sides are empty.
  EXPECT_EQ(entry->FontName(), entry->AddedNames().substr(0, entry->AddedNames().find(',')));

  entry->Uninstall();
  EXPECT_EQ(Log.Last(), "[  OK  ]UNINSTALL " + c.FileName);
  // Neither the link nor the group folder that held it may stay behind.
  EXPECT_THAT(SessionFolderEntries(), IsEmpty());
}

// The part of the line after "/" lists only families that are new to the session: the pair comes
// out sorted although the file holds Zeta first, and "GLYPH INSTALLED" gives nothing because it
// differs from the system's family in case alone. The last argument turns each case's Name into
// the test's name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Families, InstallLineTest,
    testing::Values(InstallCase{"NameWithSpaces",
                                {"Glyph Two Words"},
                                "two words.ttf",
                                "[  OK  ]INSTALL two words.ttf/Glyph Two Words",
                                1},
                    InstallCase{"CollectionInListOrder",
                                {"Glyph Pair Zeta", "Glyph Pair Alpha"},
                                "pair.ttc",
                                "[  OK  ]INSTALL pair.ttc/Glyph Pair Alpha,Glyph Pair Zeta",
                                2},
                    InstallCase{"OnlyLetterCaseDiffers",
                                {"GLYPH INSTALLED"},
                                "upper.ttf",
                                "[  OK  ]INSTALL upper.ttf/",
                                1},
                    InstallCase{"VerticalFamilyLeftOut",
                                {"Glyph Upright", "@Glyph Upright"},
                                "vert.ttc",
                                "[  OK  ]INSTALL vert.ttc/Glyph Upright",
                                2},
                    InstallCase{"AlreadyInstalledFamily",
                                {kInstalledFamily},
                                "again.ttf",
                                "[  OK  ]INSTALL again.ttf/",
                                1}),
    [](const testing::TestParamInfo<InstallCase>& info) { return info.param.Name; });

// Follows one file through drawing by family, drawing by its descriptor and the list of families,
// each looked at both before and after the removal.
TEST_F(SessionFontTableTest, InstalledFontIsDrawnAtOnceAndGoneAfterUninstall) {
  MakeFont(Work("box.ttf"), {"Glyph Box"});
  auto entry = Entry(Work("box.ttf"));

  ASSERT_TRUE(entry->Install());
  EXPECT_TRUE(DrawnInItsFamily("Glyph Box"));
  const std::optional<TAddedFace> face = AddedFaceOfFile(Work("box.ttf"));
  ASSERT_TRUE(face);
  // Made while the file is installed and kept past Uninstall, so that the check below covers a
  // font that a widget still holds when its file goes.
  const auto drawn = render::TSampleFont::OfFile(
      render::TFontFileRef::FromDescriptor(face->Descriptor), face->Face, 100);
  EXPECT_DOUBLE_EQ(AdvanceIn(drawn), 60.0);  // 600 of 1000 units
  EXPECT_TRUE(Contains(Table.ScreenFonts(), "Glyph Box"));

  entry->Uninstall();
  // The lookup by path has to forget the file as well, or a caller could still get a descriptor
  // for it.
  EXPECT_FALSE(AddedFaceOfFile(Work("box.ttf")));
  EXPECT_EQ(AdvanceIn(drawn), 0.0) << "nothing of the removed file is drawn";
  EXPECT_FALSE(DrawnInItsFamily("Glyph Box"));
  EXPECT_FALSE(Contains(Table.ScreenFonts(), "Glyph Box"));
}

// The parameter is the file's name, since the link's name must work for other programs whatever
// the file is called.
class OtherProgramTest : public SessionFontTableTest,
                         public testing::WithParamInterface<const char*> {};

// fontconfig passes over names that begin with "."; the link's name must not.
TEST_P(OtherProgramTest, AnotherProgramListsTheFontWhileInstalled) {
  MakeFont(Work(GetParam()), {"Glyph Shared"});
  auto entry = Entry(Work(GetParam()));
  // Shows that the family comes from nowhere else, so that its presence in the next listing can
  // only be due to Install.
  ASSERT_FALSE(Contains(FamiliesListedByFcList(), "Glyph Shared"));

  ASSERT_TRUE(entry->Install());
  EXPECT_TRUE(Contains(FamiliesListedByFcList(), "Glyph Shared"));
  // The session's include has to add to the user's configuration, not take its place: the system's
  // font stays listed during and after the installation.
  EXPECT_TRUE(Contains(FamiliesListedByFcList(), kInstalledFamily));

  entry->Uninstall();
  EXPECT_FALSE(Contains(FamiliesListedByFcList(), "Glyph Shared"));
  EXPECT_TRUE(Contains(FamiliesListedByFcList(), kInstalledFamily));
}

INSTANTIATE_TEST_SUITE_P(Names, OtherProgramTest,
                         testing::Values("shared.ttf", ".shared.ttf", ".ttf"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // The parameters hold dots, which a test name cannot, so names are
                           // chosen by position. They follow the order of the values above; a
                           // further value would need its own name, as it would otherwise repeat
                           // "DotOnly".
                           return info.index == 0 ? "Plain" : info.index == 1 ? "Dot" : "DotOnly";
                         });

// The cache of a folder as another program would find it: null unless it matches the folder.
class FontCacheReader {
 public:
  // Loads the configuration without scanning for fonts; the reader needs it only to find the cache
  // folders.
  FontCacheReader() : FConfig(FcInitLoadConfig()) {}
  ~FontCacheReader() { FcConfigDestroy(FConfig); }

  // The families in the folder's cache, and its subfolders; false when it has no valid cache.
  bool Read(const std::string& folder, std::vector<std::string>& families,
            std::vector<std::string>& subfolders) {
    // This call only looks for an existing cache and never scans the folder to build one, so a
    // cache that was not written or is out of date shows up as null instead of being repaired by
    // the test itself.
    FcCache* cache =
        FcDirCacheLoad(reinterpret_cast<const FcChar8*>(folder.c_str()), FConfig, nullptr);
    if (cache == nullptr)
      return false;
    // The copied set belongs to the caller and may be null, which the loop and the release below
    // allow for.
    FcFontSet* set = FcCacheCopySet(cache);
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
      FcChar8* family = nullptr;
      // Takes the first family name of each font. The string belongs to the pattern, so it is
      // copied before the set is destroyed.
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
        families.emplace_back(reinterpret_cast<const char*>(family));
      }
    }
    if (set != nullptr)
      FcFontSetDestroy(set);
    // Subfolder names lie in the cache's own memory and must be copied before it is unloaded. Both
    // vectors are appended to, not cleared, so a caller that reuses them has to empty them first.
    for (int i = 0; i < FcCacheNumSubdir(cache); ++i) {
      subfolders.emplace_back(reinterpret_cast<const char*>(FcCacheSubdir(cache, i)));
    }
    FcDirCacheUnload(cache);
    return true;
  }

 private:
  // Owned by the reader and used for each load, so it lives as long as the reader does.
  FcConfig* FConfig;
};

// The session folder holds no fonts directly, only group folders, so its cache is read for the
// subfolders and theirs for the fonts.
TEST_F(SessionFontTableTest, FontconfigCachesOfTheSessionFolderStayCurrent) {
  MakeFonts({{Work("one.ttf"), {"Glyph One"}}, {Work("two.ttf"), {"Glyph Two"}}});
  auto one = Entry(Work("one.ttf"));
  auto two = Entry(Work("two.ttf"));
  const std::string folder = SessionFontFolder();
  FontCacheReader reader;

  ASSERT_TRUE(one->Install());
  ASSERT_TRUE(two->Install());
  // Caches are not written within Install; without this wait or a running event loop, the reader
  // could find none.
  Table.WaitForFontCaches();
  std::vector<std::string> families, subfolders;
  ASSERT_TRUE(reader.Read(folder, families, subfolders));
  ASSERT_EQ(subfolders.size(), 1u);  // added together, grouped together
  std::vector<std::string> cached;
  for (const auto& subfolder : subfolders) {
    std::vector<std::string> none;
    ASSERT_TRUE(reader.Read(subfolder, cached, none)) << subfolder;
  }
  // Only the set of families matters here, not the order in which the cache holds them.
  std::sort(cached.begin(), cached.end());
  EXPECT_THAT(cached, ElementsAre("Glyph One", "Glyph Two"));

  // The group folder stays, as the second file still uses it, but its cache must be written anew
  // without the removed font.
  one->Uninstall();
  Table.WaitForFontCaches();
  // Read appends, so the results of the first round have to go.
  families.clear();
  subfolders.clear();
  ASSERT_TRUE(reader.Read(folder, families, subfolders));
  ASSERT_EQ(subfolders.size(), 1u);
  cached.clear();
  std::vector<std::string> none;
  ASSERT_TRUE(reader.Read(subfolders[0], cached, none));
  EXPECT_THAT(cached, ElementsAre("Glyph Two"));
}

// The counterpart of the explicit wait: here only the event loop may bring the caches up to date.
TEST_F(SessionFontTableTest, FontconfigCachesAreWrittenOnceTheEventLoopRuns) {
  MakeFont(Work("one.ttf"), {"Glyph One"});
  auto one = Entry(Work("one.ttf"));
  FontCacheReader reader;
  ASSERT_TRUE(one->Install());
  // No waiting for the caches: the program goes back to its event loop.
  const auto cached = [&] {
    // Fresh vectors on each call, because Read appends. The size is checked before subfolders[0]
    // is touched, so an early look at a folder without a cache just gives false.
    std::vector<std::string> families, subfolders, fonts, none;
    return reader.Read(SessionFontFolder(), families, subfolders) && subfolders.size() == 1 &&
           reader.Read(subfolders[0], fonts, none) &&
           fonts == std::vector<std::string>{"Glyph One"};
  };
  QElapsedTimer clock;
  clock.start();
  // Gives up after five seconds, handling events for at most about 10 ms a pass. The condition is
  // read once more below, so running out of time becomes a failure.
  while (!cached() && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(cached());
}

// Two files with the same name in different folders must not fight over one link, and a name that
// is not text must reach the file system byte for byte.
TEST_F(SessionFontTableTest, LinksAreUniquePerPathAndFollowTheBytesOfTheName) {
  const std::string odd = Work("odd-\xff\xfe.ttf");  // not UTF-8
  MakeFonts({{Work("a/Same.ttf"), {"Glyph Same A"}},
             {Work("b/Same.ttf"), {"Glyph Same B"}},
             {odd, {"Glyph Odd Name"}}});
  auto a = Entry(Work("a/Same.ttf"));
  auto b = Entry(Work("b/Same.ttf"));
  auto oddEntry = Entry(odd);

  ASSERT_TRUE(a->Install());
  ASSERT_TRUE(b->Install());
  ASSERT_TRUE(oddEntry->Install());
  EXPECT_EQ(b->FontName(), "Glyph Same B");
  EXPECT_EQ(oddEntry->FontName(), "Glyph Odd Name");
  const auto links = SessionFolderEntries();
  ASSERT_EQ(links.size(), 4u);       // one group folder, three links in it
  std::vector<std::string> targets;  // the files the links lead to
  for (const auto& link : links) {
    const auto path = std::filesystem::path(SessionFontFolder()) / link;
    for (const std::string& file : {Work("a/Same.ttf"), Work("b/Same.ttf"), odd}) {
      // The group folder is listed too and is passed over as it is no link. equivalent follows the
      // link and compares the files themselves, so the link's own name does not matter.
      if (std::filesystem::is_symlink(path) && std::filesystem::equivalent(path, file))
        targets.push_back(file);
    }
  }
  // The listing is ordered by link name, not by target; sorting puts "a/", "b/" and "odd-" in the
  // order expected below.
  std::sort(targets.begin(), targets.end());
  EXPECT_THAT(targets, ElementsAre(Work("a/Same.ttf"), Work("b/Same.ttf"), odd));

  a->Uninstall();
  EXPECT_FALSE(Contains(Table.ScreenFonts(), "Glyph Same A"));
  EXPECT_TRUE(Contains(Table.ScreenFonts(), "Glyph Same B"));
  // Four entries less the removed link: the group folder and the links of the two other files.
  EXPECT_EQ(SessionFolderEntries().size(), 3u);
}

// A batch's files share a group, and their links lead to them once the batch ends.
TEST_F(SessionFontTableTest, ABatchsFilesAreListedByAnotherProgramOnceItEnds) {
  std::vector<std::unique_ptr<TFontFile>> entries;
  for (const char* name : {"Glyph Batch A", "Glyph Batch B", "Glyph Batch C"}) {
    // The file is named after its family, so that each link can be matched to its file by name
    // further down.
    const std::string path = Work(std::string(name) + ".ttf");
    MakeFont(path, {name});
    entries.push_back(Entry(path));
  }
  {
    // The inner block ends the batch before anything is listed, as the links need only lead to the
    // files once it is over.
    const TFontTableBatch batch(Table);
    for (auto& entry : entries)
      ASSERT_TRUE(entry->Install());
  }
  const auto listed = FamiliesListedByFcList();
  for (const char* name : {"Glyph Batch A", "Glyph Batch B", "Glyph Batch C"})
    EXPECT_TRUE(Contains(listed, name)) << name;
  const auto links = SessionFolderEntries();
  ASSERT_EQ(links.size(), 4u);  // one group folder, three links in it
  // The entries are sorted, and the group folder's path is a prefix of its links' paths, so it
  // comes first and is skipped.
  for (std::size_t i = 1; i < links.size(); ++i) {
    const auto link = std::filesystem::path(SessionFontFolder()) / links[i];
    EXPECT_TRUE(std::filesystem::equivalent(link, Work(link.filename().string()))) << link;
  }
}

// Three ways to fail: content that is no font, an empty file, and a file that was never written.
TEST_F(SessionFontTableTest, GarbageWithAFontExtensionFailsAndLeavesNothing) {
  WriteFile(Work("garbage.ttf"), std::string(4096, '\x5a'));
  WriteFile(Work("empty.otf"), "");
  const auto before = Table.ScreenFonts();
  for (const char* name : {"garbage.ttf", "empty.otf", "missing.ttf"}) {
    auto entry = Entry(Work(name));
    EXPECT_FALSE(entry->Install());
    EXPECT_EQ(Log.Last(), std::string("[FAILED]INSTALL ") + name);
    EXPECT_EQ(entry->AddCount(), 0);
  }
  EXPECT_THAT(SessionFolderEntries(), IsEmpty());
  // The whole list is compared, so a failed addition may neither add a family nor lose one.
  EXPECT_EQ(Table.ScreenFonts(), before);
}

// Calls the table directly, without entries, because the count under test is kept by the table for
// each path.
TEST_F(SessionFontTableTest, RepeatedAdditionsOfOnePathAreCounted) {
  MakeFont(Work("twice.ttf"), {"Glyph Twice"});
  EXPECT_EQ(Table.AddFontResource(Work("twice.ttf")).Faces, 1);
  // A repeated addition reports the file's faces again, not zero, although nothing new is loaded
  // for the families.
  EXPECT_EQ(Table.AddFontResource(Work("twice.ttf")).Faces, 1);
  // The count goes from 2 to 1 here and the font stays; the second removal takes it to 0, and the
  // font and its link go.
  Table.RemoveFontResource(Work("twice.ttf"));
  EXPECT_TRUE(Contains(Table.ScreenFonts(), "Glyph Twice"));
  Table.RemoveFontResource(Work("twice.ttf"));
  EXPECT_FALSE(Contains(Table.ScreenFonts(), "Glyph Twice"));
  EXPECT_THAT(SessionFolderEntries(), IsEmpty());
}

TEST_F(SessionFontTableTest, ScreenFontsAreSortedWithoutRegardToCase) {
  MakeFonts({{Work("lower.ttf"), {"glyph lower"}}, {Work("upper.ttf"), {"GLYPH UPPER"}}});
  // Added in the opposite of the expected order, so that a list in order of addition would fail.
  ASSERT_EQ(Table.AddFontResource(Work("upper.ttf")).Faces, 1);
  ASSERT_EQ(Table.AddFontResource(Work("lower.ttf")).Faces, 1);
  const auto names = Table.ScreenFonts();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& a, const auto& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  }));
  const auto lower = std::find(names.begin(), names.end(), "glyph lower");
  const auto upper = std::find(names.begin(), names.end(), "GLYPH UPPER");
  ASSERT_NE(lower, names.end());
  ASSERT_NE(upper, names.end());
  // By bytes "GLYPH UPPER" would come first, since capitals sort before small letters; without
  // regard to case "l" comes before "u".
  EXPECT_LT(lower, upper);
}

// The files are installed one after another, without a TFontTableBatch, and then one from the
// middle is removed: its neighbours must keep both their drawing and their place in the list.
TEST_F(SessionFontTableTest, EachFontOfABatchIsDrawnInItsFamilyUntilItIsRemoved) {
  std::vector<TTestFont> fonts;
  std::vector<std::unique_ptr<TFontFile>> entries;
  for (const char* name : {"Glyph Batch A", "Glyph Batch B", "Glyph Batch C", "Glyph Batch D"})
    fonts.push_back({Work(std::string(name) + ".ttf"), {name}});
  MakeFonts(fonts);
  for (const auto& font : fonts) {
    entries.push_back(Entry(font.Path));
    ASSERT_TRUE(entries.back()->Install());
  }
  for (const auto& font : fonts)
    EXPECT_TRUE(DrawnInItsFamily(font.Families[0])) << font.Families[0];

  entries[1]->Uninstall();
  EXPECT_FALSE(DrawnInItsFamily("Glyph Batch B"));
  EXPECT_FALSE(Contains(Table.ScreenFonts(), "Glyph Batch B"));
  for (const char* family : {"Glyph Batch A", "Glyph Batch C", "Glyph Batch D"}) {
    EXPECT_TRUE(DrawnInItsFamily(family)) << family;
    EXPECT_TRUE(Contains(Table.ScreenFonts(), family)) << family;
  }
}

// How the families are drawn and listed: in their own boxes or not, and the system family's
// bold in a bold file's boxes or not. Loads each request's fonts.
std::vector<std::string> FontsAsDrawn(TSessionFontTable& table,
                                      const std::vector<std::string>& families) {
  std::vector<std::string> seen;
  for (const std::string& family : families) {
    // Gives, for example, "Glyph Stay drawn listed" or "Glyph Go not drawn", so one comparison
    // covers the drawing and the list together.
    seen.push_back(family + (DrawnInItsFamily(family) ? " drawn" : " not drawn") +
                   (Contains(table.ScreenFonts(), family) ? " listed" : ""));
  }
  const std::optional<TAddedFace> face =
      AddedFaceOfFamily(QString::fromStdString(kInstalledFamily));
  // Only a bold test face is 90 wide at 100 pixels; a regular one gives 60. Without an added face
  // of the system's family there is nothing to measure and the result is false.
  const bool bold =
      face && AdvanceIn(render::TSampleFont::OfFile(
                  render::TFontFileRef::FromDescriptor(face->Descriptor), face->Face, 100)) == 90.0;
  seen.push_back(bold ? "bold file" : "no bold file");
  return seen;
}

// A command over many rows changes the fonts as one batch; every font Qt loaded before it is
// asked for again afterwards, under families the batch took back and added.
TEST_F(SessionFontTableTest, ABatchOfChangesLeavesWhatTheSameChangesOneByOneLeave) {
  // Both pair files carry the same family, so removing one of them must leave "Glyph Pair" to the
  // other.
  MakeFonts({{Work("stay.ttf"), {"Glyph Stay"}},
             {Work("go.ttf"), {"Glyph Go"}},
             {Work("pair-old.ttf"), {"Glyph Pair"}},
             {Work("pair-new.ttf"), {"Glyph Pair"}},
             {Work("bold.ttf"), {kInstalledFamily + "|Bold"}}});
  const std::vector<std::string> families = {"Glyph Stay", "Glyph Go", "Glyph Pair",
                                             kInstalledFamily};
  struct TCase {
    // The numbers are positions in the list of entries made below: 0 stay, 1 go, 2 pair-old, 3
    // pair-new, 4 bold.
    std::vector<std::size_t> Installed;  // before the changes, then drawn
    std::vector<std::size_t> Removed;
    std::vector<std::size_t> Added;
    std::vector<std::string> Seen;
  };
  // Runs one case from installation to result, with the batch as the only difference between the
  // two ways.
  const auto changed = [&](bool batched, const TCase& c) {
    std::vector<std::unique_ptr<TFontFile>> entries;
    for (const char* name : {"stay.ttf", "go.ttf", "pair-old.ttf", "pair-new.ttf", "bold.ttf"})
      entries.push_back(Entry(Work(name)));
    for (const std::size_t entry : c.Installed)
      EXPECT_TRUE(entries[entry]->Install()) << entry;
    // The result is dropped; the call is there to have the fonts loaded before the changes, so
    // that anything kept from then would show afterwards.
    FontsAsDrawn(Table, families);
    {
      // An optional lets the same code run with or without a batch. It ends with the block, before
      // the fonts are looked at again.
      std::optional<TFontTableBatch> batch;
      if (batched)
        batch.emplace(Table);
      for (const std::size_t entry : c.Removed)
        entries[entry]->Uninstall();
      for (const std::size_t entry : c.Added)
        EXPECT_TRUE(entries[entry]->Install()) << entry;
    }
    std::vector<std::string> seen = FontsAsDrawn(Table, families);
    entries.clear();
    return seen;
  };
  // In the first case pair-new goes but pair-old keeps "Glyph Pair", and the system's regular face
  // keeps its family although the bold file leaves. In the second the bold file arrives only after
  // the family has been drawn.
  const TCase cases[] = {
      {{0, 1, 2, 3, 4},
       {1, 3, 4},
       {},
       {"Glyph Stay drawn listed", "Glyph Go not drawn", "Glyph Pair drawn listed",
        kInstalledFamily + " drawn listed", "no bold file"}},
      // The system family's bold was drawn made bold from its regular face.
      {{0, 1, 2, 3},
       {1},
       {4},
       {"Glyph Stay drawn listed", "Glyph Go not drawn", "Glyph Pair drawn listed",
        kInstalledFamily + " drawn listed", "bold file"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> oneByOne = changed(false, c);
    // The one-by-one result is checked against the written expectation first; comparing the two
    // ways alone would pass if both were wrong alike.
    EXPECT_EQ(oneByOne, c.Seen);
    EXPECT_EQ(changed(true, c), oneByOne);
  }
}

// Anything left from the removed file would show in the next one's result, as a third face or as
// "Glyph Left" among its names.
TEST_F(SessionFontTableTest, AFileAddedRightAfterARemovalBringsItsOwnFacesOnly) {
  MakeFonts({{Work("left.ttf"), {"Glyph Left"}},
             {Work("right.ttf"), {"Glyph Right", "Glyph Right Two"}}});
  auto left = Entry(Work("left.ttf"));
  auto right = Entry(Work("right.ttf"));
  ASSERT_TRUE(left->Install());
  left->Uninstall();
  ASSERT_TRUE(right->Install());
  EXPECT_EQ(right->AddCount(), 2);
  EXPECT_EQ(right->AddedNames(), "Glyph Right,Glyph Right Two");
  EXPECT_TRUE(DrawnInItsFamily("Glyph Right"));
  EXPECT_FALSE(DrawnInItsFamily("Glyph Left"));
  right->Uninstall();
  EXPECT_FALSE(DrawnInItsFamily("Glyph Right"));
}

// The family has two sources: the first file brings it in, the second adds nothing new, and it
// leaves only with the last of them.
TEST_F(SessionFontTableTest, AFamilyOfTwoFilesStaysUntilBothAreRemoved) {
  MakeFonts({{Work("twin-1.ttf"), {"Glyph Twin"}}, {Work("twin-2.ttf"), {"Glyph Twin"}}});
  auto first = Entry(Work("twin-1.ttf"));
  auto second = Entry(Work("twin-2.ttf"));
  ASSERT_TRUE(first->Install());
  ASSERT_TRUE(second->Install());
  EXPECT_EQ(first->AddedNames(), "Glyph Twin");
  EXPECT_EQ(second->AddedNames(), "");

  // The later file goes first, so the family must still be drawn from the file that was there
  // before it.
  second->Uninstall();
  EXPECT_TRUE(Contains(Table.ScreenFonts(), "Glyph Twin"));
  EXPECT_TRUE(DrawnInItsFamily("Glyph Twin"));
  first->Uninstall();
  EXPECT_FALSE(Contains(Table.ScreenFonts(), "Glyph Twin"));
  EXPECT_FALSE(DrawnInItsFamily("Glyph Twin"));
}

// The file repeats a family the system has, so its removal takes away one source of two and the
// family must stay listed and drawn.
TEST_F(SessionFontTableTest, RemovingAFileOfASystemFamilyLeavesTheSystemFont) {
  MakeFont(Work("again.ttf"), {kInstalledFamily});
  auto entry = Entry(Work("again.ttf"));
  ASSERT_TRUE(entry->Install());
  entry->Uninstall();
  EXPECT_TRUE(Contains(Table.ScreenFonts(), kInstalledFamily));
  EXPECT_TRUE(DrawnInItsFamily(kInstalledFamily));
}

TEST_F(SessionFontTableTest, ABoldFileOfASystemFamilyIsDrawnInItsOwnFaceUntilItIsRemoved) {
  MakeFont(Work("installed-bold.ttf"), {kInstalledFamily + "|Bold"});
  const QString system = QString::fromStdString(kInstalledFamily);
  auto entry = Entry(Work("installed-bold.ttf"));

  ASSERT_TRUE(entry->Install());
  // Taken while the file is installed and kept over Uninstall, to show below that it draws nothing
  // once the file is gone.
  const std::optional<render::TSampleFont> own = PreviewFont(*entry, 100);
  ASSERT_TRUE(own);
  EXPECT_EQ(AdvanceIn(*own), 90.0) << "the file's face, though the system has the family";
  // Asking by family gives the regular face of 600 units, so the added bold must not replace it.
  EXPECT_EQ(AdvanceIn(system), 60.0) << "the family's regular face is still the system's";

  entry->Uninstall();
  EXPECT_FALSE(PreviewFont(*entry, 100));
  EXPECT_EQ(AdvanceIn(*own), 0.0) << "the bold face left with its file";
  EXPECT_TRUE(DrawnInItsFamily(kInstalledFamily));
}

TEST_F(SessionFontTableTest, IncludeFileIsWrittenOnlyWhenMissingOrDifferent) {
  const std::string path = SessionFontConfigPath();
  EXPECT_EQ(path, Isolation().ConfigHome() + "/fontconfig/conf.d/90-glyphdeck-session.conf");
  // The fixture's Table is already built at this point, and building it is what wrote the file.
  EXPECT_THAT(ReadFile(path), HasSubstr("<dir>" + SessionFontFolder() + "</dir>"));
  struct stat first {};
  ASSERT_EQ(::stat(path.c_str(), &first), 0);

  TSessionFontTable unchanged;
  struct stat second {};
  ASSERT_EQ(::stat(path.c_str(), &second), 0);
  // The same inode number means that a second table, finding the right content, did not put a new
  // file in place of the old one.
  EXPECT_EQ(second.st_ino, first.st_ino);

  // Still valid XML, but without the folder, so it is the content and not a missing file that
  // makes the next table write it again.
  WriteFile(path, "<fontconfig/>\n");
  TSessionFontTable repaired;
  EXPECT_THAT(ReadFile(path), HasSubstr("<dir>" + SessionFontFolder() + "</dir>"));
}

// Uses no fixture: its Table member would be built before the body runs, and so before the folder
// is opened to others.
TEST(SessionFontFolderTest, FolderOpenToOthersIsRefused) {
  const std::string runtime = Isolation().RuntimeDir() + "/glyphdeck";
  std::filesystem::create_directories(runtime);
  // Set explicitly because create_directories leaves an existing folder's mode alone and a new
  // one's depends on the umask.
  ASSERT_EQ(::chmod(runtime.c_str(), 0755), 0);
  try {
    TSessionFontTable table;
    // Reached only when the constructor does not throw.
    ADD_FAILURE() << "an open runtime folder was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(runtime));
    EXPECT_THAT(error.what(), HasSubstr("other users can open it"));
  }
  // Removing leftovers must refuse the same folder. An EXPECT, not an ASSERT, so that a failure
  // here still lets the mode be put back for the tests that follow.
  EXPECT_THROW(RemoveLeftoverSessionFonts(), std::runtime_error);
  ::chmod(runtime.c_str(), 0700);
}

}  // namespace
}  // namespace glyphdeck::test
