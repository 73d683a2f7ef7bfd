// What font files' faces cover, read by the index's workers from real generated fonts, and the
// cache that spares a second run the reading.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "gather/iFontFactsIndex.h"
#include "model/iFileIO.h"
#include "model/iText.h"
#include "tests/support/GatherTestSupport.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"
#include "tests/ui/support/UiTestSupport.h"

namespace glyphdeck::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

constexpr const char* kCyrillic = "0400-045F";
// Two ranges joined by a plus sign; the gap, 0E3B to 0E3E, holds no assigned characters.
constexpr const char* kThai = "0E01-0E3A+0E3F-0E5B";
constexpr const char* kHebrew = "05D0-05EA";

// An index with what it said: every path Known named, the last Progress and the Idles.
struct TWatchedIndex {
  // Connects before anything can be queued, so that no signal of a run is missed. The handlers
  // keep a pointer to this object, which therefore has to stay where it was made.
  explicit TWatchedIndex(const std::string& cacheFile) : Index(cacheFile) {
    QObject::connect(&Index, &TFontFactsIndex::Known,
                     [this](const std::vector<std::string>& paths) {
                       Known.insert(Known.end(), paths.begin(), paths.end());
                     });
    QObject::connect(&Index, &TFontFactsIndex::Progress,
                     [this](std::size_t done, std::size_t total) {
                       // Overwritten by each signal, whereas Known grows over all the runs of one
                       // index; a path reported twice therefore shows up twice there.
                       LastProgress = {done, total};
                     });
    QObject::connect(&Index, &TFontFactsIndex::Idle, [this] { ++Idles; });
  }
  bool RunToIdle(const std::vector<std::string>& paths) {
    // Counted before queueing, so that an Idle from an earlier run does not end this wait. The
    // result is false when the wait runs out, which callers assert on.
    const int idles = Idles;
    Index.Queue(paths);
    return WaitFor([&] { return Idles > idles; }, 30000);
  }
  // A path without facts fails the test but does not stop it: the caller gets an empty, static
  // TFontFacts, so the returned reference stays valid and the later checks still run.
  const TFontFacts& Facts(const std::string& path) const {
    const TFontFacts* facts = Index.Facts(path);
    EXPECT_NE(facts, nullptr) << path;
    static const TFontFacts none;
    return facts != nullptr ? *facts : none;
  }

  TFontFactsIndex Index;
  std::vector<std::string> Known;
  std::pair<std::size_t, std::size_t> LastProgress;
  int Idles = 0;
};

class FontFactsIndexTest : public testing::Test {
 protected:
  void SetUp() override {
    Folder = FreshFolder();
    // This lies outside the fresh folder, so a cache that an earlier test left has to be removed
    // by itself; otherwise the first run could answer from it instead of reading the fonts.
    CacheFile = Isolation().Home() + "/.cache/glyphdeck/font-facts.cache";
    ::unlink(CacheFile.c_str());
    // The part after the second bar gives the characters a face covers. The collection repeats the
    // family of latin.ttf and adds a Hebrew face.
    MakeFonts({{Path("latin.ttf"), {"Latin Face"}},
               {Path("cyrillic.ttf"), {std::string("Cyrillic Face||") + kCyrillic}},
               {Path("thai.ttf"), {std::string("Thai Face|Bold|") + kThai}},
               {Path("two.ttc"), {"Latin Face", std::string("Hebrew Face||") + kHebrew}}});
    // Begins like a TrueType file and goes on with junk. The length is given because the literal
    // starts with a NUL byte: 6 bytes of header and 7 of "garbage" make 13.
    WriteFile(Path("damaged.ttf"),
              std::string("\0\1\0\0\0\x10garbage", 13) + std::string(400, 'x'));
    WriteFile(Path("empty.otf"), "");
    // A plain open of a FIFO for reading blocks until someone writes, so a worker that tried it
    // would never finish and the run would not become idle.
    ASSERT_EQ(::mkfifo(Path("fifo.ttf").c_str(), 0600), 0);
  }

  std::string Path(const std::string& name) const { return Folder + "/" + name; }
  std::vector<std::string> Fonts() const {
    return {Path("latin.ttf"), Path("cyrillic.ttf"), Path("thai.ttf"), Path("two.ttc")};
  }
  // The good fonts and four names that give nothing; missing.ttf is deliberately never created.
  std::vector<std::string> Everything() const {
    std::vector<std::string> paths = Fonts();
    for (const char* name : {"damaged.ttf", "empty.otf", "fifo.ttf", "missing.ttf"})
      paths.push_back(Path(name));
    return paths;
  }

