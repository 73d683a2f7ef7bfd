// The scan's progress dialog: the extensions searched for, the folder entered last, the file
// looked at last, the number found, and "Abort". Modeless, on top of every window, centred on
// the screen, without a close box; it goes when its scan ends.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "gather/iFileScan.h"

namespace Ui {
class ScanFileForm;
}

namespace glyphdeck {

class TScanFileForm : public QDialog {
 public:
  // "Abort" calls onAbort.
  TScanFileForm(const QFont& font, const std::string& upperExtensions,
                std::function<void()> onAbort);
  ~TScanFileForm() override;

  // The labels of the members that are set; the others keep their texts.
  void ShowProgress(const TScanProgress& progress);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void FormCreate();
  void FormShow();
  void BtnAbortClick();

  const std::string FUpperExtensions;
  const std::function<void()> FOnAbort;
  std::unique_ptr<Ui::ScanFileForm> FForm;
};

}  // namespace glyphdeck
