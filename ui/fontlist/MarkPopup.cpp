/*
 * Builds the menu of marks and turns its items' triggers into UsageChosen, MarkChosen and
 * ClearChosen. The constructor records a caption source for each action, the separator included,
 * at the index the action has in actions(). ReadCaptions relies on that pairing, so an action
 * added without a source would shift the captions after it.
 */
#include "MarkPopup.h"

#include <QCoreApplication>

#include "ui/shared/ImageList.h"
#include "ui/shared/MarkCaptions.h"
#include "ui/shared/MenuCaptions.h"

namespace glyphdeck {
namespace {

constexpr char kContext[] = "glyphdeck::TMarkPopup";

}  // namespace

TMarkPopup::TMarkPopup(const TImageList& pictures, QWidget* parent) : QMenu(parent) {
  setObjectName(QStringLiteral("PopupMark"));
  const auto item = [this](const char* name, const TCaptionSource& caption) {
    QAction* action = addAction(QCoreApplication::translate(caption.Context, caption.Text));
    action->setObjectName(QString::fromLatin1(name));
    FCaptionSources.push_back(caption);
    return action;
  };
  connect(item("MenuMarkUsage", {kContext, QT_TRANSLATE_NOOP("glyphdeck::TMarkPopup", "Usage...")}),
          &QAction::triggered, this, &TMarkPopup::UsageChosen);
  // The mark is also the index into MarkColourNames, which must therefore reach up to HighestMark.
  for (TMark mark = 0; mark <= HighestMark; ++mark) {
    const std::string_view colour = MarkColourNames[static_cast<std::size_t>(mark)];
    QAction* action = item(("MenuMark" + std::string(colour)).c_str(), MarkColourSource(mark));
    action->setData(static_cast<int>(mark));
    connect(action, &QAction::triggered, this, [this, mark] { emit MarkChosen(mark); });
  }
  addSeparator()->setObjectName(QStringLiteral("N3"));
  // The separator takes a place in actions() as well, so it needs an entry here to keep the
  // indices equal.
  FCaptionSources.push_back({kContext, "-"});
  connect(item("MenuMarkClear", {kContext, QT_TRANSLATE_NOOP("glyphdeck::TMarkPopup", "Mark Clear")}),
          &QAction::triggered, this, &TMarkPopup::ClearChosen);
  // Drawn when the menu first opens, so that start-up draws none of them.
  connect(
      this, &QMenu::aboutToShow, this,
      [this, &pictures] {
        // Only the colour items have data, so the others are skipped. The image list is held by
        // reference and must still exist when the menu first opens.
        for (QAction* action : actions()) {
          if (const QVariant mark = action->data(); mark.isValid())
            action->setIcon(pictures.Icon(mark.toInt()));
        }
      },
      Qt::SingleShotConnection);
}

void TMarkPopup::ReadCaptions(const TIniFile& ini) {
  const QList<QAction*> items = actions();
  for (int i = 0; i < items.size(); ++i)
    ReadCaption(ini, items[i], FCaptionSources[static_cast<std::size_t>(i)]);
}

void TMarkPopup::WriteCaptions(TIniFile& ini) const {
  for (const QAction* action : actions())
    WriteCaption(ini, action);
}

}  // namespace glyphdeck
