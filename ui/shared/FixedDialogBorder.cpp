#include "FixedDialogBorder.h"

#include <QDialog>
#include <QEvent>
#include <QPainter>

namespace glyphdeck {
namespace {

// Paints over the dialog's ground before the dialog and its children draw.
class TBorderPainter : public QObject {
 public:
  explicit TBorderPainter(QDialog& dialog) : QObject(&dialog), FDialog(dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &FDialog && event->type() == QEvent::Paint) {
      QPainter painter(&FDialog);
      painter.setPen(FDialog.palette().color(QPalette::Dark));
      painter.drawRect(FDialog.rect().adjusted(0, 0, -1, -1));
    }
    return false;
  }

 private:
  QDialog& FDialog;
};

}  // namespace

void DrawFixedDialogBorder(QDialog& dialog) {
  dialog.installEventFilter(new TBorderPainter(dialog));
}

}  // namespace glyphdeck
