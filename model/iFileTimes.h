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

  bool operator==(const TFontFileTimes&) const = default;
};

// What one look at a path tells: whether something is there, whether it is a folder, and
// its times (all zero when nothing could be read).
struct TPathInfo {
  bool Exists = false;
  bool IsFolder = false;
  TFontFileTimes Times;
};

TPathInfo ReadPathInfo(const std::string& path);

// Created is the birth time where the file system records it, else the modification time.
// All members are zero for a file that cannot be looked at.
TFontFileTimes GetFileTimes(const std::string& path);

// "作成日:...\r\n更新日:...\r\n接触日:...\r\nサイズ:<n>bytes", times as yyyy/mm/dd hh:nn:ss.
std::string FileTimesText(const TFontFileTimes& times);

}  // namespace glyphdeck
