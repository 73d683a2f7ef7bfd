/*
 * Checks a list of font files against list files on disk: how lines become entries with marks,
 * which names and paths are refused, and when a save is turned down. Each test gets a folder of
 * its own and a fresh list over a fake font table and shell. Loads go either straight through
 * LoadFromFile or through a reader whose entries are made first and pruned by DropMissing
 * afterwards, and both ways must end with the same entries. A load adds to the list, and one that
 * fails also keeps that file from being saved over until it has been read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "model/iFontList.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/FileAccessGuard.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck {
namespace {

using test::ReadFile;
using test::WriteFile;

class FontListTest : public testing::Test {
 protected:
  // Creates an (empty) file below the work folder and returns its path.
  std::string Make(const std::string& relative) {
    const std::string path = dir + "/" + relative;
    WriteFile(path, "");
    return path;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list.Count(); ++i)
      names.push_back(list.Files(i).ShortName());
    return names;
  }

  std::vector<int> Marks() const {
    std::vector<int> marks;
    for (std::size_t i = 0; i < list.Count(); ++i)
      marks.push_back(list.Files(i).Mark());
    return marks;
  }

  // Through TListFileReader, as the start loads, or at once.
  TFileResult LoadBy(bool readAhead, const std::string& file) {
    if (!readAhead)
      return list.LoadFromFile(file);
    TListFileReader reader(file);
    // The reader stays alive until DropMissing is done, since that call goes by what the reader
    // has found out about the files. The outcome returned is that of the load.
    const TFileResult result = list.LoadAhead(reader);
    list.DropMissing();
    return result;
  }

  // The test's name keeps the files of two tests apart. It can be asked for here because the
  // fixture is built while its test is the current one.
  std::string dir = test::Isolation().WorkDir() + "/" +
                    testing::UnitTest::GetInstance()->current_test_info()->name();
  test::FakeFontTable fonts;
  test::FakeShell shell;
  // Comes after the two fakes it is built from: members are made in the order they are declared
  // and destroyed in reverse, so the fakes outlive the list.
  TFontFileList list{fonts, shell};
};

TEST_F(FontListTest, RefusesNamesListedAlreadyInAnyCase) {
  // AddFile does not need the file to exist: none of these is created. Only the last part of the
  // path counts for a repeat, compared without case, and null is the refusal.
  ASSERT_NE(list.AddFile(dir + "/a/x.ttf"), nullptr);
  EXPECT_EQ(list.AddFile(dir + "/b/X.TTF"), nullptr);
  EXPECT_TRUE(list.HasFileName("x.Ttf"));
  EXPECT_FALSE(list.HasFileName("x.ttf2"));
  list.Delete(0);
  EXPECT_FALSE(list.HasFileName("x.ttf"));
  EXPECT_NE(list.AddFile(dir + "/b/X.TTF"), nullptr);
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_FALSE(list.HasFileName("x.ttf"));
}

TEST_F(FontListTest, RefusesPathsALineCannotHold) {
  EXPECT_EQ(list.AddFile(dir + "/a\nb.ttf"), nullptr);
  EXPECT_EQ(list.AddFile(dir + "/a\rb.ttf"), nullptr);
  // The length of 8 is needed, as a plain C string would end at the NUL after "/a". A TAB is
  // allowed below because only the first one in a line ends the mark.
  EXPECT_EQ(list.AddFile(dir + std::string("/a\0b.ttf", 8)), nullptr);
  EXPECT_NE(list.AddFile(dir + "/a\tb.ttf"), nullptr);
}

TEST_F(FontListTest, LogSinkReachesEveryEntry) {
  std::vector<std::string> log;
  list.AddFile(dir + "/early.ttf");
  // Set between the two additions, so the sink has to be passed to the entry already there and
  // given to the one still to come.
  list.SetOnLog([&](const std::string& line) { log.push_back(line); });
  list.AddFile(dir + "/late.ttf");
  list.Files(0).Uninstall();
  list.Files(1).Uninstall();
  EXPECT_EQ(log, (std::vector<std::string>{"[ SKIP ]NOT INSTALLED early.ttf",
                                           "[ SKIP ]NOT INSTALLED late.ttf"}));
}

TEST_F(FontListTest, LoadTakesOnlyValidLines) {
  const std::string a = Make("a.ttf"), b = Make("B.otf"), c = Make("c.pfa"), d = Make("d.fon");
  Make("piece.tt");
  const std::string e = Make("tab\there.pfb"), f = Make("f.ttc"), g = Make("g.fnt");
  Make("other/A.TTF");
  Make("readme.txt");
  Make("noext");
  std::filesystem::create_directories(dir + "/folder.ttf");
  const std::string file = dir + "/list.dat";
  // CR LF, LF and CR alone each end a line, and the mark is what stands before the first TAB.
  // Lines are left out if their path has no font extension, is a folder or does not exist, even
  // when the mark is good.
  WriteFile(file, "12\t" + a + "\r\n" +     // clamped to 7
                      "-5\t" + b + "\n" +   // clamped to -1
                      "xy\t" + c + "\r" +   // not a number: -1
                      "3" + d + "\r\n" +    // no TAB: skipped
                      "2\t" + e + "\r\n" +  // further TABs belong to the path
                      "4\t" + dir +
                      "/other/A.TTF\r\n"  // name listed already
                      "1\t" +
                      dir +
                      "/readme.txt\r\n"
                      "1\t" +
                      dir +
                      "/piece.tt\r\n"  // a piece of a listed extension is none
                      "1\t" +
                      dir +
                      "/noext\r\n"
                      "1\t" +
                      dir +
                      "/gone.ttf\r\n"
                      "1\t" +
                      dir +
                      "/folder.ttf\r\n"
                      "1\t\r\n"
                      "\r\n\n\r"
                      "99999999999999999999\t" +
                      f + "\r\n" +  // beyond any integer: -1
                      "+3\t" + g);  // last line without an end
  for (const bool readAhead : {false, true}) {
    SCOPED_TRACE(readAhead ? "read ahead" : "read at once");
    list.Clear();
    ASSERT_TRUE(LoadBy(readAhead, file));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.ttf", "B.otf", "c.pfa", "tab\there.pfb",
                                                 "f.ttc", "g.fnt"}));
    // In file order: 12 cut to 7, -5 to -1, xy as -1, then 2, the overflowing number as -1, and +3
    // as 3.
    EXPECT_EQ(Marks(), (std::vector<int>{7, -1, -1, 2, -1, 3}));
    ASSERT_TRUE(LoadBy(readAhead, file));  // a second load adds nothing
    EXPECT_EQ(list.Count(), 6u);
  }
}

// The read-ahead makes the entries before it knows which files exist: a missing file listed
// first must not keep out an existing one of the same name.
TEST_F(FontListTest, MissingFilesGiveNoEntryNorKeepTheirNames) {
  const std::string kept = Make("here/X.ttf"), alone = Make("here/y.ttf");
  const std::string file = dir + "/list.dat";
  // The missing x.ttf stands before X.ttf and differs only in case, so as an entry it would have
  // X.ttf refused. The marks 2 and 4 below show that the entries left come from the lines of the
  // existing files.
  WriteFile(file, "1\t" + dir + "/gone/x.ttf\r\n2\t" + kept + "\r\n3\t" + dir +
                      "/gone/z.ttf\r\n4\t" + alone + "\r\n");
  for (const bool readAhead : {false, true}) {
    SCOPED_TRACE(readAhead ? "read ahead" : "read at once");
    list.Clear();
    ASSERT_TRUE(LoadBy(readAhead, file));
    EXPECT_EQ(Names(), (std::vector<std::string>{"X.ttf", "y.ttf"}));
    EXPECT_EQ(Marks(), (std::vector<int>{2, 4}));
    EXPECT_FALSE(list.HasFileName("z.ttf"));
  }
  // The names stay refused in any case, also once an entry is gone.
  EXPECT_EQ(list.AddFile(dir + "/other/Y.TTF"), nullptr);
  list.Delete(0);
  EXPECT_FALSE(list.HasFileName("x.TTF"));
  EXPECT_NE(list.AddFile(dir + "/other/x.ttf"), nullptr);
  EXPECT_EQ(Names(), (std::vector<std::string>{"y.ttf", "x.ttf"}));

  WriteFile(file, "1\t" + dir + "/gone/y.ttf\r\n2\t" + kept + "\r\n");  // no name repeated
  list.Clear();
  ASSERT_TRUE(LoadBy(true, file));
  EXPECT_EQ(Names(), (std::vector<std::string>{"X.ttf"}));
  EXPECT_FALSE(list.HasFileName("y.ttf"));
}

// Loaded in two steps, the entries of missing files are there until the reader's look drops
// them; an addition in between drops them first, a deletion by index forgets the look.
TEST_F(FontListTest, TheReadAheadsMissingFilesGoWhenDropped) {
  const std::string kept = Make("here/a.ttf");
  const std::string file = dir + "/list.dat";
  WriteFile(file, "1\t" + dir + "/gone/b.ttf\r\n2\t" + kept + "\r\n");
  using TNames = std::vector<std::string>;
  {
    TListFileReader reader(file);
    ASSERT_TRUE(list.LoadAhead(reader));
    EXPECT_EQ(Names(), (TNames{"b.ttf", "a.ttf"}));
    EXPECT_TRUE(list.DropMissing());
    EXPECT_EQ(Names(), TNames{"a.ttf"});
    // True means that something was dropped; this second call finds nothing left to drop.
    EXPECT_FALSE(list.DropMissing());
  }
  {
    TListFileReader reader(file);
    list.Clear();
    ASSERT_TRUE(list.LoadAhead(reader));
    ASSERT_NE(list.AddFile(Make("here/c.ttf")), nullptr);
    EXPECT_EQ(Names(), (TNames{"a.ttf", "c.ttf"}));
    EXPECT_FALSE(list.DropMissing());
  }
  {
    TListFileReader reader(file);
    list.Clear();
    ASSERT_TRUE(list.LoadAhead(reader));
    // Index 1 is a.ttf, the file that exists. A deletion can shift the places the look was made
    // for, so the look is given up and b.ttf stays although its file is missing.
    list.Delete(1);
    EXPECT_FALSE(list.DropMissing());
    EXPECT_EQ(Names(), TNames{"b.ttf"});
  }
}

TEST_F(FontListTest, UnreadableListFileFailsEitherWay) {
  std::filesystem::create_directories(dir + "/list.dat");
  for (const bool readAhead : {false, true}) {
    const TFileResult result = LoadBy(readAhead, dir + "/list.dat");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Reason, ReadListFile(dir + "/list.dat").Result.Reason);
    EXPECT_FALSE(list.SaveToFile(dir + "/list.dat")) << "kept from being written over";
  }
}

TEST_F(FontListTest, MegabytesOfGarbageGiveOnlyTheValidLines) {
  const std::string a = Make("a.ttf"), b = Make("b.otf");
  std::string garbage;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 6 << 20; ++i) {  // any bytes, NULs and TABs among them, hardly a line end
    seed = seed * 1664525 + 1013904223;
    const char c = static_cast<char>(seed >> 24);
    // Line ends become TABs, which makes each 6 MiB of garbage one long line and leaves the two
    // valid lines as the only others.
    garbage += (c == '\r' || c == '\n') ? '\t' : c;
  }
  const std::string file = dir + "/list.dat";
  // The last line's mark is a million nines, too large for an integer, so b.ttf is kept with mark
  // -1. The whole is about 13 MiB, below the bound of a list file.
  WriteFile(file, garbage + "\n5\t" + a + "\r\n" + garbage + "\r\n" + std::string(1 << 20, '9') +
                      "\t" + b);  // no line end at the very end
  ASSERT_TRUE(list.LoadFromFile(file));
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.ttf", "b.otf"}));
  EXPECT_EQ(Marks(), (std::vector<int>{5, -1}));
}

TEST_F(FontListTest, SaveAndLoadKeepOrderAndMarks) {
  list.AddFile(Make("z.ttf"))->SetMark(7);
  // Without SetMark an entry has mark -1, which is written out like the others; 0 is a mark of its
  // own.
  list.AddFile(Make("y.ttf"));
  list.AddFile(Make("x.ttf"))->SetMark(0);
  const std::string file = dir + "/list.dat";
  ASSERT_TRUE(list.SaveToFile(file));
  EXPECT_EQ(ReadFile(file),
            "7\t" + dir + "/z.ttf\r\n-1\t" + dir + "/y.ttf\r\n0\t" + dir + "/x.ttf\r\n");

  TFontFileList again(fonts, shell);
  ASSERT_TRUE(again.LoadFromFile(file));
  ASSERT_EQ(again.Count(), 3u);
  EXPECT_EQ(again.Files(0).FileName(), dir + "/z.ttf");
  EXPECT_EQ(again.Files(0).Mark(), 7);
  EXPECT_EQ(again.Files(2).Mark(), 0);
  EXPECT_FALSE(again.Files(0).Installed());

  TFontFileList empty(fonts, shell);
  ASSERT_TRUE(empty.SaveToFile(file));
  EXPECT_EQ(ReadFile(file), "");
}

// What is written can always be read again: the entries past the read bound are left out, in
// whole lines, and the save says so.
TEST_F(FontListTest, AListLargerThanAListFileMayBeIsWrittenUpToTheBoundAndFails) {
  const std::string stem = dir + "/" + std::string(4000, 'f');
  const auto path = [&stem](std::size_t i) {
    // Padding to six digits gives every line the same length, so the expected size is a plain
    // product: 42 becomes "000042".
    std::string number = std::to_string(i);
    return stem + std::string(6 - number.size(), '0') + number + ".ttf";
  };
  const std::size_t lineSize = path(0).size() + 5;  // "-1", TAB, CR LF
  // Rounded down, so only whole lines count. If dir has 80 bytes, a line has 80 + 1 + 4000 + 6 + 4
  // + 5 = 4096, and 64 MiB hold 16,384 of them.
  const std::size_t fitting = kListFileLimit / lineSize;
  for (std::size_t i = 0; i < fitting + 2; ++i)
    list.AddFile(path(i));
  const std::string file = Make("list.dat");

  const TFileResult result = list.SaveToFile(file);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "only the first " + std::to_string(fitting) + " of " +
                               std::to_string(fitting + 2) +
                               " entries were written: a list file holds at most 64 MiB");
  const std::string text = ReadFile(file);
  EXPECT_EQ(text.size(), fitting * lineSize);
  EXPECT_TRUE(text.ends_with("-1\t" + path(fitting - 1) + "\r\n"));
  EXPECT_TRUE(ReadListFile(file).Result) << "a load reads it";
}

TEST_F(FontListTest, MissingFileIsAnEmptyList) {
  // No file is no failure, unlike a file that is there and cannot be read.
  EXPECT_TRUE(list.LoadFromFile(dir + "/none.dat"));
  EXPECT_EQ(list.Count(), 0u);
}

TEST_F(FontListTest, FailedSaveKeepsTheOldFileAndSaysWhy) {
  const std::string file = dir + "/list.dat";
  WriteFile(file, "old");
  list.AddFile(Make("a.ttf"));
  ::chmod(dir.c_str(), 0555);
  TFileResult result;
  {
    test::FileAccessGuard guard;
    // Only the folder was made read-only, so it is the making of a new file beside list.dat that
    // fails, before the old one is touched. The checks wait until the folder's mode is set back.
    result = list.SaveToFile(file);
  }
  ::chmod(dir.c_str(), 0755);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "Permission denied");
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);  // no temporary left
}

TEST_F(FontListTest, SaveBelowAFileFails) {
  list.AddFile(Make("a.ttf"));
  const TFileResult result = list.SaveToFile(Make("plain") + "/list.dat");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "Not a directory");
}

TEST_F(FontListTest, UnreadableListFileLeavesTheListAndSaysWhy) {
  list.AddFile(Make("a.ttf"));
  std::filesystem::create_directories(dir + "/list.dat");  // exists, but cannot be read as a file
  const TFileResult result = list.LoadFromFile(dir + "/list.dat");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "Is a directory");
  // A failed load takes nothing away: the entry added before is still there.
  EXPECT_EQ(list.Count(), 1u);
}

TEST_F(FontListTest, AFileThatCannotBeReadIsKeptUntilALoadOfItSucceeds) {
  const std::string file = dir + "/list.dat";
  WriteFile(file, "-1\t" + Make("a.ttf") + "\r\n");
  ::chmod(file.c_str(), 0);
  {
    test::FileAccessGuard guard;
    EXPECT_FALSE(list.LoadFromFile(file));
    list.AddFile(Make("b.ttf"));
    // A save now would replace lines the list has not taken in, so this path is refused until a
    // load of it works.
    const TFileResult result = list.SaveToFile(file);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Reason, "left as it is, since it could not be read: Permission denied");
    EXPECT_TRUE(list.SaveToFile(dir + "/other.dat")) << "only that file is kept";
  }
  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(ReadFile(file), "-1\t" + dir + "/a.ttf\r\n");
  ASSERT_TRUE(list.LoadFromFile(file));
  EXPECT_TRUE(list.SaveToFile(file));
  // The load added a.ttf behind b.ttf, which was in the list first.
  EXPECT_EQ(ReadFile(file), "-1\t" + dir + "/b.ttf\r\n-1\t" + dir + "/a.ttf\r\n");
}

TEST_F(FontListTest, SaveWritesThroughLinksAndKeepsThePermissionBits) {
  list.AddFile(Make("a.ttf"))->SetMark(1);
  const std::string target = dir + "/dotfiles/list.dat";
  WriteFile(target, "old");
  ::chmod(target.c_str(), 0600);
  std::filesystem::create_symlink("dotfiles/list.dat", dir + "/middle.dat");
  std::filesystem::create_symlink("middle.dat",
                                  dir + "/list.dat");  // a chain of two relative links
  // With mask 022 a newly made file would commonly get 0644, so the 0600 found below must have
  // been carried over from the old target. The mask belongs to the whole process and is put back
  // before a check can end the test.
  const mode_t umask = ::umask(022);
  const TFileResult result = list.SaveToFile(dir + "/list.dat");
  ::umask(umask);
  ASSERT_TRUE(result) << result.Reason;
  EXPECT_EQ(ReadFile(target), "1\t" + dir + "/a.ttf\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/list.dat"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/middle.dat"));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  std::filesystem::create_symlink("dotfiles/new.dat", dir + "/dangling.dat");
  // The link points to a file that is not there yet; the save makes it where the link leads and
  // leaves the link alone.
  ASSERT_TRUE(list.SaveToFile(dir + "/dangling.dat"));
  EXPECT_EQ(ReadFile(dir + "/dotfiles/new.dat"), "1\t" + dir + "/a.ttf\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/dangling.dat"));
  std::filesystem::create_symlink("loop.dat", dir + "/loop.dat");
  EXPECT_EQ(list.SaveToFile(dir + "/loop.dat").Reason, "Too many levels of symbolic links");
}

// Fifteen bare names are looked at one by one, sixteen through the working folder's listing.
TEST_F(FontListTest, BareFileNamesLoadFromTheWorkingFolderWhateverTheirNumber) {
  for (const int count : {15, 16}) {
    const std::string folder = dir + "/" + std::to_string(count);
    std::string text;
    for (int i = 0; i < count; ++i) {
      const std::string name = "f" + std::to_string(i) + ".ttf";
      WriteFile(folder + "/" + name, "");
      text += "-1\t" + name + "\r\n";
    }
    WriteFile(folder + "/list.dat", text);
    const std::filesystem::path before = std::filesystem::current_path();
    // Names without a folder are looked up in the working folder, which the whole process shares;
    // it is put back before the check that can end this test early.
    std::filesystem::current_path(folder);
    TFontFileList bare(fonts, shell);
    const TFileResult result = bare.LoadFromFile("list.dat");
    std::filesystem::current_path(before);
    ASSERT_TRUE(result);
    EXPECT_EQ(bare.Count(), static_cast<std::size_t>(count));
  }
}

TEST_F(FontListTest, SortOrders) {
  const struct {
    const char* name;
    int mark;
    bool install;
  } entries[] = {{"d.ttf", 0, false},
                 {"B.ttf", 7, true},
                 {"a.ttf", -1, false},
                 {"c.ttf", 7, false},
                 {"E.ttf", 0, true}};
  for (const auto& e : entries) {
    const std::string path = Make(e.name);
    fonts.Fonts[path] = {std::string("Family ") + e.name};
    TFontFile* entry = list.AddFile(path);
    entry->SetMark(static_cast<TMark>(e.mark));
    if (e.install)
      entry->Install();
  }
  list.SortBy(TSortKind::skFileName);
  // Case does not count: by bytes, B and E would come before a.
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.ttf", "B.ttf", "c.ttf", "d.ttf", "E.ttf"}));
  list.SortBy(TSortKind::skMark);
  // Highest mark first: 7 for B and c, 0 for d and E, -1 for a, with equal marks in name order.
  EXPECT_EQ(Names(), (std::vector<std::string>{"B.ttf", "c.ttf", "d.ttf", "E.ttf", "a.ttf"}));
  list.SortBy(TSortKind::skMark);  // sorting again changes nothing
  EXPECT_EQ(Names(), (std::vector<std::string>{"B.ttf", "c.ttf", "d.ttf", "E.ttf", "a.ttf"}));
  list.SortBy(TSortKind::skInstalled);
  // Installed ones come first, and equals go by name, not by the order before: keeping that order,
  // B, c, d, E, a, would have given B, E, c, d, a.
  EXPECT_EQ(Names(), (std::vector<std::string>{"B.ttf", "E.ttf", "a.ttf", "c.ttf", "d.ttf"}));
  EXPECT_TRUE(list.HasFileName("e.ttf"));  // the name index survives sorting
}

}  // namespace
}  // namespace glyphdeck
