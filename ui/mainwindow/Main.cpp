/*
 * Builds the main window and joins its menus, four pages and message pane to one TListSession. The
 * constructor goes from the form to the session to the pages, then loads the settings and the
 * list; showing the window completes the list load, and its first exposure starts the reading of
 * the facts. Menu actions end in the session, in the FONT page's slots or in the window itself.
 * Closing ends the scans, runs the FONT page's MenuUninsAllClick and writes the list and settings
 * files.
 */
#include "Main.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QStyle>
#include <QTabBar>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "HintSwitch.h"
#include "TitleWidth.h"
#include "model/iAppFiles.h"
#include "model/iFiles.h"
#include "ui/fontlist/FontPage.h"
#include "ui/glyph/GlyphPage.h"
#include "ui/info/Info.h"
#include "ui/kana/KanaPage.h"
#include "ui/scan/AddFilesDialog.h"
#include "ui/scan/ScanProgressView.h"
#include "ui/session/ListSession.h"
#include "ui/shared/CommandPictures.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/FormFonts.h"
#include "ui/shared/MarkCaptions.h"
#include "ui/shared/MessageBoxes.h"
#include "ui/step/StepPage.h"
#include "ui_Main.h"

namespace glyphdeck {
namespace {

constexpr int kMemoMsgHeight = 52;
constexpr int kFontPage = 0;

// The page fills its tab.
template <typename T>
T* PlacedIn(QWidget& tab, T* page) {
  auto* layout = new QVBoxLayout(&tab);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page);
  return page;
}

}  // namespace

// The icon is dropped; the call is made for what the style loads in order to supply it. It needs
// the application object to exist.
void PreloadWindowPlugins() {
  QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
}

// The order matters: the session's message callback writes to the form's MemoMsg, the pages take
// the session, and LoadList needs the item that CreateListMenu has checked.
TMainForm::TMainForm(IFontTable& fonts, IShell& shell, std::string settingsFolder,
                     TListFileReader* readAhead, QWidget* parent)
    : QMainWindow(parent), FShell(shell), FForm(std::make_unique<Ui::MainForm>()) {
  FForm->setupUi(this);
  FHints = new THintSwitch(*this);
  FForm->PnlMain->setFont(FormFont());
  FForm->Page->setFont(PageFont());
  // The arrow keys and the tabs' mnemonics reach every page: the scroll buttons of a narrow
  // window's tab bar take no focus.
  for (QToolButton* scroll : FForm->Page->tabBar()->findChildren<QToolButton*>())
    scroll->setFocusPolicy(Qt::NoFocus);
  // Extra height goes to the upper pane when the window grows; the message pane keeps its own.
  FForm->Splitter1->setStretchFactor(0, 1);
  FForm->Splitter1->setStretchFactor(1, 0);
  CreateListMenu();
  ConnectMenus();
  setWindowTitle(QString::fromStdString(ApplicationTitle()) + "-" + windowTitle());
  // Measured after the title is put together, as the width depends on the whole text; a larger
  // minimum from the form stays.
  setMinimumWidth(
      std::max(minimumWidth(), WidthForTitle(QGuiApplication::platformName(), windowTitle())));
  FForm->Page->setCurrentIndex(kFontPage);
  FSession = std::make_unique<TListSession>(
      fonts, shell, std::move(settingsFolder),
      [this](const std::string& line) { AddMessage(line); }, readAhead);
  SetUpPages();
  LoadSettings();
  PlaceMessagePane();
  // The list last: the start's reader may still be looking at its files meanwhile.
  FSession->LoadList(CheckedListItem());
}

// The tabs own the pages, but would delete them only in the base class's destructor, after the
// FSession member has gone. A page deleted here leaves its parent's children, so it is not deleted
// twice.
TMainForm::~TMainForm() {
  // The pages first: they show the session's list.
  for (TPage* page : FPages)
    delete page;
}

// The position in ListMenuItems is also the TMark value, and SetMenuPictures counts on the same
// order: item 2 has the caption of mark 2 and the picture FirstListPicture + 2. The object name is
// the key that CheckedListItem hands to the session.
void TMainForm::CreateListMenu() {
  for (std::size_t i = 0; i < ListMenuItems.size(); ++i) {
    QAction* item = FForm->MenuList->addAction(MarkColourCaption(static_cast<TMark>(i)));
    item->setObjectName(QString::fromLatin1(ListMenuItems[i].data(),
                                            static_cast<qsizetype>(ListMenuItems[i].size())));
    item->setCheckable(true);
    item->setChecked(i == 0);
    FForm->ListGroup->addAction(item);
  }
}

