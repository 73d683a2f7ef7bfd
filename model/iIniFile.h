// The settings file: an INI file read and written as the private-profile calls do. Sections
// in square brackets, one key=value line per setting; section and key names match without
// regard to case (a to z). Every line that no write changes is kept byte for byte, its line
// end (LF or CR LF) included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "iFileIO.h"

namespace glyphdeck {

class TIniFile {
 public:
  explicit TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}

  const std::string& FileName() const { return FFileName; }

  // Reads the file; a missing file reads as an empty one. A file that cannot be read (no
  // permission, not a regular file, larger than kConfigFileLimit) leaves the contents empty,
  // fails, and is kept from Save until a load succeeds.
  TFileResult Load();
  // Replaces the file as a whole with the current contents.
  TFileResult Save() const;

  // The value as written; the default when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // A decimal integer; the default when the key is missing or its value is not one.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // An integer, any value but 0 counting as true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Replaces the key's value, adding the key (and the section) where missing; a key that
  // holds the value already keeps its line as it is. A line break cannot be stored and
  // becomes a blank.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  struct TLine {
    std::string Text;  // the line as it stands in the file, without its line end
    std::string End;   // "\n" or "\r\n"; empty for a last line that has none
    std::string Key;   // empty for a line that is not key=value
    std::string Value;
  };
  struct TSection {
    TLine Header;  // the "[name]" line; its Text is empty for the lines before the first section
    std::string Name;
    std::vector<TLine> Lines;
  };

  // A line that a write adds, ended as the file's first line is.
  TLine NewLine(std::string text) const;

  std::string FFileName;
  std::vector<TSection> FSections;
  std::string FLineEnd = "\n";
  TKeptFile FKeptFile;
};

}  // namespace glyphdeck
