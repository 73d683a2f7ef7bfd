// What the main window keeps in the settings file: its placement, the Misc options, the
// captions and the checked item of the "List" menu, and the FONT page's pop-up captions. Each
// section is named after the component whose state it keeps.
#include <QActionGroup>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>

#include "HintSwitch.h"
#include "Main.h"
#include "model/iAppFiles.h"
#include "ui/fontlist/FontPage.h"
#include "ui/session/ListSession.h"
#include "ui/shared/MarkCaptions.h"
#include "ui/shared/MenuCaptions.h"
#include "ui_Main.h"

namespace glyphdeck {
namespace {

constexpr char kMainForm[] = "MainForm";
constexpr QRect kDesignedGeometry(396, 135, 260, 356);

// The placement the settings file holds (the designed one where it holds none); any int.
struct TPlacement {
  int Left, Top, Width, Height;
};

TPlacement KeptPlacement(const TIniFile& ini) {
  return {ini.ReadInteger(kMainForm, "Left", kDesignedGeometry.left()),
          ini.ReadInteger(kMainForm, "Top", kDesignedGeometry.top()),
          ini.ReadInteger(kMainForm, "Width", kDesignedGeometry.width()),
          ini.ReadInteger(kMainForm, "Height", kDesignedGeometry.height())};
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
  const TIniFile& ini = FSession->Settings();
  const TPlacement kept = KeptPlacement(ini);
  PlaceOnScreen(*this, kept.Left, kept.Top, kept.Width, kept.Height);

  ReadChecked(ini, FForm->MenuShowHint, true);
  FHints->SetEnabled(FForm->MenuShowHint->isChecked());
  ReadChecked(ini, FForm->MenuTryAsIs, false);
  FSession->SetTryAsIs(FForm->MenuTryAsIs->isChecked());

  const std::string_view checked = glyphdeck::CheckedListItem(ini);
  const QList<QAction*> lists = FForm->ListGroup->actions();
  for (int i = 0; i < lists.size(); ++i) {
    QAction* item = lists[i];
    ReadCaption(ini, item, MarkColourSource(static_cast<TMark>(i)));
    if (item->objectName().toStdString() == checked)
      item->setChecked(true);
  }
  FFontPage->ReadSettings(ini);
}

void TMainForm::KeepFrameOnScreen() {
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  if (frame == client || screen() == nullptr)
    return;  // not framed yet
  FFramePlaced = true;
  const QRect area = screen()->availableGeometry();
  if (area.contains(frame))
    return;
  const QSize border = frame.size() - client.size();
  resize(std::min(width(), area.width() - border.width()),
         std::min(height(), area.height() - border.height()));
  move(std::clamp(frame.left(), area.left(),
                  std::max(area.left(), area.right() + 1 - frameGeometry().width())),
       std::clamp(frame.top(), area.top(),
                  std::max(area.top(), area.bottom() + 1 - frameGeometry().height())));
}

void TMainForm::PlacementChanged() {
  if (!FSession)
    return;  // still being made
  const TPlacement kept = KeptPlacement(FSession->Settings());
  if (x() != kept.Left || y() != kept.Top || width() != kept.Width || height() != kept.Height)
    FSession->Changed();
}

void TMainForm::WriteSettings() {
  TIniFile& ini = FSession->Settings();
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
  FFontPage->WriteSettings(ini);
}

}  // namespace glyphdeck
