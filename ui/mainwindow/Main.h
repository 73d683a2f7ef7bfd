// The main window: a frame of menus, the page control with the FONT, KANA and STEP pages, and
// the message pane, wired to the session's list (TListSession), which owns the list, the
// settings file and the scans. Main.cpp holds its life, menus and pages; MainSettings.cpp what
// it keeps in the settings file.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "model/iListFile.h"
#include "model/iPlatform.h"
#include "ui/shared/ImageList.h"

namespace Ui {
class MainForm;
}

namespace glyphdeck {

class TFontPage;
class TGlyphPage;
class THintSwitch;
class TKanaPage;
class TListSession;
class TPage;
class TStepPage;

// Has Qt load, ahead of the window, what making it needs and that needs no fonts: the image
// format plugins, which the menu bar's extension button loads. For the time the start waits
// for fontconfig's loading (platform/fonts/FontConfigPreload.h).
void PreloadWindowPlugins();

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Runs the start-up: reads the settings and the current list from settingsFolder (which
  // ends in "/"; see SettingsFolder in AppFolders.h), the list through readAhead when given.
  TMainForm(IFontTable& fonts, IShell& shell, std::string settingsFolder,
            TListFileReader* readAhead = nullptr, QWidget* parent = nullptr);
  // Frees the session (uninstalling what is still installed, silently).
  ~TMainForm() override;

  TListSession& Session() const { return *FSession; }

  // The log sink: appends "hh:nn:ss :" and the message to the message pane (at most 101 lines),
  // where it shows once the current event has been handled.
  void AddMessage(const std::string& message);
  // A close that no one may be there to answer (a termination signal): as close(), but what
  // it would say in a box goes to stderr.
  void CloseWithoutBoxes();
  // Shows the window, unminimized, above the others and active, as far as the window
  // manager lets it.
  void BringForward();
  // Once shown, the start's list is completed (TListSession::CompleteListLoad).
  void setVisible(bool visible) override;

 signals:
  // The close was accepted: the list and the settings are written.
  void Closed();

 protected:
  // Ends a running scan, uninstalls every installed entry, then writes the list file and the
  // settings.
  void closeEvent(QCloseEvent* event) override;
  // A new placement is kept a moment later.
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The listed files' facts are read once the window has first been drawn (BeginFacts).
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void CreateListMenu();
  void ConnectMenus();
  void SetMenuPictures();
  // The message pane at its designed height, the pages above it taking the rest; the pages
  // alone grow and shrink with the window.
  void PlaceMessagePane();
  void SetUpPages();
  void PageChanging(int activePage);
  void PageChange();
  void KeepMessagePaneLastInTabOrder();
  // The commands that would change or replace the list being filled wait for the scan.
  void ScanningChanged(bool scanning);

  // Everything but the list, which the checked List item names.
  void LoadSettings();
  // Once the window manager has framed the window, the frame is brought onto the screen too
  // (the placement read counts the client area only).
  void KeepFrameOnScreen();
  // A placement other than the one the settings hold is kept a moment later; the start's own
  // placement writes nothing.
  void PlacementChanged();
  // Puts the window's and the pages' state into the settings.
  void WriteSettings();
  void FormCloseQuery();
  // What the window's destruction writes, done at the close so that a file that cannot be
  // written is reported while the window is still there.
  void SaveFiles();
  // In a box, or on stderr for a close without boxes.
  void ReportCloseError(const QString& text);

  // The component name of the checked item of the "List" menu.
  std::string CheckedListItem() const;
  void MenuListMagendaClick();
  void MenuShowHintClick();
  void MenuTryAsIsClick();
  void MenuFontClick();
  void MenuAddFilesClick();
  void MenuAddFolderClick();
  void MenuJunkClashClick();
  void MenuInfoClick();
  void MenuExitClick();

  IShell& FShell;
  std::unique_ptr<Ui::MainForm> FForm;
  TImageList FImageList;
  THintSwitch* FHints;
  std::unique_ptr<TListSession> FSession;
  TFontPage* FFontPage = nullptr;
  TKanaPage* FKanaPage = nullptr;
  TStepPage* FStepPage = nullptr;
  TGlyphPage* FGlyphPage = nullptr;
  std::vector<TPage*> FPages;  // in tab order
  int FShownPage = 0;          // the page that the next page change leaves
  bool FFramePlaced = false;
  bool FWithoutBoxes = false;
};

}  // namespace glyphdeck
