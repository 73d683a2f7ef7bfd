#include "iScanSkips.h"

#include <QCoreApplication>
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

// In the user's language: the pane's other log lines are the program's tags and the files'
// names, this one says why.
std::string Tr(const char* text) {
  return QCoreApplication::translate("glyphdeck::TScanSkips", text).toStdString();
}

std::string Tr(const char* text, std::size_t number) {
  return QCoreApplication::translate("glyphdeck::TScanSkips", text)
      .arg(static_cast<qulonglong>(number))
      .toStdString();
}

std::string Reason(TWalkSkip why, const TWalkLimits& limits) {
  switch (why) {
    case TWalkSkip::TooDeep:
      return Tr(QT_TRANSLATE_NOOP("glyphdeck::TScanSkips", "TOO DEEP (over %1 levels)"),
                limits.MaxDepth);
    case TWalkSkip::PseudoFileSystem:
      return Tr(QT_TRANSLATE_NOOP("glyphdeck::TScanSkips", "PSEUDO FILE SYSTEM"));
    case TWalkSkip::SeenBefore:
      return Tr(QT_TRANSLATE_NOOP("glyphdeck::TScanSkips", "ALREADY SCANNED"));
    case TWalkSkip::Unreadable:
      return Tr(QT_TRANSLATE_NOOP("glyphdeck::TScanSkips", "UNREADABLE"));
    case TWalkSkip::PathTooLong:
      return Tr(QT_TRANSLATE_NOOP("glyphdeck::TScanSkips", "PATH TOO LONG (over %1 bytes)"),
                std::size_t{PATH_MAX - 1});
    case TWalkSkip::LineBreakInName:
      return Tr(QT_TRANSLATE_NOOP("glyphdeck::TScanSkips",
                                  "LINE BREAK IN NAME (a list file cannot hold it)"));
    case TWalkSkip::EntryBound:
      return Tr(QT_TRANSLATE_NOOP("glyphdeck::TScanSkips", "STOPPED AFTER %1 ENTRIES IN"),
                limits.MaxEntries);
  }
  return {};
}

}  // namespace

void TScanSkips::Add(TWalkSkip why, const std::string& path) {
  TTally& tally = FTallies[static_cast<std::size_t>(why)];
  // Later paths of the same reason only raise the count.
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
      line += " " + Tr(QT_TRANSLATE_NOOP("glyphdeck::TScanSkips", "and %1 more"), tally.Count - 1);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace glyphdeck
