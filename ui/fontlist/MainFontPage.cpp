// The FONT page: the list view `LB` over the current list, the batch operations through which
// every command acts on its rows, and the button panel `Pnl00`.
#include <QAbstractButton>
#include <QItemSelectionModel>

#include "FontListModel.h"
#include "FontListView.h"
#include "FontRowDelegate.h"
#include "ui/mainwindow/Main.h"
#include "ui/shared/CommandPictures.h"
#include "ui/shared/FormFonts.h"
#include "ui_FontPage.h"

namespace glyphdeck {

void TMainForm::SetUpFontPage() {
  // Rows are drawn in the window font, whatever the page around them uses.
  LB->setFont(FormFont());
  // A view does not take ownership of its delegate; LB deletes this one because it is the
  // delegate's parent.
  LB->setItemDelegate(new TFontRowDelegate(FImageList, LB));
  FFontPage->Pnl00->setFont(PageFont());
  const std::pair<QAbstractButton*, TCommandPicture> pictures[] = {
      {FFontPage->BtnInstall, TCommandPicture::Install},
      {FFontPage->BtnUninst, TCommandPicture::Uninstall},
      {FFontPage->BtnSortName, TCommandPicture::SortByName},
      {FFontPage->BtnSortStat, TCommandPicture::SortByState},
      {FFontPage->BtnSortMark, TCommandPicture::SortByMark},
      {FFontPage->BtnDelete, TCommandPicture::Delete},
      {FFontPage->BtnTrash, TCommandPicture::Trash},
  };
  for (const auto& [button, picture] : pictures)
    button->setIcon(CommandIcon(picture));
  connect(FFontPage->BtnInstall, &QAbstractButton::clicked, this, &TMainForm::BtnInstallClick);
  connect(FFontPage->BtnUninst, &QAbstractButton::clicked, this, &TMainForm::BtnUninstClick);
  connect(FFontPage->BtnDelete, &QAbstractButton::clicked, this, &TMainForm::BtnDeleteClick);
  connect(FFontPage->BtnSortName, &QAbstractButton::clicked, this, &TMainForm::BtnSortNameClick);
  connect(FFontPage->BtnSortStat, &QAbstractButton::clicked, this, &TMainForm::BtnSortStatClick);
  connect(FFontPage->BtnSortMark, &QAbstractButton::clicked, this, &TMainForm::BtnSortMarkClick);
}

// Has to follow every change of the number of entries, since the batch operations take their row
// count from the model. The repaint covers rows whose entry changed while the count stayed the
// same.
void TMainForm::RefreshList() {
  FListModel->SetRowCount(static_cast<int>(FFontFiles->Count()));
  LB->viewport()->update();
}

// Rows at or beyond count are dropped, so a flag can be looked up for each row below count. With
// count 4 and a selected range 2-5, only rows 2 and 3 are set.
std::vector<bool> TMainForm::SelectedRows(int count) const {
  std::vector<bool> selected(static_cast<std::size_t>(count), false);
  for (const QItemSelectionRange& range : LB->selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom() && row < count; ++row)
      selected[static_cast<std::size_t>(row)] = true;
  }
  return selected;
}

void TMainForm::SelectFirstRow() {
  if (FListModel->rowCount() > 0) {
    LB->selectionModel()->setCurrentIndex(FListModel->index(0),
                                          QItemSelectionModel::ClearAndSelect);
  }
}

// The flags are taken before the first action runs, so a selection that changes meanwhile does not
// alter which rows are handled. Unselected rows return false and are not repainted.
void TMainForm::ForEachSelected(TItemAction action, std::int32_t value) {
  const int count = FListModel->rowCount();
  const std::vector<bool> selected = SelectedRows(count);
  ForRows(count, [&](int row) {
    if (!selected[static_cast<std::size_t>(row)])
      return false;
    action(FFontFiles->Files(static_cast<std::size_t>(row)), value);
    return true;
  });
}

void TMainForm::ForEachItem(TItemAction action, std::int32_t value) {
  ForRows(FListModel->rowCount(), [&](int row) {
    action(FFontFiles->Files(static_cast<std::size_t>(row)), value);
    return true;
  });
}

void TMainForm::ForRows(int count, const std::function<bool(int row)>& visit) {
  // Nothing scrolls during a batch, so the rows on screen stay the same.
  const auto [firstShown, lastShown] = LB->VisibleRows();
  // Both limits are needed: count is what the view had at the start, while the list's own count is
  // checked at each step in case it has become smaller.
  for (int row = 0; row < count && static_cast<std::size_t>(row) < FFontFiles->Count(); ++row) {
    if (visit(row) && row >= firstShown && row <= lastShown)
      LB->RepaintRow(row);
  }
}

void TMainForm::SelectWhere(TItemAction action, std::int32_t value) {
  const int count = FListModel->rowCount();
  QItemSelection selection;
  int first = -1;  // the first row of the run of selected rows being collected
  // The extra step at row == count is never selected and so closes a run that reaches the last
  // row. With rows 0 and 1 wanted out of 2, the run opens at row 0 and the step at row 2 selects
  // 0-1.
  for (int row = 0; row <= count; ++row) {
    const bool selected = row < count && static_cast<std::size_t>(row) < FFontFiles->Count() &&
                          action(FFontFiles->Files(static_cast<std::size_t>(row)), value);
    if (selected && first < 0) {
      first = row;
    } else if (!selected && first >= 0) {
      selection.select(FListModel->index(first), FListModel->index(row - 1));
      first = -1;
    }
  }
  // Applied once for all ranges, so listeners hear of one change and not one per run; with no
  // match the selection becomes empty.
  LB->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TMainForm::BtnInstallClick() {
  ForEachSelected(item_actions::InstallItem, 0);
}

void TMainForm::BtnUninstClick() {
  ForEachSelected(item_actions::UninstallIfInstalled, 0);
}

// The order matters: uninstalling needs the entries, DeleteFlagged needs the selection as it stood
// for them, and RefreshList comes last because it cuts the view's rows to the new count.
void TMainForm::BtnDeleteClick() {
  ForEachSelected(item_actions::UninstallIfInstalled, 0);
  FFontFiles->DeleteFlagged(SelectedRows(FListModel->rowCount()));
  RefreshList();
}

void TMainForm::BtnSortNameClick() {
  SortList(TSortKind::skFileName);
}

void TMainForm::BtnSortStatClick() {
  SortList(TSortKind::skInstalled);
}

void TMainForm::BtnSortMarkClick() {
  SortList(TSortKind::skMark);
}

// Sorting keeps the number of entries, so the model only has to report its rows as changed and no
// RefreshList is needed.
void TMainForm::SortList(TSortKind kind) {
  FFontFiles->SortBy(kind);
  FListModel->AllRowsChanged();  // the selection stays with the row positions
}

}  // namespace glyphdeck
