// The settings file: values come back as written, unknown lines stay, failures are reported.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "model/iIniFile.h"
#include "tests/support/FileAccessGuard.h"
#include "tests/support/IsolatedEnvironment.h"

namespace glyphdeck::test {
namespace {

std::string Work(const std::string& name) {
  return Isolation().WorkDir() + "/" + name;
}

// EXPECT reports a failed load but lets the test go on, so the caller still gets an object to read
// from.
TIniFile Loaded(const std::string& path) {
  TIniFile ini(path);
  EXPECT_TRUE(ini.Load());
  return ini;
}

TEST(IniFileTest, TextValuesComeBackExactlyAfterSaveAndLoad) {
  // Picked for what a plain "key=value" line could lose or misread: blanks at either end, quotes
  // that are single, paired or unbalanced, an equals sign, and values that look like a comment or
  // a section.
  const std::vector<std::string> values = {"a,b,c",
                                           "\"quoted\"",
                                           "'single'",
                                           "key=value",
                                           "  leading",
                                           "trailing\t",
                                           "白,赤 と 青",
                                           "",
                                           "\"",
                                           "x\"",
                                           "\"x",
                                           "\" \"",
                                           ";not a comment",
                                           "[not a section]"};
  const std::string path = Work("values.ini");
  TIniFile ini(path);
  for (std::size_t i = 0; i < values.size(); ++i) {
    ini.WriteString("Section", "Key" + std::to_string(i), values[i]);
  }
  ASSERT_TRUE(ini.Save());

  const TIniFile read = Loaded(path);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The default differs from every value, so an empty string read back cannot be confused with a
    // missing key.
    EXPECT_EQ(read.ReadString("Section", "Key" + std::to_string(i), "default"), values[i]) << i;
  }
}

TEST(IniFileTest, ReadsWhatOtherWritersWrite) {
  const std::string path = Work("other.ini");
  WriteFile(
      path,
      "[MainForm]\r\nLeft = 12 \r\n  Caption=  \"  spaced  \"  \r\nDup=first\r\nDup=second\r\n"
      "[mainform]\r\nTop=99\r\n[Empty]\r\nKey=\r\n");
  const TIniFile ini = Loaded(path);
  // Section and key are found in any case, and the blanks around the equals sign and the value are
  // dropped.
  EXPECT_EQ(ini.ReadInteger("MAINFORM", "left", 0), 12);
  // Quotes protect the blanks inside them; those outside are dropped along with the quotes.
  EXPECT_EQ(ini.ReadString("MainForm", "Caption", ""), "  spaced  ");
  EXPECT_EQ(ini.ReadString("MainForm", "Dup", ""), "first");
  // Top stands below the second section of that name, so the default 7 comes back and not 99.
  EXPECT_EQ(ini.ReadInteger("MainForm", "Top", 7), 7) << "only the first section of a name counts";
  // A key with nothing after the equals sign is present, so its empty value wins over the default.
  EXPECT_EQ(ini.ReadString("Empty", "Key", "default"), "");
  EXPECT_EQ(ini.ReadString("Missing", "Key", "default"), "default");
}

TEST(IniFileTest, IntegersAndBooleansFallBackToTheDefaultWhenUnreadable) {
  struct Case {
    const char* Value;
    int Integer;   // read with the default -1
    bool Boolean;  // read with the default true
  };
  // The whole text has to be a decimal number that fits an int: "12abc", "1.5" and "0x10" give the
  // default, as does 99999999999, which is beyond 32 bits. As a boolean any readable number but 0
  // is true. Since the default is true as well, " 0 " is the one row that yields false.
  const Case cases[] = {{"12", 12, true},  {"-3", -3, true},    {"+4", 4, true},
                        {" 0 ", 0, false}, {"2", 2, true},      {"x", -1, true},
                        {"1.5", -1, true}, {"12abc", -1, true}, {"99999999999", -1, true},
                        {"", -1, true},    {"0x10", -1, true}};
  std::string text = "[S]\n";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    text += "K" + std::to_string(i) + "=" + cases[i].Value + "\n";
  }
  WriteFile(Work("numbers.ini"), text);
  const TIniFile ini = Loaded(Work("numbers.ini"));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = "K" + std::to_string(i);
    EXPECT_EQ(ini.ReadInteger("S", key, -1), cases[i].Integer) << cases[i].Value;
    EXPECT_EQ(ini.ReadBool("S", key, true), cases[i].Boolean) << cases[i].Value;
  }
}