  std::string Folder;
  std::string CacheFile;
  TLanguageSets Sets;
};

TEST_F(FontFactsIndexTest, ReadsEveryFacesFamiliesAndLanguagesAndDamagedFilesCoverNothing) {
  TWatchedIndex watched(CacheFile);
  ASSERT_TRUE(watched.RunToIdle(Everything()));

  EXPECT_THAT(watched.Known, UnorderedElementsAreArray(Everything()));
  EXPECT_EQ(watched.LastProgress, std::make_pair(Everything().size(), Everything().size()));
  EXPECT_EQ(watched.Index.Pending(), 0u);
  const TFontFacts& latin = watched.Facts(Path("latin.ttf"));
  EXPECT_TRUE(latin.Readable);
  EXPECT_THAT(latin.Families, ElementsAre("Latin Face"));
  EXPECT_THAT(latin.Languages, Not(IsEmpty()));
  EXPECT_TRUE(std::is_sorted(latin.Languages.begin(), latin.Languages.end()));
  EXPECT_THAT(latin.Languages, Not(Contains("ru")));
  ASSERT_NE(latin.Details, nullptr);
  EXPECT_EQ(latin.Details->Format, "TrueType");
  EXPECT_GT(latin.Details->GlyphCount, 60u);
  EXPECT_THAT(watched.Facts(Path("cyrillic.ttf")).Languages, Contains("ru"));
  EXPECT_THAT(watched.Facts(Path("thai.ttf")).Languages, Contains("th"));
  // A collection covers what any of its faces covers; a family two faces share is named once.
  const TFontFacts& two = watched.Facts(Path("two.ttc"));
  EXPECT_THAT(two.Families, ElementsAre("Latin Face", "Hebrew Face"));
  EXPECT_THAT(two.Languages, Contains("he"));
  for (const std::string& code : latin.Languages)
    EXPECT_THAT(two.Languages, Contains(code));
  for (const char* name : {"damaged.ttf", "empty.otf", "fifo.ttf", "missing.ttf"}) {
    SCOPED_TRACE(name);
    const TFontFacts& facts = watched.Facts(Path(name));
    EXPECT_FALSE(facts.Readable);
    EXPECT_THAT(facts.Languages, IsEmpty());
    EXPECT_THAT(facts.Families, IsEmpty());
    EXPECT_EQ(facts.Details, nullptr);
  }
}

TEST_F(FontFactsIndexTest, RepeatsAndKnownFilesAreNotQueuedAgain) {
  TWatchedIndex watched(CacheFile);
  const std::string latin = Path("latin.ttf");
  // Three mentions of one path lead to a single report.
  ASSERT_TRUE(watched.RunToIdle({latin, latin, Path("thai.ttf"), latin}));
  EXPECT_THAT(watched.Known, UnorderedElementsAreArray({latin, Path("thai.ttf")}));

  // Both files are known by now, so nothing becomes pending, and the next run can start from a
  // clean count.
  watched.Index.Queue({latin, Path("thai.ttf")});
  EXPECT_EQ(watched.Index.Pending(), 0u);
  // Known still holds the first run's two paths, so a second reading of latin.ttf would appear as
  // a fourth element and fail the match.
  ASSERT_TRUE(watched.RunToIdle({latin, Path("cyrillic.ttf")}));
  EXPECT_THAT(watched.Known,
              UnorderedElementsAreArray({latin, Path("thai.ttf"), Path("cyrillic.ttf")}));
}

