// The Info dialog: the program's icon, title and executable name, a comment, the links to the
// home page and the contact address, and the logo.
#pragma once

#include <QDialog>
#include <memory>

#include "model/iPlatform.h"

namespace Ui {
class InfoForm;
}

namespace glyphdeck {

class TInfoForm : public QDialog {
 public:
  TInfoForm(IShell& shell, QWidget* parent);
  ~TInfoForm() override;

 protected:
  // Clicks on the two link labels.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void lblURLClick();
  void lblMailClick();

  IShell& FShell;
  std::unique_ptr<Ui::InfoForm> FForm;
};

// Shows the dialog modally, centred over the parent, until OK or Escape closes it.
void ShowInfo(QWidget* parent, IShell& shell);

}  // namespace glyphdeck
