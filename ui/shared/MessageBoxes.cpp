/*
 * Builds three modal boxes on one base class that sets parent, title, text and icon. Each function
 * adds its own buttons and waits in exec(); the box is a local object and owns the buttons added
 * to it.
 */
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "model/iFiles.h"

namespace glyphdeck {
namespace {

// A box with the application's icon, over the active window (or on its own before there is one).
class TBox : public QMessageBox {
 public:
  TBox(const QString& caption, const QString& text) : QMessageBox(QApplication::activeWindow()) {
    setWindowTitle(caption);
    setText(text);
    // Otherwise the automatic format could read a message containing tags as rich text.
    setTextFormat(Qt::PlainText);
    setIconPixmap(QApplication::windowIcon().pixmap(32, 32));
    setWindowFlag(Qt::WindowStaysOnTopHint);
  }
};

QString InfoCaption() {
  return QCoreApplication::translate("glyphdeck::MessageBoxes", "情報");
}

QString OkCaption() {
  return QCoreApplication::translate("glyphdeck::MessageBoxes", "OK");
}

}  // namespace

void ShowInfoBox(const QString& text) {
  TBox box(InfoCaption(), text);
  box.setDefaultButton(box.addButton(OkCaption(), QMessageBox::AcceptRole));
  box.exec();
}

bool ConfirmBox(const QString& text) {
  TBox box(InfoCaption(), text);
  QPushButton* yes = box.addButton(
      QCoreApplication::translate("glyphdeck::MessageBoxes", "はい(&Y)"), QMessageBox::YesRole);
  // As the escape button, "No" also answers the Esc key, so dismissing the box counts as a
  // refusal.
  box.setEscapeButton(box.addButton(
      QCoreApplication::translate("glyphdeck::MessageBoxes", "いいえ(&N)"), QMessageBox::NoRole));
  box.setDefaultButton(yes);
  box.exec();
  return box.clickedButton() == yes;
}

void ShowErrorBox(const QString& text) {
  TBox box(QString::fromStdString(ApplicationTitle()), text);
  // This replaces the application's icon that TBox has set.
  box.setIcon(QMessageBox::Critical);
  box.setDefaultButton(box.addButton(OkCaption(), QMessageBox::AcceptRole));
  box.exec();
}

}  // namespace glyphdeck
