/*
 * Fills the list once, then reorders and hides its items at each change of the filter text instead
 * of building them anew. Filter makes the best match current, and KeepCurrentShown sees to it that
 * the current item is a visible one. Activating an item and pressing the button both end in
 * ChooseCurrent, which stores the code and accepts the dialog. The keys that move through the list
 * are passed on from the filter field, so the focus can stay there.
 */
#include "SelectLanguage.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <algorithm>

#include "LanguageName.h"
#include "platform/desktop/IsoCodes.h"
#include "ui/shared/DialogTitleBar.h"
#include "ui/shared/FormFonts.h"
#include "ui_SelectLanguage.h"

namespace glyphdeck {
namespace {

constexpr int kNameColumn = 0;
constexpr int kNativeNameColumn = 1;
constexpr int kCodeColumn = 2;
// Where an item stood in the list as it was filled.
constexpr int kOrderRole = Qt::UserRole;

// How well a language answers the filter text: its code itself, then a name or code that
// begins with it, then one that holds it; the rest is hidden.
enum class TMatch { Code, Beginning, Inside, None };

// The order of TMatch is the order of the list. For "ja", Japanese is a Code match by its code
// "ja", Javanese (code "jv") a Beginning and Azerbaijani an Inside.
TMatch MatchOf(const QTreeWidgetItem& item, const QString& text) {
  if (item.text(kCodeColumn).compare(text, Qt::CaseInsensitive) == 0)
    return TMatch::Code;
  TMatch match = TMatch::None;
  for (const int column : {kNameColumn, kNativeNameColumn, kCodeColumn}) {
    const QString shown = item.text(column);
    if (shown.startsWith(text, Qt::CaseInsensitive))
      return TMatch::Beginning;
    // Noted but not returned yet, since a later column may begin with the text, which ranks
    // higher.
    if (shown.contains(text, Qt::CaseInsensitive))
      match = TMatch::Inside;
  }
  return match;
}

// Other keys, Left and Right among them, stay with the field for editing its text.
bool MovesThroughList(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// The line edit's clear button shows its action, which has no text to name it by.
void NameClearButton(QLineEdit& edit) {
  const QString name = QCoreApplication::translate("SelectLanguageForm", "Clear the filter");
  for (QAction* action : edit.actions()) {
    action->setText(name);
    action->setToolTip(name);
  }
  for (QToolButton* button : edit.findChildren<QToolButton*>())
    button->setAccessibleName(name);
}

}  // namespace

TSelectLanguageForm::TSelectLanguageForm(const std::vector<std::string>& codes, QWidget* parent)
    : QDialog(parent, kDialogTitleBar), FForm(std::make_unique<Ui::SelectLanguageForm>()) {
  FForm->setupUi(this);
  setFont(FormFont());
  FillList(codes);
  FForm->EdtFilter->installEventFilter(this);
  NameClearButton(*FForm->EdtFilter);
  connect(FForm->EdtFilter, &QLineEdit::textChanged, this, &TSelectLanguageForm::Filter);
  connect(FForm->LstLanguages, &QTreeWidget::itemActivated, this,
          &TSelectLanguageForm::ChooseCurrent);
  connect(FForm->LstLanguages, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { FForm->BtnSelect->setEnabled(current != nullptr); });
  connect(FForm->BtnSelect, &QPushButton::clicked, this, &TSelectLanguageForm::ChooseCurrent);
  connect(FForm->BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The list was filled before the signals were connected, so the first current item and the
  // button's state are settled here.
  KeepCurrentShown();
}

TSelectLanguageForm::~TSelectLanguageForm() = default;

bool TSelectLanguageForm::AddsToSelection() const {
  return FForm->ChkAddToSelection->isChecked();
}

void TSelectLanguageForm::FillList(const std::vector<std::string>& codes) {
  struct TLanguage {
    TLanguageNames Names;
    QString Code;
  };
  // Read for this list only: the dialog keeps the names, and the catalogues of every language
  // would cost some megabytes.
  const TIsoCodes isoCodes(kSystemIsoCodesTables, kSystemLocaleFolder);
  std::vector<TLanguage> languages;
  for (const std::string& code : codes)
    languages.push_back({LanguageNames(isoCodes, code), QString::fromStdString(code)});
  std::sort(languages.begin(), languages.end(), [](const TLanguage& a, const TLanguage& b) {
    // Languages without a name go last, where a plain comparison would put the empty names first.
    // Equal names, and all the empty ones, are then ordered by code.
    if (a.Names.Name.isEmpty() != b.Names.Name.isEmpty())
      return b.Names.Name.isEmpty();
    if (const int order = a.Names.Name.localeAwareCompare(b.Names.Name); order != 0)
      return order < 0;
    return a.Code < b.Code;
  });
  QList<QTreeWidgetItem*> items;
  for (const TLanguage& language : languages) {
    auto* item =
        new QTreeWidgetItem(QStringList{language.Names.Name, language.Names.NativeName, language.Code});
    // The size before the append is the item's position, 0 for the first. Filter sorts equal
    // matches by it.
    item->setData(kNameColumn, kOrderRole, static_cast<int>(items.size()));
    items.append(item);
  }
  FForm->LstLanguages->addTopLevelItems(items);
  // The widths are measured once the items are in the list; the name column then takes the room
  // that is left.
  FForm->LstLanguages->resizeColumnToContents(kNativeNameColumn);
  FForm->LstLanguages->resizeColumnToContents(kCodeColumn);
  FForm->LstLanguages->header()->setStretchLastSection(false);
  FForm->LstLanguages->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
}

void TSelectLanguageForm::Filter(const QString& text) {
  QTreeWidget& list = *FForm->LstLanguages;
  struct TRanked {
    TMatch Match;
    int Order;
    QTreeWidgetItem* Item;
  };
  std::vector<TRanked> ranked;
  // takeChildren gives up ownership of the items, so each one has to go back into the list, the
  // hidden ones too, or it would leak and be lost to later filters.
  for (QTreeWidgetItem* item : list.invisibleRootItem()->takeChildren()) {
    // An empty text ranks all items alike, which hides none and brings back the order of the first
    // filling.
    ranked.push_back({text.isEmpty() ? TMatch::Inside : MatchOf(*item, text),
                      item->data(kNameColumn, kOrderRole).toInt(), item});
  }
  std::sort(ranked.begin(), ranked.end(), [](const TRanked& a, const TRanked& b) {
    return a.Match != b.Match ? a.Match < b.Match : a.Order < b.Order;
  });
  QList<QTreeWidgetItem*> items;
  for (const TRanked& entry : ranked)
    items.append(entry.Item);
  list.addTopLevelItems(items);
  // This has to follow addTopLevelItems: setHidden has no effect on an item that is in no tree.
  for (const TRanked& entry : ranked)
    entry.Item->setHidden(entry.Match == TMatch::None);
  // The best match is the one Enter chooses.
  if (!text.isEmpty() && !ranked.empty())
    list.setCurrentItem(ranked.front().Match == TMatch::None ? nullptr : ranked.front().Item);
  KeepCurrentShown();
}

void TSelectLanguageForm::KeepCurrentShown() {
  QTreeWidget& list = *FForm->LstLanguages;
  QTreeWidgetItem* current = list.currentItem();
  if (current != nullptr && !current->isHidden()) {
    list.scrollToItem(current);
    return;
  }
  QTreeWidgetItem* first = nullptr;
  for (int i = 0; i < list.topLevelItemCount() && first == nullptr; ++i) {
    if (!list.topLevelItem(i)->isHidden())
      first = list.topLevelItem(i);
  }
  list.setCurrentItem(first);
  // Set directly because currentItemChanged is not emitted when the current item stays the same,
  // for example when there was none and there still is none.
  FForm->BtnSelect->setEnabled(first != nullptr);
}

void TSelectLanguageForm::ChooseCurrent() {
  const QTreeWidgetItem* current = FForm->LstLanguages->currentItem();
  // A hidden item must not be chosen, as the user cannot see what would be selected.
  if (current == nullptr || current->isHidden())
    return;
  FChosen = current->text(kCodeColumn).toStdString();
  accept();
}

void TSelectLanguageForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Done at every showing, so that typing replaces a text left from before.
  FForm->EdtFilter->setFocus();
  FForm->EdtFilter->selectAll();
}

bool TSelectLanguageForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FForm->EdtFilter && event->type() == QEvent::KeyPress &&
      MovesThroughList(*static_cast<QKeyEvent*>(event))) {
    // The list gets a copy because the original is still being delivered to the field. sendEvent
    // does not take ownership, so the copy is freed here, and returning true keeps the field from
    // handling the key as well.
    std::unique_ptr<QEvent> copy(event->clone());
    QCoreApplication::sendEvent(FForm->LstLanguages, copy.get());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace glyphdeck
