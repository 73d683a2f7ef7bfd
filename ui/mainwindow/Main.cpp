#include "Main.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QTime>

#include "gather/iScanQueue.h"
#include "model/iAppFiles.h"
#include "model/iFiles.h"
#include "platform/desktop/AppFolders.h"
#include "ui/fontlist/FontListModel.h"
#include "ui/fontlist/FontListView.h"
#include "ui/scan/iDragDrop.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/FormFonts.h"
#include "ui/shared/MessageBoxes.h"
#include "ui_FontPage.h"
#include "ui_KanaPage.h"
#include "ui_Main.h"
#include "ui_StepPage.h"

namespace glyphdeck {
namespace {

constexpr int kMemoMsgHeight = 52;

}  // namespace

TMainForm::TMainForm(IFontTable& fonts, IShell& shell, std::string settingsFolder,
                     TListFileReader* readAhead, QWidget* parent)
    : QMainWindow(parent),
      FFonts(fonts),
      FShell(shell),
      FSettingsFolder(std::move(settingsFolder)),
      FForm(std::make_unique<Ui::MainForm>()),
      FFontPage(std::make_unique<Ui::FontPage>()),
      FListReadAhead(readAhead) {
  FForm->setupUi(this);
  FFontPage->setupUi(FForm->TabFont);
  LB = FFontPage->LB;
  FHints = new THintSwitch(*this);
  FForm->PnlMain->setFont(FormFont());
  FForm->Page->setFont(PageFont());
  FForm->Splitter1->setStretchFactor(0, 1);
  FForm->Splitter1->setStretchFactor(1, 0);
  ConnectMenus();
  SetUpFontPage();
  SetUpFontMenus();
  SetUpMarkPopup();
  FormCreate();
  PlaceMessagePane();
}

TMainForm::~TMainForm() {
  FreeObjects();
}

void TMainForm::ConnectMenus() {
  // A menu's pictures are drawn when it first opens.
  connect(FForm->MenuList, &QMenu::aboutToShow, this, &TMainForm::SetListIcons,
          Qt::SingleShotConnection);
  for (QAction* item : FForm->ListGroup->actions()) {
    connect(item, &QAction::triggered, this, &TMainForm::MenuListMagendaClick);
  }
  connect(FForm->MenuShowHint, &QAction::triggered, this, &TMainForm::MenuShowHintClick);
  connect(FForm->MenuTryAsIs, &QAction::triggered, this, &TMainForm::MenuTryAsIsClick);
}

void TMainForm::SetListIcons() {
  const QList<QAction*> lists = FForm->ListGroup->actions();
  for (int i = 0; i < lists.size(); ++i)
    lists[i]->setIcon(FImageList.Icon(FirstListPicture + i));
}

void TMainForm::PlaceMessagePane() {
  layout()->activate();
  FForm->PnlMain->layout()->activate();
  const int height = FForm->Splitter1->height() - FForm->Splitter1->handleWidth();
  FForm->Splitter1->setSizes({height - kMemoMsgHeight, kMemoMsgHeight});
}

void TMainForm::FormCreate() {
  setWindowTitle(QString::fromStdString(ApplicationTitle()) + "-" + windowTitle());
  QPalette listColours = LB->palette();
  listColours.setColor(QPalette::Base, QColor(238, 238, 238));
  LB->setPalette(listColours);
  FForm->Page->setCurrentIndex(0);
  SetUpPages();
  CreateObjects();
  FillCharsetList();
  LoadSettings();
}

void TMainForm::CreateObjects() {
  RemoveInterruptedWrites(FSettingsFolder);
  FIni = std::make_unique<TIniFile>(SettingsFileName(FSettingsFolder));
  LogLoadFailure(FIni->FileName(), FIni->Load());
  FFontFiles = std::make_unique<TFontFileList>(FFonts, FShell);
  FFontFiles->SetOnLog([this](const std::string& line) { AddMessage(line); });
  FListModel = std::make_unique<TFontListModel>(*FFontFiles);
  LB->setModel(FListModel.get());
  CreateDropObjects();
}

void TMainForm::FreeObjects() {
  FreeDropObjects();  // first: no scan may outlive the list it fills
  LB->setModel(nullptr);
  FListModel.reset();
  FFontFiles.reset();
  FIni.reset();
}

std::string TMainForm::GetListFileName() const {
  return ListFileName(FSettingsFolder,
                      FForm->ListGroup->checkedAction()->objectName().toStdString());
}

void TMainForm::AddMessage(const std::string& message) {
  FForm->MemoMsg->appendPlainText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                                  QStringLiteral(" :") + DisplayText(message));
}

void TMainForm::BringForward() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TMainForm::LoadListFile() {
  TListFileContents contents =
      FListReadAhead != nullptr ? FListReadAhead->Read(FListFile) : ReadListFile(FListFile);
  FListReadAhead = nullptr;
  LogLoadFailure(FListFile, FFontFiles->Load(FListFile, std::move(contents)));
  RefreshList();
  SelectFirstRow();
}

TFileResult TMainForm::SaveListFile(const std::string& path) {
  TFileResult result = CreateFolder(FSettingsFolder);
  if (result)
    result = FFontFiles->SaveToFile(path);
  LogSaveFailure(path, result);
  return result;
}

void TMainForm::LogLoadFailure(const std::string& path, const TFileResult& result) {
  if (!result)
    AddMessage("[FAILED]LOAD " + path + ": " + result.Reason + "; the file is left as it is");
}

void TMainForm::LogSaveFailure(const std::string& path, const TFileResult& result) {
  if (!result)
    AddMessage("[FAILED]SAVE " + path + ": " + result.Reason);
}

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

void TMainForm::FormCloseQuery() {
  MenuUninsAllClick();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  const std::exception_ptr scanError = TakeRunningScan();
  FormCloseQuery();
  SaveFiles();
  event->accept();
  if (scanError)
    std::rethrow_exception(scanError);  // to the error box, once the window has been saved
}

void TMainForm::SaveFiles() {
  QStringList failed;
  const auto note = [&failed](const std::string& path, const TFileResult& result) {
    if (!result)
      failed << DisplayText(path + ": " + result.Reason);
  };
  const std::string listFile = GetListFileName();
  note(listFile, SaveListFile(listFile));
  note(FIni->FileName(), SaveSettings());
  if (!failed.isEmpty()) {
    ShowErrorBox(QStringLiteral("These files could not be written:\n") + failed.join('\n'));
  }
}

void TMainForm::MenuShowHintClick() {
  FHints->SetEnabled(FForm->MenuShowHint->isChecked());
}

void TMainForm::MenuTryAsIsClick() {
  FTryAsIs = FForm->MenuTryAsIs->isChecked();
  FListModel->SetTryAsIs(FTryAsIs);
}

}  // namespace glyphdeck
