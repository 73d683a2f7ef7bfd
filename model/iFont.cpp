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
    if (!joined.empty())
      joined += ',';
    joined += family;
  }
  return joined;
}

const std::string kNoNames;

}  // namespace

TFontFile::TFontFile(std::string fileName, IFontTable& fonts, IShell& shell)
    : FFileName(std::move(fileName)), FFonts(&fonts), FShell(&shell) {}

TFontFile::~TFontFile() {
  FOnLog = nullptr;
  if (FInstalled)
    Uninstall();
}

int TFontFile::AddCount() const {
  return FLast ? FLast->AddCount : 0;
}

const std::string& TFontFile::FontName() const {
  return FLast ? FLast->FontName : kNoNames;
}

const std::string& TFontFile::AddedNames() const {
  return FLast ? FLast->AddedNames : kNoNames;
}

const TFontFileTimes& TFontFile::Times() const {
  if (!FTimes)
    FTimes = std::make_unique<TFontFileTimes>(GetFileTimes(FFileName));
  return *FTimes;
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
  std::vector<TInfoLine> lines{{"FONT名:", FFileName}};
  for (TInfoLine& line : FileTimesLines(Times()))
    lines.push_back(std::move(line));
  lines.push_back({"追加数:", std::to_string(AddCount())});
  lines.push_back({"追加名:", AddedNames()});
  return lines;
}

std::string TFontFile::PreviewFontName(const std::string& defaultName) const {
  return FInstalled && !FontName().empty() ? FontName() : defaultName;
}

bool TFontFile::Install() {
  if (FInstalled) {
    Log("[ SKIP ]ALREADY INSTALLED " + ShortName());
    return true;
  }
  Times();  // before the table reads the file, so that the access time stays the user's
  TInstallation& last = FLast ? *FLast : *(FLast = std::make_unique<TInstallation>());
  last.FontName.clear();
  last.AddedNames.clear();
  // The table tells which families are new to the session, so that an installation costs what
  // the file has, not what the system has.
  const TAddedFonts added = FFonts->AddFontResource(FFileName);
  last.AddCount = added.Faces;
  FInstalled = last.AddCount != 0;
  if (FInstalled) {
    FFonts->BroadcastFontChange();
    last.AddedNames = JoinedHorizontalFamilies(added.NewFamilies);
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
  FFonts->RemoveFontResource(FFileName);
  FFonts->BroadcastFontChange();
  Log("[  OK  ]UNINSTALL " + ShortName());
  FInstalled = false;
}

void TFontFile::OpenAsIs() const {
  Times();
  if (const TFileResult opened = FShell->OpenWithOtherProgram(FFileName); !opened)
    Log("[FAILED]OPEN AS IS " + ShortName() + ": " + opened.Reason);
}

void TFontFile::ShowProperties() const {
  Times();
  FShell->ShellProperties(FFileName);
}

void TFontFile::OpenDirectory() const {
  Times();  // a file manager may read the file for its thumbnail
  FShell->ShowInFolder(FFileName);
}

void TFontFile::Log(const std::string& line) const {
  if (FOnLog)
    FOnLog(line);
}

void ListFontFamilies(IFontTable& fonts, std::vector<std::string>& families) {
  families = fonts.ScreenFonts();
  std::erase_if(families, IsVertical);
}

}  // namespace glyphdeck
