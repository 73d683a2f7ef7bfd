/*
 * Builds the mark menu and turns its clicks into the signals MarkChosen, ClearChosen and
 * UsageChosen, leaving the work to whoever connects to them. The object names given in the
 * constructor must stay stable, because the captions are read and written by them. The image list
 * is held by reference until the menu first opens, so it has to live at least that long.
 */
#include "MarkPopup.h"

#include "ui/shared/ImageList.h"
#include "ui/shared/MarkCaptions.h"
#include "ui/shared/MenuCaptions.h"

namespace glyphdeck {

TMarkPopup::TMarkPopup(const TImageList& pictures, QWidget* parent) : QMenu(parent) {
  setObjectName(QStringLiteral("PopupMark"));
  const auto item = [this](const char* name, const QString& caption) {
    QAction* action = addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  connect(item("MenuMarkUsage", tr("Usage...")), &QAction::triggered, this,
          &TMarkPopup::UsageChosen);
  for (TMark mark = 0; mark <= HighestMark; ++mark) {
    const std::string_view colour = MarkColourNames[static_cast<std::size_t>(mark)];
    // The temporary string lives until the end of this statement, and the helper has copied the
    // name into a QString by then.
    QAction* action = item(("MenuMark" + std::string(colour)).c_str(), MarkColourCaption(mark));
    action->setData(static_cast<int>(mark));
    connect(action, &QAction::triggered, this, [this, mark] { emit MarkChosen(mark); });
  }
  addSeparator()->setObjectName(QStringLiteral("N3"));
  connect(item("MenuMarkClear", tr("Mark Clear")), &QAction::triggered, this,
          &TMarkPopup::ClearChosen);
  // Drawn when the menu first opens, so that start-up draws none of them.
  connect(
      this, &QMenu::aboutToShow, this,
      [this, &pictures] {
        for (QAction* action : actions()) {
          // "Usage...", the separator and "Mark Clear" have no data and so get no picture.
          if (const QVariant mark = action->data(); mark.isValid())
            action->setIcon(pictures.Icon(mark.toInt()));
        }
      },
      Qt::SingleShotConnection);
}

void TMarkPopup::ReadCaptions(const TIniFile& ini) {
  for (QAction* action : actions())
    ReadCaption(ini, action);
}

void TMarkPopup::WriteCaptions(TIniFile& ini) const {
  for (const QAction* action : actions())
    WriteCaption(ini, action);
}

}  // namespace glyphdeck
