// The times and size of a font file, as shown in an entry's hint.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace glyphdeck {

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

// "作成日:...\r\n更新日:...\r\n接触日:...\r\nサイズ:<n>bytes", times as yyyy/mm/dd hh:nn:ss. For
// a file that could not be looked at, "-" stands for each value, and the size line says why
// (a file that is gone says so), instead of times of 1970 and 0 bytes.
std::string FileTimesText(const TFontFileTimes& times);

}  // namespace glyphdeck
