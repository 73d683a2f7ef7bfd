// The main window: where the pages, the message pane, the menus, the eight lists and the
// settings meet. Each concern lives in a source file of its own: Main.cpp (life, lists, message
// pane, Misc menu), MainSettings.cpp, MainFontPage.cpp (the list view and its batch
// operations, the FONT page's buttons), MainFontMenus.cpp (the File and Font menus),
// MainMarks.cpp (the mark pop-up), MainDrop.cpp (drops and files opened with the program).
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HintSwitch.h"
#include "model/iFontList.h"
#include "model/iIniFile.h"
#include "model/iItemAction.h"
#include "model/iListFile.h"
#include "model/iPlatform.h"
#include "ui/shared/ImageList.h"

class QPlainTextEdit;

namespace Ui {
class FontPage;
class KanaPage;
class MainForm;
class StepPage;
}  // namespace Ui

namespace glyphdeck {

class TFontListModel;
class TFontListView;
class TScanQueue;
class TShellDrop;

class TMainForm : public QMainWindow {
 public:
  // Runs the start-up: reads the settings and the current list from settingsFolder (which
  // ends in "/"; see SettingsFolder in AppFolders.h), the list through readAhead when given.
  TMainForm(IFontTable& fonts, IShell& shell, std::string settingsFolder,
            TListFileReader* readAhead = nullptr, QWidget* parent = nullptr);
  // Frees the list (uninstalling what is still installed, silently) and the settings.
  ~TMainForm() override;

  TFontFileList& FontFiles() const { return *FFontFiles; }
  const std::string& ListFile() const { return FListFile; }
  bool TryAsIs() const { return FTryAsIs; }

  // The list file of the checked item of the "List" menu.
  std::string GetListFileName() const;
  // The log sink: appends "hh:nn:ss :" and the message to the message pane (at most 101 lines).
  void AddMessage(const std::string& message);
  // Shows the window, unminimized, above the others and active, as far as the window
  // manager lets it.
  void BringForward();

  // Shows the list's entries: the view's row count becomes the list's count (rows added or
  // removed at the end, so the rows that stay keep their selection), and the view repaints.
  void RefreshList();
  // The batch operations: each reads the view's row count and selection once, then visits
  // the rows from 0 upward; a visited row on screen is repainted before the next is handled.
  void ForEachSelected(TItemAction action, std::int32_t value);
  void ForEachItem(TItemAction action, std::int32_t value);
  // Selects exactly the rows for which the action gives true, in one step.
  void SelectWhere(TItemAction action, std::int32_t value);

  // Files and folders opened with the program (its command line, a later start): scanned and
  // added as a drop of them is.
  void OpenFiles(const std::vector<std::string>& paths);

 protected:
  // Uninstalls every installed entry, then writes the list file and the settings.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void CreateObjects();
  void ConnectMenus();
  void SetListIcons();
  // The message pane at its designed height, the pages above it taking the rest; the pages
  // alone grow and shrink with the window.
  void PlaceMessagePane();
  void LoadSettings();
  // Writes the settings file, creating the settings folder when needed.
  TFileResult SaveSettings();
  void FormCloseQuery();
  // What the window's destruction writes, done at the close so that a file that cannot be
  // written is reported while the window is still there.
  void SaveFiles();
  void FreeObjects();

  void LoadListFile();
  // Writes the current list, creating the settings folder when needed.
  TFileResult SaveListFile(const std::string& path);
  // "[FAILED]LOAD <path>: <reason>; the file is left as it is" when the read failed: the
  // file is not written over until it can be read (see TKeptFile).
  void LogLoadFailure(const std::string& path, const TFileResult& result);
  // "[FAILED]SAVE <path>: <reason>" in the message pane when the write failed.
  void LogSaveFailure(const std::string& path, const TFileResult& result);

  void MenuListMagendaClick();
  void MenuShowHintClick();
  void MenuTryAsIsClick();

