#include "StepPage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <initializer_list>

#include "CharsetTable.h"
#include "FontControls.h"
#include "StepSample.h"
#include "Waterfall.h"
#include "model/iFontList.h"
#include "model/iItemAction.h"
#include "platform/fonts/FontPreview.h"
#include "ui/session/ListSession.h"
#include "ui/shared/CommandPictures.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/FormFonts.h"
#include "ui/shared/ImageList.h"
#include "ui/shared/MarkCaptions.h"
#include "ui/shared/PointSize.h"
#include "ui/shared/SampleEdit.h"
#include "ui_StepPage.h"

namespace glyphdeck {
namespace {

// The mark that a toolbar button stands for, as the form gives it.
constexpr char kImageIndex[] = "ImageIndex";

const char* CharsetLanguage(int value) {
  for (const TCharset& charset : CharsetTable) {
    if (charset.Value == value)
      return charset.Language;
  }
  return nullptr;
}

// The sample's first line, which the waterfall shows.
QString FirstLine(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' || text[i] == QChar::ParagraphSeparator)
      return text.left(i);
  }
  return text;
}

// The font name takes the colour of its state's legend, and not the colour alone says it: the
// legend of the state is framed, and the name's tip and description give it in words. No state
// (nullptr) frames none.
// Changes only what differs: most steps keep the state of the one before, and each change
// repaints its widget.
void ShowState(Ui::StepPage& page, const QLabel* state) {
  for (QLabel* legend : {page.LblAlready, page.LblFailed, page.LblTemp}) {
    const QFrame::Shape shape = legend == state ? QFrame::Box : QFrame::NoFrame;
    if (legend->frameShape() != shape)
      legend->setFrameShape(shape);
  }
  QLineEdit& edit = *page.EdtFontName;
  const QString said = state != nullptr ? state->text() : QString();
  if (edit.toolTip() != said) {
    edit.setToolTip(said);
    edit.setAccessibleDescription(said);
  }
  if (state == nullptr)
    return;
  const QColor colour = state->palette().color(QPalette::WindowText);
  if (edit.palette().color(QPalette::Text) == colour)
    return;
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Text, colour);
  edit.setPalette(palette);
}

void PressMarkButton(Ui::StepPage& page, TMark mark) {
  const int imageIndex = mark < 0 ? NoMark : mark;
  for (QAbstractButton* button : page.MarkButtons->buttons()) {
    if (button->property(kImageIndex).toInt() == imageIndex)
      button->setChecked(true);
  }
}

