/*
 * Adds one font file to the session through IFontTable and takes it out again, with FInstalled
 * telling whether there is anything to undo. The result of the last attempt and the file times
 * live in a TDetails made on first need; until then the getters answer with zero or an empty name.
 * Methods that hand the file to the table or the shell call Times() first, which fixes the access
 * time before others read the file. Font table, shell and log come from FLinks, a constant object
 * that entries may share.
 */
#include "iFont.h"

#include "iText.h"

namespace glyphdeck {
namespace {

bool IsVertical(const std::string& family) {
  return family.starts_with('@');
}

// The families joined by ",", the vertical-writing ones left out.
std::string JoinedHorizontalFamilies(const std::vector<std::string>& families) {
  std::string joined;
  for (const auto& family : families) {
    if (IsVertical(family))
      continue;
    // Tests the text, not the position: a vertical family skipped at the front must not leave a
    // leading comma.
    if (!joined.empty())
      joined += ',';
    joined += family;
  }
  return joined;
}

// The name getters return references, so their empty answer needs an object that outlives the
// call.
const std::string kNoNames;

}  // namespace

TFontFile::TFontFile(TSharedPath fileName, IFontTable& fonts, IShell& shell)
    : TFontFile(std::move(fileName),
                std::make_shared<const TFontFileLinks>(TFontFileLinks{fonts, shell, {}})) {}

TFontFile::TFontFile(TSharedPath fileName, std::shared_ptr<const TFontFileLinks> links)
    : FFileName(std::move(fileName)), FLinks(std::move(links)) {}

TFontFile::~TFontFile() {
  // The links hold the font table by reference, so the table must outlive an installed entry.
  if (FInstalled)
    RemoveInstallation();
}

int TFontFile::AddCount() const {
  return FDetails ? FDetails->AddCount : 0;
}

const std::string& TFontFile::FontName() const {
  return FDetails ? FDetails->FontName : kNoNames;
}

const std::string& TFontFile::AddedNames() const {
  return FDetails ? FDetails->AddedNames : kNoNames;
}

const TFontFileTimes& TFontFile::Times() const {
  TDetails& details = Details();
  // Filled once and not reset, so later calls show the first look even if the file has changed
  // since.
  if (!details.Times)
    details.Times = std::make_unique<TFontFileTimes>(GetFileTimes(std::string(FFileName)));
  return *details.Times;
}

std::string TFontFile::ShortName() const {
  return std::string(FileNamePart(FFileName));
}

std::string TFontFile::StatusName() const {
  return (FInstalled ? "■" : "□") + ShortName();
}

std::string TFontFile::InfoText() const {
  return InfoLinesText(InfoLines());
}

std::vector<TInfoLine> TFontFile::InfoLines() const {
  std::vector<TInfoLine> lines{{"FONT名:", std::string(FFileName)}};
  for (TInfoLine& line : FileTimesLines(Times()))
    lines.push_back(std::move(line));
  lines.push_back({"追加数:", std::to_string(AddCount())});
  lines.push_back({"追加名:", AddedNames()});
  return lines;
}

std::string TFontFile::PreviewFontName(const std::string& defaultName) const {
  // FontName outlasts an uninstall, and it is empty when the file brought no new horizontal
  // family, so both are tested.
  return FInstalled && !FontName().empty() ? FontName() : defaultName;
}

bool TFontFile::Install() {
  // A second add would not be matched, since RemoveInstallation removes just one.
  if (FInstalled) {
    Log("[ SKIP ]ALREADY INSTALLED " + ShortName());
    return true;
  }
  Times();  // before the table reads the file, so that the access time stays the user's
  TDetails& last = Details();
  // Cleared first, so that a failed attempt does not show the names of an earlier one.
  last.FontName.clear();
  last.AddedNames.clear();
  // The table tells which families are new to the session, so that an installation costs what
  // the file has, not what the system has.
  const TAddedFonts added = FLinks->Fonts.AddFontResource(std::string(FFileName));
  last.AddCount = added.Faces;
  FInstalled = last.AddCount != 0;
  if (FInstalled) {
    FLinks->Fonts.BroadcastFontChange();
    last.AddedNames = JoinedHorizontalFamilies(added.NewFamilies);
    // New families "@A", "A" and "B" give AddedNames "A,B" and FontName "A". With a single family,
    // find gives npos and substr takes the whole text.
    last.FontName = last.AddedNames.substr(0, last.AddedNames.find(','));
    Log("[  OK  ]INSTALL " + ShortName() + "/" + last.AddedNames);
  } else {
    Log("[FAILED]INSTALL " + ShortName());
  }
  return FInstalled;
}

void TFontFile::Uninstall() {
  if (!FInstalled) {
    Log("[ SKIP ]NOT INSTALLED " + ShortName());
    return;
  }
  RemoveInstallation();
  Log("[  OK  ]UNINSTALL " + ShortName());
}

// Leaves FDetails alone, so the hint still tells the count and names of the last installation.
void TFontFile::RemoveInstallation() {
  FLinks->Fonts.RemoveFontResource(std::string(FFileName));
  FLinks->Fonts.BroadcastFontChange();
  FInstalled = false;
}

void TFontFile::SetOnLog(TLogEvent onLog) {
  // Other entries may hold the same links, so a new object is made: their log stays as it was, and
  // this entry shares no longer.
  FLinks = std::make_shared<const TFontFileLinks>(
      TFontFileLinks{FLinks->Fonts, FLinks->Shell, std::move(onLog)});
}

void TFontFile::OpenAsIs() const {
  Times();
  if (const TFileResult opened = FLinks->Shell.OpenWithOtherProgram(std::string(FFileName));
      !opened)
    Log("[FAILED]OPEN AS IS " + ShortName() + ": " + opened.Reason);
}

void TFontFile::ShowProperties() const {
  Times();
  FLinks->Shell.ShellProperties(std::string(FFileName));
}

void TFontFile::OpenDirectory() const {
  Times();  // a file manager may read the file for its thumbnail
  FLinks->Shell.ShowInFolder(std::string(FFileName));
}

TFontFile::TDetails& TFontFile::Details() const {
  if (!FDetails)
    FDetails = std::make_unique<TDetails>();
  return *FDetails;
}

void TFontFile::Log(const std::string& line) const {
  // Calling an empty std::function would throw, and entries start without a log unless their links
  // bring one.
  if (FLinks->OnLog)
    FLinks->OnLog(line);
}

void ListFontFamilies(IFontTable& fonts, std::vector<std::string>& families) {
  families = fonts.ScreenFonts();
  std::erase_if(families, IsVertical);
}

}  // namespace glyphdeck
