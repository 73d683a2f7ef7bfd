#include "Info.h"

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>

#include "InfoPictures.h"
#include "model/iFiles.h"
#include "ui/shared/DisplayText.h"
#include "ui/shared/DialogTitleBar.h"
#include "ui/shared/FormFonts.h"
#include "ui_Info.h"

namespace glyphdeck {
namespace {

const QColor kCream(0xFF, 0xFB, 0xF0);

// A link: the dialog's font, underlined; grown to its text where the text needs more room. It
// takes the focus from the keyboard too, and shows a frame while it has it.
void StyleLink(QLabel* label, const QString& text) {
  QFont font = FormFont();
  font.setUnderline(true);
  label->setFont(font);
  label->setText(text);
  label->resize(label->size().expandedTo(label->sizeHint()));
  label->setFocusPolicy(Qt::StrongFocus);
}

// A left click, or Enter or Space on the focused link.
bool FollowsLink(const QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease)
    return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (event->type() != QEvent::KeyPress)
    return false;
  switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return true;
    default:
      return false;
  }
}

}  // namespace

TInfoForm::TInfoForm(IShell& shell, QWidget* parent)
    : QDialog(parent, kDialogTitleBar), FShell(shell), FForm(std::make_unique<Ui::InfoForm>()) {
  FForm->setupUi(this);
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
  StyleLink(FForm->lblURL, QStringLiteral(GLYPHDECK_HOME_PAGE));
  StyleLink(FForm->lblMail, QStringLiteral(GLYPHDECK_CONTACT));
  FForm->lblComment->setText(QStringLiteral(GLYPHDECK_COMMENT));
  FForm->lblComment->adjustSize();
  FForm->lblURL->installEventFilter(this);
  FForm->lblMail->installEventFilter(this);
  setTabOrder(FForm->BitBtn1, FForm->lblURL);
  setTabOrder(FForm->lblURL, FForm->lblMail);
  FForm->BitBtn1->setFocus();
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
  auto* link = qobject_cast<QLabel*>(watched);
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    link->setFrameShape(link->hasFocus() ? QFrame::Box : QFrame::NoFrame);
  } else if (FollowsLink(event)) {
    if (link == FForm->lblURL)
      lblURLClick();
    else
      lblMailClick();
    return event->type() == QEvent::KeyPress;  // Enter is the link's, not OK's
  }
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
