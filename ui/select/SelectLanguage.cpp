/*
 * Fills a two-column list once from the codes, then hides and shows rows as the filter text
 * changes. After each filtering KeepCurrentShown moves the current row to a visible one, so Enter
 * or the button has a row to choose while any is shown. ChooseCurrent stores that row's code and
 * accepts the dialog. Focus starts in the filter field, whose event filter passes the list's
 * navigation keys on.
 */
#include "SelectLanguage.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidgetItem>
#include <algorithm>

#include "LanguageName.h"
#include "ui/shared/FixedDialogBorder.h"
#include "ui/shared/FormFonts.h"
#include "ui_SelectLanguage.h"

namespace glyphdeck {
namespace {

constexpr int kNameColumn = 0;
constexpr int kCodeColumn = 1;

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

}  // namespace

TSelectLanguageForm::TSelectLanguageForm(const std::vector<std::string>& codes, QWidget* parent)
    : QDialog(parent, kFixedDialogBorder), FForm(std::make_unique<Ui::SelectLanguageForm>()) {
  FForm->setupUi(this);
  DrawFixedDialogBorder(*this);
  setFont(FormFont());
  FillList(codes);
  FForm->EdtFilter->installEventFilter(this);
  connect(FForm->EdtFilter, &QLineEdit::textChanged, this, &TSelectLanguageForm::Filter);
  connect(FForm->LstLanguages, &QTreeWidget::itemActivated, this,
          &TSelectLanguageForm::ChooseCurrent);
  connect(FForm->LstLanguages, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { FForm->BtnSelect->setEnabled(current != nullptr); });
  connect(FForm->BtnSelect, &QPushButton::clicked, this, &TSelectLanguageForm::ChooseCurrent);
  connect(FForm->BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Picks the first row as current and sets the button's state, which also covers an empty list.
  KeepCurrentShown();
}

TSelectLanguageForm::~TSelectLanguageForm() = default;

bool TSelectLanguageForm::AddsToSelection() const {
  return FForm->ChkAddToSelection->isChecked();
}

void TSelectLanguageForm::FillList(const std::vector<std::string>& codes) {
  struct TLanguage {
    QString Name;
    QString Code;
  };
  std::vector<TLanguage> languages;
  for (const std::string& code : codes)
    languages.push_back({LanguageName(code), QString::fromStdString(code)});
  std::sort(languages.begin(), languages.end(), [](const TLanguage& a, const TLanguage& b) {
    // Named languages come before nameless ones, whatever their codes. Two nameless ones compare
    // equal by name and fall through to the code, so "ber-dz" precedes "und-zmth".
    if (a.Name.isEmpty() != b.Name.isEmpty())
      return b.Name.isEmpty();
    if (const int order = a.Name.localeAwareCompare(b.Name); order != 0)
      return order < 0;
    return a.Code < b.Code;
  });
  QList<QTreeWidgetItem*> items;
  for (const TLanguage& language : languages)
    items.append(new QTreeWidgetItem(QStringList{language.Name, language.Code}));
  // The items have no parent until this call, which makes the tree their owner.
  FForm->LstLanguages->addTopLevelItems(items);
  FForm->LstLanguages->resizeColumnToContents(kCodeColumn);
  FForm->LstLanguages->header()->setStretchLastSection(false);
  FForm->LstLanguages->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
}

void TSelectLanguageForm::Filter(const QString& text) {
  QTreeWidget& list = *FForm->LstLanguages;
  for (int i = 0; i < list.topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list.topLevelItem(i);
    // A row is hidden only if neither column matches. An empty filter is contained in every text,
    // so clearing the field brings all rows back.
    item->setHidden(!item->text(kNameColumn).contains(text, Qt::CaseInsensitive) &&
                    !item->text(kCodeColumn).contains(text, Qt::CaseInsensitive));
  }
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
  // When every row is hidden, first is null and the list is left without a current item.
  list.setCurrentItem(first);
  // Set here as well because currentItemChanged is not emitted when the current item stays null,
  // as with an empty list.
  FForm->BtnSelect->setEnabled(first != nullptr);
}

void TSelectLanguageForm::ChooseCurrent() {
  const QTreeWidgetItem* current = FForm->LstLanguages->currentItem();
  if (current == nullptr || current->isHidden())
    return;
  // Stored before accept, so that the code is in place when the caller learns of the acceptance.
  FChosen = current->text(kCodeColumn).toStdString();
  accept();
}

void TSelectLanguageForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FForm->EdtFilter->setFocus();
  FForm->EdtFilter->selectAll();
}

bool TSelectLanguageForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FForm->EdtFilter && event->type() == QEvent::KeyPress &&
      MovesThroughList(*static_cast<QKeyEvent*>(event))) {
    // The list receives a copy while the field keeps the focus, so typing can go on after moving.
    // sendEvent does not take ownership, hence the unique_ptr; returning true keeps the original
    // key from the field.
    std::unique_ptr<QEvent> copy(event->clone());
    QCoreApplication::sendEvent(FForm->LstLanguages, copy.get());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace glyphdeck
