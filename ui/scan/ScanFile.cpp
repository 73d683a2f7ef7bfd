#include "ScanFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include "gather/iShortenPath.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/DialogTitleBar.h"
#include "ui_ScanFile.h"

namespace glyphdeck {
namespace {

// A white cross on a red disc; the disabled image is derived from it.
QIcon AbortGlyph() {
  QPixmap picture(16, 16);
  // A new QPixmap holds undefined pixels, so it is cleared before anything is painted.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x80, 0, 0), 1));
  painter.setBrush(QColor(0xD0, 0x20, 0x20));
  // The outline runs from 1.5 to 14.5 and its pen adds half a pixel on each side, so the disc
  // covers 1 to 15 of the 16 pixels.
  painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
  painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
  return QIcon(picture);
}

}  // namespace

TScanFileForm::TScanFileForm(const QFont& font, const std::string& upperExtensions,
                             std::function<void()> onAbort)
    : QDialog(nullptr, kDialogTitleBar | Qt::WindowStaysOnTopHint),
      FUpperExtensions(upperExtensions),
      FOnAbort(std::move(onAbort)),
      FForm(std::make_unique<Ui::ScanFileForm>()) {
  FForm->setupUi(this);
  setFont(font);
  FForm->Label1->adjustSize();
  FForm->BtnAbort->setIcon(AbortGlyph());
  connect(FForm->BtnAbort, &QPushButton::clicked, this, [this] { BtnAbortClick(); });
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
  FormCreate();
}

TScanFileForm::~TScanFileForm() = default;

void TScanFileForm::FormCreate() {
  FForm->ImgAppIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
}

// The list is longer than its label: the label shows what fits, its tip the whole list.
void TScanFileForm::FormShow() {
  QLabel* label = FForm->LblExtensions;
  const QString extensions = DisplayText(FUpperExtensions);
  label->setText(label->fontMetrics().elidedText(extensions, Qt::ElideRight, label->width()));
  label->setToolTip(extensions);
  label->setAccessibleName(extensions);
}

void TScanFileForm::BtnAbortClick() {
  FOnAbort();
}

void TScanFileForm::ShowProgress(const TScanProgress& progress) {
  if (progress.Folder) {
    QLabel* label = FForm->LblDirectory;
    const QFontMetrics metrics = label->fontMetrics();
    // Measures the text as it is displayed, in the label's own font, because that is what has to
    // fit the label.
    const auto width = [&metrics](const std::string& text) {
      return metrics.horizontalAdvance(DisplayText(text));
    };
    label->setText(DisplayText(ShortenPath(*progress.Folder, width, label->width())));
  }
  if (progress.File) {
    FForm->LblFile->setText(DisplayText(*progress.File));
    // Apart from the call: the translation tools do not read a template argument in it.
    const int found = static_cast<int>(progress.Found);
    FForm->LblCount->setText(QCoreApplication::translate("glyphdeck::TScanFileForm",
                                                         "%n file(s) are found.", nullptr, found));
  }
}

void TScanFileForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

// The dialog goes with its scan: Escape and the title bar's close button ask the scan to stop,
// as "Abort" does.
void TScanFileForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  BtnAbortClick();
}

void TScanFileForm::reject() {
  BtnAbortClick();
}

}  // namespace glyphdeck
