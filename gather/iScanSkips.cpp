#include "iScanSkips.h"

#include <climits>

namespace glyphdeck {
namespace {

// A pane line stays readable: a longer path keeps its end, from a "/" on.
constexpr std::size_t kShownPathBytes = 160;

// A line break in the path is shown as \r or \n, so that the line stays one line.
std::string ShownPath(const std::string& path) {
  std::string shown = path;
  if (shown.size() > kShownPathBytes) {
    const std::size_t slash = path.find('/', path.size() - kShownPathBytes);
    shown = ".../" +
            path.substr(slash == std::string::npos ? path.size() - kShownPathBytes : slash + 1);
  }
  for (std::size_t at = shown.find_first_of("\r\n"); at != std::string::npos;
       at = shown.find_first_of("\r\n", at + 2)) {
    shown.replace(at, 1, shown[at] == '\r' ? "\\r" : "\\n");
  }
  return shown;
}

std::string Reason(TWalkSkip why, const TWalkLimits& limits) {
  switch (why) {
    case TWalkSkip::TooDeep:
      return "TOO DEEP (over " + std::to_string(limits.MaxDepth) + " levels)";
    case TWalkSkip::PseudoFileSystem:
      return "PSEUDO FILE SYSTEM";
    case TWalkSkip::SeenBefore:
      return "ALREADY SCANNED";
    case TWalkSkip::Unreadable:
      return "UNREADABLE";
    case TWalkSkip::PathTooLong:
      return "PATH TOO LONG (over " + std::to_string(PATH_MAX - 1) + " bytes)";
    case TWalkSkip::LineBreakInName:
      return "LINE BREAK IN NAME (a list file cannot hold it)";
    case TWalkSkip::EntryBound:
      return "STOPPED AFTER " + std::to_string(limits.MaxEntries) + " ENTRIES IN";
  }
  return {};
}

}  // namespace

void TScanSkips::Add(TWalkSkip why, const std::string& path) {
  TTally& tally = FTallies[static_cast<std::size_t>(why)];
  if (tally.Count++ == 0)
    tally.First = ShownPath(path);
}

std::vector<std::string> TScanSkips::Lines() const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < FTallies.size(); ++i) {
    const TTally& tally = FTallies[i];
    if (tally.Count == 0)
      continue;
    std::string line =
        "[ SKIP ]SCAN " + Reason(static_cast<TWalkSkip>(i), FLimits) + " " + tally.First;
    if (tally.Count > 1)
      line += " and " + std::to_string(tally.Count - 1) + " more";
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace glyphdeck