  // FONT page (MainFontPage.cpp).
  void SetUpFontPage();
  // The view's selection flags of rows 0 to count - 1.
  std::vector<bool> SelectedRows(int count) const;
  // Visits rows 0 to count - 1 (those the list still has), repainting each visited row that
  // is on screen right after visit returns true for it.
  void ForRows(int count, const std::function<bool(int row)>& visit);
  // After a list was loaded: row 0 alone selected and focused, when there is one.
  void SelectFirstRow();
  void BtnInstallClick();
  void BtnUninstClick();
  void BtnDeleteClick();
  void BtnSortNameClick();
  void BtnSortStatClick();
  void BtnSortMarkClick();
  void SortList(TSortKind kind);

  // File and Font menus (MainFontMenus.cpp).
  void SetUpFontMenus();
  void MenuFontClick();
  void MenuJunkClashClick();
  void MenuInfoClick();
  void MenuExitClick();
  void MenuUninsAllClick();
  void MenuClearAllClick();
  // The entry of the focus row, when there is one.
  TFontFile* FocusedEntry() const;
  void MenuOPENASISClick();
  void MenuPROPERTYClick();
  void MenuDIRECTORYClick();

  // The mark pop-up (MainMarks.cpp).
  void SetUpMarkPopup();
  void SetMarkIcons();
  void ShowMarkPopup(const QPoint& viewportPos);
  void MenuMarkMagendaClick(const QAction* item);
  void MenuMarkClearClick();
  void MenuMarkUsageClick();

  // Drops and files opened with the program (MainDrop.cpp).
  void CreateDropObjects();
  void FreeDropObjects();
  void FilesDropped(std::vector<std::string> files, std::vector<std::string> folders,
                    QWidget* target, QPoint point);
  void AddDroppedFiles(std::vector<std::string> found);
  // The commands that would change or replace the list being filled wait for the scan.
  void ScanningChanged(bool scanning);
  // For the close: stops a running scan and adds what it found; returns the exception that
  // ended its walk, if one did.
  std::exception_ptr TakeRunningScan();

  // Page switching and the KANA and STEP pages (MainPages.cpp, MainKanaPage.cpp,
  // MainStepPage.cpp).
  void SetUpPages();
  void PageChanging(int activePage);
  void PageChange();
  // The one place where a text of the pages is given a font of an installed family.
  void ShowInFamily(QPlainTextEdit& widget, const QFont& font);
  void SetUpStepPage();
  void FillCharsetList();
  void EnterStepPage();
  void ApplySampleFont();
  void TrackSize02Change();
  void ShowStepFont();
  // Uninstalls the shown entry if the STEP page installed it.
  void ReleaseStepFont();
  void StepPrev();
  void StepNext();
  void SbPrevClick();
  void SbNextClick();
  void ToolButton1Click(const QWidget& button);
  void SetUpKanaPage();
  void EnterKanaPage();
  void ApplyKanaFont();
  void ComboFontsChange();
  void CmbKanaChange();
  void CmbKanaKeyUp(int key);
  void BtnAddHistoryClick();
  void BtnRmvHistoryClick();

  std::unique_ptr<Ui::StepPage> FStepPage;
  std::unique_ptr<Ui::KanaPage> FKanaPage;
  int FShownPage = 0;  // the page that the next page change leaves
  int FStepIndex = 0;
  bool FStepInstalled = false;

  IFontTable& FFonts;
  IShell& FShell;
  const std::string FSettingsFolder;
  std::unique_ptr<Ui::MainForm> FForm;
  std::unique_ptr<Ui::FontPage> FFontPage;
  TFontListView* LB = nullptr;
  TImageList FImageList;
  THintSwitch* FHints;

  std::unique_ptr<TIniFile> FIni;
  std::unique_ptr<TFontFileList> FFontFiles;
  std::unique_ptr<TFontListModel> FListModel;
  std::string FListFile;
  bool FTryAsIs = false;
  // The start's list, read while the window was being made; used by the first load only.
  TListFileReader* FListReadAhead;
  std::unique_ptr<TScanQueue> FScans;
  std::unique_ptr<TShellDrop> FShellDrop;
  std::vector<std::string> FDropFiles;  // what the latest scan found
};

}  // namespace glyphdeck
