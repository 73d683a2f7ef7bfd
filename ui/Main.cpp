/*
 * Runs the main window's life. The constructor builds the form, connects the menus, then creates
 * the settings and font list objects and loads both, and last sizes the message pane. From then on
 * FListFile names the list held in FFontFiles, while the checked item of ListGroup names the list
 * wanted; a menu click brings the two together by saving, uninstalling, clearing and loading.
 * Closing uninstalls the fonts and writes both files, and a failed read or write ends as a line in
 * the message pane.
 */
#include "Main.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QTime>

#include "AppFolders.h"
#include "DisplayText.h"
#include "FormFonts.h"
#include "Info.h"
#include "MessageBoxes.h"
#include "iFiles.h"
#include "ui_KanaPage.h"
#include "ui_Main.h"
#include "ui_StepPage.h"

namespace glyphdeck {
namespace {

constexpr int kMemoMsgHeight = 52;

}  // namespace

TMainForm::TMainForm(IFontTable& fonts, IShell& shell, std::string settingsFolder, QWidget* parent)
    : QMainWindow(parent),
      FFonts(fonts),
      FShell(shell),
      FSettingsFolder(std::move(settingsFolder)),
      FForm(std::make_unique<Ui::MainForm>()) {
  FForm->setupUi(this);
  FHints = new THintSwitch(*this);
  FForm->PnlMain->setFont(FormFont());
  FForm->Page->setFont(PageFont());
  FForm->Splitter1->setStretchFactor(0, 1);
  FForm->Splitter1->setStretchFactor(1, 0);
  ConnectMenus();
  FormCreate();
  // After FormCreate, since LoadSettings resizes the window and the pane's share is worked out
  // from the final height.
  PlaceMessagePane();
}

TMainForm::~TMainForm() {
  FreeObjects();
}

void TMainForm::ConnectMenus() {
  // A menu's pictures are drawn when it first opens.
  connect(FForm->MenuList, &QMenu::aboutToShow, this, &TMainForm::SetListIcons,
          Qt::SingleShotConnection);
  connect(FForm->PopupMark, &QMenu::aboutToShow, this, &TMainForm::SetMarkIcons,
          Qt::SingleShotConnection);
  // One slot serves the whole group: it asks for the checked item, not for the sender.
  for (QAction* item : FForm->ListGroup->actions()) {
    connect(item, &QAction::triggered, this, &TMainForm::MenuListMagendaClick);
  }
  connect(FForm->MenuUninsAll, &QAction::triggered, this, &TMainForm::MenuUninsAllClick);
  connect(FForm->MenuJunkClash, &QAction::triggered, this, &TMainForm::MenuJunkClashClick);
  connect(FForm->MenuInfo, &QAction::triggered, this, &TMainForm::MenuInfoClick);
  connect(FForm->MenuExit, &QAction::triggered, this, &TMainForm::MenuExitClick);
  connect(FForm->MenuShowHint, &QAction::triggered, this, &TMainForm::MenuShowHintClick);
  connect(FForm->MenuTryAsIs, &QAction::triggered, this, &TMainForm::MenuTryAsIsClick);
}

void TMainForm::SetListIcons() {
  const QList<QAction*> lists = FForm->ListGroup->actions();
  for (int i = 0; i < lists.size(); ++i)
    lists[i]->setIcon(FImageList.Icon(FirstListPicture + i));
}

void TMainForm::SetMarkIcons() {
  // The colour items of the mark pop-up follow "Usage...".
  for (int mark = 0; mark <= HighestMark; ++mark) {
    FForm->PopupMark->actions()[1 + mark]->setIcon(FImageList.Icon(mark));
  }
}

void TMainForm::PlaceMessagePane() {
  // The layouts may still be waiting to be redone after the resize, so both are run now, the outer
  // one first; otherwise the splitter's height could be stale. With a height of 300 and a handle
  // of 5, the pages get 295 - 52 = 243.
  layout()->activate();
  FForm->PnlMain->layout()->activate();
  const int height = FForm->Splitter1->height() - FForm->Splitter1->handleWidth();
  FForm->Splitter1->setSizes({height - kMemoMsgHeight, kMemoMsgHeight});
}

void TMainForm::FormCreate() {
  setWindowTitle(QString::fromStdString(ApplicationTitle()) + "-" + windowTitle());
  FForm->Page->setCurrentIndex(0);
  SetUpPages();
  CreateObjects();
  FillCharsetList();
  // Needs FIni and FFontFiles from CreateObjects, as it reads the settings and then loads the
  // list.
  LoadSettings();
}

void TMainForm::CreateObjects() {
  FIni = std::make_unique<TIniFile>(SettingsFileName(FSettingsFolder));
  if (TFileResult read = FIni->Load(); !read) {
    AddMessage("[FAILED]LOAD " + FIni->FileName() + ": " + read.Reason);
  }
  FFontFiles = std::make_unique<TFontFileList>(FFonts, FShell);
  FFontFiles->SetOnLog([this](const std::string& line) { AddMessage(line); });
}

void TMainForm::FreeObjects() {
  FFontFiles.reset();
  FIni.reset();
}

std::string TMainForm::GetListFileName() const {
  // checkedAction() must not be null here; LoadSettings checks White when the settings leave no
  // item checked.
  return ListFileName(FSettingsFolder,
                      FForm->ListGroup->checkedAction()->objectName().toStdString());
}

void TMainForm::AddMessage(const std::string& message) {
  FForm->MemoMsg->appendPlainText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                                  QStringLiteral(" :") + DisplayText(message));
}