// Connects the actions the window answers itself; those of the FONT page are connected in
// SetUpPages, once that page exists. The list items must be in ListGroup by now, as the loop
// connects what it finds there.
void TMainForm::ConnectMenus() {
  // A menu's pictures are drawn when it first opens.
  for (QMenu* menu : {FForm->MenuList, FForm->MenuFile, FForm->MenuFont})
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::SetMenuPictures);
  for (QAction* item : FForm->ListGroup->actions())
    connect(item, &QAction::triggered, this, &TMainForm::MenuListMagendaClick);
  connect(FForm->MenuShowHint, &QAction::triggered, this, &TMainForm::MenuShowHintClick);
  connect(FForm->MenuTryAsIs, &QAction::triggered, this, &TMainForm::MenuTryAsIsClick);
  connect(FForm->MenuFont, &QMenu::aboutToShow, this, &TMainForm::MenuFontClick);
  connect(FForm->MenuAddFiles, &QAction::triggered, this, &TMainForm::MenuAddFilesClick);
  connect(FForm->MenuAddFolder, &QAction::triggered, this, &TMainForm::MenuAddFolderClick);
  connect(FForm->MenuJunkClash, &QAction::triggered, this, &TMainForm::MenuJunkClashClick);
  connect(FForm->MenuInfo, &QAction::triggered, this, &TMainForm::MenuInfoClick);
  connect(FForm->MenuExit, &QAction::triggered, this, &TMainForm::MenuExitClick);
}

void TMainForm::SetMenuPictures() {
  const QList<QAction*> lists = FForm->ListGroup->actions();
  for (int i = 0; i < lists.size(); ++i)
    lists[i]->setIcon(FImageList.Icon(FirstListPicture + i));
  FForm->MenuJunkClash->setIcon(CommandIcon(TCommandPicture::JunkClash));
  FForm->MenuInfo->setIcon(CommandIcon(TCommandPicture::Info));
  FForm->MenuExit->setIcon(CommandIcon(TCommandPicture::Exit));
  FForm->MenuProperty->setIcon(CommandIcon(TCommandPicture::Property));
  FForm->MenuDirectory->setIcon(CommandIcon(TCommandPicture::Directory));
  // Whichever menu opens first has set the pictures for all three, so all three connections go and
  // this runs once.
  for (QMenu* menu : {FForm->MenuList, FForm->MenuFile, FForm->MenuFont})
    disconnect(menu, &QMenu::aboutToShow, this, &TMainForm::SetMenuPictures);
}

// The window is not shown yet, so the layouts are activated by hand, outer before inner, to give
// the splitter its real height. With a height of 500 and a handle of 5, the panes get 443 and 52.
void TMainForm::PlaceMessagePane() {
  layout()->activate();
  FForm->PnlMain->layout()->activate();
  const int height = FForm->Splitter1->height() - FForm->Splitter1->handleWidth();
  FForm->Splitter1->setSizes({height - kMemoMsgHeight, kMemoMsgHeight});
}

