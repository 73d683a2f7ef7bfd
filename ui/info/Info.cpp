/*
 * Builds the Info dialog from its form, gives it fixed colours and opens the home page or a new
 * mail when a link label is clicked. The links are plain labels, which have no click signal, so
 * the dialog filters their events and passes left clicks to the two click methods. These hand the
 * label's own text to the shell, which the dialog holds by reference and which must outlive it.
 */
#include "Info.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "InfoPictures.h"
#include "model/iFiles.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/FixedDialogBorder.h"
#include "ui/shared/FormFonts.h"
#include "ui_Info.h"

namespace glyphdeck {
namespace {

const QColor kCream(0xFF, 0xFB, 0xF0);

// A link: the dialog's font, underlined; grown to its text where the text needs more room.
void StyleLink(QLabel* label, const QString& text) {
  QFont font = FormFont();
  font.setUnderline(true);
  label->setFont(font);
  label->setText(text);
  // The larger value counts in each direction: a label of 100 × 13 whose text needs 140 × 12
  // becomes 140 × 13.
  label->resize(label->size().expandedTo(label->sizeHint()));
}

// The type is tested first, as the cast is valid for mouse events only.
bool IsLeftClick(const QEvent* event) {
  return event->type() == QEvent::MouseButtonRelease &&
         static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

TInfoForm::TInfoForm(IShell& shell, QWidget* parent)
    : QDialog(parent, kFixedDialogBorder), FShell(shell), FForm(std::make_unique<Ui::InfoForm>()) {
  FForm->setupUi(this);
  DrawFixedDialogBorder(*this);
  setFont(FormFont());
  // The ground is fixed, so the text colour is fixed with it: a dark style's light text
  // would not read on cream.
  QPalette cream = palette();
  cream.setColor(QPalette::Window, kCream);
  cream.setColor(QPalette::WindowText, Qt::black);
  setPalette(cream);
  setAutoFillBackground(true);
  FForm->BitBtn1->setIcon(CheckMarkGlyph());
  FForm->ImagIcon->setPixmap(InfoLogo());
  // The label's text is also the target that a click opens, so a friendlier wording here would
  // break the link.
  StyleLink(FForm->lblURL, QStringLiteral(GLYPHDECK_HOME_PAGE));
  StyleLink(FForm->lblMail, QStringLiteral(GLYPHDECK_CONTACT));
  FForm->lblComment->setText(QStringLiteral(GLYPHDECK_COMMENT));
  FForm->lblComment->adjustSize();
  FForm->lblURL->installEventFilter(this);
  FForm->lblMail->installEventFilter(this);
  FormCreate();
}

// Defined here, where ui_Info.h makes Ui::InfoForm complete; the unique_ptr cannot delete it from
// the header's forward declaration.
TInfoForm::~TInfoForm() = default;

void TInfoForm::FormCreate() {
  setWindowTitle(QString::fromStdString(ApplicationTitle()));
  FForm->lblExeName->setText(QString::fromStdString(AppBaseName()));
  FForm->lblExeName->adjustSize();
  FForm->AppIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
}

bool TInfoForm::eventFilter(QObject* watched, QEvent* event) {
  if (IsLeftClick(event) && watched == FForm->lblURL) {
    lblURLClick();
  } else if (IsLeftClick(event) && watched == FForm->lblMail) {
    lblMailClick();
  }
  // The click goes on to the base class as well, so the label still receives it.
  return QDialog::eventFilter(watched, event);
}

void TInfoForm::lblURLClick() {
  FShell.ShellOpen(Utf8Bytes(FForm->lblURL->text()));
}

void TInfoForm::lblMailClick() {
  // Encoded because spaces and brackets may not stand in a mail link: for the base name "abc" the
  // subject becomes from%20%5Babc%5D%20user.
  const QByteArray subject = "from [" + QByteArray::fromStdString(AppBaseName()) + "] user";
  FShell.ShellOpen("MailTo:" + Utf8Bytes(FForm->lblMail->text()) +
                   "?subject=" + subject.toPercentEncoding().toStdString());
}

void ShowInfo(QWidget* parent, IShell& shell) {
  TInfoForm form(shell, parent);
  form.exec();
}

}  // namespace glyphdeck