TEST(IniFileTest, WritingKeepsEverythingElseInPlace) {
  const std::string path = Work("keep.ini");
  WriteFile(path,
            "; written by hand\n[MainForm]\nLeft=1\nPlugin=kept, as is\n\n[Foreign]\nwhat=ever\n"
            "a line without equals\n");
  TIniFile ini = Loaded(path);
  ini.WriteInteger("MainForm", "Left", 5);
  // Finds [MainForm] despite the other case. The new key goes below the section's last entry,
  // before the blank line that separates it from [Foreign].
  ini.WriteInteger("mainform", "Top", 6);
  // The section does not exist, so it is appended at the end after a blank line, and true is
  // written as 1.
  ini.WriteBool("MenuTryAsIs", "Checked", true);
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(ReadFile(path),
            "; written by hand\n[MainForm]\nLeft=5\nPlugin=kept, as is\nTop=6\n\n[Foreign]\n"
            "what=ever\na line without equals\n\n[MenuTryAsIs]\nChecked=1\n");
}

TEST(IniFileTest, LinesThatNoWriteChangesKeepTheirBytesAndLineEnds) {
  const std::string path = Work("ends.ini");
  WriteFile(path, "[A]\r\nSame = \"kept\" \r\nChanged=1\nlf line\n[B]\r\nLast=x");
  TIniFile ini = Loaded(path);
  // Writes the value the line already holds. The line therefore keeps its quotes, the blanks
  // around the equals sign and the trailing blank, which a rewritten line would lose.
  ini.WriteString("A", "Same", "kept");
  ini.WriteInteger("A", "Changed", 2);
  // The last line has no end. It must be given one first, or the new key would be joined to it as
  // "Last=xNew=y".
  ini.WriteString("B", "New", "y");
  ini.WriteString("C", "K", "z");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(ReadFile(path),
            "[A]\r\nSame = \"kept\" \r\nChanged=2\nlf line\n[B]\r\nLast=x\r\nNew=y\r\n\r\n"
            "[C]\r\nK=z\r\n");
  EXPECT_EQ(Loaded(path).ReadString("C", "K", ""), "z");

  WriteFile(path, "[A]\nK=1\r");  // a CR at the very end is the last line's end
  ASSERT_TRUE(Loaded(path).Save());
  EXPECT_EQ(ReadFile(path), "[A]\nK=1\r");
  EXPECT_EQ(Loaded(path).ReadInteger("A", "K", 0), 1);
}

TEST(IniFileTest, ALineBreakInAValueBecomesABlank) {
  TIniFile ini(Work("breaks.ini"));
  ini.WriteString("S", "K", "one\r\ntwo");
  ASSERT_TRUE(ini.Save());
  // CR and LF are replaced one by one, hence two blanks. Left in place, the break would have
  // turned "two" into a line of its own.
  EXPECT_EQ(Loaded(Work("breaks.ini")).ReadString("S", "K", ""), "one  two");
}

TEST(IniFileTest, AMissingFileIsEmptyAndAnUnreadableOneFails) {
  TIniFile missing(Work("missing.ini"));
  EXPECT_TRUE(missing.Load());
  // Loading a missing file succeeds, and each read then gives the caller's default.
  EXPECT_EQ(missing.ReadInteger("S", "K", 3), 3);

  const std::string path = Work("locked.ini");
  WriteFile(path, "[S]\nK=1\n");
  ::chmod(path.c_str(), 0);
  FileAccessGuard guard;
  TIniFile locked(path);
  const TFileResult result = locked.Load();
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "Permission denied");
  // K=1 is in the file, but the load failed, so the default has to come back instead.
  EXPECT_EQ(locked.ReadInteger("S", "K", 3), 3);
}

TEST(IniFileTest, SavingIntoAReadOnlyFolderFailsAndLeavesTheOldFile) {
  const std::string folder = Work("readonly");
  WriteFile(folder + "/s.ini", "[S]\nK=old\n");
  ::chmod(folder.c_str(), 0555);
  FileAccessGuard guard;
  // A read-only folder does not hinder reading, so the load succeeds and the save alone can fail.
  TIniFile ini = Loaded(folder + "/s.ini");
  ini.WriteString("S", "K", "new");
  const TFileResult result = ini.Save();
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Reason, "Permission denied");
  // The file's own permissions are untouched; the folder, which takes no new files, stops the
  // save. The old content must still be whole after that.
  EXPECT_EQ(ReadFile(folder + "/s.ini"), "[S]\nK=old\n");
}

}  // namespace
}  // namespace glyphdeck::test
