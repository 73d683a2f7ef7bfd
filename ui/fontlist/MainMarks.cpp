// The mark pop-up `PopupMark` of the font list: marking, and with Shift and Ctrl selecting,
// installing and uninstalling all entries of one mark.
#include <QGuiApplication>
#include <QMenu>

#include "FontListView.h"
#include "ui/mainwindow/Main.h"
#include "ui/shared/MessageBoxes.h"
#include "ui_Main.h"

namespace glyphdeck {

void TMainForm::SetUpMarkPopup() {
  const std::pair<QAction*, TMark> colours[] = {
      {FForm->MenuMarkWhite, 0},  {FForm->MenuMarkGray, 1},    {FForm->MenuMarkRed, 2},
      {FForm->MenuMarkYellow, 3}, {FForm->MenuMarkGreen, 4},   {FForm->MenuMarkCyan, 5},
      {FForm->MenuMarkBlue, 6},   {FForm->MenuMarkMagenda, 7},
  };
  // The mark travels as the item's data: SetMarkIcons picks the picture by it and the click
  // handler reads the colour from it, so a colour item without data would act as mark 0.
  for (const auto& [item, mark] : colours) {
    item->setData(static_cast<int>(mark));
    connect(item, &QAction::triggered, this, [this, item = item] { MenuMarkMagendaClick(item); });
  }
  connect(FForm->MenuMarkClear, &QAction::triggered, this, &TMainForm::MenuMarkClearClick);
  connect(FForm->MenuMarkUsage, &QAction::triggered, this, &TMainForm::MenuMarkUsageClick);
  // A menu's pictures are drawn when it first opens.
  connect(FForm->PopupMark, &QMenu::aboutToShow, this, &TMainForm::SetMarkIcons,
          Qt::SingleShotConnection);
  connect(LB, &QWidget::customContextMenuRequested, this, &TMainForm::ShowMarkPopup);
}

void TMainForm::SetMarkIcons() {
  for (QAction* item : FForm->PopupMark->actions()) {
    // Tested for presence and not for a value above zero, because white's mark is 0 and needs its
    // picture too.
    if (const QVariant mark = item->data(); mark.isValid())
      item->setIcon(FImageList.Icon(mark.toInt()));
  }
}

void TMainForm::ShowMarkPopup(const QPoint& viewportPos) {
  FForm->PopupMark->popup(LB->viewport()->mapToGlobal(viewportPos));
}

// One handler serves the eight colours; the keys held at the click decide what is done with the
// item's mark. Red with Ctrl, for example, runs InstallIfMarked with 2.
void TMainForm::MenuMarkMagendaClick(const QAction* item) {
  const std::int32_t colour = item->data().toInt();
  // Asks the window system for the keys held now, not for those known from the last event
  // received.
  const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
  const bool shift = keys.testFlag(Qt::ShiftModifier);
  const bool ctrl = keys.testFlag(Qt::ControlModifier);
  // The pair is tested before the single keys; otherwise Shift+Ctrl would end in the branch for
  // Shift.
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

void TMainForm::MenuMarkClearClick() {
  // Clearing is an action of its own, since SetMark with 0 would mark the entries white.
  ForEachSelected(item_actions::ClearMark, 0);
}

void TMainForm::MenuMarkUsageClick() {
  ShowInfoBox(
      QStringLiteral("Marking\t\tClick\r\nSelect\t\t[SHIFT]+Click\r\nInstall\t\t[CTRL]+"
                     "Click\r\nUninstall\t[SHIFT]+[CTRL]+Click"));
}

}  // namespace glyphdeck