// The second run finds the facts in the cache by path, size and modification time: a file whose
// bytes were replaced behind the cache's back while both stay the same shows the cached facts,
// which only a read of the cache can give; a file that changed is read again.
TEST_F(FontFactsIndexTest, ASecondRunReadsOnlyTheCacheAndRereadsWhatChanged) {
  std::map<std::string, TFontFacts> first;
  {
    TWatchedIndex watched(CacheFile);
    ASSERT_TRUE(watched.RunToIdle(Everything()));
    for (const std::string& path : Everything())
      first[path] = watched.Facts(path);
    // Written when the run ends, not only at the close.
    EXPECT_TRUE(WaitFor([&] { return IsRegularFile(CacheFile); }));
  }
  for (const std::string& path : Fonts()) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    WriteFile(path, std::string(static_cast<std::size_t>(before.st_size), '\0'));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  MakeFont(Path("latin.ttf"), {std::string("Now Cyrillic||") + kCyrillic});

  TWatchedIndex again(CacheFile);
  ASSERT_TRUE(again.RunToIdle(Everything()));
  for (const std::string& path :
       {Path("cyrillic.ttf"), Path("thai.ttf"), Path("two.ttc"), Path("damaged.ttf")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(again.Facts(path).Readable, first[path].Readable);
    EXPECT_EQ(again.Facts(path).Families, first[path].Families);
    EXPECT_EQ(again.Facts(path).Languages, first[path].Languages);
    ASSERT_EQ(again.Facts(path).Details == nullptr, first[path].Details == nullptr);
    if (first[path].Details != nullptr) {
      EXPECT_EQ(*again.Facts(path).Details, *first[path].Details);
    }
  }
  EXPECT_THAT(again.Facts(Path("latin.ttf")).Families, ElementsAre("Now Cyrillic"));
  EXPECT_THAT(again.Facts(Path("latin.ttf")).Languages, Contains("ru"));
}

// A cache of the version before face details names files whose details it lacks: they are read
// again, and the file written in this version.
TEST_F(FontFactsIndexTest, ADamagedOrOldCacheFileIsReadAsFarAsItGoesAndWrittenAnew) {
  const std::string cyrillic = Path("cyrillic.ttf");
  struct stat status {};
  ASSERT_EQ(::stat(cyrillic.c_str(), &status), 0);
  const TFileStamp stamp = FileStampOf(status);
  const std::string old = "glyphdeck font facts 1\nL ru\nF " + std::to_string(stamp.Size) + " " +
                          std::to_string(stamp.ModifiedNs) + " 1 0 " +
                          std::to_string(cyrillic.size()) + " 3\n" + cyrillic + "Old\n";
  for (const std::string& written :
       {std::string("glyphdeck font facts 2\nL en\nF 1 2 1 0 9999\n/cut"), old}) {
    SCOPED_TRACE(written.substr(0, 24));
    WriteFile(CacheFile, written);
    {
      TWatchedIndex watched(CacheFile);
      ASSERT_TRUE(watched.RunToIdle(Fonts()));
      EXPECT_THAT(watched.Facts(cyrillic).Families, ElementsAre("Cyrillic Face"));
      EXPECT_NE(watched.Facts(cyrillic).Details, nullptr);
    }
    std::string text;
    bool missing = false;
    ASSERT_TRUE(ReadWholeFile(CacheFile, text, missing, kFontFactsCacheLimit));
    const TFontFactsCache cache = ParseFontFactsCache(text, Sets);
    for (const std::string& path : Fonts())
      EXPECT_TRUE(cache.contains(path)) << path;
  }
}

// Destroyed with files queued: the workers stop after the file each reads, and what was read
// is in the cache file, so the next run need not read it again.
TEST_F(FontFactsIndexTest, DestructionStopsTheWorkersAndKeepsWhatWasRead) {
  std::vector<TTestFont> many;
  for (int i = 0; i < 200; ++i)
    many.push_back(
        {Path("many/" + std::to_string(i) + ".ttf"), {"Many " + std::to_string(i) + "||" + kThai}});
  MakeFonts(many);
  std::vector<std::string> paths;
  for (const TTestFont& font : many)
    paths.push_back(font.Path);
  {
    TFontFactsIndex index(CacheFile);
    index.Queue(paths);
    EXPECT_EQ(index.Pending(), paths.size());
  }
  std::string text;
  bool missing = false;
  ASSERT_TRUE(ReadWholeFile(CacheFile, text, missing, kFontFactsCacheLimit));
  for (const auto& [path, entry] : ParseFontFactsCache(text, Sets)) {
    EXPECT_TRUE(std::find(paths.begin(), paths.end(), path) != paths.end()) << path;
    EXPECT_THAT(entry.Facts->Languages, Contains("th")) << path;
  }
}

// The cache file is written as the list files are: through a link to a cache file, but never
// over a file of another kind or another format, which a link may lead to.
TEST_F(FontFactsIndexTest, TheCacheIsWrittenOnlyOverACacheFile) {
  namespace fs = std::filesystem;
  const std::string elsewhere = Path("elsewhere/");
  fs::create_directories(elsewhere);
  fs::create_directories(FolderPart(CacheFile));
  const std::string notes = "my notes, kept where the link leads\n";
  struct TCase {
    const char* Name;
    std::function<bool()> Make;  // false: not possible here
    std::function<bool()> Unchanged;
  };
  const auto isFifo = [&] { return fs::is_fifo(elsewhere + "fifo"); };
  const auto notesKept = [&](const std::string& path) {
    std::string text;
    bool missing = false;
    return ReadWholeFile(path, text, missing) && text == notes;
  };
  const TCase cases[] = {
      {"a link to a file of the user's",
       [&] {
         WriteFile(elsewhere + "notes.txt", notes);
         fs::create_symlink(elsewhere + "notes.txt", CacheFile);
         return true;
       },
       [&] { return notesKept(elsewhere + "notes.txt") && fs::is_symlink(CacheFile); }},
      {"a file of another format",
       [&] {
         WriteFile(CacheFile, notes);
         return true;
       },
       [&] { return notesKept(CacheFile); }},
      {"a link to a FIFO",
       [&] {
         fs::create_symlink(elsewhere + "fifo", CacheFile);
         return ::mkfifo((elsewhere + "fifo").c_str(), 0600) == 0;
       },
       isFifo},
      {"a link to a device",
       [&] {
         fs::create_symlink(elsewhere + "null", CacheFile);
         return ::mknod((elsewhere + "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
       },
       [&] { return fs::is_character_file(elsewhere + "null"); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    ::unlink(CacheFile.c_str());
    if (!c.Make())
      continue;  // a device node needs root
    {
      TWatchedIndex watched(CacheFile);
      ASSERT_TRUE(watched.RunToIdle(Fonts()));
      EXPECT_THAT(watched.Facts(Path("thai.ttf")).Languages, Contains("th"));
    }
    EXPECT_TRUE(c.Unchanged());
  }

  // A link to a cache file is written through, and stays a link.
  ::unlink(CacheFile.c_str());
  WriteFile(elsewhere + "font-facts.cache", "glyphdeck font facts 1\n");
  fs::create_symlink(elsewhere + "font-facts.cache", CacheFile);
  {
    TWatchedIndex watched(CacheFile);
    ASSERT_TRUE(watched.RunToIdle(Fonts()));
  }
  EXPECT_TRUE(fs::is_symlink(CacheFile));
  std::string text;
  bool missing = false;
  ASSERT_TRUE(ReadWholeFile(elsewhere + "font-facts.cache", text, missing));
  EXPECT_TRUE(ParseFontFactsCache(text, Sets).contains(Path("thai.ttf")));
}

// A write cut short by a kill leaves its temporary file; the next run removes it. The folders
// the cache makes are the user's alone.
TEST_F(FontFactsIndexTest, TheCacheFolderIsPrivateAndKeepsNoLeftoverOfAKilledWrite) {
  const std::string cacheHome = Path("cache-home");
  const std::string cacheFile = cacheHome + "/glyphdeck/font-facts.cache";
  {
    TWatchedIndex watched(cacheFile);
    ASSERT_TRUE(watched.RunToIdle(Fonts()));
  }
  for (const std::string& folder : {cacheHome, cacheHome + "/glyphdeck"}) {
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0) << folder;
    EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
  }

  const std::string leftover = cacheHome + "/glyphdeck/.font-facts.cache.glyphdeck-save-Ab12Cd";
  const std::string other = cacheHome + "/glyphdeck/other-file";
  WriteFile(leftover, std::string(4096, 'x'));
  WriteFile(other, "kept");
  TWatchedIndex again(cacheFile);
  ASSERT_TRUE(again.RunToIdle({Path("latin.ttf")}));
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(KnownLanguagesTest, AreFontconfigsCodesSorted) {
  const std::vector<std::string> codes = KnownLanguages();
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  // A sample of codes from different scripts, not the whole list.
  for (const char* code : {"ja", "ko", "zh-cn", "th", "ar", "he", "ru", "el", "vi", "hi"})
    EXPECT_THAT(codes, Contains(code));
}

}  // namespace
}  // namespace glyphdeck::test
