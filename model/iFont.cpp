#include "iFont.h"

#include <algorithm>
#include <unordered_set>

#include "iText.h"

namespace glyphdeck {

std::vector<std::string> FamiliesBefore;
std::vector<std::string> FamiliesAfter;

TFontFile::TFontFile(std::string fileName, IFontTable& fonts, IShell& shell)
    : FFileName(std::move(fileName)), FFonts(&fonts), FShell(&shell) {}

TFontFile::~TFontFile() {
  FOnLog = nullptr;
  if (FInstalled)
    Uninstall();
}

namespace {

const std::string kNoNames;

}  // namespace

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
  return "FONT名:" + FFileName + "\r\n" + FileTimesText(Times()) +
         "\r\n追加数:" + std::to_string(AddCount()) + "\r\n追加名:" + AddedNames();
}

std::string TFontFile::PreviewFontName(const std::string& defaultName) const {
  return FInstalled && !FontName().empty() ? FontName() : defaultName;
}

bool TFontFile::Install() {
  if (FInstalled) {
    Log("[ SKIP ]ALREADY INSTALLED " + ShortName());
    return true;
  }
  TInstallation& last = FLast ? *FLast : *(FLast = std::make_unique<TInstallation>());
  last.FontName.clear();
  last.AddedNames.clear();
  ListFontFamilies(*FFonts, FamiliesBefore);
  last.AddCount = FFonts->AddFontResource(FFileName);
  FInstalled = last.AddCount != 0;
  if (FInstalled) {
    FFonts->BroadcastFontChange();
    ListFontFamilies(*FFonts, FamiliesAfter);
    last.AddedNames = NewFamilyNames(FamiliesBefore, FamiliesAfter);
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
  FShell->ShellOpen(FFileName);
}

void TFontFile::ShowProperties() const {
  FShell->ShellProperties(FFileName);
}

void TFontFile::OpenDirectory() const {
  FShell->ShowInFolder(FFileName);
}

void TFontFile::Log(const std::string& line) const {
  if (FOnLog)
    FOnLog(line);
}

void ListFontFamilies(IFontTable& fonts, std::vector<std::string>& families) {
  families = fonts.ScreenFonts();
  std::erase_if(families, [](const std::string& name) { return name.starts_with('@'); });
}

std::string NewFamilyNames(const std::vector<std::string>& before,
                           const std::vector<std::string>& after) {
  std::unordered_set<std::string> known;
  known.reserve(before.size());
  for (const auto& name : before)
    known.insert(LowerForLocale(name));
  std::string result;
  bool first = true;
  for (const auto& name : after) {
    if (known.contains(LowerForLocale(name)))
      continue;
    if (!first)
      result += ',';
    result += name;
    first = false;
  }
  return result;
}

}  // namespace glyphdeck
