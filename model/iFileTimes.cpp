/*
 * Takes one statx look at a path and turns it into times, a size and an error number, then into
 * the labelled lines of a hint. ReadPathInfo alone looks at the path; the text functions work on
 * its stored result. Error decides which form FileTimesLines gives, so the zero times of a failed
 * look are not formatted as dates.
 */
#include "iFileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace glyphdeck {
namespace {

TDateTime FromStatx(const struct statx_timestamp& t) {
  return TDateTime{std::chrono::seconds{t.tv_sec}};
}

std::string FormatLocal(TDateTime t) {
  const std::time_t seconds = static_cast<std::time_t>(t.time_since_epoch().count());
  std::tm local{};
  // Fails for an instant whose year does not fit tm_year.
  if (localtime_r(&seconds, &local) == nullptr)
    return "0000/00/00 00:00:00";
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

}  // namespace

TPathInfo ReadPathInfo(const std::string& path) {
  TPathInfo info;
  // c_str() would end at an embedded NUL and name another path, so such a path counts as missing.
  if (path.empty() || path.find('\0') != std::string::npos) {
    info.Times.Error = ENOENT;
    return info;
  }
  struct statx st {};
  // Links are followed, so a link whose target is missing gives ENOENT.
  if (statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &st) !=
      0) {
    info.Times.Error = errno;
    return info;
  }
  info.Exists = true;
  info.IsFolder = S_ISDIR(st.stx_mode);
  info.Times.Modified = FromStatx(st.stx_mtime);
  info.Times.Accessed = FromStatx(st.stx_atime);
  // Without STATX_BTIME in the returned mask, stx_btime holds no birth time.
  info.Times.Created = (st.stx_mask & STATX_BTIME) ? FromStatx(st.stx_btime) : info.Times.Modified;
  info.Times.Size = static_cast<std::int64_t>(st.stx_size);
  return info;
}

TFontFileTimes GetFileTimes(const std::string& path) {
  return ReadPathInfo(path).Times;
}

std::string InfoLinesText(const std::vector<TInfoLine>& lines) {
  std::string text;
  for (const TInfoLine& line : lines)
    text.append(text.empty() ? "" : "\r\n").append(line.Label).append(line.Text);
  return text;
}

std::vector<TInfoLine> FileTimesLines(const TFontFileTimes& times) {
  if (times.Error != 0) {
    // ENOTDIR means that something on the way to the file is no longer a folder, so the file is
    // gone too.
    const bool gone = times.Error == ENOENT || times.Error == ENOTDIR;
    return {{"作成日:", "-"},
            {"更新日:", "-"},
            {"接触日:", "-"},
            {"サイズ:", "- (" +
                            (gone ? std::string("the file is gone")
                                  : "the file cannot be looked at: " +
                                        std::string(std::strerror(times.Error))) +
                            ")"}};
  }
  return {{"作成日:", FormatLocal(times.Created)},
          {"更新日:", FormatLocal(times.Modified)},
          {"接触日:", FormatLocal(times.Accessed)},
          {"サイズ:", std::to_string(times.Size) + "bytes"}};
}

std::string FileTimesText(const TFontFileTimes& times) {
  return InfoLinesText(FileTimesLines(times));
}

}  // namespace glyphdeck