void TMainForm::SetUpPages() {
  TListSession& session = *FSession;
  FFontPage = PlacedIn(*FForm->TabFont, new TFontPage(session, FImageList, FForm->TabFont));
  FKanaPage = PlacedIn(*FForm->TabKana, new TKanaPage(session.Fonts(), FForm->TabKana));
  FStepPage = PlacedIn(*FForm->TabStep, new TStepPage(session, FImageList, FForm->TabStep));
  // The path is asked for at each call, not fixed here, so the page sees the FONT page's entry of
  // that moment.
  FGlyphPage =
      PlacedIn(*FForm->TabGlyph,
               new TGlyphPage([this] { return FFontPage->CurrentFile(); }, FForm->TabGlyph));
  // Indexed by tab number, so this order must match that of the tabs in the form.
  FPages = {FFontPage, FKanaPage, FStepPage, FGlyphPage};
  connect(FForm->MenuUninsAll, &QAction::triggered, FFontPage, &TFontPage::MenuUninsAllClick);
  connect(FForm->MenuClearAll, &QAction::triggered, FFontPage, &TFontPage::MenuClearAllClick);
  connect(FForm->MenuOpenAsIs, &QAction::triggered, FFontPage, &TFontPage::MenuOPENASISClick);
  connect(FForm->MenuProperty, &QAction::triggered, FFontPage, &TFontPage::MenuPROPERTYClick);
  connect(FForm->MenuDirectory, &QAction::triggered, FFontPage, &TFontPage::MenuDIRECTORYClick);
  connect(FForm->MenuFind, &QAction::triggered, FFontPage, &TFontPage::MenuFindClick);
  connect(FForm->MenuFind, &QAction::triggered, this, &TMainForm::KeepMessagePaneLastInTabOrder);
  connect(FForm->MenuSelectLanguage, &QAction::triggered, FFontPage,
          &TFontPage::MenuSelectLanguageClick);

  new TScanProgressView(session.Scans(), this, FormFont());
  connect(&session, &TListSession::ScanningChanged, this, &TMainForm::ScanningChanged);
  connect(&session, &TListSession::SavingSettings, this, &TMainForm::WriteSettings);
  connect(&session, &TListSession::ScanFailed, this,
          [](const std::string& reason) { ShowErrorBox(DisplayText(reason)); });
  // The tab widget tells of a change only once it is made, so the page left is remembered.
  FShownPage = FForm->Page->currentIndex();
  // Going from tab 0 to tab 2, the handler gets 2 while FShownPage is still 0: page 0 is left,
  // then page 2 entered. The focus order is mended last, as entering a page can create controls.
  // The constructor's own choice of the FONT tab came before this connection and does not pass
  // through it.
  connect(FForm->Page, &QTabWidget::currentChanged, this, [this](int shown) {
    PageChanging(FShownPage);
    FShownPage = shown;
    PageChange();
    KeepMessagePaneLastInTabOrder();
  });
  KeepMessagePaneLastInTabOrder();
}

// The pages' controls, made after the form's, come after the message pane in the focus chain
// until it is moved behind them again: Tab goes from the tab bar through the page to the pane.
void TMainForm::KeepMessagePaneLastInTabOrder() {
  // The focus chain is a ring, so the widget before the window is the last one. Coming back round
  // to the window means that no widget takes the focus.
  QWidget* last = previousInFocusChain();
  while (last != this && last->focusPolicy() == Qt::NoFocus)
    last = last->previousInFocusChain();
  if (last != this && last != FForm->MemoMsg)
    setTabOrder(last, FForm->MemoMsg);
}

// An index of -1, a tab widget's value for no page, becomes a huge number here and at() throws.
void TMainForm::PageChanging(int activePage) {
  FPages.at(static_cast<std::size_t>(activePage))->LeavePage();
}

// The four top-level menus serve the FONT page only.
void TMainForm::PageChange() {
  const int shown = FForm->Page->currentIndex();
  for (QMenu* menu : {FForm->MenuFile, FForm->MenuFont, FForm->MenuList, FForm->MenuMisc})
    menu->menuAction()->setEnabled(shown == kFontPage);
  FPages.at(static_cast<std::size_t>(shown))->EnterPage();
}

// MenuFontClick tests Scanning() too; otherwise opening the Font menu during a scan would enable
// MenuClearAll again.
void TMainForm::ScanningChanged(bool scanning) {
  FForm->ListGroup->setEnabled(!scanning);
  FForm->MenuClearAll->setEnabled(!scanning);  // the Font menu checks for rows when it opens
}

void TMainForm::AddMessage(const std::string& message) {
  FForm->MemoMsg->AddLine(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                          QStringLiteral(" :") + DisplayText(message));
}

