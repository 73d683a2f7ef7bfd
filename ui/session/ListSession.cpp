/*
 * Carries out the changes of the list and tells the views and the save timer about them. An
 * operation that would drop the entries of missing files completes the load first, so that the
 * views hear of it; changes to installed entries run inside a batch of the font table, and the
 * signals follow. Paths found by a scan reach the list through AddFiles, which passes them on to
 * the facts index once BeginFacts was called. EndScans sets FClosing, after which neither drops
 * nor delayed saves are started.
 */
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

// The rows of ranges as flags, one per entry of a list of count entries.
std::vector<bool> RowFlags(const TRowRanges& ranges, std::size_t count) {
  // Last belongs to its range: {1, 2} of 4 entries gives false, true, true, false. The rows must
  // lie below count, as the index is not checked.
  std::vector<bool> flags(count, false);
  for (const TRowRange& range : ranges) {
    for (int row = range.First; row <= range.Last; ++row)
      flags[static_cast<std::size_t>(row)] = true;
  }
  return flags;
}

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
  connect(FScans.get(), &TScanQueue::Found, this, &TListSession::AddFiles);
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

// Defined here because freeing the index and the scan queue needs their full types, which the
// header only declares.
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
  // The reader is given up by the first load even when its path is another one, so every later
  // load reads the file itself.
  TListFileReader* const readAhead = std::exchange(FListReadAhead, nullptr);
  LogLoadFailure(FListFile, readAhead != nullptr && readAhead->Path() == FListFile
                                ? FFontFiles->LoadAhead(*readAhead)
                                : FFontFiles->LoadFromFile(FListFile));
  if (FFactsBegun)
    QueueListFacts();
  emit ListLoaded();
}

void TListSession::SwitchList(std::string_view item) {
  if (ListFileOf(item) == FListFile)
    return;
  // The save has to come before LoadList, which empties the list and points FListFile at the new
  // file.
  SaveListFile();
  ActOnAll(item_actions::UninstallIfInstalled, 0);
  LoadList(item);
  Changed();
}

void TListSession::CompleteListLoad() {
  if (FFontFiles->DropMissing())
    emit ListLoaded();
}

void TListSession::BeginFacts() {
  // Comes first so that the entries of missing files are gone before the paths are queued.
  CompleteListLoad();
  if (!std::exchange(FFactsBegun, true))
    QueueListFacts();
}

void TListSession::QueueListFacts() {
  std::vector<TSharedPath> paths;
  paths.reserve(FFontFiles->Count());
  for (std::size_t i = 0; i < FFontFiles->Count(); ++i)
    paths.push_back(FFontFiles->Files(i).SharedFileName());
  FFacts->QueueShared(std::move(paths));
}

TFileResult TListSession::SaveListFile() {
  return SaveTo(FListFile, TSaving::Asked, [this] { return FFontFiles->SaveToFile(FListFile); });
}

TFileResult TListSession::SaveSettings() {
  emit SavingSettings();
  return SaveTo(FIni->FileName(), TSaving::Asked, [this] { return FIni->Save(); });
}

void TListSession::Changed() {
  // Not restarted by later changes: a steady stream of them would put the write off for good.
  if (!FClosing && !FSaveChanges.isActive())
    FSaveChanges.start();
}

// The two writes are independent: a list that cannot be written does not keep the settings from
// being saved.
void TListSession::SaveChanges() {
  emit SavingSettings();
  SaveTo(FListFile, TSaving::Autosave, [this] { return FFontFiles->SaveToFile(FListFile); });
  SaveTo(FIni->FileName(), TSaving::Autosave, [this] { return FIni->Save(); });
}

TFileResult TListSession::SaveTo(const std::string& path, TSaving saving,
                                 const std::function<TFileResult()>& write) {
  // A folder that cannot be created is reported like a failed write of the file.
  TFileResult result = CreateFolder(FSettingsFolder);
  if (result)
    result = write();
  // Three autosaves of a file that fail, fail and work log one failure, nothing, and one OK. The
  // insert stands before the test of saving so that a failure of an asked save is remembered too.
  if (result) {
    if (FFailingSaves.erase(path) != 0)
      FLog("[  OK  ]SAVE " + path);
  } else if (FFailingSaves.insert(path).second || saving == TSaving::Asked) {
    FLog("[FAILED]SAVE " + path + ": " + result.Reason);
  }
  return result;
}