// The buttons show only pictures: their names say which mark each one sets.
void NameMarkButtons(Ui::StepPage& page) {
  for (QAbstractButton* button : page.MarkButtons->buttons()) {
    const int mark = button->property(kImageIndex).toInt();
    button->setAccessibleName(mark >= 0
                                  ? QCoreApplication::translate("glyphdeck::TStepPage", "%1 mark")
                                        .arg(MarkColourCaption(static_cast<TMark>(mark)))
                                  : QCoreApplication::translate("glyphdeck::TStepPage", "No mark"));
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

TStepPage::TStepPage(TListSession& session, const TImageList& pictures, QWidget* parent)
    : TPage(parent), FSession(session), FFontFiles(session.FontFiles()), FPictures(pictures) {
  // The window's size comes from the settings: the page fits into it rather than widen it.
  setMinimumSize(1, 1);
}

TStepPage::~TStepPage() = default;

void TStepPage::FormCreate() {
  FForm = std::make_unique<Ui::StepPage>();
  Ui::StepPage& page = *FForm;
  page.setupUi(this);
  page.EdtFontName->setFont(FormFont());
  page.MemSample->SetSampleFont(FamilyFont(
      FormFont().families().value(0), PixelsOfPoints(*page.MemSample, page.TrackSize02->value())));
  page.MemSample->SetText(StepSampleText(page.SbNext->text(), page.SbPrev->text()));
  QFont legend = PageFont();  // bold Arial
  for (QLabel* label : {page.LblAlready, page.LblFailed, page.LblTemp})
    label->setFont(legend);
  legend.setBold(false);
  page.CmbCharSet->setFont(legend);
  NameMarkButtons(page);
  page.SbPrev->setIcon(CommandIcon(TCommandPicture::Previous));
  page.SbNext->setIcon(CommandIcon(TCommandPicture::Next));
  connect(page.SbPrev, &QToolButton::clicked, this, &TStepPage::SbPrevClick);
  connect(page.SbNext, &QToolButton::clicked, this, &TStepPage::SbNextClick);
  connect(page.MarkButtons, &QButtonGroup::buttonClicked, this,
          [this](const QAbstractButton* button) { ToolButton1Click(*button); });
  connect(page.TrackSize02, &QSlider::valueChanged, this, &TStepPage::TrackSize02Change);
  connect(page.CmbCharSet, &QComboBox::activated, this, &TStepPage::TrackSize02Change);
  connect(page.FontControls, &TFontControls::Changed, this, &TStepPage::ApplySampleFont);
  connect(page.TbFontControls, &QToolButton::toggled, this, &TStepPage::TbFontControlsClick);
  connect(page.CbWaterfall, &QCheckBox::toggled, this, &TStepPage::CbWaterfallClick);
  connect(page.MemSample, &TSampleEdit::TextChanged, this, &TStepPage::ShowWaterfallLine);
  FillCharsetList();
}

void TStepPage::FillCharsetList() {
  for (const TCharset& charset : CharsetTable)
    FForm->CmbCharSet->addItem(QString::fromLatin1(charset.Text), charset.Value);
  FForm->CmbCharSet->setCurrentIndex(1);
}

void TStepPage::LeavePage() {
  ReleaseStepFont();
}

void TStepPage::EnterPage() {
  if (!FForm) {
    FormCreate();
    ShowMadeForm();
  }
  Ui::StepPage& page = *FForm;
  GiveMarkPictures(page, FPictures);
  FStepIndex = 0;
  FStepInstalled = false;
  const bool hasEntries = FFontFiles.Count() > 0;
  for (QWidget* control :
       std::initializer_list<QWidget*>{page.SbPrev, page.SbNext, page.ToolPostIt})
    control->setEnabled(hasEntries);
  ApplySampleFont();
  page.EdtFontName->clear();
  FStepFaceShown = false;
  ShowState(page, nullptr);
  if (hasEntries)
    ShowStepFont();
  else
    ResetFontControls();
}

// The character set asks for no face: its language has the characters the face lacks drawn in
// the faces fontconfig prefers for it (kanji in a Japanese face for Shift-JIS, in a Chinese one
// for GB2312).
void TStepPage::ApplySampleFont() {
  TSampleEdit& sample = *FForm->MemSample;
  render::TSampleFont font = sample.SampleFont();
  font.PixelSize = PixelsOfPoints(sample, FForm->TrackSize02->value());
  const char* language = CharsetLanguage(FForm->CmbCharSet->currentData().toInt());
  font.Language = language != nullptr ? language : "";
  font.Features = FForm->FontControls->Features();
  font.Axes = FForm->FontControls->Axes();
  sample.SetSampleFont(font);
  ShowWaterfallLine();
}

// Only while it is shown: it measures its lines, which a step need not pay for.
void TStepPage::ShowWaterfallLine() {
  if (!FForm->CbWaterfall->isChecked())
    return;
  const TSampleEdit& sample = *FForm->MemSample;
  FForm->Waterfall->SetSample(sample.SampleFont(), FirstLine(sample.Text()));
}

void TStepPage::ResetFontControls() {
  FForm->CbWaterfall->setChecked(false);
  if (FForm->TbFontControls->isChecked()) {
    LoadFontControls();
  } else if (!FControlsStale) {
    FForm->FontControls->ShowFace(nullptr);
    FControlsStale = true;
  }
  ApplySampleFont();
}

void TStepPage::LoadFontControls() {
  std::optional<TFaceDetails> details;
  if (FStepFaceShown) {
    render::TSampleFont face = FForm->MemSample->SampleFont();
    face.Features.clear();
    face.Axes.clear();
    details = render::SampleFaceDetails(face);
  }
  FForm->FontControls->ShowFace(details ? &*details : nullptr);
  FControlsStale = false;
}

void TStepPage::TbFontControlsClick(bool shown) {
  FForm->ScrFontControls->setVisible(shown);
  if (shown) {  // half of the height for the panel, wherever the splitter was
    const int half = FForm->SampleSplitter->height() / 2;
    FForm->SampleSplitter->setSizes({half, half});
  }
  if (shown && FControlsStale) {
    LoadFontControls();
    ApplySampleFont();
  }
}

void TStepPage::CbWaterfallClick(bool shown) {
  FForm->MemSample->setVisible(!shown);
  FForm->ScrWaterfall->setVisible(shown);
  ShowWaterfallLine();
}

void TStepPage::TrackSize02Change() {
  ApplySampleFont();
}

void TStepPage::ShowStepFont() {
  Ui::StepPage& page = *FForm;
  TFontFile& entry = FFontFiles.Files(static_cast<std::size_t>(FStepIndex));
  page.EdtFontName->setText(DisplayText(entry.ShortName()));
  const QLabel* state = page.LblFailed;
  if (entry.Installed()) {
    // FStepInstalled stays false: an entry found installed is never uninstalled here.
    if (!entry.FontName().empty())
      state = page.LblAlready;
  } else {
    // Whatever the outcome: a failed installation is then released with its skip line.
    FStepInstalled = true;
    FSession.ActOn({{FStepIndex, FStepIndex}}, item_actions::InstallItem, 0);
    if (!entry.FontName().empty())
      state = page.LblTemp;
  }
  ShowState(page, state);
  // The sample shows the file's own faces, also where the system has its family; without a
  // family the sample and the toolbar keep what they showed.
  const render::TSampleFont& shown = page.MemSample->SampleFont();
  std::optional<render::TSampleFont> face = PreviewFont(entry, shown.PixelSize);
  FStepFaceShown = face.has_value();
  if (face) {
    face->Language = shown.Language;
    page.MemSample->SetSampleFont(*face);
  }
  ResetFontControls();
  if (state != page.LblFailed)
    PressMarkButton(page, entry.Mark());
}

void TStepPage::ReleaseStepFont() {
  if (!FStepInstalled)
    return;
  FSession.ActOn(
      {{FStepIndex, FStepIndex}},
      [](TFontFile& entry, std::int32_t) {
        entry.Uninstall();
        return true;
      },
      0);
  FStepInstalled = false;
}

void TStepPage::StepPrev() {
  ReleaseStepFont();
  if (--FStepIndex < 0)
    FStepIndex = static_cast<int>(FFontFiles.Count()) - 1;
}

void TStepPage::StepNext() {
  ReleaseStepFont();
  if (++FStepIndex > static_cast<int>(FFontFiles.Count()) - 1)
    FStepIndex = 0;
}

void TStepPage::SbPrevClick() {
  StepPrev();
  ShowStepFont();
}

void TStepPage::SbNextClick() {
  StepNext();
  ShowStepFont();
}

void TStepPage::ToolButton1Click(const QWidget& button) {
  FSession.ActOn({{FStepIndex, FStepIndex}}, item_actions::SetMark,
                 button.property(kImageIndex).toInt());
}

}  // namespace glyphdeck
