// Drops on the font list and files opened with the program: each is scanned for font files in
// its turn (one that comes during a scan waits), and what a scan finds goes to the end of the
// current list.
#include <QAbstractButton>
#include <QActionGroup>

#include "gather/iScanQueue.h"
#include "iDragDrop.h"
#include "model/iExtensions.h"
#include "ui/fontlist/FontListView.h"
#include "ui/mainwindow/Main.h"
#include "ui/shared/FormFonts.h"
#include "ui_FontPage.h"
#include "ui_Main.h"

namespace glyphdeck {

void TMainForm::CreateDropObjects() {
  FScans = std::make_unique<TScanQueue>(
      std::string(FontFileExtensions), this, FormFont(),
      [this](std::vector<std::string> found) { AddDroppedFiles(std::move(found)); },
      [this](bool scanning) { ScanningChanged(scanning); });
  // The list view's drag events go to its viewport.
  FShellDrop = std::make_unique<TShellDrop>(
      *LB->viewport(),
      [this](std::vector<std::string> files, std::vector<std::string> folders, QWidget* target,
             QPoint point) { FilesDropped(std::move(files), std::move(folders), target, point); });
  FShellDrop->Enable();
}

void TMainForm::FreeDropObjects() {
  FShellDrop.reset();
  FScans.reset();
}

void TMainForm::OpenFiles(const std::vector<std::string>& paths) {
  TDroppedNames dropped = SortDroppedNames(paths);
  FilesDropped(std::move(dropped.Files), std::move(dropped.Folders), nullptr, QPoint(-1, -1));
}

// Where the drop landed does not matter: new entries go to the end of the list.
void TMainForm::FilesDropped(std::vector<std::string> files, std::vector<std::string> folders,
                             QWidget*, QPoint) {
  FScans->Add({std::move(files), std::move(folders)});
}

void TMainForm::AddDroppedFiles(std::vector<std::string> found) {
  FDropFiles = std::move(found);
  for (const std::string& path : FDropFiles)
    FFontFiles->AddFile(path);
  RefreshList();
}

void TMainForm::ScanningChanged(bool scanning) {
  FForm->ListGroup->setEnabled(!scanning);
  FForm->MenuClearAll->setEnabled(!scanning);  // the Font menu checks for rows when it opens
  for (QAbstractButton* button : {FFontPage->BtnDelete, FFontPage->BtnSortName,
                                  FFontPage->BtnSortStat, FFontPage->BtnSortMark}) {
    button->setEnabled(!scanning);
  }
}

std::exception_ptr TMainForm::TakeRunningScan() {
  if (!FScans->Scanning())
    return nullptr;
  try {
    AddDroppedFiles(FScans->AbortAndTake());
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace glyphdeck
