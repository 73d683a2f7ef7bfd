// The main window's settings: window placement, the Misc options, the captions and the checked
// item of the "List" menu, and the captions of the mark pop-up menu. Each section is named
// after the component whose state it keeps.
#include <QActionGroup>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>

#include "Main.h"
#include "model/iAppFiles.h"
#include "platform/desktop/AppFolders.h"
#include "ui/fontlist/FontListModel.h"
#include "ui/shared/DisplayText.h"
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

QString CaptionText(const std::string& caption) {
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

void ReadCaption(const TIniFile& ini, QAction* item) {
  const std::string caption = ini.ReadString(SectionOf(item), kCaption, CaptionOf(item));
  item->setSeparator(caption == kSeparatorCaption);
  if (!item->isSeparator())
    item->setText(CaptionText(caption));
}

void ReadChecked(const TIniFile& ini, QAction* item, bool designed) {
  item->setChecked(ini.ReadBool(SectionOf(item), kChecked, designed));
}

// Bytes of a caption that are not UTF-8 show as U+FFFD: while the item shows what was read,
// the bytes read go back unchanged.
void WriteCaption(TIniFile& ini, const QAction* item) {
  const std::string caption = CaptionOf(item);
  const std::string read = ini.ReadString(SectionOf(item), kCaption, caption);
  ini.WriteString(SectionOf(item), kCaption,
                  CaptionText(read) == CaptionText(caption) ? read : caption);
}

void WriteChecked(TIniFile& ini, const QAction* item) {
  ini.WriteBool(SectionOf(item), kChecked, item->isChecked());
}

// Places the window as the settings file says, brought onto the available area of the screen
// it lands on (the primary screen when it lands on none, the designed placement when there is
// no screen): no larger than that area and wholly inside it. The values may be any int, so
// the sums are taken in 64 bits.
void PlaceOnScreen(QWidget& window, qint64 left, qint64 top, qint64 width, qint64 height) {
  const auto toInt = [](qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, INT_MIN, INT_MAX));
  };
  const QScreen* screen =
      QGuiApplication::screenAt(QPoint(toInt(left + width / 2), toInt(top + height / 2)));
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : kDesignedGeometry;
  window.resize(toInt(std::min<qint64>(width, area.width())),
                toInt(std::min<qint64>(height, area.height())));
  // The window's minimum size may still exceed the area: then its left or top edge shows.
  const auto inside = [](qint64 edge, int areaStart, int areaLength, int length) {
    return static_cast<int>(std::max<qint64>(
        areaStart, std::min<qint64>(edge, qint64{areaStart} + areaLength - length)));
  };
  window.move(inside(left, area.left(), area.width(), window.width()),
              inside(top, area.top(), area.height(), window.height()));
}

}  // namespace

void TMainForm::LoadSettings() {
  const TIniFile& ini = *FIni;
  PlaceOnScreen(*this, ini.ReadInteger(kMainForm, "Left", kDesignedGeometry.left()),
                ini.ReadInteger(kMainForm, "Top", kDesignedGeometry.top()),
                ini.ReadInteger(kMainForm, "Width", kDesignedGeometry.width()),
                ini.ReadInteger(kMainForm, "Height", kDesignedGeometry.height()));

  ReadChecked(ini, FForm->MenuShowHint, true);
  FHints->SetEnabled(FForm->MenuShowHint->isChecked());

  FTryAsIs = false;
  ReadChecked(ini, FForm->MenuTryAsIs, false);
  FTryAsIs = FForm->MenuTryAsIs->isChecked();
  FListModel->SetTryAsIs(FTryAsIs);

  const std::string_view checked = CheckedListItem(ini);
  for (QAction* item : FForm->ListGroup->actions()) {
    ReadCaption(ini, item);
    if (SectionOf(item) == checked)
      item->setChecked(true);
  }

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