void TMainForm::LoadListFile() {
  if (TFileResult read = FFontFiles->LoadFromFile(FListFile); !read) {
    AddMessage("[FAILED]LOAD " + FListFile + ": " + read.Reason);
  }
}

TFileResult TMainForm::SaveListFile(const std::string& path) {
  TFileResult result = CreateFolder(FSettingsFolder);
  // If the folder cannot be created, nothing is written and the folder's error is logged against
  // path.
  if (result)
    result = FFontFiles->SaveToFile(path);
  LogSaveFailure(path, result);
  return result;
}

void TMainForm::LogSaveFailure(const std::string& path, const TFileResult& result) {
  if (!result)
    AddMessage("[FAILED]SAVE " + path + ": " + result.Reason);
}

// The group has already moved its check when this runs, so GetListFileName gives the new list
// while FListFile still names the old one. The old list must be saved before Clear empties it, and
// FListFile set before LoadListFile, which reads it. Picking the list already loaded does nothing.
void TMainForm::MenuListMagendaClick() {
  const std::string name = GetListFileName();
  if (name == FListFile)
    return;
  SaveListFile(FListFile);
  MenuUninsAllClick();
  FFontFiles->Clear();
  FListFile = name;
  LoadListFile();
}

void TMainForm::MenuUninsAllClick() {
  const std::size_t count = FFontFiles->Count();
  for (std::size_t i = 0; i < count; ++i) {
    if (TFontFile& entry = FFontFiles->Files(i); entry.Installed())
      entry.Uninstall();
  }
}

void TMainForm::FormCloseQuery() {
  MenuUninsAllClick();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  SaveFiles();
  event->accept();
}

void TMainForm::SaveFiles() {
  QStringList failed;
  const auto note = [&failed](const std::string& path, const TFileResult& result) {
    if (!result)
      failed << DisplayText(path + ": " + result.Reason);
  };
  // Both writes are tried even if the first fails, and their failures share one box.
  const std::string listFile = GetListFileName();
  note(listFile, SaveListFile(listFile));
  note(FIni->FileName(), SaveSettings());
  if (!failed.isEmpty()) {
    ShowErrorBox(QStringLiteral("These files could not be written:\n") + failed.join('\n'));
  }
}

void TMainForm::MenuJunkClashClick() {
  // The states are noted before any window changes, so that a maximised window goes to maximised
  // and minimised, then back to maximised. Hidden windows are left out.
  QList<std::pair<QWidget*, Qt::WindowStates>> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible())
      shown.append({window, window->windowState()});
  }
  for (const auto& [window, state] : shown)
    window->setWindowState(state | Qt::WindowMinimized);
  for (const auto& [window, state] : shown)
    window->setWindowState(state);
}

void TMainForm::MenuInfoClick() {
  ShowInfo(this, FShell);
}

void TMainForm::MenuExitClick() {
  close();
}

void TMainForm::MenuShowHintClick() {
  FHints->SetEnabled(FForm->MenuShowHint->isChecked());
}

void TMainForm::MenuTryAsIsClick() {
  FTryAsIs = FForm->MenuTryAsIs->isChecked();
}

}  // namespace glyphdeck
