// The STEP page: the entries of the list one at a time, each installed while it is shown
// unless it was installed already, its file name in the colour of its state, the sample text
// in its family, and its mark on the toolbar.
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <initializer_list>

#include "CharsetTable.h"
#include "StepSample.h"
#include "platform/fonts/FontPreview.h"
#include "ui/mainwindow/Main.h"
#include "ui/shared/CommandPictures.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/FormFonts.h"
#include "ui_StepPage.h"

namespace glyphdeck {
namespace {

// The sample's character-set value, kept on it as a property of the widget.
constexpr char kCharSet[] = "CharSet";
// The mark that a toolbar button stands for, as the form gives it.
constexpr char kImageIndex[] = "ImageIndex";

const char* CharsetLanguage(int value) {
  for (const TCharset& charset : CharsetTable) {
    if (charset.Value == value)
      return charset.Language;
  }
  return nullptr;
}

// Qt has no character-set request. The family preferred for the set's script comes second,
// so that it draws what the first family lacks (kanji in a Japanese face for Shift-JIS, in a
// Chinese one for GB2312); the form's faces come last.
QStringList SampleFamilies(const QString& family, int charSet) {
  QStringList families{family};
  if (const char* language = CharsetLanguage(charSet)) {
    if (const QString preferred = PreferredFamily(language); !preferred.isEmpty())
      families << preferred;
  }
  families << FormFont().families();
  return families;
}

QFont WithFamily(QFont font, const QString& family) {
  QStringList families = font.families();
  if (families.isEmpty())
    families << font.family();
  families.front() = family;
  font.setFamilies(families);
  return font;
}

void ColourLike(QLineEdit& edit, const QLabel& legend) {
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Text, legend.palette().color(QPalette::WindowText));
  edit.setPalette(palette);
}

void PressMarkButton(Ui::StepPage& page, TMark mark) {
  const int imageIndex = mark < 0 ? NoMark : mark;
  for (QAbstractButton* button : page.MarkButtons->buttons()) {
    if (button->property(kImageIndex).toInt() == imageIndex)
      button->setChecked(true);
  }
}

// Drawn when the page is first shown, so that start-up draws none of them.
void GiveMarkPictures(Ui::StepPage& page, const TImageList& images) {
  if (!page.ToolButton1->icon().isNull())
    return;
  for (QAbstractButton* button : page.MarkButtons->buttons()) {
    if (const int index = button->property(kImageIndex).toInt(); index >= 0)
      button->setIcon(images.Icon(index));
  }
}

}  // namespace

void TMainForm::SetUpStepPage() {
  Ui::StepPage& page = *FStepPage;
  page.EdtFontName->setFont(FormFont());
  page.MemSample->setFont(FormFont());
  page.MemSample->setPlainText(StepSampleText());
  QFont legend = PageFont();  // bold Arial
  for (QLabel* label : {page.LblAlready, page.LblFailed, page.LblTemp})
    label->setFont(legend);
  legend.setBold(false);
  page.CmbCharSet->setFont(legend);
  page.SbPrev->setIcon(CommandIcon(TCommandPicture::Previous));
  page.SbNext->setIcon(CommandIcon(TCommandPicture::Next));
  connect(page.SbPrev, &QToolButton::clicked, this, &TMainForm::SbPrevClick);
  connect(page.SbNext, &QToolButton::clicked, this, &TMainForm::SbNextClick);
  connect(page.MarkButtons, &QButtonGroup::buttonClicked, this,
          [this](const QAbstractButton* button) { ToolButton1Click(*button); });
  connect(page.TrackSize02, &QSlider::valueChanged, this, &TMainForm::TrackSize02Change);
  connect(page.CmbCharSet, &QComboBox::activated, this, &TMainForm::TrackSize02Change);
}

void TMainForm::FillCharsetList() {
  for (const TCharset& charset : CharsetTable)
    FStepPage->CmbCharSet->addItem(QString::fromLatin1(charset.Text), charset.Value);
  FStepPage->CmbCharSet->setCurrentIndex(1);
}

void TMainForm::EnterStepPage() {
  Ui::StepPage& page = *FStepPage;
  GiveMarkPictures(page, FImageList);
  FStepIndex = 0;
  FStepInstalled = false;
  const bool hasEntries = FFontFiles->Count() > 0;
  for (QWidget* control :
       std::initializer_list<QWidget*>{page.SbPrev, page.SbNext, page.ToolPostIt})
    control->setEnabled(hasEntries);
  ApplySampleFont();
  page.EdtFontName->clear();
  if (hasEntries)
    ShowStepFont();
}

void TMainForm::ApplySampleFont() {
  QPlainTextEdit& sample = *FStepPage->MemSample;
  const int charSet = FStepPage->CmbCharSet->currentData().toInt();
  QFont font = sample.font();
  font.setPointSize(FStepPage->TrackSize02->value());
  if (charSet != sample.property(kCharSet).toInt()) {
    sample.setProperty(kCharSet, charSet);
    font.setFamilies(SampleFamilies(font.family(), charSet));
  }
  ShowInFamily(sample, font);
}

void TMainForm::TrackSize02Change() {
  ApplySampleFont();
}

void TMainForm::ShowStepFont() {
  Ui::StepPage& page = *FStepPage;
  TFontFile& entry = FFontFiles->Files(static_cast<std::size_t>(FStepIndex));
  page.EdtFontName->setText(DisplayText(entry.ShortName()));
  const QLabel* state = page.LblFailed;
  if (entry.Installed()) {
    // FStepInstalled stays false: an entry found installed is never uninstalled here.
    if (!entry.FontName().empty())
      state = page.LblAlready;
  } else {
    // Whatever the outcome: a failed installation is then released with its skip line.
    FStepInstalled = true;
    entry.Install();
    if (!entry.FontName().empty())
      state = page.LblTemp;
  }
  ColourLike(*page.EdtFontName, *state);
  // The sample shows the file's own faces, also where the system has its family; without a
  // family the sample and the toolbar keep what they showed.
  if (const QString family =
          entry.Installed() ? FamilyOfFile(entry.FileName(), entry.FontName()) : QString();
      !family.isEmpty()) {
    ShowInFamily(*page.MemSample, WithFamily(page.MemSample->font(), family));
  }
  if (state != page.LblFailed)
    PressMarkButton(page, entry.Mark());
}

void TMainForm::ReleaseStepFont() {
  if (!FStepInstalled)
    return;
  FFontFiles->Files(static_cast<std::size_t>(FStepIndex)).Uninstall();
  FStepInstalled = false;
}

void TMainForm::StepPrev() {
  ReleaseStepFont();
  if (--FStepIndex < 0)
    FStepIndex = static_cast<int>(FFontFiles->Count()) - 1;
}

void TMainForm::StepNext() {
  ReleaseStepFont();
  if (++FStepIndex > static_cast<int>(FFontFiles->Count()) - 1)
    FStepIndex = 0;
}

void TMainForm::SbPrevClick() {
  StepPrev();
  ShowStepFont();
}

void TMainForm::SbNextClick() {
  StepNext();
  ShowStepFont();
}

void TMainForm::ToolButton1Click(const QWidget& button) {
  FFontFiles->Files(static_cast<std::size_t>(FStepIndex))
      .SetMark(static_cast<TMark>(button.property(kImageIndex).toInt()));
}

}  // namespace glyphdeck