void TMainForm::BringForward() {
  // Only the minimized bit is cleared, so a maximized window comes back maximized.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

// Relies on one item of the group being checked, which CreateListMenu sees to from the start.
std::string TMainForm::CheckedListItem() const {
  return FForm->ListGroup->checkedAction()->objectName().toStdString();
}

void TMainForm::MenuListMagendaClick() {
  FSession->SwitchList(CheckedListItem());
}

void TMainForm::MenuShowHintClick() {
  // A checkable action has already toggled when triggered arrives, so isChecked() is the new
  // state.
  FHints->SetEnabled(FForm->MenuShowHint->isChecked());
  FSession->Changed();
}

void TMainForm::MenuTryAsIsClick() {
  FSession->SetTryAsIs(FForm->MenuTryAsIs->isChecked());
  FSession->Changed();
}

// Runs each time the menu opens, as selection and rows change without telling the menu. The first
// three commands work on a single entry: no row or two rows selected disables them.
void TMainForm::MenuFontClick() {
  const bool oneSelected = FFontPage->SelectedRowCount() == 1;
  FForm->MenuOpenAsIs->setEnabled(oneSelected);
  FForm->MenuProperty->setEnabled(oneSelected);
  FForm->MenuDirectory->setEnabled(oneSelected);
  const bool hasRows = FFontPage->RowCount() > 0;
  FForm->MenuUninsAll->setEnabled(hasRows);
  FForm->MenuClearAll->setEnabled(hasRows && !FSession->Scanning());
}

void TMainForm::MenuAddFilesClick() {
  ChooseFontFiles(this, [this](TDroppedNames chosen) { FSession->AddDropped(std::move(chosen)); });
}

void TMainForm::MenuAddFolderClick() {
  ChooseFontFolder(this, [this](TDroppedNames chosen) { FSession->AddDropped(std::move(chosen)); });
}

void TMainForm::MenuJunkClashClick() {
  // The states are all noted before the first window is minimized, so that a maximized one returns
  // to maximized.
  QList<std::pair<QWidget*, Qt::WindowStates>> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible())
      shown.append({window, window->windowState()});
  }
  for (const auto& [window, state] : shown)
    window->setWindowState(state | Qt::WindowMinimized);
  for (const auto& [window, state] : shown)
    window->setWindowState(state);
  // The windows come back in their order, the last one active; this one was before.
  raise();
  activateWindow();
}

void TMainForm::MenuInfoClick() {
  ShowInfo(this, FShell);
}

void TMainForm::CloseWithoutBoxes() {
  // Set before close(), which runs closeEvent before it returns.
  FWithoutBoxes = true;
  close();
}

void TMainForm::MenuExitClick() {
  close();
}

// Closing does what the MenuUninsAll item does. Nothing here can stop it: closeEvent accepts the
// event in any case.
void TMainForm::FormCloseQuery() {
  FFontPage->MenuUninsAllClick();
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // A spontaneous event comes from the window system; moves the program makes itself do not
  // trigger the check.
  if (!FFramePlaced && event->spontaneous())
    KeepFrameOnScreen();
  PlacementChanged();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlacementChanged();
}

void TMainForm::setVisible(bool visible) {
  QMainWindow::setVisible(visible);
  // The window is laid out and made while the start's list reader looks at its files.
  if (visible)
    FSession->CompleteListLoad();
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window handle exists once the window is being shown. Installing the same filter again on a
  // later show does not make it run twice.
  if (!FSession->FactsBegun())
    windowHandle()->installEventFilter(this);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // An expose event also tells of a window that is no longer exposed, hence the second test. The
  // filter then removes itself, so later exposures queue nothing. With the session as the timer's
  // context, the call is dropped if the session is gone by then.
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    watched->removeEventFilter(this);
    // Once the first frame's events are done: reading the facts is background work.
    QTimer::singleShot(0, FSession.get(), &TListSession::BeginFacts);
  }
  return QMainWindow::eventFilter(watched, event);
}

// The scans end first and the files are written after FormCloseQuery, so they record what both
// leave behind. A failed write is reported before Closed is emitted, a scan error after it.
void TMainForm::closeEvent(QCloseEvent* event) {
  const std::string scanError = FSession->EndScans();
  FormCloseQuery();
  SaveFiles();
  event->accept();
  emit Closed();
  if (!scanError.empty())
    ReportCloseError(DisplayText(scanError));  // once the window has been saved
}

// A failure of the list file does not keep the settings from being written; both reasons go into
// one report.
void TMainForm::SaveFiles() {
  QStringList failed;
  const auto note = [&failed](const std::string& path, const TFileResult& result) {
    if (!result)
      failed << DisplayText(path + ": " + result.Reason);
  };
  note(FSession->ListFile(), FSession->SaveListFile());
  note(FSession->Settings().FileName(), FSession->SaveSettings());
  if (!failed.isEmpty())
    ReportCloseError(tr("These files could not be written:") + '\n' + failed.join('\n'));
}

void TMainForm::ReportCloseError(const QString& text) {
  if (!FWithoutBoxes) {
    ShowErrorBox(text);
    return;
  }
  // After CloseWithoutBoxes nothing may wait for an answer, so the text goes to stderr, in the
  // locale's encoding and headed by the program's name.
  const QByteArray line =
      (QString::fromStdString(AppBaseName()) + ": " + text + '\n').toLocal8Bit();
  std::fputs(line.constData(), stderr);
}

}  // namespace glyphdeck
