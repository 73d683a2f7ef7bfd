#include "ListSession.h"

#include <utility>

#include "gather/iFontFactsIndex.h"
#include "gather/iScanQueue.h"
#include "model/iAppFiles.h"
#include "model/iExtensions.h"
#include "platform/desktop/AppFolders.h"

namespace glyphdeck {
namespace {

// Long enough that a burst of changes (marking row after row) is written once.
constexpr int kSaveChangesAfterMs = 1000;

}  // namespace

TListSession::TListSession(IFontTable& fonts, IShell& shell, std::string settingsFolder,
                           TLogEvent log, TListFileReader* readAhead)
    : FFonts(fonts),
      FSettingsFolder(std::move(settingsFolder)),
      FLog(std::move(log)),
      FListReadAhead(readAhead) {
  RemoveInterruptedWrites(FSettingsFolder);
  FIni = std::make_unique<TIniFile>(SettingsFileName(FSettingsFolder));
  LogLoadFailure(FIni->FileName(), FIni->Load());
  FFontFiles = std::make_unique<TFontFileList>(FFonts, shell);
  FFontFiles->SetOnLog(FLog);
  FFacts = std::make_unique<TFontFactsIndex>(FontFactsCacheFileName(CacheFolder()));
  FScans = std::make_unique<TScanQueue>(std::string(FontFileExtensions));
  connect(FScans.get(), &TScanQueue::Found, this, &TListSession::AddFoundFiles);
  connect(FScans.get(), &TScanQueue::ScanningChanged, this, &TListSession::ScanningChanged);
  connect(FScans.get(), &TScanQueue::Failed, this, &TListSession::ScanFailed);
  connect(FScans.get(), &TScanQueue::Skipped, this, [this](const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      FLog(line);
  });
  FSaveChanges.setSingleShot(true);
  FSaveChanges.setInterval(kSaveChangesAfterMs);
  connect(&FSaveChanges, &QTimer::timeout, this, &TListSession::SaveChanges);
}

TListSession::~TListSession() = default;

std::string TListSession::ListFileOf(std::string_view item) const {
  return ListFileName(FSettingsFolder, item);
}

void TListSession::SetTryAsIs(bool tryAsIs) {
  FTryAsIs = tryAsIs;
  emit TryAsIsChanged(tryAsIs);
}

void TListSession::LoadList(std::string_view item) {
  {
    const TFontTableBatch batch(FFonts);  // the entries going take back what they installed
    FFontFiles->Clear();
  }
  FListFile = ListFileOf(item);
  TListFileReader* const readAhead = std::exchange(FListReadAhead, nullptr);
  LogLoadFailure(FListFile, readAhead != nullptr && readAhead->Path() == FListFile
                                ? FFontFiles->LoadAhead(*readAhead)
                                : FFontFiles->LoadFromFile(FListFile));
  if (FFactsBegun)
    QueueListFacts();
  emit ListLoaded();
}

void TListSession::CompleteListLoad() {
  if (FFontFiles->DropMissing())
    emit ListLoaded();
}

void TListSession::BeginFacts() {
  CompleteListLoad();
  if (!std::exchange(FFactsBegun, true))
    QueueListFacts();
}

void TListSession::QueueListFacts() {
  std::vector<std::string> paths;
  paths.reserve(FFontFiles->Count());
  for (std::size_t i = 0; i < FFontFiles->Count(); ++i)
    paths.push_back(FFontFiles->Files(i).FileName());
  FFacts->Queue(std::move(paths));
}

TFileResult TListSession::SaveListFile() {
  return SaveTo(FListFile, [this] { return FFontFiles->SaveToFile(FListFile); });
}

TFileResult TListSession::SaveSettings() {
  emit SavingSettings();
  return SaveTo(FIni->FileName(), [this] { return FIni->Save(); });
}

void TListSession::Changed() {
  if (!FClosing)
    FSaveChanges.start();
}

void TListSession::SaveChanges() {
  emit SavingSettings();
  if (CreateFolder(FSettingsFolder)) {
    FFontFiles->SaveToFile(FListFile);
    FIni->Save();
  }
}

TFileResult TListSession::SaveTo(const std::string& path,
                                 const std::function<TFileResult()>& write) {
  TFileResult result = CreateFolder(FSettingsFolder);
  if (result)
    result = write();
  if (!result)
    FLog("[FAILED]SAVE " + path + ": " + result.Reason);
  return result;
}

void TListSession::LogLoadFailure(const std::string& path, const TFileResult& result) {
  if (!result)
    FLog("[FAILED]LOAD " + path + ": " + result.Reason + "; the file is left as it is");
}

void TListSession::OpenFiles(const std::vector<std::string>& paths) {
  AddDropped(SortDroppedNames(paths));
}

void TListSession::AddDropped(TDroppedNames dropped) {
  if (!FClosing)
    FScans->Add(std::move(dropped));
}

bool TListSession::Scanning() const {
  return FScans->Scanning();
}

std::string TListSession::EndScans() {
  FClosing = true;
  FSaveChanges.stop();  // the close writes them
  if (!FScans->Scanning())
    return {};
  TScanResult result = FScans->AbortAndTake();
  AddFoundFiles(result.Found);
  return result.Error;
}

void TListSession::AddFoundFiles(const std::vector<std::string>& found) {
  for (const std::string& path : found)
    FFontFiles->AddFile(path);
  if (FFactsBegun)
    FFacts->Queue(found);
  emit EntriesAdded();
  Changed();
}

}  // namespace glyphdeck