// The ranges must be in ascending order, since the signal is built from the first one's First and
// the last one's Last: {2, 3} and {7, 8} are announced as 2 to 8.
void TListSession::ActOn(const TRowRanges& rows, TItemAction action, std::int32_t value,
                         const std::function<void(int row)>& acted) {
  bool marked = false;
  {
    const TFontTableBatch batch(FFonts);
    for (const TRowRange& range : rows) {
      for (int row = range.First; row <= range.Last; ++row) {
        TFontFile& entry = FFontFiles->Files(static_cast<std::size_t>(row));
        // Compared with the mark after the action, so that an action that only changes the
        // installed state starts no save.
        const TMark mark = entry.Mark();
        action(entry, value);
        marked = marked || entry.Mark() != mark;
        if (acted)
          acted(row);
      }
    }
  }
  // One signal for all: the rows between the ranges are said changed too, which costs a view
  // nothing, where a signal a range would cost each range a pass of the view's.
  if (!rows.empty())
    emit RowsChanged(rows.front().First, rows.back().Last);
  if (marked)
    Changed();
}

// An empty list is left out, as its range would be {0, -1} and would still be announced.
void TListSession::ActOnAll(TItemAction action, std::int32_t value) {
  if (FFontFiles->Count() > 0)
    ActOn({{0, static_cast<int>(FFontFiles->Count()) - 1}}, action, value);
}

void TListSession::DeleteRows(const TRowRanges& rows) {
  if (rows.empty())
    return;
  // Sent while the entries are still there, so that a listener can read them before they go.
  emit RowsRemoving(rows);
  {
    const TFontTableBatch batch(FFonts);
    // All rows go in one call by flags, because deleting them singly would shift the positions of
    // those still to be deleted.
    FFontFiles->DeleteFlagged(RowFlags(rows, FFontFiles->Count()));
  }
  emit RowsRemoved(rows);
  Changed();
}

void TListSession::ClearList() {
  if (FFontFiles->Count() > 0)
    DeleteRows({{0, static_cast<int>(FFontFiles->Count()) - 1}});
}

void TListSession::SortList(TSortKind kind) {
  CompleteListLoad();  // the sort would drop the missing files' entries unsaid
  // The pair encloses the sort, so a listener can note its entries before they move and find them
  // again afterwards.
  emit Reordering();
  FFontFiles->SortBy(kind);
  emit Reordered();
  Changed();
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
  // Set before AddFiles runs below, whose call of Changed would otherwise start the save timer
  // again.
  FClosing = true;
  FSaveChanges.stop();  // the close writes them
  if (!FScans->Scanning())
    return {};
  TScanResult result = FScans->AbortAndTake();
  AddFiles(result.Found);
  return result.Error;
}

void TListSession::AddFiles(const std::vector<std::string>& paths) {
  CompleteListLoad();  // an addition would drop the missing files' entries unsaid
  // The count before the additions is the first new row: with 10 entries listed and 3 of 5 paths
  // new, RowsInserted says 10 to 12.
  const std::size_t first = FFontFiles->Count();
  // The index shares the paths of the entries made.
  std::vector<TSharedPath> queued;
  queued.reserve(FFactsBegun ? paths.size() : 0);
  for (const std::string& path : paths) {
    const TFontFile* entry = FFontFiles->AddFile(path);
    // A path for which AddFile returns no entry is queued all the same, with a shared path of its
    // own.
    if (FFactsBegun)
      queued.push_back(entry != nullptr ? entry->SharedFileName() : TSharedPath(path));
  }
  if (FFactsBegun)
    FFacts->QueueShared(std::move(queued));
  if (FFontFiles->Count() > first) {
    emit RowsInserted(static_cast<int>(first), static_cast<int>(FFontFiles->Count()) - 1);
    Changed();
  }
}

}  // namespace glyphdeck
