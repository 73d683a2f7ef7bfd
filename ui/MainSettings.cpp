// The main window's settings: window placement, the Misc options, the captions and the checked
// item of the "List" menu, and the captions of the mark pop-up menu. Each section is named
// after the component whose state it keeps.
#include <QActionGroup>

#include "AppFolders.h"
#include "DisplayText.h"
#include "FontListModel.h"
#include "Main.h"
#include "ui_Main.h"

namespace glyphdeck {
namespace {

constexpr char kMainForm[] = "MainForm";
constexpr char kChecked[] = "Checked";
constexpr char kCaption[] = "Caption";
constexpr QRect kDesignedGeometry(396, 135, 260, 356);

std::string SectionOf(const QAction* item) {
  return Utf8Bytes(item->objectName());
}

// As in the menus of the original forms, the caption "-" makes an item a separator.
constexpr char kSeparatorCaption[] = "-";

std::string CaptionOf(const QAction* item) {
  return item->isSeparator() ? kSeparatorCaption : Utf8Bytes(item->text());
}

void ReadCaption(const TIniFile& ini, QAction* item) {
  const std::string caption = ini.ReadString(SectionOf(item), kCaption, CaptionOf(item));
  item->setSeparator(caption == kSeparatorCaption);
  if (!item->isSeparator()) {
    item->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  }
}

void ReadChecked(const TIniFile& ini, QAction* item, bool designed) {
  item->setChecked(ini.ReadBool(SectionOf(item), kChecked, designed));
}

void WriteCaption(TIniFile& ini, const QAction* item) {
  ini.WriteString(SectionOf(item), kCaption, CaptionOf(item));
}

void WriteChecked(TIniFile& ini, const QAction* item) {
  ini.WriteBool(SectionOf(item), kChecked, item->isChecked());
}

}  // namespace

void TMainForm::LoadSettings() {
  const TIniFile& ini = *FIni;
  move(ini.ReadInteger(kMainForm, "Left", kDesignedGeometry.left()), y());
  move(x(), ini.ReadInteger(kMainForm, "Top", kDesignedGeometry.top()));
  resize(ini.ReadInteger(kMainForm, "Width", kDesignedGeometry.width()), height());
  resize(width(), ini.ReadInteger(kMainForm, "Height", kDesignedGeometry.height()));

  ReadChecked(ini, FForm->MenuShowHint, true);
  FHints->SetEnabled(FForm->MenuShowHint->isChecked());

  FTryAsIs = false;
  ReadChecked(ini, FForm->MenuTryAsIs, false);
  FTryAsIs = FForm->MenuTryAsIs->isChecked();
  FListModel->SetTryAsIs(FTryAsIs);

  // Checking one item of the group unchecks the others: of several checked items the last wins.
  for (QAction* item : FForm->ListGroup->actions()) {
    ReadCaption(ini, item);
    ReadChecked(ini, item, item == FForm->MenuListWhite);
  }
  if (FForm->ListGroup->checkedAction() == nullptr)
    FForm->MenuListWhite->setChecked(true);

  for (QAction* item : FForm->PopupMark->actions())
    ReadCaption(ini, item);

  FListFile = GetListFileName();
  LoadListFile();
}

TFileResult TMainForm::SaveSettings() {
  TIniFile& ini = *FIni;
  ini.WriteInteger(kMainForm, "Left", x());
  ini.WriteInteger(kMainForm, "Top", y());
  ini.WriteInteger(kMainForm, "Width", width());
  ini.WriteInteger(kMainForm, "Height", height());
  WriteChecked(ini, FForm->MenuShowHint);
  WriteChecked(ini, FForm->MenuTryAsIs);
  for (const QAction* item : FForm->ListGroup->actions()) {
    WriteCaption(ini, item);
    WriteChecked(ini, item);
  }
  for (const QAction* item : FForm->PopupMark->actions())
    WriteCaption(ini, item);

  TFileResult result = CreateFolder(FSettingsFolder);
  if (result)
    result = ini.Save();
  LogSaveFailure(ini.FileName(), result);
  return result;
}

}  // namespace glyphdeck
