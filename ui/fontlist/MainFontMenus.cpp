// The File and Font menus of the main menu.
#include <QApplication>
#include <QMenu>

#include "FontListModel.h"
#include "FontListView.h"
#include "gather/iScanQueue.h"
#include "ui/info/Info.h"
#include "ui/mainwindow/Main.h"
#include "ui/shared/CommandPictures.h"
#include "ui/shared/MessageBoxes.h"
#include "ui_Main.h"

namespace glyphdeck {

// The single-shot connections end after their first delivery, so each menu's icons are made once,
// and not at all for a menu that is never opened.
void TMainForm::SetUpFontMenus() {
  // A menu's pictures are drawn when it first opens.
  connect(
      FForm->MenuFile, &QMenu::aboutToShow, this,
      [this] {
        FForm->MenuJunkClash->setIcon(CommandIcon(TCommandPicture::JunkClash));
        FForm->MenuInfo->setIcon(CommandIcon(TCommandPicture::Info));
        FForm->MenuExit->setIcon(CommandIcon(TCommandPicture::Exit));
      },
      Qt::SingleShotConnection);
  connect(
      FForm->MenuFont, &QMenu::aboutToShow, this,
      [this] {
        FForm->MenuProperty->setIcon(CommandIcon(TCommandPicture::Property));
        FForm->MenuDirectory->setIcon(CommandIcon(TCommandPicture::Directory));
      },
      Qt::SingleShotConnection);
  // This connection stays, because the enabled states have to be worked out anew at every opening.
  connect(FForm->MenuFont, &QMenu::aboutToShow, this, &TMainForm::MenuFontClick);
  connect(FForm->MenuJunkClash, &QAction::triggered, this, &TMainForm::MenuJunkClashClick);
  connect(FForm->MenuInfo, &QAction::triggered, this, &TMainForm::MenuInfoClick);
  connect(FForm->MenuExit, &QAction::triggered, this, &TMainForm::MenuExitClick);
  connect(FForm->MenuUninsAll, &QAction::triggered, this, &TMainForm::MenuUninsAllClick);
  connect(FForm->MenuClearAll, &QAction::triggered, this, &TMainForm::MenuClearAllClick);
  connect(FForm->MenuOpenAsIs, &QAction::triggered, this, &TMainForm::MenuOPENASISClick);
  connect(FForm->MenuProperty, &QAction::triggered, this, &TMainForm::MenuPROPERTYClick);
  connect(FForm->MenuDirectory, &QAction::triggered, this, &TMainForm::MenuDIRECTORYClick);
}

// The three commands for one file need exactly one selected row; with none or several they are
// disabled.
void TMainForm::MenuFontClick() {
  const bool oneSelected = LB->selectionModel()->selectedRows().size() == 1;
  FForm->MenuOpenAsIs->setEnabled(oneSelected);
  FForm->MenuProperty->setEnabled(oneSelected);
  FForm->MenuDirectory->setEnabled(oneSelected);
  const bool hasRows = FListModel->rowCount() > 0;
  FForm->MenuUninsAll->setEnabled(hasRows);
  // Clearing is also held back during a scan, which is still filling the list; uninstalling leaves
  // the entries in place and stays available.
  FForm->MenuClearAll->setEnabled(hasRows && !FScans->Scanning());
}

void TMainForm::MenuJunkClashClick() {
  // The states are noted before any window changes, so that each can be put back exactly. A
  // maximised window becomes maximised and minimised, then maximised again; one that was already
  // minimised stays so.
  QList<std::pair<QWidget*, Qt::WindowStates>> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible())
      shown.append({window, window->windowState()});
  }
  for (const auto& [window, state] : shown)
    window->setWindowState(state | Qt::WindowMinimized);
  // A second loop, so that all the windows are minimised before the first one comes back.
  for (const auto& [window, state] : shown)
    window->setWindowState(state);
}

void TMainForm::MenuInfoClick() {
  ShowInfo(this, FShell);
}

// Closing the window sends it a close event, which can still be refused.
void TMainForm::MenuExitClick() {
  close();
}

void TMainForm::MenuUninsAllClick() {
  ForEachItem(item_actions::UninstallIfInstalled, 0);
}

// The entries are uninstalled before Clear() removes them, and RefreshList then brings the view's
// row count down to the empty list's.
void TMainForm::MenuClearAllClick() {
  if (!ConfirmBox(QStringLiteral("Really?")))
    return;
  ForEachItem(item_actions::UninstallIfInstalled, 0);
  FFontFiles->Clear();
  RefreshList();
}

// The row is -1 when nothing has the focus, and it may exceed the list while the view has not been
// refreshed; both give null, on which the commands below do nothing.
TFontFile* TMainForm::FocusedEntry() const {
  const int row = LB->currentIndex().row();
  if (row < 0 || static_cast<std::size_t>(row) >= FFontFiles->Count())
    return nullptr;
  return &FFontFiles->Files(static_cast<std::size_t>(row));
}

void TMainForm::MenuOPENASISClick() {
  if (TFontFile* entry = FocusedEntry())
    entry->OpenAsIs();
}

void TMainForm::MenuPROPERTYClick() {
  if (TFontFile* entry = FocusedEntry())
    entry->ShowProperties();
}

void TMainForm::MenuDIRECTORYClick() {
  if (TFontFile* entry = FocusedEntry())
    entry->OpenDirectory();
}

}  // namespace glyphdeck
