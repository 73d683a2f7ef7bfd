// The dialog that shows how many of the queued font files have been read while a command
// waits for their facts; modeless, over the window.
#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>
#include <memory>

namespace Ui {
class FactsWaitForm;
}

namespace glyphdeck {

class TFactsWaitForm : public QDialog {
 public:
  // "Cancel", Escape and a close call onCancel; the dialog stays until it is hidden.
  TFactsWaitForm(QWidget& window, std::function<void()> onCancel);
  ~TFactsWaitForm() override;

  void ShowProgress(std::size_t done, std::size_t total);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  const std::function<void()> FOnCancel;
  std::unique_ptr<Ui::FactsWaitForm> FForm;
};

}  // namespace glyphdeck
