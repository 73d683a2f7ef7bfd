#include "KanaPage.h"

#include <QLineEdit>
#include <initializer_list>

#include "model/iFont.h"
#include "model/iKana.h"
#include "platform/fonts/FontPreview.h"
#include "ui/shared/CommandPictures.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/FormFonts.h"
#include "ui/shared/PointSize.h"
#include "ui/shared/SampleEdit.h"
#include "ui_KanaPage.h"

namespace glyphdeck {
namespace {

// The entry of the memo's family.
int ListedFamily(const QComboBox& fonts, const TSampleEdit& memo) {
  return fonts.findText(memo.SampleFont().Family, Qt::MatchFixedString);
}

// Without leading and trailing spaces and control characters; the ideographic space stays.
QString WithoutBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text[first].unicode() <= u' ')
    ++first;
  while (end > first && text[end - 1].unicode() <= u' ')
    --end;
  return text.mid(first, end - first);
}

// The entry picked from the list, -1 when the text was typed.
int PickedEntry(const QComboBox& box) {
  const int index = box.currentIndex();
  return index >= 0 && box.itemText(index) == box.currentText() ? index : -1;
}

// No entry picked, the text as it stands.
void PickNone(QComboBox& box, const QString& text) {
  box.setCurrentIndex(-1);
  box.setEditText(text);
}

}  // namespace

TKanaPage::TKanaPage(IFontTable& fonts, QWidget* parent) : TPage(parent), FFonts(fonts) {
  // The window's size comes from the settings: the page fits into it rather than widen it.
  setMinimumSize(1, 1);
}

TKanaPage::~TKanaPage() = default;

void TKanaPage::FormCreate() {
  FForm = std::make_unique<Ui::KanaPage>();
  Ui::KanaPage& page = *FForm;
  page.setupUi(this);
  for (QWidget* control : std::initializer_list<QWidget*>{page.ComboFonts, page.CmbKana})
    control->setFont(FormFont());
  page.MemoKana->SetSampleFont(FamilyFont(FormFont().families().value(0), 0));
  // What has the focus while one types is the list's edit field.
  page.CmbKana->lineEdit()->setAccessibleName(page.Label3->text());
  page.BtnAddHistory->setIcon(CommandIcon(TCommandPicture::AddToHistory));
  page.BtnRmvHistory->setIcon(CommandIcon(TCommandPicture::RemoveFromHistory));
  connect(page.ComboFonts, &QComboBox::activated, this, &TKanaPage::ComboFontsChange);
  connect(page.TrackSize01, &QSlider::valueChanged, this, &TKanaPage::ComboFontsChange);
  connect(page.CmbKana, &TRomajiComboBox::Edited, this, &TKanaPage::CmbKanaChange);
  connect(page.BtnAddHistory, &QPushButton::clicked, this, &TKanaPage::BtnAddHistoryClick);
  connect(page.BtnRmvHistory, &QPushButton::clicked, this, &TKanaPage::BtnRmvHistoryClick);
}

void TKanaPage::EnterPage() {
  if (!FForm) {
    FormCreate();
    ShowMadeForm();
  }
  Ui::KanaPage& page = *FForm;
  std::vector<std::string> families;
  ListFontFamilies(FFonts, families);
  QStringList names;
  names.reserve(static_cast<qsizetype>(families.size()));
  for (const std::string& family : families)
    names << QString::fromStdString(family);
  page.ComboFonts->clear();
  page.ComboFonts->addItems(names);
  page.ComboFonts->setCurrentIndex(ListedFamily(*page.ComboFonts, *page.MemoKana));
  ApplyKanaFont();
}

void TKanaPage::ApplyKanaFont() {
  Ui::KanaPage& page = *FForm;
  // A family no longer listed stays until another is chosen.
  const QString family = page.ComboFonts->currentIndex() >= 0 ? page.ComboFonts->currentText()
                                                              : page.MemoKana->SampleFont().Family;
  page.MemoKana->SetSampleFont(
      FamilyFont(family, PixelsOfPoints(*page.MemoKana, page.TrackSize01->value())));
}

void TKanaPage::ComboFontsChange() {
  ApplyKanaFont();
}

void TKanaPage::CmbKanaChange() {
  const std::string keys = Utf8HiraganaToKeys(Utf8Bytes(FForm->CmbKana->ShownText()));
  FForm->MemoKana->SetText(QString::fromLatin1(keys.data(), static_cast<qsizetype>(keys.size())));
}

void TKanaPage::BtnAddHistoryClick() {
  TRomajiComboBox& box = *FForm->CmbKana;
  box.FinishComposition();
  const QString shown = box.currentText();
  const QString text = WithoutBlanks(shown);
  if (!text.isEmpty() && box.findText(text, Qt::MatchFixedString) < 0) {
    const bool picked = PickedEntry(box) >= 0;
    box.insertItem(0, text);
    // The first entry of an empty list becomes the current one by itself.
    if (!picked)
      PickNone(box, shown);
  }
  box.setFocus();
}

void TKanaPage::BtnRmvHistoryClick() {
  TRomajiComboBox& box = *FForm->CmbKana;
  box.FinishComposition();
  if (const int index = PickedEntry(box); index >= 0) {
    const QString shown = box.currentText();
    // The list picks another entry by itself; the one above is wanted, or none.
    box.removeItem(index);
    if (index - 1 >= 0)
      box.setCurrentIndex(index - 1);
    else
      PickNone(box, shown);
  }
  box.setFocus();
}

}  // namespace glyphdeck
