// The scan's progress dialog: the extensions searched for, the folder entered last, the file
// looked at last, the number found, and "Abort". Modeless, on top of every window, centred on
// the screen, without a close box; it goes when its scan ends.
#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class ScanFileForm;
}

namespace glyphdeck {

// How far a walk has come; a member stays empty until a step of the walk sets it.
struct TScanProgress {
  std::optional<std::string> Folder;  // the subfolder entered last
  std::optional<std::string> File;    // the name (without its folder) of the file looked at last
  std::size_t Found = 0;              // the paths found so far, once a file was looked at
};

class TScanFileForm : public QDialog {
 public:
  // "Abort" sets aborted.
  TScanFileForm(const QFont& font, const std::string& upperExtensions, std::atomic<bool>& aborted);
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
  std::atomic<bool>& FAborted;
  std::unique_ptr<Ui::ScanFileForm> FForm;
};

}  // namespace glyphdeck
