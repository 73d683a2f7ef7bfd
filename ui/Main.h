// The main window: the pages, the message pane, the menus, the eight lists and the settings.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "HintSwitch.h"
#include "ImageList.h"
#include "IniFile.h"
#include "iFontList.h"
#include "iPlatform.h"

namespace Ui {
class KanaPage;
class MainForm;
class StepPage;
}

namespace glyphdeck {

class TMainForm : public QMainWindow {
 public:
  // Runs the start-up: reads the settings and the current list from settingsFolder (which
  // ends in "/"; see SettingsFolder in AppFolders.h).
  TMainForm(IFontTable& fonts, IShell& shell, std::string settingsFolder,
            QWidget* parent = nullptr);
  // Frees the list (uninstalling what is still installed, silently) and the settings.
  ~TMainForm() override;

  TFontFileList& FontFiles() const { return *FFontFiles; }
  const std::string& ListFile() const { return FListFile; }
  bool TryAsIs() const { return FTryAsIs; }

  // The list file of the checked item of the "List" menu.
  std::string GetListFileName() const;
  // The log sink: appends "hh:nn:ss :" and the message to the message pane (at most 101 lines).
  void AddMessage(const std::string& message);

 protected:
  // Uninstalls every installed entry, then writes the list file and the settings.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void CreateObjects();
  void ConnectMenus();
  void SetListIcons();
  void SetMarkIcons();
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
  // "[FAILED]SAVE <path>: <reason>" in the message pane when the write failed.
  void LogSaveFailure(const std::string& path, const TFileResult& result);

  void MenuListMagendaClick();
  void MenuUninsAllClick();
  void MenuJunkClashClick();
  void MenuInfoClick();
  void MenuExitClick();
  void MenuShowHintClick();
  void MenuTryAsIsClick();

  // Page switching and the KANA and STEP pages (MainPages.cpp, MainKanaPage.cpp,
  // MainStepPage.cpp).
  void SetUpPages();
  void PageChanging(int activePage);
  void PageChange();
  // The one place where a widget of the pages is given a font of an installed family.
  void ShowInFamily(QWidget& widget, const QFont& font);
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
  TImageList FImageList;
  THintSwitch* FHints;

  std::unique_ptr<TIniFile> FIni;
  std::unique_ptr<TFontFileList> FFontFiles;
  std::string FListFile;
  bool FTryAsIs = false;
};

}  // namespace glyphdeck
