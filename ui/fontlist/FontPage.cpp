#include "FontPage.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <algorithm>
#include <exception>
#include <utility>

#include "FontListModel.h"
#include "FontListView.h"
#include "FontRowDelegate.h"
#include "MarkPopup.h"
#include "SampleBar.h"
#include "SelectedRows.h"
#include "gather/iFontFactsIndex.h"
#include "model/iPlatform.h"
#include "ui/scan/iDragDrop.h"
#include "ui/select/FactsWait.h"
#include "ui/select/FindBar.h"
#include "ui/select/FontMatch.h"
#include "ui/select/SelectLanguage.h"
#include "ui/session/ListSession.h"
#include "ui/shared/CommandPictures.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/FormFonts.h"
#include "ui/shared/ImageList.h"
#include "ui/shared/MessageBoxes.h"
#include "ui_FontPage.h"

namespace glyphdeck {

TFontPage::TFontPage(TListSession& session, const TImageList& pictures, QWidget* parent)
    : TPage(parent),
      FSession(session),
      FFontFiles(session.FontFiles()),
      FForm(std::make_unique<Ui::FontPage>()) {
  FForm->setupUi(this);
  LB = FForm->LB;
  // Rows are drawn in the window font, whatever the page around them uses.
  LB->setFont(FormFont());
  QPalette listColours = LB->palette();
  listColours.setColor(QPalette::Base, QColor(238, 238, 238));
  LB->setPalette(listColours);
  LB->setItemDelegate(new TFontRowDelegate(pictures, LB));
  FListModel = std::make_unique<TFontListModel>(session);
  LB->setModel(FListModel.get());

  FForm->Pnl00->setFont(PageFont());
  const std::pair<QAbstractButton*, TCommandPicture> buttons[] = {
      {FForm->BtnInstall, TCommandPicture::Install},
      {FForm->BtnUninst, TCommandPicture::Uninstall},
      {FForm->BtnSortName, TCommandPicture::SortByName},
      {FForm->BtnSortStat, TCommandPicture::SortByState},
      {FForm->BtnSortMark, TCommandPicture::SortByMark},
      {FForm->BtnDelete, TCommandPicture::Delete},
      {FForm->BtnTrash, TCommandPicture::Trash},
  };
  for (const auto& [button, picture] : buttons)
    button->setIcon(CommandIcon(picture));
  connect(FForm->BtnInstall, &QAbstractButton::clicked, this, &TFontPage::BtnInstallClick);
  connect(FForm->BtnUninst, &QAbstractButton::clicked, this, &TFontPage::BtnUninstClick);
  connect(FForm->BtnDelete, &QAbstractButton::clicked, this, &TFontPage::BtnDeleteClick);
  connect(FForm->BtnSortName, &QAbstractButton::clicked, this,
          [this] { SortList(TSortKind::skFileName); });
  connect(FForm->BtnSortStat, &QAbstractButton::clicked, this,
          [this] { SortList(TSortKind::skInstalled); });
  connect(FForm->BtnSortMark, &QAbstractButton::clicked, this,
          [this] { SortList(TSortKind::skMark); });

  FPopupMark = new TMarkPopup(pictures, this);
  connect(FPopupMark, &TMarkPopup::MarkChosen, this, &TFontPage::MenuMarkMagendaClick);
  connect(FPopupMark, &TMarkPopup::ClearChosen, this, &TFontPage::MenuMarkClearClick);
  connect(FPopupMark, &TMarkPopup::UsageChosen, this, &TFontPage::MenuMarkUsageClick);
  connect(LB, &QWidget::customContextMenuRequested, this, &TFontPage::ShowMarkPopup);

  FFindBar = FForm->FindBar;
  connect(FFindBar, &TFindBar::TextChanged, this, &TFontPage::FindAsTyped);
  connect(FFindBar, &TFindBar::Ended, LB, qOverload<>(&QWidget::setFocus));
  // As long as the selection is the one the Find bar made, it follows the families as they
  // become known (a drop during the find); a selection of the user's own stays.
  connect(LB->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { FFindSelects = false; });
  connect(&session.Facts(), &TFontFactsIndex::Known, this, [this] {
    if (FFindSelects && FFindBar->isVisible())
      FindAsTyped();
  });
  FFactsWait = std::make_unique<TFactsWait>(session.Facts(), *this);

  // After the model, which follows the list first.
  connect(&session, &TListSession::ListLoaded, this, [this] {
    FFactsWait->Cancel();  // it was asked for the rows of the list that went
    // Shown, the rows are laid out now: the window's first frame may come before a delayed
    // layout would.
    if (LB->isVisible())
      LB->doItemsLayout();
    SelectFirstRow();
  });
  connect(&session, &TListSession::ScanningChanged, this, &TFontPage::ScanningChanged);
  // The list view's drag events go to its viewport; where a drop lands does not matter: new
  // entries go to the end of the list.
  FShellDrop = std::make_unique<TShellDrop>(
      *LB->viewport(), [this](TDroppedNames dropped) { FSession.AddDropped(std::move(dropped)); });
  FShellDrop->Enable();
}

// The child widgets, LB among them, are deleted by the base class after this class's members are
// gone. So the drop target goes while its viewport still exists, and the view lets go of the model
// before FListModel destroys it.
TFontPage::~TFontPage() {
  FShellDrop.reset();
  LB->setModel(nullptr);
}

namespace {
constexpr char kListSamples[] = "ListSamples";
}  // namespace

void TFontPage::ReadSettings(const TIniFile& ini) {
  FPopupMark->ReadCaptions(ini);
  FSampleText = DisplayText(ini.ReadString(kListSamples, "Text", ""));
  FSamplePixelSize = ini.ReadInteger(kListSamples, "PixelSize", TSampleBar::DefaultPixelSize);
  if (FSampleBar != nullptr) {
    FSampleBar->SetText(FSampleText);
    FSampleBar->SetPixelSize(FSamplePixelSize);
  }
}

void TFontPage::WriteSettings(TIniFile& ini) const {
  FPopupMark->WriteCaptions(ini);
  ini.WriteString(kListSamples, "Text", Utf8Bytes(FSampleText));
  ini.WriteInteger(kListSamples, "PixelSize", FSamplePixelSize);
}

// Made when samples are first shown: most starts never show them.
void TFontPage::MakeSampleBar() {
  FSampleBar = new TSampleBar(this);
  FSampleBar->setFont(PageFont());
  FSampleBar->SetText(FSampleText);
  FSampleBar->SetPixelSize(FSamplePixelSize);
  FForm->FontPageLayout->insertWidget(FForm->FontPageLayout->indexOf(LB), FSampleBar);
  connect(FSampleBar, &TSampleBar::Changed, this, &TFontPage::SamplesChanged);
}

void TFontPage::ShowSamples(bool shown) {
  if (shown && FSampleBar == nullptr)
    MakeSampleBar();
  if (FSampleBar != nullptr)
    FSampleBar->setVisible(shown);
  FSamplesShown = shown;
  SamplesChanged();
}

void TFontPage::SamplesChanged() {
  if (FSampleBar != nullptr) {
    FSampleText = FSampleBar->Text();
    FSamplePixelSize = FSampleBar->PixelSize();
  }
  FListModel->ShowSamples(FSamplesShown, FSampleText, FSamplePixelSize);
}

int TFontPage::RowCount() const {
  return FListModel->rowCount();
}

int TFontPage::SelectedRowCount() const {
  return RowCountOf(SelectedRanges());
}

TRowRanges TFontPage::SelectedRanges() const {
  return glyphdeck::SelectedRanges(LB->selectionModel()->selection());
}

// Setting the current index, not just the selection, also gives FocusedEntry a row to work on.
void TFontPage::SelectFirstRow() {
  if (FListModel->rowCount() > 0) {
    LB->selectionModel()->setCurrentIndex(FListModel->index(0),
                                          QItemSelectionModel::ClearAndSelect);
  }
}

void TFontPage::ForEachSelected(TItemAction action, std::int32_t value) {
  ActOn(SelectedRanges(), action, value);
}

void TFontPage::ForEachItem(TItemAction action, std::int32_t value) {
  if (const int count = FListModel->rowCount(); count > 0)
    ActOn({{0, count - 1}}, action, value);
}

void TFontPage::ActOn(const TRowRanges& rows, TItemAction action, std::int32_t value) {
  // Nothing scrolls during a batch, so the rows on screen stay the same.
  const std::pair<int, int> shown = LB->VisibleRows();
  FSession.ActOn(rows, action, value, [&](int row) {
    if (row >= shown.first && row <= shown.second)
      LB->RepaintRow(row);
  });
}

// Here the action's result is the test for a row; ForEachSelected and ForEachItem ignore it.
void TFontPage::SelectWhere(TItemAction action, std::int32_t value) {
  SelectEntries([action, value](TFontFile& entry) { return action(entry, value); }, false);
}

int TFontPage::SelectEntries(const std::function<bool(TFontFile& entry)>& wanted,
                             bool addToSelection) {
  const int count = FListModel->rowCount();
  const TRowRanges kept = addToSelection ? SelectedRanges() : TRowRanges();
  auto keptRun = kept.begin();  // the first kept run that does not end before the row
  QItemSelection selection;
  int firstWanted = -1;
  int first = -1;  // the first row of the run of selected rows being collected
  for (int row = 0; row <= count; ++row) {
    const bool isWanted = row < count && static_cast<std::size_t>(row) < FFontFiles.Count() &&
                          wanted(FFontFiles.Files(static_cast<std::size_t>(row)));
    if (isWanted && firstWanted < 0)
      firstWanted = row;
    while (keptRun != kept.end() && keptRun->Last < row)
      ++keptRun;
    const bool selected =
        isWanted || (row < count && keptRun != kept.end() && keptRun->First <= row);
    if (selected && first < 0) {
      first = row;
    } else if (!selected && first >= 0) {
      selection.select(FListModel->index(first), FListModel->index(row - 1));
      first = -1;
    }
  }
  // Qt compares a new selection with the one it replaces, and merges one into another, range
  // by range with every range: the old one cleared first, the new one (the kept rows in it) is
  // taken in one step.
  LB->selectionModel()->clearSelection();
  LB->selectionModel()->select(selection, QItemSelectionModel::Select);
  return firstWanted;
}

void TFontPage::SelectAndShow(const std::function<bool(TFontFile& entry)>& wanted,
                              bool addToSelection) {
  // With no match the view does not scroll, but the old selection is still cleared unless
  // addToSelection is set.
  if (const int first = SelectEntries(wanted, addToSelection); first >= 0)
    LB->scrollTo(FListModel->index(first));
}

void TFontPage::ScanningChanged(bool scanning) {
  for (QAbstractButton* button :
       {FForm->BtnDelete, FForm->BtnSortName, FForm->BtnSortStat, FForm->BtnSortMark}) {
    button->setEnabled(!scanning);
  }
}

void TFontPage::BtnInstallClick() {
  ForEachSelected(item_actions::InstallItem, 0);
}

void TFontPage::BtnUninstClick() {
  ForEachSelected(item_actions::UninstallIfInstalled, 0);
}

void TFontPage::BtnDeleteClick() {
  const TRowRanges selected = SelectedRanges();
  ActOn(selected, item_actions::UninstallIfInstalled, 0);
  // The rows going are the selected ones: cleared first, the selection costs each removal
  // nothing.
  LB->selectionModel()->clearSelection();
  const int focusBefore = LB->currentIndex().row();
  int focus = focusBefore;
  for (const TRowRange& range : selected)
    focus -= std::max(0, std::min(range.Last, focusBefore - 1) - range.First + 1);
  FSession.DeleteRows(selected);
  // The focus row goes to the first row after it that stays, as it does where a single run of
  // rows goes, also where several go.
  if (!LB->currentIndex().isValid() && focus >= 0 && RowCount() > 0) {
    LB->selectionModel()->setCurrentIndex(FListModel->index(std::min(focus, RowCount() - 1)),
                                          QItemSelectionModel::NoUpdate);
  }
}

void TFontPage::SortList(TSortKind kind) {
  FSession.SortList(kind);
}

// For a scroll area Qt gives this position in the viewport's coordinates, so it is mapped from the
// viewport and not from LB.
void TFontPage::ShowMarkPopup(const QPoint& viewportPos) {
  FPopupMark->popup(LB->viewport()->mapToGlobal(viewportPos));
}

void TFontPage::MenuMarkMagendaClick(TMark colour) {
  const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
  const bool shift = keys.testFlag(Qt::ShiftModifier);
  const bool ctrl = keys.testFlag(Qt::ControlModifier);
  if (shift && ctrl) {
    ForEachItem(item_actions::UninstallIfMarked, colour);
  } else if (shift) {
    SelectWhere(item_actions::HasMark, colour);
  } else if (ctrl) {
    ForEachItem(item_actions::InstallIfMarked, colour);
  } else {
    ForEachSelected(item_actions::SetMark, colour);
  }
}

void TFontPage::MenuMarkClearClick() {
  ForEachSelected(item_actions::ClearMark, 0);
}

void TFontPage::MenuMarkUsageClick() {
  ShowInfoBox(
      tr("Marking\t\tClick\r\n"
         "Select\t\t[SHIFT]+Click\r\n"
         "Install\t\t[CTRL]+Click\r\n"
         "Uninstall\t[SHIFT]+[CTRL]+Click"));
}

void TFontPage::MenuUninsAllClick() {
  ForEachItem(item_actions::UninstallIfInstalled, 0);
}

void TFontPage::MenuClearAllClick() {
  // While the box waits, a drop or a later start may begin a scan that fills this list.
  if (!ConfirmBox(tr("Really?")) || FSession.Scanning())
    return;
  ForEachItem(item_actions::UninstallIfInstalled, 0);
  FSession.ClearList();
}

// Without a current index the row is -1. The upper check covers a view that still has more rows
// than the list has entries. Callers use the pointer at once, as it refers to an entry held by the
// list.
TFontFile* TFontPage::FocusedEntry() const {
  const int row = LB->currentIndex().row();
  if (row < 0 || static_cast<std::size_t>(row) >= FFontFiles.Count())
    return nullptr;
  return &FFontFiles.Files(static_cast<std::size_t>(row));
}

std::optional<std::string> TFontPage::CurrentFile() const {
  if (const TFontFile* entry = FocusedEntry())
    return std::string(entry->FileName());
  return std::nullopt;
}

void TFontPage::MenuOPENASISClick() {
  if (TFontFile* entry = FocusedEntry())
    entry->OpenAsIs();
}

void TFontPage::MenuPROPERTYClick() {
  TFontFile* entry = FocusedEntry();
  if (entry == nullptr)
    return;
  // Qt does not support exceptions passing through signal delivery, so an error is shown here and
  // goes no further.
  try {
    entry->ShowProperties();
  } catch (const std::exception& error) {
    ShowErrorBox(DisplayText(error.what()));
  }
}

void TFontPage::MenuDIRECTORYClick() {
  if (TFontFile* entry = FocusedEntry())
    entry->OpenDirectory();
}

void TFontPage::MenuFindClick() {
  FFindBar->Begin();
}

void TFontPage::FindAsTyped() {
  const QString text = FFindBar->Text();
  const TFontFactsIndex& facts = FSession.Facts();
  SelectAndShow(
      [&](const TFontFile& entry) {
        return FindMatches(entry, facts.Facts(entry.FileName()), text);
      },
      false);
  FFindSelects = true;
}

void TFontPage::MenuSelectLanguageClick() {
  // The dialog is made and connected once; connecting at every opening would run the selection
  // several times per acceptance. open() returns at once, so the choice arrives through the
  // accepted signal.
  if (FLanguageForm == nullptr) {
    FLanguageForm = new TSelectLanguageForm(KnownLanguages(), window());
    connect(FLanguageForm, &QDialog::accepted, this, &TFontPage::SelectLanguageChosen);
  }
  FLanguageForm->open();
}

void TFontPage::SelectLanguageChosen() {
  // The choices are copied now, since the function may run later, when the dialog could already
  // show others. The facts are fetched inside it, so they are those known by then.
  FFactsWait->Run(
      [this, language = FLanguageForm->ChosenLanguage(), add = FLanguageForm->AddsToSelection()] {
        const TFontFactsIndex& facts = FSession.Facts();
        SelectAndShow(
            [&](const TFontFile& entry) {
              return CoversLanguage(facts.Facts(entry.FileName()), language);
            },
            add);
      });
}

}  // namespace glyphdeck
