// The times and size of a font file, as shown in an entry's hint.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace glyphdeck {

// One line of a hint: its label ("サイズ:") and its text.
struct TInfoLine {
  std::string Label;
  std::string Text;
  bool operator==(const TInfoLine&) const = default;
};

// The lines joined, each its label and text, by CR LF.
std::string InfoLinesText(const std::vector<TInfoLine>& lines);

// An instant to the second; shown in local time.
using TDateTime = std::chrono::sys_seconds;

struct TFontFileTimes {
  TDateTime Created{};
  TDateTime Modified{};
  TDateTime Accessed{};
  std::int64_t Size = 0;
  int Error = 0;  // why the file could not be looked at (an errno value); the rest is zero then

  bool operator==(const TFontFileTimes&) const = default;
};

// What one look at a path tells: whether something is there, whether it is a folder, and
// its times (all zero, with the reason, when nothing could be read).
struct TPathInfo {
  bool Exists = false;
  bool IsFolder = false;
  TFontFileTimes Times;
};

TPathInfo ReadPathInfo(const std::string& path);

// Created is the birth time where the file system records it, else the modification time.
// The times are zero for a file that cannot be looked at, and Error says why.
TFontFileTimes GetFileTimes(const std::string& path);

// "作成日:...", "更新日:...", "接触日:...", "サイズ:<n>bytes", times as yyyy/mm/dd hh:nn:ss.
// For a file that could not be looked at, "-" stands for each value, and the size line says
// why (a file that is gone says so), instead of times of 1970 and 0 bytes.
std::vector<TInfoLine> FileTimesLines(const TFontFileTimes& times);
// The lines as one text.
std::string FileTimesText(const TFontFileTimes& times);

}  // namespace glyphdeck
