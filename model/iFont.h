// One font file on a list, and its temporary installation.
//
// Texts: FileName and what is cut from it (ShortName) are the file system's bytes, whatever
// they are; family names (FontName, AddedNames, the families of the font table) are UTF-8 as
// fontconfig gives them. StatusName and the log lines join both; since paths show decoded as
// UTF-8 too (invalid bytes replaced), such a text is decoded as a whole for display, while
// whatever goes back to the file system uses FileName's bytes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "iFileTimes.h"
#include "iPlatform.h"
#include "iSharedPath.h"

namespace glyphdeck {

// Receives one line of text for every installation action.
using TLogEvent = std::function<void(const std::string&)>;

// -1 for no mark, 0 to 7 for the colours White, Gray, Red, Yellow, Green, Cyan, Blue, Magenda.
using TMark = std::int8_t;
inline constexpr TMark NoMark = -1;
inline constexpr TMark HighestMark = 7;
// The colours' names, by mark: the mark pop-up's items and the lists are named after them.
inline constexpr std::array<std::string_view, HighestMark + 1> MarkColourNames = {
    "White", "Gray", "Red", "Yellow", "Green", "Cyan", "Blue", "Magenda"};

// What the entries of a list share: where they install and open their files, and who hears of it.
struct TFontFileLinks {
  IFontTable& Fonts;
  IShell& Shell;
  TLogEvent OnLog;
};

class TFontFile {
 public:
  // The file need not exist or be a font.
  TFontFile(TSharedPath fileName, IFontTable& fonts, IShell& shell);
  TFontFile(TSharedPath fileName, std::shared_ptr<const TFontFileLinks> links);
  // Uninstalls an installed entry without a log line.
  ~TFontFile();
  TFontFile(const TFontFile&) = delete;
  TFontFile& operator=(const TFontFile&) = delete;

  std::string_view FileName() const { return FFileName; }
  // The same, for an index that keeps the path as long as it knows the file.
  const TSharedPath& SharedFileName() const { return FFileName; }
  bool Installed() const { return FInstalled; }
  int AddCount() const;
  const std::string& FontName() const;
  const std::string& AddedNames() const;
  // Read from the file when first asked for, then kept: at the latest before this program or
  // the shell first opens the file, so that the access time shows no install of ours.
  const TFontFileTimes& Times() const;
  TMark Mark() const { return FMark; }
  void SetMark(TMark mark) { FMark = mark; }
  void SetOnLog(TLogEvent onLog);
  // Takes the links, and their log, that the other entries of a list share.
  void ShareLinks(std::shared_ptr<const TFontFileLinks> links) { FLinks = std::move(links); }

  // What follows the last "/" of FileName.
  std::string ShortName() const;
  // "■" or "□" (installed or not) followed by ShortName.
  std::string StatusName() const;
  // The hint text: path, times, count and names of the last installation.
  std::string InfoText() const;
  // The same as lines: "FONT名:", the file times' lines, "追加数:", "追加名:".
  std::vector<TInfoLine> InfoLines() const;
  // FontName while installed and known, else the default.
  std::string PreviewFontName(const std::string& defaultName) const;

  // Adds the file to the session's fonts unless this entry has it added; returns Installed.
  bool Install();
  // Removes this entry's installation, if any.
  void Uninstall();

  void OpenAsIs() const;
  void ShowProperties() const;
  void OpenDirectory() const;

 private:
  // What only an installed entry or a hint needs: the last installation attempt's result and
  // the file's times.
  struct TDetails {
    int AddCount = 0;
    std::string FontName;
    std::string AddedNames;
    std::unique_ptr<TFontFileTimes> Times;
  };

  void Log(const std::string& line) const;
  void RemoveInstallation();

  TDetails& Details() const;

  // Lists hold many entries: what only an installed entry or a hint needs is kept apart, made
  // when first needed.
  TSharedPath FFileName;
  mutable std::unique_ptr<TDetails> FDetails;
  std::shared_ptr<const TFontFileLinks> FLinks;
  bool FInstalled = false;
  TMark FMark = NoMark;
};

// Replaces the list with the installed families, less the vertical-writing ones ("@...").
void ListFontFamilies(IFontTable& fonts, std::vector<std::string>& families);

}  // namespace glyphdeck
