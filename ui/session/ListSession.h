// The session's list: the current TFontFileList, the switch between the eight list files, the
// settings file and the scans that fill the list. Every change of the list goes through it, and
// it says which rows changed; the pages read it and hear from it what changed, and none of them
// reads another page's widgets.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gather/iDroppedNames.h"
#include "model/iFileIO.h"
#include "model/iFont.h"
#include "model/iFontList.h"
#include "model/iIniFile.h"
#include "model/iItemAction.h"
#include "model/iListFile.h"
#include "model/iPlatform.h"
#include "ui/session/RowRanges.h"

namespace glyphdeck {

class TScanQueue;
class TFontFactsIndex;

class TListSession : public QObject {
  Q_OBJECT

 public:
  // Sweeps what interrupted writes left in settingsFolder (which ends in "/"; see
  // SettingsFolder in AppFolders.h) and reads the settings file. Every line for the message
  // pane goes to log. The start's list is read through readAhead when given (LoadList).
  TListSession(IFontTable& fonts, IShell& shell, std::string settingsFolder, TLogEvent log,
               TListFileReader* readAhead = nullptr);
  // Stops a running scan first, then frees the list (uninstalling what is still installed,
  // silently).
  ~TListSession() override;

  IFontTable& Fonts() const { return FFonts; }
  const TFontFileList& FontFiles() const { return *FFontFiles; }
  TIniFile& Settings() const { return *FIni; }
  TScanQueue& Scans() const { return *FScans; }
  // What the listed files' faces cover: every file of a loaded list and every one a scan adds
  // is queued, and the facts are cached in the program's cache folder.
  TFontFactsIndex& Facts() const { return *FFacts; }
  // The list file the current list was loaded from and is saved to.
  const std::string& ListFile() const { return FListFile; }
  // The list file of a "List" menu item.
  std::string ListFileOf(std::string_view item) const;

  // "Try As Is": installed entries are drawn in their own fonts.
  bool TryAsIs() const { return FTryAsIs; }
  void SetTryAsIs(bool tryAsIs);

  // Clears the list and loads the item's list file in its place (ListLoaded). A file that
  // exists but cannot be read is said in the log and left as it is. The start's list, read
  // ahead, is loaded before its reader knows which files exist: the entries of missing files
  // go at CompleteListLoad (ListLoaded again, if there were any), at the latest when the facts
  // begin.
  void LoadList(std::string_view item);
  void CompleteListLoad();
  // The "List" menu's switch: unless the item's list is the current one, the current list is
  // written and its installed entries uninstalled, then the item's is loaded.
  void SwitchList(std::string_view item);
  // Writes the current list to its file and the settings file, each creating the settings
  // folder when needed; a failure is said in the log.
  TFileResult SaveListFile();
  TFileResult SaveSettings();
  // The list or the settings changed: both are written a second after the first change not yet
  // written (with SavingSettings first), however many follow, so that a crash or a kill loses at
  // most that second. The log says when these writes begin to fail, once, and when one works
  // again; the list switch and the close say every failure.
  void Changed();

  // The changes of the list. Each row of the ranges is acted on in turn, as one batch of the
  // font table, and handed to acted right after; then the rows from the first to the last are
  // said changed (RowsChanged); a changed mark is written.
  void ActOn(const TRowRanges& rows, TItemAction action, std::int32_t value,
             const std::function<void(int row)>& acted = {});
  void ActOnAll(TItemAction action, std::int32_t value);
  // Removes the entries of the rows (installed ones are uninstalled silently).
  void DeleteRows(const TRowRanges& rows);
  void ClearList();
  // The rows keep their positions: what they show changes (Reordered).
  void SortList(TSortKind kind);
  // Appends the files whose names are not listed yet (RowsInserted).
  void AddFiles(const std::vector<std::string>& paths);

  // Files and folders dropped or opened with the program: scanned in turn, and what is found
  // goes to the end of the list (AddFiles), after the log's lines on what a scan passed over.
  // Nothing is taken once the close has begun.
  void OpenFiles(const std::vector<std::string>& paths);
  void AddDropped(TDroppedNames dropped);
  bool Scanning() const;

  // The facts of the listed files (families, languages) are read from this call on, for the
  // current list at once and for every list and drop after; before it they wait, so that they
  // do not compete with the window's start. Repeated calls do nothing.
  void BeginFacts();
  bool FactsBegun() const { return FFactsBegun; }
  // For the close: no drop is taken from now on, a running scan stops and what it found is
  // added; returns why the scan failed, if it did.
  std::string EndScans();

 signals:
  // Another list is current (also the start's, again once its missing files are gone): its
  // rows start at 0.
  void ListLoaded();
  // Rows first to last are new, at the end of the list.
  void RowsInserted(int first, int last);
  // The rows are about to go, and are gone; those after them move up.
  void RowsRemoving(const TRowRanges& rows);
  void RowsRemoved(const TRowRanges& rows);
  // The entries of rows first to last changed (a mark, the installed state).
  void RowsChanged(int first, int last);
  // The entries are about to change their order, and have; the rows stay.
  void Reordering();
  void Reordered();
  void ScanningChanged(bool scanning);
  void TryAsIsChanged(bool tryAsIs);
  // What ended a scan early, for the error box.
  void ScanFailed(const std::string& reason);
  // The settings are about to be written: the window puts its state into them now.
  void SavingSettings();

 private:
  void QueueListFacts();
  void SaveChanges();
  // "[FAILED]LOAD <path>: <reason>; the file is left as it is" when a read failed.
  void LogLoadFailure(const std::string& path, const TFileResult& result);
  enum class TSaving { Asked, Autosave };
  // Creates the settings folder, then writes; "[FAILED]SAVE <path>: <reason>" on failure (for
  // an autosave only when the last write of the file worked), "[  OK  ]SAVE <path>" when the
  // last one failed.
  TFileResult SaveTo(const std::string& path, TSaving saving,
                     const std::function<TFileResult()>& write);

  IFontTable& FFonts;
  const std::string FSettingsFolder;
  const TLogEvent FLog;
  std::unique_ptr<TIniFile> FIni;
  std::unique_ptr<TFontFileList> FFontFiles;
  std::string FListFile;
  bool FTryAsIs = false;
  bool FClosing = false;
  bool FFactsBegun = false;
  QTimer FSaveChanges;
  std::set<std::string> FFailingSaves;  // the files whose last write failed
  // The start's list, read while the window was being made; used by the first load only.
  TListFileReader* FListReadAhead;
  std::unique_ptr<TFontFactsIndex> FFacts;
  std::unique_ptr<TScanQueue> FScans;  // last: its worker stops before the list goes
};

}  // namespace glyphdeck
